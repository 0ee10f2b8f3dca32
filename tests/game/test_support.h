// Small helpers for game tests: a temporary folder that cleans up after itself, and a log recorder.
#pragma once
#include <unistd.h>

#include <atomic>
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

}  // namespace mwtest
