/*
 * Resolves a picture name and a scale to one shared raster, taken from memory, from a disk entry
 * or by drawing the SVG. Foreground calls and worker threads alike go through draw(), which runs
 * without the lock, and results enter pictures_ through store() under mutex_. With a disk folder
 * set, get() and prefetch() pass new rasters to a writer thread, while background workers write
 * theirs themselves and note the key in onDisk_ for a later read. Drawing failures collect in
 * logs_ until flushLogs() prints them. The folder is read without a lock, so set it before drawing
 * starts.
 */
#include "engine/media/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {
namespace {

// Shared by every PictureCache in the process and built on first use, so static initialisation
// order does not matter.
std::optional<std::filesystem::path>& diskFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// Bumped whenever the raster a document yields could change (the rasteriser, the pixel layout).
constexpr std::uint32_t kRasterVersion = 1;
// There is no terminating zero, so the array is written and compared by its sizeof, not as a C
// string.
constexpr char kMagic[8] = {'M', 'W', 'R', 'A', 'S', 'T', 'E', 'R'};

// Mixes whole 8-byte words first and the remaining bytes singly: 20 bytes take two word steps and
// four byte steps. The result therefore differs from bytewise FNV-1a and depends on the machine's
// byte order. Changing it orphans the entries already on disk.
std::uint64_t fnv1a(const void* data, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  // Eight bytes a step: the pixels of a background are megabytes.
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    // Copied rather than cast, because the pixels inside an entry follow an id of varying length
    // and may not be aligned.
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Appends the value's raw bytes in native order. take() must read the same types in the same
// order.
template <class T>
void put(std::string& out, const T& v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool take(const std::string& in, std::size_t& at, T& v) {
  // When too few bytes remain, both `at` and `v` are left as they were, so a truncated entry ends
  // in a refusal rather than a read past the end.
  if (at + sizeof v > in.size()) return false;
  std::memcpy(&v, in.data() + at, sizeof v);
  at += sizeof v;
  return true;
}

// What a cached raster must match: the document's bytes, the scale and the rasteriser's version.
std::string identity(const std::string& path, long scaleKey, const std::string& svg) {
  // At scale 1.5 the id starts "pictures/Level1/key|1500|". An edited SVG or a new version gives
  // another id and so another file name; the old entry is left on disk but no longer looked up.
  return path + "|" + std::to_string(scaleKey) + "|" + std::to_string(svg.size()) + "|" +
         std::to_string(fnv1a(svg.data(), svg.size())) + "|v" + std::to_string(kRasterVersion);
}

// The name is 16 hex digits and ".raster", 23 characters, which fits the buffer. Two ids may hash
// to the same name, which is why the entry also holds the full id.
std::filesystem::path entryFile(const std::filesystem::path& folder, const std::string& id) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(fnv1a(id.data(), id.size())));
  return folder / name;
}

// A damaged, foreign or stale entry reads as nothing.
std::optional<Picture> readEntry(const std::filesystem::path& file, const std::string& id) {
  auto bytes = readFile(file);
  if (!bytes) return std::nullopt;
  const std::string& b = *bytes;
  std::size_t at = 0;
  if (b.size() < sizeof kMagic || std::memcmp(b.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
  at = sizeof kMagic;
  std::uint32_t idLen = 0;
  // The stored length is checked against the file before the id is compared. An entry of another
  // picture with the same hash fails here and counts as a miss.
  if (!take(b, at, idLen) || at + idLen > b.size() || b.compare(at, idLen, id) != 0 || idLen != id.size())
    return std::nullopt;
  at += idLen;
  std::int32_t w = 0, h = 0;
  float nx = 0, ny = 0, scale = 0;
  std::uint64_t sum = 0;
  if (!take(b, at, w) || !take(b, at, h) || !take(b, at, nx) || !take(b, at, ny) || !take(b, at, scale) ||
      !take(b, at, sum))
    return std::nullopt;
  // Sides are bounded before they are multiplied, so a corrupt header cannot lead to a huge
  // allocation.
  if (w <= 0 || h <= 0 || w > SvgRasterizer::kMaxSide || h > SvgRasterizer::kMaxSide) return std::nullopt;
  const std::size_t n = static_cast<std::size_t>(w) * h * 4;
  // The rest of the file must be exactly the pixels: missing or trailing bytes are refused before
  // the checksum is computed. A 10 by 5 raster needs 200 bytes.
  if (b.size() - at != n || fnv1a(b.data() + at, n) != sum) return std::nullopt;
  Picture pic;
  pic.image = Image(w, h);
  std::memcpy(pic.image.pixels.data(), b.data() + at, n);
  pic.naturalSize = {nx, ny};
  pic.scale = scale;
  return pic;
}

// Layout: magic, id length, id, width, height, natural size, scale, pixel checksum, then the
// pixels. Failures are silent, because a missing entry only means that the picture is drawn again.
void writeEntry(const std::filesystem::path& file, const std::string& id, const Picture& pic) {
  std::string out(kMagic, sizeof kMagic);
  put(out, static_cast<std::uint32_t>(id.size()));
  out += id;
  put(out, static_cast<std::int32_t>(pic.image.width));
  put(out, static_cast<std::int32_t>(pic.image.height));
  put(out, pic.naturalSize.x);
  put(out, pic.naturalSize.y);
  put(out, pic.scale);
  put(out, fnv1a(pic.image.pixels.data(), pic.image.pixels.size()));
  // Written aside and renamed over, so a reader never sees half an entry; one name per thread. The
  // pixels go straight from the raster, not through a second copy of it.
  static std::atomic<unsigned> counter{0};
  // The temporary file sits beside its target, so the rename stays within one folder. The counter
  // gives each call in this process its own suffix, such as ".tmp0" and then ".tmp1".
  std::filesystem::path temp = file;
  temp += ".tmp" + std::to_string(counter++);
  {
    // The stream's block ends before the rename, so buffered bytes are flushed and the file is
    // closed by then.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size())) ||
        !f.write(reinterpret_cast<const char*>(pic.image.pixels.data()),
                 static_cast<std::streamsize>(pic.image.pixels.size()))) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
}

// Does nothing where the C library is not glibc.
void trimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

PictureCache::~PictureCache() {
  {
    // The flag changes under the lock, so a thread that has just tested its wait condition cannot
    // miss the wake-up. The lock is released before the joins, as the threads need it to finish.
    // Queued drawings are dropped, but writes_ is kept and the writer empties it first.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  writeQueued_.notify_all();
  for (auto& t : workers_) t.join();
  if (writer_.joinable()) writer_.join();
}

void PictureCache::queueWrite(PendingWrite write, const Key& key) {
  // The raster is shared with pictures_ rather than copied, so release() or clear() may drop the
  // key before the write is done. A key that store() did not fill is skipped.
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return;
  writes_.push_back({std::move(write), it->second});
  // The writer thread starts with the first write, so a cache that has nothing to store runs
  // without one.
  if (!writer_.joinable()) writer_ = std::thread([this] { writeLoop(); });
  writeQueued_.notify_one();
}

void PictureCache::writeLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    writeQueued_.wait(lock, [&] { return stopping_ || !writes_.empty(); });
    if (writes_.empty()) return;  // stopping, and everything drawn is written
    auto [write, pic] = std::move(writes_.front());
    writes_.pop_front();
    // Disk work, and freeing the raster afterwards, happen unlocked so that callers of get() are
    // not held up.
    lock.unlock();
    std::error_code ec;
    std::filesystem::create_directories(write.entry.parent_path(), ec);
    writeEntry(write.entry, write.id, *pic);
    pic.reset();  // the raster may be the last copy left
    lock.lock();
  }
}

void PictureCache::setDiskCache(std::optional<std::filesystem::path> folder) { diskFolder() = std::move(folder); }
const std::optional<std::filesystem::path>& PictureCache::diskCache() { return diskFolder(); }

std::string PictureCache::resourcePath(std::string_view picturePath) {
  std::string p(picturePath);
  if (p.size() >= 4 && p.compare(p.size() - 4, 4, ".svg") == 0) p.resize(p.size() - 4);
  if (p.rfind("pictures/", 0) != 0) p = "pictures/" + p;
  return p;
}

// 1.25 becomes 1250 and 0.0004 becomes 0. NaN and infinity also give 0, which the drawing calls
// refuse along with negative keys.
long PictureCache::scaleKey(float scale) {
  return std::isfinite(scale) ? std::lround(static_cast<double>(scale) * 1000.0) : 0;
}

bool PictureCache::exists(std::string_view picturePath) {
  return Resources::find(resourcePath(picturePath), {".svg"}).has_value();
}

SvgResult PictureCache::draw(const Key& key, const std::filesystem::path& file, std::optional<PendingWrite>* deferred) {
  // The scale is rebuilt from the key, not taken from the caller, so callers sharing a key also
  // get the same raster: 1500 gives 1.5.
  const float scale = static_cast<float>(key.second) / 1000.0f;
  const auto& folder = diskFolder();
  if (!folder) return SvgRasterizer::rasterizeFile(file, scale);
  SvgResult r;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  // A file that is too large, or whose size cannot be told, goes to the rasteriser without being
  // loaded here and bypasses the disk cache.
  if (ec || bytes > SvgRasterizer::kMaxFileBytes) return SvgRasterizer::rasterizeFile(file, scale);
  auto svg = readFile(file);
  if (!svg) return SvgRasterizer::rasterizeFile(file, scale);
  // The SVG is read and hashed even on a hit, which is how a changed document under the same name
  // is noticed.
  const std::string id = identity(key.first, key.second, *svg);
  const std::filesystem::path entry = entryFile(*folder, id);
  if (auto pic = readEntry(entry, id)) {
    r.picture = std::move(*pic);
    return r;
  }
  r = SvgRasterizer::rasterize(*svg, scale);
  if (r.picture) {
    // With `deferred` the raster stays in the result, and the caller must store() it before
    // queueWrite() can find it. Without it, as on the workers, the entry is written before
    // returning.
    if (deferred) {
      *deferred = PendingWrite{entry, id};
    } else {
      std::filesystem::create_directories(*folder, ec);
      writeEntry(entry, id, *r.picture);
    }
  }
  return r;
}

std::optional<std::filesystem::path> PictureCache::locate(const std::string& path) {
  auto file = Resources::find(path, {".svg"});
  if (!file) {
    {
      // Takes mutex_ itself, so callers must not hold it. The failure is recorded by path and
      // therefore covers every scale.
      std::lock_guard lock(mutex_);
      failed_.insert(path);
    }
    log("Picture not found: " + path);
  }
  return file;
}

void PictureCache::store(const Key& key, SvgResult result) {
  if (!result.picture) {
    // May run on a worker, so the message is queued instead of logged. One failed scale marks the
    // whole path as failed until clear().
    if (failed_.insert(key.first).second)
      logs_.push_back("Picture " + key.first + " could not be drawn: " + result.error);
    return;
  }
  pictures_[key] = std::make_shared<const Picture>(std::move(*result.picture));
}

void PictureCache::flushLogs() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(mutex_);
    // Swapped out under the lock and printed after it, so logging does not run with mutex_ held.
    lines.swap(logs_);
  }
  for (auto& l : lines) log(l);
}

