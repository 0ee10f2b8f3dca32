/*
 * Runs HTTP transfers on one worker thread through curl's multi interface and returns the results
 * to whichever thread calls poll(). start() checks the address and queues the request, or queues a
 * failed result directly. run() picks up queued requests, drives them, follows redirects and
 * passes ended ones to finish(), which queues the result. The mutex guards both queues, the
 * pending count and the stop flag; running transfers belong to the worker alone. An address rule
 * given in the options is called on the starting thread for the first address and on the worker
 * for redirects.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unordered_map>

#include "engine/core/log.h"

namespace eng {
namespace {

// Several Http objects may be built, even on different threads; call_once makes the later ones
// wait until curl is set up.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lower(std::string s) {
  // std::tolower is undefined for most negative values, which a plain char can hold, hence the
  // cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

struct Http::Request {
  std::string url;
  bool isPost = false;
  std::string body;
  std::string contentType;
  HttpOptions options;
  HttpCallback callback;
};

// One running request and the memory curl points into: the error buffer, the post body and the
// write target. It must not move while its easy handle is in use, so run() holds it by unique_ptr.
struct Http::Transfer {
  Request request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<std::uint8_t> body;
  bool overflow = false;
  int redirects = 0;
  std::string refusedRedirect;  // a redirect target the rules refused
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

size_t Http::writeBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Http::Transfer*>(user);
  size_t n = size * count;
  // Checked before the bytes are added: with a limit of 100 and 90 held, a chunk of 10 passes and
  // one of 20 is refused. The flag lets finish() tell this from other write errors.
  if (t->body.size() + n > t->request.options.maxBytes) {
    t->overflow = true;
    return 0;  // curl aborts the transfer with a write error
  }
  t->body.insert(t->body.end(), reinterpret_cast<std::uint8_t*>(data), reinterpret_cast<std::uint8_t*>(data) + n);
  return n;
}

bool Http::isAllowedUrl(std::string_view url) {
  CURLU* u = curl_url();
  if (!u) return false;
  bool ok = false;
  // With flags of 0 curl's parser refuses an address that has no scheme instead of guessing one.
  if (curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      std::string s = lower(scheme);
      ok = (s == "http" || s == "https") && host && *host;
    }
    // Either pointer may still be null here; curl_free accepts that.
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return ok;
}

Http::Http() {
  globalInit();
  multi_ = curl_multi_init();
  if (!multi_) {
    log("Http: cannot create the transfer engine; every request will fail");
    return;
  }
  curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
  try {
    worker_ = std::thread([this] { run(); });
  } catch (const std::system_error& e) {
    // Out of threads or memory: no transfers this run; every request fails at once instead of waiting.
    log(std::string("Http: cannot start the transfer thread (") + e.what() + "); every request will fail");
    // A null engine is the sign start() tests to refuse requests, since nothing would ever take
    // them from the queue.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
  }
}

Http::~Http() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock before the wakeup, so the worker sees it on its next round. The engine is
    // cleaned up only after the join, because the worker uses it until then.
    stop_ = true;
    queue_.clear();
  }
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  if (worker_.joinable()) worker_.join();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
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

bool Http::start(Request request) {
  // The caller's rule sees only addresses that passed the http and https check, and it runs before
  // the lock is taken.
  bool allowed =
      isAllowedUrl(request.url) && (!request.options.allowUrl || request.options.allowUrl(request.url)) && multi_;
  {
    std::lock_guard lock(mutex_);
    // Refused requests count too, because they also produce a result and poll() subtracts one for
    // each result.
    ++pending_;
    if (allowed) {
      queue_.push_back(std::move(request));
    } else {
      HttpResult result;
      result.error = multi_ ? "refused address: " + request.url : "no transfer engine";
      results_.push_back({std::move(request.callback), std::move(result)});
      resultReady_.notify_all();
    }
  }
  // Ends the worker's wait early; otherwise the request could sit for up to a second.
  if (allowed) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return allowed;
}

int Http::poll() {
  std::deque<Done> done;
  {
    std::lock_guard lock(mutex_);
    // Takes the whole batch in one step. A result queued by a callback, such as a refused request,
    // waits for the next poll(), so callbacks cannot keep this call going for ever.
    done.swap(results_);
    pending_ -= done.size();
  }
  // Outside the lock: a callback may start new requests.
  for (auto& d : done)
    if (d.callback) d.callback(d.result);
  return static_cast<int>(done.size());
}

std::size_t Http::pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

bool Http::waitForResult(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Returns true at once if a result is already waiting, and leaves it in the queue for poll().
  return resultReady_.wait_for(lock, limit, [&] { return !results_.empty(); });
}

void Http::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
  for (;;) {
    std::deque<Request> fresh;
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      // The lock covers only this swap, so start() and poll() are not held up by curl's work.
      fresh.swap(queue_);
    }
    for (auto& req : fresh) {
      auto t = std::make_unique<Transfer>();
      t->request = std::move(req);
      CURL* e = t->easy = curl_easy_init();
      if (!e) {
        finish(*t, CURLE_OUT_OF_MEMORY);
        continue;
      }
      const HttpOptions& o = t->request.options;
      curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
      curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
      // Keeps curl from using signals for its time-outs, which is unsafe in a program with several
      // threads.
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count()));
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeout.count()));
      // Stops early when the server announces too large a size; writeBody() catches answers that
      // do not.
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // followed by followRedirect, hop by hop
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, o.minBytesPerSecond);
      // curl counts in whole seconds and 0 would turn the check off, so 2500 ms becomes 2 and 500
      // ms becomes 1.
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(o.stallTimeout.count() / 1000)));
#if LIBCURL_VERSION_NUM >= 0x075500
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
      curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
      curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
      curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // decoded size still counts against maxBytes
      curl_easy_setopt(e, CURLOPT_USERAGENT, "mirthwood");
      if (t->request.isPost) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy this body, so it has to stay in the Transfer until the request ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
        std::string header = "Content-Type: " + t->request.contentType;
        t->headers = curl_slist_append(nullptr, header.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
      }
      if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        finish(*t, CURLE_FAILED_INIT);
        continue;
      }
      active.emplace(e, std::move(t));
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* e = m->easy_handle;
      // Copied out first, because removing the handle makes the message invalid.
      CURLcode code = m->data.result;
      curl_multi_remove_handle(multi, e);
      auto it = active.find(e);
      if (it == active.end()) continue;
      // curl starts a handle afresh only when it is removed and added again, so a redirect goes
      // back in with its new address and keeps its entry in the map.
      if (code == CURLE_OK && followRedirect(*it->second) && curl_multi_add_handle(multi, e) == CURLM_OK) continue;
      finish(*it->second, code);
      active.erase(it);
    }
    // Waits for network activity, the nearest curl time-out, or a wakeup (new request, shutdown).
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Reached only on shutdown. Handles must leave the engine before the Transfer destructors clean
  // them up.
  for (auto& [e, t] : active) curl_multi_remove_handle(multi, e);
}

bool Http::followRedirect(Transfer& t) {
  long status = 0;
  char* target = nullptr;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
  if (curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || !target) return false;
  const HttpOptions& o = t.request.options;
  // Copied because curl owns the string and the handle is about to get a new address.
  std::string url = target;
  if (o.maxRedirects <= 0) return false;  // not followed: the 3xx answer is the result
  // With a limit of 5, counts 0 to 4 let five hops through and the sixth is refused.
  if (t.redirects >= o.maxRedirects) {
    t.refusedRedirect = "too many redirects (more than " + std::to_string(o.maxRedirects) + ")";
    return false;
  }
  if (!isAllowedUrl(url) || (o.allowUrl && !o.allowUrl(url))) {
    t.refusedRedirect = "redirect to a refused address: " + url;
    return false;
  }
  ++t.redirects;
  t.request.url = url;
  // Drops the redirect answer's own body, which would otherwise come before the final one and
  // count against the limit.
  t.body.clear();
  curl_easy_setopt(t.easy, CURLOPT_URL, t.request.url.c_str());
  // As browsers do: a 303, and a 301 or 302 after a post, continue as a plain get.
  if (t.request.isPost && (status == 301 || status == 302 || status == 303)) {
    t.request.isPost = false;
    curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
  }
  return true;
}

void Http::finish(Transfer& t, int curlCode) {
  Done d;
  d.callback = std::move(t.request.callback);
  HttpResult& r = d.result;
  if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  auto code = static_cast<CURLcode>(curlCode);
  // The order matters: a refused redirect arrives with a successful curl code and an overflow as a
  // plain write error, so both are tested first to report the real reason.
  if (!t.refusedRedirect.empty()) {
    r.error = t.refusedRedirect;
  } else if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "response larger than " + std::to_string(t.request.options.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT) r.error = "timed out: " + r.error;
  } else if (r.status < 200 || r.status > 299) {
    r.error = "HTTP status " + std::to_string(r.status);
    // The body is kept on an error status too, so the callback can read what the server said.
    r.body = std::move(t.body);
  } else {
    r.ok = true;
    r.body = std::move(t.body);
  }
  std::lock_guard lock(mutex_);
  if (stop_) return;  // shutting down: the callback must not run
  results_.push_back(std::move(d));
  resultReady_.notify_all();
}

}  // namespace eng
