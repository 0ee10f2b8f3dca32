/*
 * Renders the game's screens to PNG files at several screen sizes and joins them in one HTML page.
 * RunGallery gives each size its own SizeRun, in a child process where fork exists, which drives a
 * headless engine through the view tour, takes the pictures and records a Shot for each. The runs
 * share no memory with the page writer: a manifest file per size carries the shots across, so
 * WritePage may start only after the runs have ended. A screen that fails is recorded and the run
 * goes on; the failure ends up on the page and in the exit code.
 */
#include "game/app/gallery.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/app/view_tour.h"
#include "game/progress/game_data.h"
#include "game/progress/model.h"
#include "game/scene/hud_clearance.h"
#include "game/scene/level.h"
#include "game/scene/puzzle.h"
#include "game/scene/view.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
// Defined where fork and waitpid are available; elsewhere RunGallery renders the sizes one after
// another in its own process.
#define MW_GALLERY_FORK 1
#endif

namespace mw {
namespace fs = std::filesystem;

namespace {

// The run writes this name, the page reads it, and prepareFolders deletes it before a run, so a
// run that stops early cannot leave an older manifest to be taken for its own.
constexpr const char* kManifest = "shots.json";
// The gallery's player has finished the first eight levels and found no map piece yet, so the level
// list stands mid-game and every level still shows its own piece.
constexpr int kGalleryProgress = 8;
// Scenes without views (the cut scenes, levels not built yet) are shown at these moments after they come up.
constexpr float kSceneMoments[] = {1.5f, 6.0f};

// Accepts the text only if all of it is a number: "12" passes, while "12x", " 12", "+12" and an
// empty string fail. After a failure out may still have changed, as "12x" stores 12 before it is
// refused.
template <class T>
bool toNumber(std::string_view s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Empty parts are dropped, so "1,,2" gives two parts and "," gives none; the callers report an
// empty result themselves.
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, sep))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// Pads for file names and keys, so that level09 sorts before level10.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// One picture of one size, as the manifest keeps it.
struct Shot {
  std::string key;    // the same for one screen at every size
  std::string group;  // "Menus", "Level 9"
  std::string id;     // the view id, the window's name, ...
  std::string name;   // the view's object path
  std::string cls;    // the view's class
  std::vector<std::string> notes;
  // Emptied when the picture could not be written, which makes the page leave the cell blank.
  std::string file;  // relative to the gallery folder
  std::vector<HudCover> covers;
  // Empty means success; take and WritePage both judge a shot by this field alone.
  std::string error;
};

// The keys written here must match those shotFromJson reads; note that cls travels as "class".
eng::Json toJson(const Shot& s) {
  eng::Json covers = eng::Json::array();
  for (const HudCover& c : s.covers)
    covers.push_back({{"object", c.object},
                      {"hud", c.hudElement},
                      {"x", c.screenPoint.x},
                      {"y", c.screenPoint.y},
                      {"offScreen", c.offScreen}});
  return {{"key", s.key},     {"group", s.group}, {"id", s.id},       {"name", s.name},  {"class", s.cls},
          {"notes", s.notes}, {"file", s.file},   {"covers", covers}, {"error", s.error}};
}

// Absent keys become empty strings, zeros or empty lists, so a sparse entry still gives a usable
// Shot.
Shot shotFromJson(const eng::Json& j) {
  Shot s;
  s.key = j.value("key", "");
  s.group = j.value("group", "");
  s.id = j.value("id", "");
  s.name = j.value("name", "");
  s.cls = j.value("class", "");
  s.file = j.value("file", "");
  s.error = j.value("error", "");
  if (j.contains("notes"))
    for (auto& n : j["notes"]) s.notes.push_back(n.get<std::string>());
  if (j.contains("covers"))
    for (auto& c : j["covers"])
      s.covers.push_back({c.value("object", ""),
                          c.value("hud", ""),
                          {c.value("x", 0.0f), c.value("y", 0.0f)},
                          c.value("offScreen", false)});
  return s;
}

// Renders one size in this process: a fresh engine over a throw-away data folder, so the player's own
// save is never read or written.
class SizeRun {
 public:
  // Keeps a reference to the options, so they must outlive this object.
  SizeRun(const GalleryOptions& o, GallerySize size, std::string exePath)
      : o_(o), size_(size), exePath_(std::move(exePath)), dir_(o.outDir / size.name()) {}

