// Random play over the start screen (with the level list and the windows it opens) and every story level,
// at three screen shapes, drawing every frame: seeded taps, drags, turns and back presses, aimed at
// random points and at what can be touched. A run fails on a crash or sanitizer report (the test build),
// a frame that takes longer than a second (see frameLimit; frames that load a scene or draw pictures for
// the first time are bounded apart, at 30 seconds), a minute of game time with nothing on screen to touch or a
// scene change that never ends (a soft lock), an error line in the log, or, at the end, a level whose
// options button no longer answers.
//
// The environment sets the length: MIRTHWOOD_RANDOM_ACTIONS (actions per run, 150 by default),
// MIRTHWOOD_RANDOM_SCALE (surface size factor, 1 by default: 640x360 and its shapes), MIRTHWOOD_RANDOM_SEED.
// scripts/monkey.sh runs a long version. A failing run writes its actions as an input script and names
// the command that replays it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/script.h"
#include "engine/platform/open_url.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/testing/harness.h"
#include "engine/testing/random_play.h"
#include "game/progress/model.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "tests/game/game_root_fixture.h"
#include "tests/game/test_support.h"

namespace {
namespace fs = std::filesystem;

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The longest a frame may take: a second, as a player would feel it. The sanitizer build runs several
// times slower (the first layout of a window's texts takes most of a second there on an idle machine),
// so it allows ten; MIRTHWOOD_RANDOM_FRAME_LIMIT sets it. A frame is timed by the processor time of the
// thread that runs it, so a busy machine that leaves the test waiting for a core does not fail it.
double frameLimit() {
#if defined(__SANITIZE_ADDRESS__)
  const double fallback = 10;
#else
  const double fallback = 1;
#endif
  const char* v = std::getenv("MIRTHWOOD_RANDOM_FRAME_LIMIT");
  return v && *v ? std::atof(v) : fallback;
}

// Processor time this thread has used, in seconds.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Shape {
  const char* name;
  int width, height;
};
const Shape kShapes[] = {{"Wide", 640, 360}, {"Phone", 800, 360}, {"Tablet", 480, 360}};

struct PlayCase {
  std::string where;  // "StartScreen" or "LevelN"
  int level;          // -1: the start screen
  Shape shape;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.where << " " << c.shape.name; }

std::vector<PlayCase> allCases() {
  std::vector<PlayCase> cases;
  for (const Shape& s : kShapes) {
    cases.push_back({"StartScreen", -1, s});
    for (int n = 1; n <= mw::Model::NUMBER_OF_LEVELS; ++n) cases.push_back({"Level" + std::to_string(n), n, s});
  }
  return cases;
}

