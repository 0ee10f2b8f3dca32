// Rasterised pictures by (resource path, scale), so every sprite showing the same art shares one raster.
// Pictures are drawn now (get, prefetch) or on worker threads (prefetchInBackground), and kept on disk
// between runs when a cache folder is set, so a level seen before opens without drawing its art again.
#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/media/svg_rasterizer.h"

namespace eng {

class PictureCache {
 public:
  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // `picturePath` names an SVG under the assets' pictures folder, with or without that folder and the
  // extension: "Level1/key", "pictures/Level1/key" and "pictures/Level1/key.svg" are the same picture.
  // A missing or unreadable picture yields nullptr and one log line naming it (once per path, whatever the
  // scale); the game carries on without it. A picture being drawn in the background is waited for.
  std::shared_ptr<const Picture> get(std::string_view picturePath, float scale);
  // The picture if it is drawn already (never draws or waits); nullptr otherwise.
  std::shared_ptr<const Picture> ready(std::string_view picturePath, float scale);
  // Whether the picture is queued or being drawn in the background.
  bool pending(std::string_view picturePath, float scale);

  // Draws every picture of the list that is not cached yet, on several threads at once (librsvg and cairo
  // draw independent documents in parallel), so a scene's pictures are ready before its first frame.
  // Failures are remembered and logged as get() would.
  void prefetch(const std::vector<std::pair<std::string, float>>& pictures);
  // Queues the pictures for worker threads and returns at once; ready() has them once drawn.
  void prefetchInBackground(const std::vector<std::pair<std::string, float>>& pictures);
  // Drops queued background work that has not started (the scene that wanted it is gone).
  void cancelBackground();

  // Forgets one raster (its user keeps its own copy, such as a texture), so it is held once.
  void release(std::string_view picturePath, float scale);

  // Whether a picture exists, without drawing it.
  static bool exists(std::string_view picturePath);

  void clear();
  std::size_t size();

  // Where rasters are kept between runs; nothing is kept when unset.
  static void setDiskCache(std::optional<std::filesystem::path> folder);
  static const std::optional<std::filesystem::path>& diskCache();

  // "Level1/key" -> "pictures/Level1/key" (no extension), the form used as the cache key.
  static std::string resourcePath(std::string_view picturePath);
  // Scale is held in thousandths so that 1.0 and 1.0000001 share an entry.
  static long scaleKey(float scale);

 private:
  using Key = std::pair<std::string, long>;
  struct Job {
    Key key;
    std::filesystem::path file;
  };
  // A raster to be written to the disk cache.
  struct PendingWrite {
    std::filesystem::path entry;
    std::string id;
  };
  // The raster from the disk cache, or drawn and then stored there (or, given `deferred`, left for the
  // caller to hand to the writer thread). Safe on any thread.
  static SvgResult draw(const Key& key, const std::filesystem::path& file,
                        std::optional<PendingWrite>* deferred = nullptr);
  // Writes on a thread of its own, so a frame waiting for its pictures never waits for the disk.
  void queueWrite(PendingWrite write, const Key& key);  // with mutex_ held, after store()
  void writeLoop();
  // Finds the file for `key`, or records and logs the failure. Main thread.
  std::optional<std::filesystem::path> locate(const std::string& path);
  void store(const Key& key, SvgResult result);  // with mutex_ held
  void flushLogs();                              // main thread, mutex_ not held
  void startWorkers();
  void work();

  std::mutex mutex_;
  std::condition_variable done_, queued_;
  std::map<Key, std::shared_ptr<const Picture>> pictures_;
  std::set<std::string> failed_;
  std::deque<Job> queue_;
  std::set<Key> running_;
  std::map<Key, std::filesystem::path> onDisk_;  // drawn in the background into the disk cache
  std::vector<std::string> logs_;
  std::vector<std::thread> workers_;
  std::deque<std::pair<PendingWrite, std::shared_ptr<const Picture>>> writes_;
  std::condition_variable writeQueued_;
  std::thread writer_;
  bool stopping_ = false;
};

}  // namespace eng