  // The engine lives inside renderAll and is gone before its data folder is deleted here. The log
  // listener captures this object, so it has to be removed before the run ends.
  int run() {
    const auto began = std::chrono::steady_clock::now();
    if (!prepareFolders()) return 1;
    eng::setLogToStderr(false);
    logListener_ = eng::addLogListener([this](std::string_view line) {
      recent_.emplace_back(line);
      // Holds the last 12 log lines: the 13th pushes out the first. They stay off stderr unless
      // failed prints them.
      if (recent_.size() > 12) recent_.pop_front();
    });
    int code = renderAll();
    eng::removeLogListener(logListener_);
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    const float secs = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
    int covered = 0;
    for (const Shot& s : shots_) covered += static_cast<int>(s.covers.size());
    std::printf("gallery %s: %zu pictures in %.1f s, %d touch area%s under the HUD or off screen\n",
                size_.name().c_str(), shots_.size(), secs, covered, covered == 1 ? "" : "s");
    std::fflush(stdout);
    return code;
  }

 private:
  // Empties the picture folder and writes a prepared save into a new temporary folder. This has to
  // come before renderAll, which hands that folder to the engine as its data folder.
  bool prepareFolders() {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
      std::fprintf(stderr, "gallery: cannot make %s: %s\n", dir_.c_str(), ec.message().c_str());
      return false;
    }
    // Pictures of an earlier run; only the gallery's own files, so a wrong folder loses nothing else.
    for (auto& e : fs::directory_iterator(dir_, ec))
      if (e.is_regular_file() && (e.path().extension() == ".png" || e.path().filename() == kManifest))
        fs::remove(e.path(), ec);
    // The random number keeps data folders apart when two galleries of the same size run at once,
    // since they share the system's temporary directory.
    std::random_device rd;
    dataDir_ = fs::temp_directory_path() / ("mirthwood-gallery-" + size_.name() + "-" + std::to_string(rd()));
    fs::create_directories(dataDir_, ec);
    GameData record;
    record.lastCompleteLevel = kGalleryProgress;
    record.unlockedPieces[0] = true;  // the start of the map is always uncovered
    auto bytes = SerializeGameData(record);
    std::ofstream save(dataDir_ / "mirthwood102.dat", std::ios::binary);
    save.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(save);
  }

  // Failures to start the engine or load the main scene return at once, without a manifest. Later
  // failures are gathered with &=, which does not short-circuit, so one bad screen does not keep
  // the rest from being rendered.
  int renderAll() {
    eng::Engine engine;
    RegisterGameClasses(engine.registry());
    ConnectGameHooks();
    eng::EngineOptions eo;
    eo.headless = true;
    eo.width = size_.width;
    eo.height = size_.height;
    eo.dataDir = dataDir_;
    eo.seed = o_.seed;
    eo.language = o_.language;
    eo.exePath = exePath_;
    std::string error;
    if (!engine.init(eo, error)) {
      std::fprintf(stderr, "gallery %s: cannot start: %s\n", size_.name().c_str(), error.c_str());
      return 1;
    }
    Main::forcedLevel = -1;
    if (!engine.world().loadSceneNow("Main", &error)) {
      std::fprintf(stderr, "gallery %s: the main scene is broken:\n%s\n", size_.name().c_str(), error.c_str());
      return 1;
    }
    bool ok = true;
    if (o_.menus) ok &= menus(engine);
    // The flag for all levels wins: with "levels,3" the explicit 3 is ignored rather than rendered
    // twice.
    const std::vector<int> levels = o_.allLevels ? tour::LevelScenes() : o_.levels;
    for (int level : levels) ok &= this->level(engine, level);
    // Written even when pictures failed, because the manifest is how their errors reach the page.
    ok &= writeManifest();
    return ok ? 0 : 1;
  }

