// The web build's PictureCache: the browser draws the pictures (web/library_mirthwood.js), asynchronously
// and on the page's own thread, so nothing here waits. Wanted-now pictures (prefetch) are drawn before
// background ones, and the engine holds a new scene's first frame until they are done
// (webPicturesPending). A browser keeps no raster cache on disk: drawing is quicker than storing.
#include <emscripten.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/media/browser_svg.h"
#include "engine/media/picture_cache.h"
#include "engine/media/web_pictures.h"

extern "C" {
// `key` is the jobKey() string that the other calls use to refer to the same drawing. The document
// is passed with its length in bytes.
void mw_raster_queue(const char* key, const char* svg, int svgLen, int w, int h, double drawW, double drawH,
                     int urgent);
// Returns one of the JobState numbers below.
int mw_raster_state(const char* key);
// `len` is the size of `dst` in bytes. A zero result is treated as a raster of the wrong size.
int mw_raster_take(const char* key, std::uint8_t* dst, int len);
// The returned string belongs to the caller, who releases it with std::free; it may be null.
char* mw_raster_error(const char* key);
void mw_raster_cancel_background();
void mw_raster_forget(const char* key);
int mw_raster_urgent_left();
}

namespace eng {
namespace {

// Compared with the plain int from mw_raster_state(), so the numbers must stay equal to those on
// the JavaScript side. A job dropped by a cancel reads as kUnknown.
enum JobState { kUnknown = 0, kQueued = 1, kDrawing = 2, kDone = 3, kFailed = 4 };

// Held just so diskCache() returns what setDiskCache() was given; the drawing code here does not
// read it.
std::optional<std::filesystem::path>& diskFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// "pictures/Level1/key" at 1500 becomes "pictures/Level1/key@1500", so each scale is a separate
// job for the browser.
std::string jobKey(const std::string& path, long scaleKey) { return path + "@" + std::to_string(scaleKey); }

// What a queued job needs to become a Picture once drawn (the browser gives only pixels).
struct Shape {
  int width = 0, height = 0;
  Vec2 natural;
  float scale = 1;
};
// Keyed by jobKey(). An entry is made when a job is queued and removed when ready() collects it,
// or when it is cancelled or cleared.
std::map<std::string, Shape>& shapes() {
  static std::map<std::string, Shape> m;
  return m;
}

}  // namespace

bool webPicturesPending() { return mw_raster_urgent_left() > 0; }

// There are no threads to join here, so the members just clean up after themselves.
PictureCache::~PictureCache() = default;

void PictureCache::setDiskCache(std::optional<std::filesystem::path> folder) { diskFolder() = std::move(folder); }
const std::optional<std::filesystem::path>& PictureCache::diskCache() { return diskFolder(); }

std::string PictureCache::resourcePath(std::string_view picturePath) {
  std::string p(picturePath);
  if (p.size() >= 4 && p.compare(p.size() - 4, 4, ".svg") == 0) p.resize(p.size() - 4);
  if (p.rfind("pictures/", 0) != 0) p = "pictures/" + p;
  return p;
}

// Non-finite scales give 0, which the queueing calls refuse together with negative keys.
long PictureCache::scaleKey(float scale) {
  return std::isfinite(scale) ? std::lround(static_cast<double>(scale) * 1000.0) : 0;
}

bool PictureCache::exists(std::string_view picturePath) {
  return Resources::find(resourcePath(picturePath), {".svg"}).has_value();
}

std::optional<std::filesystem::path> PictureCache::locate(const std::string& path) {
  auto file = Resources::find(path, {".svg"});
  if (!file) {
    // Recorded by path, so a missing file is looked up and logged once rather than on every frame.
    failed_.insert(path);
    log("Picture not found: " + path);
  }
  return file;
}

void PictureCache::store(const Key& key, SvgResult result) {
  if (!result.picture) {
    if (failed_.insert(key.first).second) log("Picture " + key.first + " could not be drawn: " + result.error);
    return;
  }
  pictures_[key] = std::make_shared<const Picture>(std::move(*result.picture));
}

// Empty because store() runs on the page's thread here and logs at once.
void PictureCache::flushLogs() {}

// Hands the picture to the browser unless it is known, drawn or failed already.
static void queueJob(PictureCache& cache, const std::string& path, long sk, const std::filesystem::path& file,
                     bool urgent, std::set<std::pair<std::string, long>>& running, std::set<std::string>& failed) {
  // Reading and preparing the SVG happen here on the calling thread; the browser gets only the
  // drawing. A failure at this stage marks the path as failed, and no job is left behind.
  const std::string id = jobKey(path, sk);
  auto svg = readFile(file);
  std::string error;
  auto prepared = svg ? prepareSvgForBrowser(*svg, static_cast<float>(sk) / 1000.0f, error) : std::nullopt;
  if (!prepared) {
    if (failed.insert(path).second)
      log("Picture " + path + " could not be drawn: " + (svg ? error : std::string("cannot read the file")));
    return;
  }
  // Kept because ready() needs the size to allocate the pixels, and the natural size and scale to
  // complete the Picture.
  shapes()[id] = {prepared->width, prepared->height, prepared->natural, prepared->scale};
  mw_raster_queue(id.c_str(), prepared->document.data(), static_cast<int>(prepared->document.size()), prepared->width,
                  prepared->height, prepared->drawSize.x, prepared->drawSize.y, urgent ? 1 : 0);
  running.insert({path, sk});
}

std::shared_ptr<const Picture> PictureCache::ready(std::string_view picturePath, float scale) {
  // This is where finished drawings move from the browser into pictures_, so a raster arrives only
  // when ready() or get() asks for it.
  const Key key{resourcePath(picturePath), scaleKey(scale)};
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  if (!running_.count(key)) return nullptr;
  const std::string id = jobKey(key.first, key.second);
  const int state = mw_raster_state(id.c_str());
  if (state == kQueued || state == kDrawing) return nullptr;
  // The job is over whatever follows, success or failure, so it leaves running_ now and is not
  // collected twice.
  running_.erase(key);
  auto shape = shapes().find(id);
  SvgResult result;
  if (state == kDone && shape != shapes().end()) {
    Picture pic;
    // Sized from the stored shape: 64 by 32 gives a buffer of 8192 bytes, the length the browser's
    // raster has to match.
    pic.image = Image(shape->second.width, shape->second.height);
    pic.naturalSize = shape->second.natural;
    pic.scale = shape->second.scale;
    if (mw_raster_take(id.c_str(), pic.image.pixels.data(), static_cast<int>(pic.image.pixels.size())))
      result.picture = std::move(pic);
    else
      result.error = "the browser's raster has the wrong size";
  } else if (state == kFailed) {
    char* why = mw_raster_error(id.c_str());
    result.error = why ? why : "not drawn";
    std::free(why);
  } else {
    result.error = "the browser lost the drawing";
  }
  // Erased only after the shape's values have been copied, as this invalidates the iterator.
  if (shape != shapes().end()) shapes().erase(shape);
  // Comes after the pixels or the error text are taken, since the browser's record of the job is
  // dropped here.
  mw_raster_forget(id.c_str());
  store(key, std::move(result));
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : it->second;
}

bool PictureCache::pending(std::string_view picturePath, float scale) {
  const Key key{resourcePath(picturePath), scaleKey(scale)};
  if (!running_.count(key)) return false;
  // A job that is done or failed but not yet collected is not pending; the next ready() settles
  // it.
  const int state = mw_raster_state(jobKey(key.first, key.second).c_str());
  return state == kQueued || state == kDrawing;
}

std::shared_ptr<const Picture> PictureCache::get(std::string_view picturePath, float scale) {
  // Nothing can wait in a page: a picture not drawn yet is asked for now and comes on a later frame.
  if (auto pic = ready(picturePath, scale)) return pic;
  const Key key{resourcePath(picturePath), scaleKey(scale)};
  // Tested after ready(), which may just have recorded a failure; otherwise the picture would be
  // queued again on every call.
  if (key.second <= 0 || failed_.count(key.first)) return nullptr;
  if (!running_.count(key))
    if (auto file = locate(key.first)) queueJob(*this, key.first, key.second, *file, true, running_, failed_);
  return nullptr;
}

void PictureCache::prefetch(const std::vector<std::pair<std::string, float>>& pictures) {
  for (auto& [picture, scale] : pictures) {
    const Key key{resourcePath(picture), scaleKey(scale)};
    if (key.second <= 0 || failed_.count(key.first) || pictures_.count(key)) continue;
    if (running_.count(key)) {
      // Queued in the background: promoted to wanted now.
      const std::string id = jobKey(key.first, key.second);
      auto s = shapes().find(id);
      // The empty document and zero sizes bring nothing new to draw: the key names the existing
      // job and the last argument marks it urgent. Its shape stays as stored.
      if (s != shapes().end()) mw_raster_queue(id.c_str(), "", 0, 0, 0, 0, 0, 1);
      continue;
    }
    if (auto file = locate(key.first)) queueJob(*this, key.first, key.second, *file, true, running_, failed_);
  }
}

void PictureCache::prefetchInBackground(const std::vector<std::pair<std::string, float>>& pictures) {
  for (auto& [picture, scale] : pictures) {
    const Key key{resourcePath(picture), scaleKey(scale)};
    if (key.second <= 0 || failed_.count(key.first) || pictures_.count(key) || running_.count(key)) continue;
    // Not urgent, so it is not meant to hold back a scene's first frame.
    if (auto file = locate(key.first)) queueJob(*this, key.first, key.second, *file, false, running_, failed_);
  }
}

void PictureCache::cancelBackground() {
  // Must come before the loop, which learns from the browser's state which jobs were dropped.
  mw_raster_cancel_background();
  // What the browser dropped is no longer running; what it keeps (wanted now, or being drawn) still is.
  for (auto it = running_.begin(); it != running_.end();) {
    const std::string id = jobKey(it->first, it->second);
    if (mw_raster_state(id.c_str()) == kUnknown) {
      shapes().erase(id);
      // erase() returns the next entry, so the walk goes on without touching the removed one.
      it = running_.erase(it);
    } else {
      ++it;
    }
  }
}

void PictureCache::release(std::string_view picturePath, float scale) {
  // Callers holding the shared pointer keep the raster; asking again queues a new drawing.
  pictures_.erase({resourcePath(picturePath), scaleKey(scale)});
}

void PictureCache::clear() {
  // Each job is forgotten in the browser too, so nothing has to be waited for. This must happen
  // while running_ still lists the keys.
  for (auto& key : running_) {
    const std::string id = jobKey(key.first, key.second);
    mw_raster_forget(id.c_str());
    shapes().erase(id);
  }
  running_.clear();
  pictures_.clear();
  onDisk_.clear();
  failed_.clear();
}

// Drawings that the browser has finished but ready() has not collected are not counted.
std::size_t PictureCache::size() { return pictures_.size(); }

}  // namespace eng
