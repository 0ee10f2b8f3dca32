// The web build's Http: transfers go through the browser (emscripten_fetch), whose callbacks arrive on the
// page's thread between frames; results are still handed over by poll(), as on the desktop. The native
// client's limits hold: only http and https, the caller's address rule, the total time-out, the body cap
// and the stall rule. The browser follows redirects itself (its own same-origin and CORS rules apply): the
// final address is checked against the same rules, and a refused one fails the request unread.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/http.h"

namespace eng {
namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The address the browser ended at after its redirects; empty when unknown.
EM_JS(char*, mw_fetch_final_url, (unsigned int id), {
  var xhr = Fetch.xhrs[id - 1];
  var url = xhr && xhr.responseURL ? xhr.responseURL : "";
  var n = lengthBytesUTF8(url) + 1;
  var p = _malloc(n);
  stringToUTF8(url, p, n);
  return p;
});

double nowMs() { return emscripten_get_now(); }

}  // namespace

struct Http::Request {
  std::string url;
  bool isPost = false;
  std::string body;
  std::string contentType;
  HttpOptions options;
  HttpCallback callback;
};

namespace {

// One browser transfer; owned by the registry below until it finishes or its client goes.
struct WebTransfer {
  Http* owner = nullptr;
  struct {
    std::string url;
    bool isPost = false;
    std::string body;
    std::string contentType;
    HttpOptions options;
    HttpCallback callback;
  } request;
  emscripten_fetch_t* fetch = nullptr;
  std::vector<const char*> headers;
  std::uint64_t loaded = 0;
  double started = 0;
  double rateSince = 0;  // when the current slow stretch began (0: not slow)
  std::uint64_t rateBytes = 0;
  double lastCheck = 0;
  bool overflow = false;
  bool finished = false;
};

}  // namespace

namespace {
std::map<emscripten_fetch_t*, std::unique_ptr<WebTransfer>>& transfers() {
  static std::map<emscripten_fetch_t*, std::unique_ptr<WebTransfer>> m;
  return m;
}
}  // namespace

bool Http::isAllowedUrl(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  const std::string scheme = lower(std::string(url.substr(0, colon)));
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = url.substr(colon + 3);
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    auto close = host.find(']');
    if (close == std::string_view::npos) return false;
    host = host.substr(1, close - 1);
  } else if (auto port = host.find(':'); port != std::string_view::npos) {
    host = host.substr(0, port);
  }
  return !host.empty();
}

Http::Http() = default;

Http::~Http() {
  // Running transfers are aborted and their callbacks never run.
  auto& all = transfers();
  for (auto it = all.begin(); it != all.end();) {
    if (it->second->owner == this) {
      emscripten_fetch_close(it->first);
      it = all.erase(it);
    } else {
      ++it;
    }
  }
}

bool Http::get(std::string url, HttpOptions options, HttpCallback callback) {
  Request r;
  r.url = std::move(url);
  r.options = options;
  r.callback = std::move(callback);
  return start(std::move(r));
}

bool Http::post(std::string url, std::string body, std::string contentType, HttpOptions options,
                HttpCallback callback) {
  Request r;
  r.url = std::move(url);
  r.isPost = true;
  r.body = std::move(body);
  r.contentType = std::move(contentType);
  r.options = options;
  r.callback = std::move(callback);
  return start(std::move(r));
}

static void onFetchDone(emscripten_fetch_t* fetch) {
  auto& all = transfers();
  auto it = all.find(fetch);
  if (it == all.end()) return;
  it->second->finished = true;
}

static void onFetchProgress(emscripten_fetch_t* fetch) {
  auto& all = transfers();
  auto it = all.find(fetch);
  if (it == all.end()) return;
  WebTransfer& t = *it->second;
  t.loaded = std::max<std::uint64_t>(t.loaded, fetch->dataOffset + fetch->numBytes);
  // Aborted at the next poll: closing a transfer inside its own callback is not safe.
  if (t.loaded > t.request.options.maxBytes) t.overflow = true;
}

