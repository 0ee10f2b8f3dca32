// mirthwood: the game, and the same binary's tools and test modes (see --help).
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/game_app.h"
#include "game/app/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  mw::ParseResult parsed = mw::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "mirthwood: %s\n%s", parsed.error.c_str(), mw::Usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s", mw::Usage().c_str());
    return 0;
  }
  return mw::RunGame(parsed.options, argv[0]);
}