  bool menus(eng::Engine& engine) {
    bool ok = true;
    // The tour call is an argument, so the screen is brought up before the body of take writes the
    // picture.
    ok &= take(engine, tour::ShowStartScreen(engine), screen("start", "Start screen"));
    for (WindowType type : tour::Windows()) {
      std::string name(eng::enumName(type));
      std::string lower = name;
      // The lower-case form goes into the key and file name, while the id keeps the enum's
      // spelling. The lambda takes an unsigned char because tolower is undefined for negative char
      // values.
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      Shot s = screen("window-" + lower, name + " window");
      s.id = name;
      ok &= take(engine, tour::ShowWindow(engine, type), s);
    }
    tour::CloseWindows(engine);
    ok &= take(engine, tour::ShowLevelList(engine), screen("levels", "Level list"));
    return ok;
  }

  // Builds the record for a menu picture: id "levels" gives the key menus/levels and a file ending
  // in menus-levels.png. The key leaves the size out so that the page can line up the same screen
  // across sizes. The file name uses a dash, not a subfolder, because prepareFolders cleans just
  // the top of the size's folder.
  Shot screen(const std::string& id, const std::string& title) {
    Shot s;
    s.key = "menus/" + id;
    s.group = "Menus";
    s.id = id;
    s.name = title;
    s.file = size_.name() + "/menus-" + id + ".png";
    return s;
  }

  // Enters one level and picks one of three ways to show it: a single picture for a bare
  // controller, timed pictures for a scene without views, or one picture per view. Returns false
  // if the level cannot be entered or a picture fails.
  bool level(eng::Engine& engine, int id) {
    const std::string group = id == 0                             ? "Level 0 (intro)"
                              : id == Model::NUMBER_OF_LEVELS + 1 ? "Level 16 (outro)"
                                                                  : "Level " + std::to_string(id);
    const std::string stem = "level" + twoDigits(id);
    std::string error;
    if (!tour::EnterLevel(engine, id, error)) {
      // Filled by position, so the values must follow the order of Shot's fields: key, group, id,
      // name, cls, notes, file, covers, error. The file stays empty since there is nothing to
      // photograph.
      Shot s{stem + "/scene", group, "-", "Level" + std::to_string(id), "", {}, "", {}, error};
      failed(s);
      shots_.push_back(s);
      return false;
    }
    Level* level = Level::instance;
    // The instance may be null or belong to another scene, so the scene's name is compared with
    // the level asked for before its views are trusted.
    const bool ownLevel =
        level && level->object().scene() && level->object().scene()->name() == "Level" + std::to_string(id);
    // The exact class name matters: a derived level without views has its own behaviour to show
    // and falls through to the timed pictures.
    if (ownLevel && level->views.empty() && level->className() == "Level") {
      // A level not built yet: its scene holds the bare controller.
      tour::Settle(engine, 0.3f);
      Shot s{stem + "/scene", group, "-", "Level" + std::to_string(id), "", {"no views yet"}, "", {}, ""};
      s.file = size_.name() + "/" + stem + ".png";
      return take(engine, true, s);
    }
    if (!ownLevel || level->views.empty()) {
      // A cut scene: the scene as it plays.
      bool ok = true;
      float at = 0;
      for (float moment : kSceneMoments) {
        // Settle gets the time since the previous moment, not the total: 1.5 s first, then 6.0 -
        // 1.5 = 4.5 s.
        tour::Settle(engine, moment - at);
        at = moment;
        char label[32];
        std::snprintf(label, sizeof label, "at %.1f s", moment);
        Shot s{stem + "/" + label,
               group,
               label,
               "Level" + std::to_string(id),
               ownLevel ? level->className() : "",
               {},
               "",
               {},
               ""};
        // Tenths of a second keep a dot out of the name: 1.5 becomes at15 and 6.0 becomes at60.
        s.file = size_.name() + "/" + stem + "-at" + std::to_string(static_cast<int>(moment * 10)) + ".png";
        ok &= take(engine, true, s);
      }
      return ok;
    }
    bool ok = true;
    // Read before the tour opens anything: opening a view can change what the story allows.
    std::vector<bool> enabledAtStart;
    // A null view adds false, not nothing, so the positions here stay equal to the view ids used
    // below.
    for (View* v : level->views) enabledAtStart.push_back(v && v->isEnabled);
    for (int v = 0; v < static_cast<int>(level->views.size()); ++v) {
      View* view = level->views[v];
      if (!view) continue;  // an id the level leaves unused
      Shot s;
      s.key = stem + "/view" + std::to_string(v);
      s.group = group;
      s.id = std::to_string(v);
      s.file = size_.name() + "/" + stem + "-view" + twoDigits(v) + ".png";
      s.name = view->object().path();
      s.cls = view->className();
      if (dynamic_cast<Puzzle*>(view)) s.notes.push_back("puzzle");
      if (view->isPopup)
        s.notes.push_back(view->inventoryItemId.empty() ? "popup" : "item popup: " + view->inventoryItemId);
      // View 0 with parent 0 is left without this note. View 3 with parent 0 gets "back to 0", and
      // so would view 0 if its parent were another view.
      if (view->parentId != 0 || v != 0) s.notes.push_back("back to " + std::to_string(view->parentId));
      if (!enabledAtStart[v]) s.notes.push_back("disabled at start");
      if (!view->hintEnabled) s.notes.push_back("no hints");
      const bool shown = tour::ShowView(engine, v);
      // Looked for only after the view has come up, since the check concerns what lies on screen
      // now.
      if (shown) s.covers = FindHudCovers(engine.world(), view->object());
      ok &= take(engine, shown, s);
    }
    return ok;
  }