std::shared_ptr<const Picture> PictureCache::ready(std::string_view picturePath, float scale) {
  flushLogs();
  Key key{resourcePath(picturePath), scaleKey(scale)};
  std::filesystem::path file;
  {
    std::lock_guard lock(mutex_);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    // A key found here was drawn by a worker and left on disk. The lock is released before get()
    // is called, because get() takes it again.
    auto d = onDisk_.find(key);
    if (d == onDisk_.end()) return nullptr;
    file = d->second;
  }
  // On disk already: a read, not a drawing.
  return get(picturePath, scale);
}

bool PictureCache::pending(std::string_view picturePath, float scale) {
  std::lock_guard lock(mutex_);
  Key key{resourcePath(picturePath), scaleKey(scale)};
  // Finished pictures count as not pending, whether they are in memory or noted in onDisk_.
  if (running_.count(key)) return true;
  return std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
}

std::shared_ptr<const Picture> PictureCache::get(std::string_view picturePath, float scale) {
  flushLogs();
  const std::string path = resourcePath(picturePath);
  const long sk = scaleKey(scale);
  const Key key{path, sk};
  std::optional<std::filesystem::path> file;
  {
    std::unique_lock lock(mutex_);
    if (failed_.count(path)) return nullptr;
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    // Queued but not started: drawn here instead, at once. Being drawn: waited for.
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
      if (it->key == key) {
        // Removing the job under the lock keeps a worker from drawing the same picture as well.
        file = it->file;
        queue_.erase(it);
        break;
      }
    if (!file && running_.count(key)) {
      done_.wait(lock, [&] { return !running_.count(key); });
      if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
      lock.unlock();
      flushLogs();
      return nullptr;
    }
  }
  // Not added to failed_, since the path may still draw at a valid scale.
  if (sk <= 0) {
    log("Picture " + path + " asked for at a scale that is not positive");
    return nullptr;
  }
  if (!file) {
    std::lock_guard lock(mutex_);
    if (auto d = onDisk_.find(key); d != onDisk_.end()) file = d->second;
  }
  if (!file) file = locate(path);
  if (!file) return nullptr;
  std::optional<PendingWrite> write;
  // Runs unlocked, so workers can take jobs and deliver results meanwhile.
  SvgResult r = draw(key, *file, &write);
  std::shared_ptr<const Picture> pic;
  {
    std::lock_guard lock(mutex_);
    store(key, std::move(r));
    // Comes after store(), because queueWrite() takes the raster from pictures_.
    if (write) queueWrite(std::move(*write), key);
    if (auto it = pictures_.find(key); it != pictures_.end()) pic = it->second;
  }
  flushLogs();
  return pic;
}

