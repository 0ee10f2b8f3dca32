#include "engine/media/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

std::string PictureCache::resourcePath(std::string_view picturePath) {
  std::string p(picturePath);
  if (p.size() >= 4 && p.compare(p.size() - 4, 4, ".svg") == 0) p.resize(p.size() - 4);
  if (p.rfind("pictures/", 0) != 0) p = "pictures/" + p;
  return p;
}

bool PictureCache::exists(std::string_view picturePath) {
  return Resources::find(resourcePath(picturePath), {".svg"}).has_value();
}

std::shared_ptr<const Picture> PictureCache::get(std::string_view picturePath, float scale) {
  const std::string path = resourcePath(picturePath);
  if (failed_.count(path)) return nullptr;
  const long scaleKey = std::isfinite(scale) ? std::lround(static_cast<double>(scale) * 1000.0) : 0;
  const Key key{path, scaleKey};
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;

  if (scaleKey <= 0) {
    log("Picture " + path + " asked for at a scale that is not positive");
    return nullptr;
  }
  auto file = Resources::find(path, {".svg"});
  if (!file) {
    failed_.insert(path);
    log("Picture not found: " + path);
    return nullptr;
  }
  SvgResult r = SvgRasterizer::rasterizeFile(*file, static_cast<float>(scaleKey) / 1000.0f);
  if (!r.picture) {
    failed_.insert(path);
    log("Picture " + path + " could not be drawn: " + r.error);
    return nullptr;
  }
  auto pic = std::make_shared<const Picture>(std::move(*r.picture));
  pictures_.emplace(key, pic);
  return pic;
}

void PictureCache::prefetch(const std::vector<std::pair<std::string, float>>& pictures) {
  struct Job {
    Key key;
    std::filesystem::path file;
    SvgResult result;
  };
  std::vector<Job> jobs;
  std::set<Key> queued;
  for (auto& [picture, scale] : pictures) {
    const std::string path = resourcePath(picture);
    const long scaleKey = std::isfinite(scale) ? std::lround(static_cast<double>(scale) * 1000.0) : 0;
    Key key{path, scaleKey};
    if (scaleKey <= 0 || failed_.count(path) || pictures_.count(key) || !queued.insert(key).second) continue;
    auto file = Resources::find(path, {".svg"});
    if (!file) {
      failed_.insert(path);
      log("Picture not found: " + path);
      continue;
    }
    jobs.push_back({key, *file, {}});
  }
  if (jobs.empty()) return;
  // Biggest files first, so one large picture does not end up last on a single thread.
  std::error_code ec;
  std::sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) {
    return std::filesystem::file_size(a.file, ec) > std::filesystem::file_size(b.file, ec);
  });
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
      jobs[i].result = SvgRasterizer::rasterizeFile(jobs[i].file, static_cast<float>(jobs[i].key.second) / 1000.0f);
  };
  unsigned n = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), static_cast<unsigned>(jobs.size())));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < n; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  for (auto& j : jobs) {
    if (!j.result.picture) {
      failed_.insert(j.key.first);
      log("Picture " + j.key.first + " could not be drawn: " + j.result.error);
      continue;
    }
    pictures_.emplace(j.key, std::make_shared<const Picture>(std::move(*j.result.picture)));
  }
}

void PictureCache::clear() {
  pictures_.clear();
  failed_.clear();
}

}  // namespace eng