  // Takes the picture, settles the shot's error and file, and stores the shot whether it worked or
  // not, so failed screens keep their row on the page. The shot is passed by value because it is
  // changed and then moved into the list.
  bool take(eng::Engine& engine, bool shown, Shot s) {
    if (!shown && s.error.empty()) s.error = "the screen did not come up";
    // The picture is written either way: what did come up is the clue.
    engine.frame(1.0f / 60.0f);
    if (!engine.screenshot(o_.outDir / s.file)) {
      // An earlier error is kept, being nearer to the cause than the failed write.
      s.error = s.error.empty() ? "the picture could not be written" : s.error;
      s.file.clear();
    }
    // Worked out before the shot is moved away below; s must not be read after that.
    const bool ok = s.error.empty();
    if (!ok) failed(s);
    std::printf("gallery %s: %s %s%s%s\n", size_.name().c_str(), s.group.c_str(), s.id.c_str(),
                s.cls.empty() ? "" : (" " + s.cls).c_str(), ok ? "" : " FAILED");
    shots_.push_back(std::move(s));
    return ok;
  }

  // Follows the error with the recent log lines. The buffer is not emptied between screens, so the
  // first lines may belong to an earlier one.
  void failed(const Shot& s) {
    std::fprintf(stderr, "gallery %s: %s %s: %s\n", size_.name().c_str(), s.group.c_str(), s.id.c_str(),
                 s.error.c_str());
    for (const std::string& line : recent_) std::fprintf(stderr, "  | %s\n", line.c_str());
  }

  bool writeManifest() {
    eng::Json shots = eng::Json::array();
    for (const Shot& s : shots_) shots.push_back(toJson(s));
    eng::Json doc{{"size", size_.name()}, {"width", size_.width}, {"height", size_.height}, {"shots", shots}};
    std::ofstream out(dir_ / kManifest);
    out << doc.dump(1);
    return static_cast<bool>(out);
  }

  // Refers to the copy held by RunGallery, which lasts until the runs are over.
  const GalleryOptions& o_;
  GallerySize size_;
  std::string exePath_;
  fs::path dir_;
  fs::path dataDir_;
  // In the order taken, which becomes the order of rows on the page.
  std::vector<Shot> shots_;
  std::deque<std::string> recent_;
  int logListener_ = 0;
};

