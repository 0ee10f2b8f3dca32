// The view gallery as a level author runs it, on one level at one size: a picture of each view, painted
// (not a black or faded frame), and the page that lists them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/image.h"
#include "engine/scene/fields.h"
#include "tests/game/test_support.h"

namespace {

namespace fs = std::filesystem;

using Outcome = mwtest::CommandRun;

Outcome run(const std::string& args) { return mwtest::RunBinary(args); }

std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The view classes Level 9's scene lists, in view order.
std::vector<std::string> Level9ViewClasses() {
  eng::Json doc = eng::Json::parse(readAll(fs::path(MIRTHWOOD_TEST_DATA) / "../../assets/scenes/Level9.json"));
  std::map<std::string, std::string> classOf;
  std::vector<std::string> views;
  std::function<void(const eng::Json&, const std::string&)> walk = [&](const eng::Json& o, const std::string& parent) {
    const std::string path = parent.empty() ? o.value("name", "") : parent + "/" + o.value("name", "");
    for (auto& c : o.value("components", eng::Json::array())) {
      classOf[path] = c.value("class", "");
      if (c.contains("views")) views = c["views"].get<std::vector<std::string>>();
    }
    for (auto& ch : o.value("children", eng::Json::array())) walk(ch, path);
  };
  for (auto& o : doc["objects"]) walk(o, "");
  std::vector<std::string> classes;
  for (auto& v : views) classes.push_back(classOf[v]);
  return classes;
}

TEST(Gallery, OneLevelAtOneSizeGivesAPaintedPictureOfEachViewAndThePage) {
  const fs::path out = fs::temp_directory_path() / ("mirthwood-gallery-test-" + std::to_string(::getpid()));
  fs::remove_all(out);
  Outcome r = run("--gallery " + out.string() + " --levels 9 --sizes 1024x768");
  ASSERT_EQ(r.code, 0) << r.output;

  const std::vector<std::string> classes = Level9ViewClasses();
  ASSERT_GE(classes.size(), 5u);
  std::set<fs::path> pictures;
  for (auto& e : fs::directory_iterator(out / "1024x768"))
    if (e.path().extension() == ".png") pictures.insert(e.path().filename());
  EXPECT_EQ(pictures.size(), classes.size()) << "one picture a view, and no menu screens when only a level is asked";

  const std::string page = readAll(out / "index.html");
  for (size_t v = 0; v < classes.size(); ++v) {
    char name[48];
    std::snprintf(name, sizeof name, "level09-view%02zu.png", v);
    EXPECT_TRUE(pictures.count(name)) << name;
    EXPECT_NE(page.find(std::string("1024x768/") + name), std::string::npos) << name;
    EXPECT_NE(page.find(">" + classes[v] + "<"), std::string::npos) << classes[v];
    auto img = eng::readPng(out / "1024x768" / name);
    ASSERT_TRUE(img) << name;
    EXPECT_EQ(img->width, 1024);
    EXPECT_EQ(img->height, 768);
    // A painted room has many colours; a frame still under the fade or a blank one has a handful.
    std::set<uint32_t> colours;
    for (int y = 8; y < img->height; y += 16)
      for (int x = 8; x < img->width; x += 16) {
        auto p = img->pixel(x, y);
        colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
      }
    EXPECT_GT(colours.size(), 40u) << name << " looks blank";
  }
  EXPECT_EQ(page.find("class=\"err\""), std::string::npos) << "no picture failed";
  EXPECT_NE(page.find("Level 9"), std::string::npos);
  fs::remove_all(out);

  // What to render and at which sizes goes only with a gallery folder, and must make sense.
  EXPECT_EQ(run("--levels 9").code, 2);
  EXPECT_EQ(run("--gallery " + out.string() + " --levels 17").code, 2);
  EXPECT_EQ(run("--gallery " + out.string() + " --sizes 1024by768").code, 2);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
