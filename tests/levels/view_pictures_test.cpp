// Every view of Level 1 and Level 9 looks as it did when the references were made: each view is opened
// in turn, left to settle, drawn at 1280 × 720 and compared with its reference, which keeps the mean
// colour of every 8 × 8 block of the screen (a 160 × 90 PNG under tests/data/views), compared over
// 16-pixel blocks. Blocks absorb the rounding of blending and filtering and pictures placed a pixel
// aside; a missing, wrong, misplaced or miscoloured picture still moves some blocks far. Set
// MIRTHWOOD_UPDATE_VIEW_REFERENCES=1 to write new references after an intended change of the art or the scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/media/image.h"
#include "engine/render/sdl_renderer.h"
#include "game/levels/level09/level9.h"
#include "tests/levels/level01_fixture.h"
#include "tests/levels/level_fixture.h"

namespace {

constexpr int kBlock = 8;
// Measured when pictures moved from stretched copies to rasters of their drawn size: at most 29 steps
// in one 16-pixel block, 3.4% of blocks over 10 steps, 1.6 steps on average.
constexpr int kWorst = 40;
constexpr int kFarShare = 20;  // at most one block in this many over 10 steps
constexpr double kMean = 2.5;

eng::Image BlockMeans(const eng::Image& screen) {
  eng::Image out(screen.width / kBlock, screen.height / kBlock);
  for (int by = 0; by < out.height; ++by)
    for (int bx = 0; bx < out.width; ++bx) {
      int sum[3] = {0, 0, 0};
      for (int y = 0; y < kBlock; ++y) {
        const std::uint8_t* p = screen.row(by * kBlock + y) + static_cast<size_t>(bx * kBlock) * 4;
        for (int x = 0; x < kBlock; ++x, p += 4)
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
      }
      constexpr int n = kBlock * kBlock;
      out.setPixel(bx, by,
                   {static_cast<std::uint8_t>((sum[0] + n / 2) / n), static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                    static_cast<std::uint8_t>((sum[2] + n / 2) / n), 255});
    }
  return out;
}

// The block means of `m` averaged again over `k` × `k` blocks.
eng::Image Coarser(const eng::Image& m, int k) {
  eng::Image out(m.width / k, m.height / k);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int sum[3] = {0, 0, 0};
      for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) {
          eng::Rgba8 p = m.pixel(x * k + i, y * k + j);
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
        }
      const int n = k * k;
      out.setPixel(x, y,
                   {static_cast<std::uint8_t>((sum[0] + n / 2) / n), static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                    static_cast<std::uint8_t>((sum[2] + n / 2) / n), 255});
    }
  return out;
}

// Empty when the images agree within the tolerance; otherwise what differs. Compared over 16-pixel
// blocks: a picture drawn a pixel to the side or through another filter moves a few 8-pixel blocks
// by tens of steps, but hardly any 16-pixel one; a missing, wrong or miscoloured object of any size
// worth seeing moves its 16-pixel blocks by far more.
std::string Compare(const eng::Image& wantMeans, const eng::Image& gotMeans) {
  if (wantMeans.width != gotMeans.width || wantMeans.height != gotMeans.height) return "the sizes differ";
  eng::Image want = Coarser(wantMeans, 2), got = Coarser(gotMeans, 2);
  const int blocks = want.width * want.height;
  int far = 0, worst = 0;
  long total = 0;
  for (int y = 0; y < want.height; ++y)
    for (int x = 0; x < want.width; ++x) {
      eng::Rgba8 a = want.pixel(x, y), b = got.pixel(x, y);
      int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      total += d;
      worst = std::max(worst, d);
      if (d > 10) ++far;
    }
  const double mean = static_cast<double>(total) / blocks;
  std::ostringstream s;
  s << "largest block difference " << worst << ", " << far << " of " << blocks << " blocks off by more than 10, mean "
    << mean;
  if (std::getenv("MIRTHWOOD_VIEW_STATS")) std::fprintf(stderr, "%s\n", s.str().c_str());
  if (worst <= kWorst && far * kFarShare <= blocks && mean <= kMean) return {};
  return s.str();
}

class ViewChecker {
 public:
  explicit ViewChecker(std::string level) : level_(std::move(level)) {
    update_ = std::getenv("MIRTHWOOD_UPDATE_VIEW_REFERENCES") != nullptr;
  }

  void Check(eng::Harness& h, int view) {
    auto screen = h.engine().renderer().readPixels();
    ASSERT_TRUE(screen) << level_ << " view " << view;
    eng::Image means = BlockMeans(*screen);
    const std::filesystem::path file =
        std::filesystem::path(MIRTHWOOD_TEST_DATA) / "views" / (level_ + "_view" + std::to_string(view) + ".png");
    if (update_) {
      std::filesystem::create_directories(file.parent_path());
      ASSERT_TRUE(eng::writePng(means, file)) << file;
      return;
    }
    auto want = eng::readPng(file);
    ASSERT_TRUE(want) << "no reference " << file;
    std::string diff = Compare(*want, means);
    if (!diff.empty()) {
      std::filesystem::path shot = std::filesystem::temp_directory_path() / file.filename();
      eng::writePng(*screen, shot);
      ADD_FAILURE() << level_ << " view " << view << ": " << diff << " (screen written to " << shot << ")";
    }
  }

 private:
  std::string level_;
  bool update_ = false;
};

// Opens every view of the level in order, enabled or not, and checks each once it has settled.
void CheckEveryView(eng::Harness& h, mw::Level& level, const std::string& name) {
  ViewChecker checker(name);
  h.seconds(3);  // the opening text and the first view's entrance
  level.inCutScene = false;
  for (int id = 0; id < static_cast<int>(level.views.size()); ++id) {
    if (!level.views[static_cast<size_t>(id)]) continue;
    level.EnableView(id, true);
    level.OpenView(id);
    h.seconds(1.5f);
    ASSERT_EQ(level.currentViewId, id) << name << " did not open view " << id;
    checker.Check(h, id);
  }
}

TEST(ViewPictures, EveryViewOfLevel1LooksAsBefore) {
  mwtest::Level1World w;
  ASSERT_TRUE(w.loaded && w.level());
  CheckEveryView(w.h(), *w.level(), "level1");
}

struct Level9Views : mwtest::LevelFixture {};

TEST_F(Level9Views, EveryViewOfLevel9LooksAsBefore) {
  ASSERT_TRUE(LoadLevel(9));
  ASSERT_TRUE(levelAs<mw::Level9>());
  CheckEveryView(h, *levelAs<mw::Level9>(), "level9");
}

// The first part of the Level 9 walkthrough drawn every frame, each partial redraw compared with a
// full one: real art, the fade, speech, the inventory bar and view changes leave no pixel behind.
TEST(ViewPictures, PartialRedrawsOfLevel9MatchFullRedraws) {
  namespace fs = std::filesystem;
  fs::path data = fs::temp_directory_path() / ("mirthwood-redraw-" + std::to_string(::getpid()));
  fs::remove_all(data);
  std::string script = std::string(MIRTHWOOD_TEST_DATA) + "/../levels/level09.script";
  std::string cmd = std::string(MIRTHWOOD_BINARY) +
                    " --headless --draw-every-frame --check-redraw --frames 1500 --level 9" + " --data-dir '" +
                    data.string() + "' --script '" + script + "' 2>&1";
  std::string output;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
  int status = pclose(p);
  fs::remove_all(data);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("GotoLevel 9"), std::string::npos) << output;
  EXPECT_EQ(output.find("redraw check:"), std::string::npos) << output;
}

}  // namespace