// Makes text fit for element content and for double-quoted attributes. Single quotes pass through
// unchanged, so attributes filled with it must use double quotes.
std::string html(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Names the screen class for the page's headings and cover lists. It asks the same classifier as
// the game, so the label follows any change of its limits.
std::string className(GallerySize s) {
  switch (ScaleManager::Classify(s.width, s.height)) {
    case ScaleManager::RatioType::Narrow:
      return "narrow";
    case ScaleManager::RatioType::HD:
      return "HD";
    case ScaleManager::RatioType::Wide:
      return "wide";
    case ScaleManager::RatioType::AndroidTablet:
      return "tablet";
  }
  return "";
}

// The page: one row a screen, one column a size; covered touch areas are marked on the picture and listed.
bool WritePage(const GalleryOptions& o) {
  // The first size that has the screen supplies the label, class and notes; errors, covers and
  // pictures are taken per size.
  struct Row {
    Shot first;
    std::map<std::string, Shot> bySize;
  };
  // Remembers the order in which keys were first met. The map sorts by key, which would put
  // "level..." before "menus/...".
  std::vector<std::string> order;
  std::map<std::string, Row> rows;
  std::vector<GallerySize> sizes;
  for (const GallerySize& size : o.sizes) {
    std::ifstream in(o.outDir / size.name() / kManifest);
    if (!in) continue;
    eng::Json doc = eng::Json::parse(in, nullptr, false);
    // A size without a readable manifest gets no column and adds nothing to the failure count; its
    // failed run shows in the exit code.
    if (doc.is_discarded() || !doc.contains("shots")) continue;
    sizes.push_back(size);
    for (auto& j : doc["shots"]) {
      Shot s = shotFromJson(j);
      if (!rows.count(s.key)) {
        order.push_back(s.key);
        rows[s.key].first = s;
      }
      rows[s.key].bySize[size.name()] = s;
    }
  }
  int flagged = 0, failures = 0;
  for (auto& [key, row] : rows)
    for (auto& [size, s] : row.bySize) {
      // Counted per size: one object covered at three sizes adds three.
      flagged += static_cast<int>(s.covers.size());
      failures += s.error.empty() ? 0 : 1;
    }

  std::ostringstream p;
  p << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Mirthwood view gallery</title>\n<style>\n"
       "body{font:14px sans-serif;background:#1d2127;color:#dde;margin:16px}\n"
       "a{color:#9cf}h2{margin-top:28px;border-bottom:1px solid #445}\n"
       "table{border-collapse:collapse}td,th{padding:6px;vertical-align:top;text-align:left}\n"
       "tr{border-bottom:1px solid #333}td.label{width:230px}\n"
       ".cls{color:#fc8}.note{color:#9a9;font-size:12px}.err{color:#f66;font-weight:bold}\n"
       ".shot{position:relative;display:inline-block;line-height:0}.shot img{height:200px;border:1px solid #445}\n"
       ".shot.flag img{border:2px solid #f44}\n"
       ".mark{position:absolute;width:14px;height:14px;margin:-9px 0 0 -9px;border:2px solid #f22;"
       "border-radius:50%;background:rgba(255,40,40,.35)}\n"
       "ul.covers{margin:4px 0 0 0;padding-left:16px;color:#f88;font-size:12px}\n"
       "</style></head><body>\n<h1>View gallery</h1>\n<p>";
  for (size_t i = 0; i < sizes.size(); ++i)
    p << (i ? ", " : "") << sizes[i].name() << " (" << className(sizes[i]) << ")";
  p << ". " << flagged << " touch area" << (flagged == 1 ? "" : "s") << " under the HUD or off screen (red rings); "
    << failures << " failed picture" << (failures == 1 ? "" : "s") << ".</p>\n";
  // Groups in order of first appearance. The position is also the anchor number, so the link row
  // and the headings below must both walk this list.
  std::vector<std::string> groups;
  for (auto& key : order)
    if (std::find(groups.begin(), groups.end(), rows[key].first.group) == groups.end())
      groups.push_back(rows[key].first.group);
  p << "<p>";
  for (size_t i = 0; i < groups.size(); ++i)
    p << (i ? " · " : "") << "<a href=\"#g" << i << "\">" << html(groups[i]) << "</a>";
  p << "</p>\n";
  for (size_t g = 0; g < groups.size(); ++g) {
    p << "<h2 id=\"g" << g << "\">" << html(groups[g]) << "</h2>\n<table><tr><th>screen</th>";
    for (auto& size : sizes) p << "<th>" << size.name() << " · " << className(size) << "</th>";
    p << "</tr>\n";
    for (auto& key : order) {
      Row& row = rows[key];
      if (row.first.group != groups[g]) continue;
      const Shot& f = row.first;
      p << "<tr><td class=\"label\"><b>" << html(f.group == "Menus" ? f.name : "view " + f.id) << "</b>";
      if (!f.cls.empty()) p << " <span class=\"cls\">" << html(f.cls) << "</span>";
      if (f.group != "Menus") p << "<br>" << html(f.name);
      for (auto& n : f.notes) p << "<br><span class=\"note\">" << html(n) << "</span>";
      // Collected while the errors are printed, so that the covers of all sizes come out as one
      // list after them.
      std::ostringstream list;
      for (auto& size : sizes) {
        auto it = row.bySize.find(size.name());
        // A size may lack this key: where a level could not be entered, it has a "scene" entry in
        // place of the views.
        if (it == row.bySize.end()) continue;
        if (!it->second.error.empty())
          p << "<br><span class=\"err\">" << size.name() << ": " << html(it->second.error) << "</span>";
        for (auto& c : it->second.covers)
          list << "<li>" << className(size) << ": " << html(c.object)
               << (c.offScreen ? " is off screen" : " under " + html(c.hudElement)) << "</li>";
      }
      if (!list.str().empty()) p << "<ul class=\"covers\">" << list.str() << "</ul>";
      p << "</td>";
      for (auto& size : sizes) {
        auto it = row.bySize.find(size.name());
        // The cell is written even when it stays empty, otherwise later pictures would slide under
        // the wrong size.
        p << "<td>";
        if (it != row.bySize.end() && !it->second.file.empty()) {
          const Shot& s = it->second;
          // The path is relative to the gallery folder, where index.html lies too, so the whole
          // folder can be moved.
          p << "<a href=\"" << html(s.file) << "\"><span class=\"shot" << (s.covers.empty() ? "" : " flag")
            << "\"><img loading=\"lazy\" src=\"" << html(s.file) << "\" alt=\"" << html(f.key) << "\">";
          for (auto& c : s.covers) {
            // Given in percent because the page scales the pictures down: x = 640 at width 1280
            // becomes 50%. Points off the screen are held at the edge, so x = -30 lands at 0% and
            // its ring stays visible.
            const float x = std::clamp(c.screenPoint.x / size.width * 100, 0.0f, 100.0f);
            const float y = std::clamp(c.screenPoint.y / size.height * 100, 0.0f, 100.0f);
            p << "<span class=\"mark\" style=\"left:" << x << "%;top:" << y << "%\" title=\"" << html(c.object)
              << "\"></span>";
          }
          p << "</span></a>";
        }
        p << "</td>";
      }
      p << "</tr>\n";
    }
    p << "</table>\n";
  }
  p << "</body></html>\n";
  std::ofstream out(o.outDir / "index.html");
  out << p.str();
  return static_cast<bool>(out);
}

}  // namespace