void PictureCache::prefetch(const std::vector<std::pair<std::string, float>>& pictures) {
  flushLogs();
  std::vector<Job> jobs;
  // Catches repeats within the list itself, which are not yet in any of the shared sets.
  std::set<Key> queued;
  for (auto& [picture, scale] : pictures) {
    Key key{resourcePath(picture), scaleKey(scale)};
    {
      // Locked per picture and released before locate(), which locks for itself. onDisk_ is not a
      // reason to skip here: such pictures are read back into memory.
      std::lock_guard lock(mutex_);
      if (key.second <= 0 || failed_.count(key.first) || pictures_.count(key) || running_.count(key) ||
          !queued.insert(key).second)
        continue;
      // Wanted now: taken out of the background queue if it is there.
      auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
      if (it != queue_.end()) queue_.erase(it);
    }
    auto file = locate(key.first);
    if (file) jobs.push_back({key, *file});
  }
  if (jobs.empty()) return;
  // Biggest files first, so one large picture does not end up last on a single thread.
  std::error_code ec;
  // A file whose size cannot be read reports the largest possible value and so sorts first.
  std::sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) {
    return std::filesystem::file_size(a.file, ec) > std::filesystem::file_size(b.file, ec);
  });
  // Each job has its own slot, so the threads fill results and writes without a lock. Neither
  // vector may be resized while they run.
  std::vector<SvgResult> results(jobs.size());
  std::vector<std::optional<PendingWrite>> writes(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // fetch_add hands out each index once. With three jobs, 0, 1 and 2 are drawn, and a thread
    // that gets 3 or more stops.
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) results[i] = draw(jobs[i].key, jobs[i].file, &writes[i]);
  };
  unsigned n =
      std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), static_cast<unsigned>(jobs.size())));
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread draws too: 8 cores and 3 jobs start two threads. An
  // unknown core count reads as 0 and is raised to 1.
  for (unsigned t = 1; t < n; ++t) {
    // Under a memory or thread limit a thread may not start; the threads that did (and this one) do the work.
    try {
      threads.emplace_back(work);
    } catch (const std::system_error& e) {
      log(std::string("Picture prefetch: fewer threads than asked (") + e.what() + ")");
      break;
    }
  }
  work();
  // The results may be read only after every thread has joined.
  for (auto& t : threads) t.join();
  {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < jobs.size(); ++i) {
      store(jobs[i].key, std::move(results[i]));
      if (writes[i]) queueWrite(std::move(*writes[i]), jobs[i].key);
    }
  }
  // Something may be waiting on one of these (drawn here while also queued elsewhere).
  done_.notify_all();
  flushLogs();
  trimHeap();
}

