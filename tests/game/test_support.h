// Small helpers for game tests: a temporary folder that cleans up after itself, a log recorder, and a run
// of the built game.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace mwtest {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("mirthwood-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class LogRecorder {
 public:
  LogRecorder() {
    id_ = eng::addLogListener([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogRecorder() { eng::removeLogListener(id_); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  std::vector<std::string> lines;

 private:
  int id_;
};

// The shared fixtures folder; the environment variable of the same name overrides the built-in path
// (a worktree outside the usual layout).
inline std::filesystem::path sharedFixtures() {
  if (const char* env = std::getenv("MIRTHWOOD_SHARED_FIXTURES"); env && *env) return env;
  return MIRTHWOOD_SHARED_FIXTURES;
}

inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// What a run of a command gave: its exit code (-1 if it did not exit) and what it printed, both streams.
struct CommandRun {
  int code = -1;
  std::string output;
};

// Runs the built game with these arguments (shell words) and waits for it.
inline CommandRun RunBinary(const std::string& args) {
  CommandRun r;
  FILE* p = popen((std::string(MIRTHWOOD_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  const int status = pclose(p);
  if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
  return r;
}

}  // namespace mwtest