bool Http::start(Request request) {
  const bool allowed =
      isAllowedUrl(request.url) && (!request.options.allowUrl || request.options.allowUrl(request.url));
  ++pending_;
  if (!allowed) {
    HttpResult result;
    result.error = "refused address: " + request.url;
    results_.push_back({std::move(request.callback), std::move(result)});
    return false;
  }
  auto t = std::make_unique<WebTransfer>();
  t->owner = this;
  t->request.url = std::move(request.url);
  t->request.isPost = request.isPost;
  t->request.body = std::move(request.body);
  t->request.contentType = std::move(request.contentType);
  t->request.options = std::move(request.options);
  t->request.callback = std::move(request.callback);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, t->request.isPost ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = onFetchDone;
  attr.onerror = onFetchDone;
  attr.onprogress = onFetchProgress;
  attr.timeoutMSecs = static_cast<unsigned long>(t->request.options.totalTimeout.count());
  if (t->request.isPost) {
    t->headers = {"Content-Type", t->request.contentType.c_str(), nullptr};
    attr.requestHeaders = t->headers.data();
    attr.requestData = t->request.body.data();
    attr.requestDataSize = t->request.body.size();
  }
  t->started = t->lastCheck = nowMs();
  emscripten_fetch_t* f = emscripten_fetch(&attr, t->request.url.c_str());
  if (!f) {
    HttpResult result;
    result.error = "the browser refused the request";
    results_.push_back({std::move(t->request.callback), std::move(result)});
    return false;
  }
  t->fetch = f;
  transfers()[f] = std::move(t);
  return true;
}

int Http::poll() {
  // Finished, over-long and stalled transfers become results.
  const double now = nowMs();
  auto& all = transfers();
  for (auto it = all.begin(); it != all.end();) {
    WebTransfer& t = *it->second;
    if (t.owner != this) {
      ++it;
      continue;
    }
    const HttpOptions& o = t.request.options;
    HttpResult r;
    bool done = true;
    if (t.overflow) {
      r.error = "response larger than " + std::to_string(o.maxBytes) + " bytes";
    } else if (t.finished) {
      emscripten_fetch_t* f = t.fetch;
      r.status = f->status;
      char* finalUrl = mw_fetch_final_url(f->id);
      std::string landed = finalUrl ? finalUrl : "";
      std::free(finalUrl);
      if (!landed.empty() && landed != t.request.url &&
          (!isAllowedUrl(landed) || (o.allowUrl && !o.allowUrl(landed)))) {
        r.error = "redirect to a refused address: " + landed;
      } else if (f->numBytes > o.maxBytes) {
        r.error = "response larger than " + std::to_string(o.maxBytes) + " bytes";
      } else if (f->status == 0) {
        r.error = now - t.started >= static_cast<double>(o.totalTimeout.count())
                      ? "timed out"
                      : "the request failed (network or CORS)";
      } else {
        r.body.assign(reinterpret_cast<const std::uint8_t*>(f->data),
                      reinterpret_cast<const std::uint8_t*>(f->data) + f->numBytes);
        if (f->status < 200 || f->status > 299)
          r.error = "HTTP status " + std::to_string(f->status);
        else
          r.ok = true;
      }
    } else {
      // The desktop's slow-drip rule: below minBytesPerSecond for stallTimeout fails the transfer.
      done = false;
      const double window = static_cast<double>(o.stallTimeout.count());
      if (now - t.lastCheck >= 1000) {
        const double rate = (t.loaded - t.rateBytes) * 1000.0 / (now - t.lastCheck);
        if (rate < o.minBytesPerSecond) {
          if (t.rateSince == 0) t.rateSince = t.lastCheck;
        } else {
          t.rateSince = 0;
        }
        t.lastCheck = now;
        t.rateBytes = t.loaded;
      }
      if (t.rateSince != 0 && now - t.rateSince >= window) {
        r.error = "timed out: slower than " + std::to_string(o.minBytesPerSecond) + " bytes a second";
        done = true;
      }
    }
    if (!done) {
      ++it;
      continue;
    }
    results_.push_back({std::move(t.request.callback), std::move(r)});
    emscripten_fetch_close(it->first);
    it = all.erase(it);
  }

  std::deque<Done> ready;
  ready.swap(results_);
  pending_ -= ready.size();
  // A callback may start new requests.
  for (auto& d : ready)
    if (d.callback) d.callback(d.result);
  return static_cast<int>(ready.size());
}

std::size_t Http::pending() const { return pending_; }

bool Http::waitForResult(std::chrono::milliseconds) {
  // A page cannot block; results arrive between frames.
  return !results_.empty();
}

}  // namespace eng