// Used when the options name no sizes; the width-to-height ratios are about 1.78, 1.33 and 2.17.
std::vector<GallerySize> DefaultGallerySizes() { return {{1280, 720}, {1024, 768}, {2340, 1080}}; }

// Reads a list such as "1280x720,1024x768" with a lower-case x. On an error out keeps the sizes
// read before the bad part, so callers should look at the result first.
bool ParseGallerySizes(const std::string& text, std::vector<GallerySize>& out, std::string& error) {
  out.clear();
  for (const std::string& part : split(text, ',')) {
    auto x = part.find('x');
    GallerySize s;
    if (x == std::string::npos || !toNumber(std::string_view(part).substr(0, x), s.width) ||
        !toNumber(std::string_view(part).substr(x + 1), s.height) || s.width < 64 || s.height < 64 || s.width > 8192 ||
        s.height > 8192) {
      error = "'" + part + "' is not a size WxH between 64 and 8192";
      return false;
    }
    // Repeats are dropped because equal sizes share one folder, and two runs side by side would
    // delete and overwrite each other's pictures.
    if (std::none_of(out.begin(), out.end(), [&](auto& o) { return o.width == s.width && o.height == s.height; }))
      out.push_back(s);
  }
  if (out.empty()) {
    error = "no size given";
    return false;
  }
  return true;
}