// Log lines that say something went wrong. A few expected ones are allowed: the promotion server cannot
// be reached from a test, and the save folder is fresh.
bool isErrorLine(const std::string& line) {
  static const char* kAllowed[] = {"Promo: configuration download failed", "Promo: picture"};
  for (const char* a : kAllowed)
    if (line.find(a) != std::string::npos) return false;
  std::string lower = line;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const char* kWords[] = {"error",   "failed",        "cannot",  "could not", "not found",
                                 "missing", "runtime error", "no such", "refused",   "unknown"};
  for (const char* w : kWords)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

struct RandomPlay : mwtest::GameRootTest, ::testing::WithParamInterface<PlayCase> {
  std::string transcript = "wait 3\n";  // the settling time after the start, as in the run

  void TearDown() override {
    if (HasFailure()) {
      // The actions as a script, and a data folder holding the save the run started from.
      const PlayCase& c = GetParam();
      const fs::path base = fs::path(::testing::TempDir()) / ("random-play-" + c.where + "-" + c.shape.name);
      fs::create_directories(base.string() + "-data");
      mwtest::WriteSave(base.string() + "-data", 15, false);
      std::ofstream(base.string() + ".script") << transcript;
      int scale = std::max(1, envInt("MIRTHWOOD_RANDOM_SCALE", 1));
      ADD_FAILURE() << "replay: mirthwood --headless --draw-every-frame --lang English --seed 1 --size "
                    << c.shape.width * scale << "x" << c.shape.height * scale
                    << (c.level > 0 ? " --level " + std::to_string(c.level) : "") << " --data-dir " << base.string()
                    << "-data --script " << base.string() << ".script";
    }
    GameRootTest::TearDown();
  }

  void Start(const PlayCase& c) {
    int scale = std::max(1, envInt("MIRTHWOOD_RANDOM_SCALE", 1));
    // Every level open in the level list.
    GameRootTest::Start({.level = c.level,
                         .lastCompleteLevel = 15,
                         .firstPiece = false,
                         .width = c.shape.width * scale,
                         .height = c.shape.height * scale,
                         .drawEveryFrame = true,
                         .settle = 3});
  }
};

TEST_P(RandomPlay, SeededActionsLeaveNoFaultAndAWayOn) {
  const PlayCase& c = GetParam();
  Start(c);
  ASSERT_NE(mw::Main::instance, nullptr);
  eng::UrlOpenRecorder links;  // links that play reaches are recorded, never launched
  const int actions = envInt("MIRTHWOOD_RANDOM_ACTIONS", 150);
  const uint64_t seed = static_cast<uint64_t>(envInt("MIRTHWOOD_RANDOM_SEED", 31)) * 1000003u +
                        static_cast<uint64_t>(c.level + 1) * 7919u + static_cast<uint64_t>(c.shape.width);
  eng::RandomPlayer player(h->engine(), seed);
  const float dt = h->world().clock().fixedStep();
  double slowest = 0, slowestLoad = 0;
  int slowFrame = -1, frame = 0;
  float idle = 0, busy = 0;  // seconds of game time with nothing to touch, and with a scene change going on
  h->clearLogs();

  for (int i = 0; i < actions && !HasFatalFailure(); ++i) {
    const std::string lines = player.next();
    transcript += lines;
    eng::ScriptRunner runner(h->engine());
    std::string error;
    ASSERT_TRUE(runner.load(lines, "random", error)) << error;
    // An action takes at most a second and its pause; anything longer is bounded here.
    for (int f = 0; f < 200 && !runner.finished(); ++f, ++frame) {
      runner.beforeFrame(dt);
      const eng::Scene* before = h->world().activeScene();
      const size_t picturesBefore = h->engine().renderer().pictures().size();
      const double t0 = threadSeconds();
      h->frames(1);
      const double took = threadSeconds() - t0;
      // A frame that loads a scene or first draws pictures does loading work, bounded apart; every other
      // frame must be quick.
      bool loading = h->world().activeScene() != before || h->engine().renderer().pictures().size() != picturesBefore;
      if (loading) {
        slowestLoad = std::max(slowestLoad, took);
      } else if (took > slowest) {
        slowest = took;
        slowFrame = frame;
      }
      busy = mw::Main::instance->busy ? busy + dt : 0;
      ASSERT_LT(busy, 60) << "a scene change has not ended for a minute (action " << i << ")";
    }
    ASSERT_FALSE(runner.failure()) << *runner.failure();
    if (i % 4 == 0) {
      idle = eng::RandomPlayer::targets(h->engine()).empty() ? idle + 0.5f : 0;
      ASSERT_LT(idle, 60) << "nothing on screen to touch for a minute (action " << i << ")";
    }
  }
  EXPECT_LT(slowest, frameLimit()) << "frame " << slowFrame << " took " << slowest << " s";
  EXPECT_LT(slowestLoad, 30.0) << "a loading frame took " << slowestLoad << " s";
  for (const std::string& line : h->logs()) EXPECT_FALSE(isErrorLine(line)) << line;

  // A way on is left: a window has its window, in a level the options button answers and the back key
  // closes what it opened, and the menus offer something to touch.
  ExpectAWayOn();
  std::cout << "[ random   ] " << c.where << " " << c.shape.name << ": " << actions << " actions, " << frame
            << " frames, slowest frame " << slowest << " s, slowest loading frame " << slowestLoad << " s\n";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RandomPlay, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.where + info.param.shape.name; });

}  // namespace
