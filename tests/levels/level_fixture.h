// What a story level's tests share:
// - LevelFixture: the level's own scene (with its templates) under the framework fixture's HUD, seen through
//   the game's camera for story levels, with a sound player whose effects can be counted;
// - PlayLevel / RunGame: the built game run headless on a data folder (a walkthrough script, the autoplay),
//   with what it printed, its analytics log and its save file.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/resources.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "game/app/camera_manager.h"
#include "game/audio/sounds.h"
#include "game/levels/register_levels.h"
#include "game/progress/game_data.h"
#include "game/progress/save_load.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/register_motion.h"
#include "game/services/analytics_manager.h"
#include "tests/engine/audio_test_support.h"
#include "tests/game/framework_fixture.h"
#include "tests/game/test_support.h"

namespace mwtest {

// A folder of effects with these ids, each a tone long enough that every play keeps its own channel; put
// ahead of the game's own sounds so that the plays can be counted. One folder per set of ids, per process.
inline std::filesystem::path CountedSoundRoot(const std::vector<std::string>& ids) {
  static std::map<std::vector<std::string>, std::unique_ptr<audiotest::ScratchDir>> roots;
  auto& dir = roots[ids];
  if (!dir) {
    dir = std::make_unique<audiotest::ScratchDir>();
    for (const auto& id : ids)
      audiotest::writeFile(dir->path() / "Sounds" / (id + ".wav"),
                           audiotest::wav16(audiotest::sine16(440, 0.3f, 30.0f, 8000), 1, 8000));
  }
  return dir->path();
}

struct LevelFixture : FrameworkTest {
  explicit LevelFixture(std::initializer_list<const char*> countedSounds = {}) {
    mw::RegisterLevelClasses(h.engine().registry());
    mw::RegisterEffects(h.engine().registry());
    mw::RegisterMotionClasses(h.engine().registry());
    mw::AnalyticsManager::Init();
    if (countedSounds.size()) {
      auto roots = eng::Resources::roots();
      roots.insert(roots.begin(), CountedSoundRoot({countedSounds.begin(), countedSounds.end()}));
      eng::Resources::setRoots(roots);
    }
  }

  // Loads scenes/Level<n>.json as the game does (objects and templates) and places the camera where the
  // application root puts it for story levels.
  bool LoadLevel(int n) {
    const std::string name = "Level" + std::to_string(n);
    auto text = eng::Resources::readText("scenes/" + name + ".json");
    EXPECT_TRUE(text) << "no " << name << " scene";
    if (!text) return false;
    eng::Json level = eng::Json::parse(*text);
    sounds_ = h.world().createObject("Sounds")->addComponent<mw::Sounds>();
    sounds_->Init();
    if (!Load(level["objects"].dump(), true, level.value("templates", eng::Json::object()))) return false;
    if (eng::Object* cam = find("Camera")) {
      cam->setLocalPosition(mw::CameraManager::cameraGamePosition);
      cam->getComponent<eng::Camera>()->orthographicSize = mw::CameraManager::gameCameraSize;
    }
    return true;
  }

  // One of the level's views as its own class.
  template <class T>
  T* view(int id) const {
    return dynamic_cast<T*>(level()->views[static_cast<size_t>(id)]);
  }
  // Opens a view the story may not have opened yet, as the level would.
  void Enter(int id) {
    level()->EnableView(id, true);
    level()->OpenView(id);
    h.frames(1);
  }

  // Uses an item on a target as a finger would: the item is given first unless held, chosen in the bar,
  // then the target tapped; `settle` seconds let the use play out.
  void UseItem(const std::string& item, const std::string& target, float settle = 0.8f) {
    if (!inv()->GetItemOfType(item)) give(item);
    h.seconds(0.1f);
    ASSERT_TRUE(tapItem(item)) << item;
    ASSERT_TRUE(tap(target)) << target;
    h.seconds(settle);
  }
  // Shown in its view (the views not on screen are hidden as a whole).
  bool Shown(const std::string& path) const {
    eng::Object* o = find(path);
    return o && o->activeSelf();
  }
  // Its interactive component is switched on.
  bool Enabled(const std::string& path) const {
    auto* c = get<mw::BaseComponent>(path);
    return c && c->isEnabled;
  }

  // The loaded level as its own class.
  template <class L>
  L* levelAs() const {
    return dynamic_cast<L*>(mw::Level::instance);
  }