// Replaces just the choice of contents and leaves the other options alone. "menus,3,3,9" turns the
// menus on and gives levels 3 and 9.
bool ParseGalleryContents(const std::string& text, GalleryOptions& out, std::string& error) {
  out.menus = false;
  out.allLevels = false;
  out.levels.clear();
  for (const std::string& part : split(text, ',')) {
    int n = -1;
    if (part == "menus") {
      out.menus = true;
    } else if (part == "levels") {
      out.allLevels = true;
    } else if (toNumber(std::string_view(part), n) && n >= 0 && n <= Model::NUMBER_OF_LEVELS + 1) {
      if (std::find(out.levels.begin(), out.levels.end(), n) == out.levels.end()) out.levels.push_back(n);
    } else {
      error = "'" + part + "' is neither a level 0 to 16, 'levels' nor 'menus'";
      return false;
    }
  }
  if (!out.menus && !out.allLevels && out.levels.empty()) {
    error = "nothing to show";
    return false;
  }
  return true;
}

// Returns 0 only if all runs succeeded and the page was written. The page is attempted even after
// a failed run, so that the errors can be looked at there.
int RunGallery(const GalleryOptions& options, const std::string& exePath) {
  GalleryOptions o = options;
  if (o.sizes.empty()) o.sizes = DefaultGallerySizes();
  std::error_code ec;
  fs::create_directories(o.outDir, ec);
  if (ec) {
    std::fprintf(stderr, "gallery: cannot make %s: %s\n", o.outDir.c_str(), ec.message().c_str());
    return 1;
  }
  int code = 0;
#ifdef MW_GALLERY_FORK
  if (o.sizes.size() > 1) {
    // One process a size, side by side: the engine and the game's static classes are one per process.
    std::fflush(stdout);
    // Both streams are flushed before forking: a child inherits a copy of unwritten output and
    // would print it a second time.
    std::fflush(stderr);
    std::vector<pid_t> children;
    for (const GallerySize& size : o.sizes) {
      pid_t pid = fork();
      if (pid == 0) {
        int c = SizeRun(o, size, exePath).run();
        std::fflush(stdout);
        std::fflush(stderr);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent. _exit does not flush stdio either, hence the two calls above.
        _exit(c);
      }
      if (pid < 0) {
        std::fprintf(stderr, "gallery: cannot start a process for %s; rendering it here\n", size.name().c_str());
        code |= SizeRun(o, size, exePath).run();
        continue;
      }
      children.push_back(pid);
    }
    for (pid_t pid : children) {
      int status = 0;
      // A child killed by a signal counts as failed too. The loop goes on after a failure, because
      // the page must not be written while a child is still rendering.
      if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) code = 1;
    }
  } else
#endif
  {
    // Reached for a single size, or for all sizes where there is no fork; the else above joins
    // this block only when the fork branch is compiled in.
    for (const GallerySize& size : o.sizes) code |= SizeRun(o, size, exePath).run();
  }
  if (!WritePage(o)) {
    std::fprintf(stderr, "gallery: cannot write %s\n", (o.outDir / "index.html").c_str());
    return 1;
  }
  std::printf("gallery: %s\n", (o.outDir / "index.html").c_str());
  return code == 0 ? 0 : 1;
}

}  // namespace mw