void PictureCache::prefetchInBackground(const std::vector<std::pair<std::string, float>>& pictures) {
  flushLogs();
  std::vector<Job> jobs;
  for (auto& [picture, scale] : pictures) {
    Key key{resourcePath(picture), scaleKey(scale)};
    {
      std::lock_guard lock(mutex_);
      // Unlike prefetch(), this also skips onDisk_: a raster waiting on disk already counts as
      // prepared.
      if (key.second <= 0 || failed_.count(key.first) || pictures_.count(key) || running_.count(key) ||
          onDisk_.count(key))
        continue;
      if (std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; })) continue;
      // Jobs collected in this call are not in queue_ yet, so repeats in the list need their own
      // check.
      if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; })) continue;
    }
    if (auto file = locate(key.first)) jobs.push_back({key, *file});
  }
  if (jobs.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (auto& j : jobs) queue_.push_back(std::move(j));
    startWorkers();
  }
  queued_.notify_all();
}

void PictureCache::startWorkers() {
  // Called with mutex_ held; new workers block on it until the caller lets go. They then live
  // until the destructor. If none could start, the next call tries again.
  if (!workers_.empty()) return;
  // Leaves a core for the game's own frame.
  unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
  // One core gives 1 worker, four give 3, and sixteen are capped at 4.
  for (unsigned i = 0; i < n; ++i) {
    // Under a memory or thread limit a worker may not start; queued pictures are then drawn when first
    // asked for, on the frame's own thread.
    try {
      workers_.emplace_back([this] { work(); });
    } catch (const std::system_error& e) {
      log(std::string("Picture workers: fewer threads than asked (") + e.what() + ")");
      break;
    }
  }
}