  // How many times the effect has been played so far.
  size_t playsOf(const std::string& id) const {
    size_t n = 0;
    for (auto& c : sounds_->efxSources) n += c.clip() && c.clip()->name() == id;
    return n;
  }
  // The volumes the effect has been played at so far, in the order of the channels.
  std::vector<float> volumesOf(const std::string& id) const {
    std::vector<float> out;
    for (auto& c : sounds_->efxSources)
      if (c.clip() && c.clip()->name() == id) out.push_back(c.volume());
    return out;
  }

  eng::Vec2 screenOfWorld(eng::Vec2 wp) const {
    const eng::Camera* cam = eng::Camera::main(h.world());
    return cam ? cam->worldToScreen({wp.x, wp.y, 0}) : eng::Vec2{};
  }
  // Where the object is on screen (its collider's centre).
  eng::Vec2 screenOfObject(const std::string& path) const {
    eng::Object* o = find(path);
    if (!o) return {};
    eng::Vec2 wp = o->position().xy();
    if (auto* c = o->getComponent<eng::Collider>()) wp = c->worldBounds().center();
    return screenOfWorld(wp);
  }
  // Slides a slider by a distance on the screen and lets it settle.
  void Slide(const std::string& path, eng::Vec2 byScreen) {
    eng::Vec2 from = screenOfObject(path);
    h.drag(from, {from.x + byScreen.x, from.y + byScreen.y}, 0.5f);
    h.seconds(0.5f);
  }

 private:
  mw::Sounds* sounds_ = nullptr;
};

// The names of the story events fired since it was last cleared, once a test has subscribed
// `EventManager::OnViewEvent.Subscribe<&StoryLog::On>()`.
struct StoryLog {
  static inline std::vector<std::string> events;
  static void On(mw::EventManager::ViewEventType type, mw::View*, const mw::Value&) {
    events.emplace_back(mw::EventManager::NameOf(type));
  }
  static size_t count(const std::string& name) { return std::count(events.begin(), events.end(), name); }
};

// --- the built game, run headless ---

// What one run of the game left: its exit code, what it printed, its analytics log and its save file.
struct GameRun {
  int code = -1;
  std::string output;
  std::string events;
  std::optional<mw::GameData> saved;

  // Whether the analytics log has an event of this name.
  bool sent(const std::string& name) const { return events.find("\"name\":\"" + name + "\"") != std::string::npos; }
  // The end of the output, for failure messages.
  std::string tail() const { return output.size() > 3000 ? output.substr(output.size() - 3000) : output; }
};

// The save file the game wrote in a data folder, if it wrote one that reads back.
inline std::optional<mw::GameData> ReadSave(const std::filesystem::path& data) {
  std::ifstream in(data / ("mirthwood" + mw::SaveLoad::saveVersion + ".dat"), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto read = mw::DeserializeGameData(bytes);
  if (auto* d = std::get_if<mw::GameData>(&read)) return *d;
  return std::nullopt;
}

// Runs `mirthwood --headless --data-dir <data> <args>` and collects what it left in that folder (which is
// kept, so that a second run can continue from the first one's save).
inline GameRun RunGame(const std::filesystem::path& data, const std::string& args) {
  GameRun run;
  CommandRun r = RunBinary("--headless --data-dir '" + data.string() + "' " + args);
  run.code = r.code;
  run.output = std::move(r.output);
  std::ifstream in(data / "analytics.jsonl");
  std::stringstream events;
  events << in.rdbuf();
  run.events = events.str();
  run.saved = ReadSave(data);
  return run;
}

// The path of a walkthrough script in tests/levels.
inline std::string LevelScript(const std::string& name) {
  return std::string(MIRTHWOOD_TEST_DATA) + "/../levels/" + name;
}

// Plays story level `level` from a fresh data folder, removed afterwards: with `args` such as
// "--size 1280x720 --script '<path>'" or "--size 1024x768 --seed 23 --autoplay".
inline GameRun PlayLevel(int level, const std::string& args) {
  TempDir data;
  return RunGame(data.path(), "--level " + std::to_string(level) + " " + args);
}

// The two screen shapes every level is played at, for INSTANTIATE_TEST_SUITE_P: 16:9 and 4:3.
inline const char* kWide = "1280x720";
inline const char* kTablet = "1024x768";
inline std::string ShapeName(const std::string& size) { return size == kWide ? "Wide" : "Tablet"; }

}  // namespace mwtest
