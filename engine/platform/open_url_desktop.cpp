// The desktop's link launcher: xdg-open in a process of its own session that the frame never waits for.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/open_url.h"

extern char** environ;

namespace eng {

std::optional<pid_t> spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return std::nullopt;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  int err = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) {
    log("spawn: cannot start " + argv[0] + ": " + std::strerror(err));
    return std::nullopt;
  }
  return pid;
}

bool launchUrl(const std::string& url) {
  auto pid = spawnDetached({"xdg-open", url});
  if (!pid) return false;
  // Reaped off the frame loop so the game never waits for the browser and leaves no zombie.
  auto reap = [p = *pid] {
    int status = 0;
    while (::waitpid(p, &status, 0) < 0 && errno == EINTR) {
    }
  };
  try {
    std::thread(reap).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the browser opener is left for the system to reap when the game exits.
  }
  return true;
}

}  // namespace eng