void PictureCache::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Moved from queue_ to running_ under one lock, so pending() and get() cannot catch the job
    // between the two.
    running_.insert(job.key);
    lock.unlock();
    SvgResult r = draw(job.key, job.file);
    lock.lock();
    // With a disk cache the raster waits there, not in memory, until a view shows it.
    if (diskFolder() && r.picture)
      onDisk_[job.key] = job.file;
    else
      store(job.key, std::move(r));
    // Erased after the result is recorded and under the same lock, so whoever sees the key gone
    // also sees the outcome.
    running_.erase(job.key);
    done_.notify_all();
    if (queue_.empty() && running_.empty()) {
      // The batch is drawn: the memory its drawing used goes back to the system, not kept for the heap.
      lock.unlock();
      trimHeap();
      lock.lock();
    }
  }
}

void PictureCache::cancelBackground() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

void PictureCache::release(std::string_view picturePath, float scale) {
  std::lock_guard lock(mutex_);
  // Drops just the map's reference; callers and a pending write keep theirs. A key in onDisk_
  // stays there, so ready() can load it again.
  pictures_.erase({resourcePath(picturePath), scaleKey(scale)});
}

void PictureCache::clear() {
  std::unique_lock lock(mutex_);
  // Emptied before the wait so that workers find nothing new to start. Waiting for running_ then
  // keeps a late result from landing in the cleared maps. Pending disk writes are left to finish.
  queue_.clear();
  done_.wait(lock, [&] { return running_.empty(); });
  pictures_.clear();
  onDisk_.clear();
  failed_.clear();
  logs_.clear();
}

std::size_t PictureCache::size() {
  std::lock_guard lock(mutex_);
  // Counts rasters in memory, not those waiting on disk.
  return pictures_.size();
}

}  // namespace eng
