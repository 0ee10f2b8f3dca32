// Background HTTP for the game (the promotion list and its pictures, analytics posts). Transfers run on
// one worker thread with libcurl; their results are queued and handed to the callbacks on the frame
// loop's thread by poll(), so game code never sees another thread.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds totalTimeout{30000};
  std::size_t maxBytes = 8u << 20;  // a larger body aborts the transfer and fails it
  int maxRedirects = 5;
  // A transfer slower than this many bytes a second for `stallTimeout` fails (a slow drip).
  long minBytesPerSecond = 64;
  std::chrono::milliseconds stallTimeout{10000};
  // The caller's address rule, checked for the address asked for and for every redirect target before
  // it is requested; unset, any http or https address passes.
  std::function<bool(std::string_view url)> allowUrl;
};

struct HttpResult {
  bool ok = false;  // a complete 2xx answer within the limits
  long status = 0;  // the HTTP status, 0 when no answer came
  std::vector<std::uint8_t> body;
  std::string error;  // why it failed; empty when ok

  std::string_view text() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
};

using HttpCallback = std::function<void(const HttpResult&)>;

class Http {
 public:
  Http();
  ~Http();  // cancels queued and running transfers (their callbacks never run) and joins the worker
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Starts a request. Only http and https addresses are accepted, also as redirect targets, and only
  // those the options' address rule allows. Redirects are followed here, one hop at a time, so each
  // target is checked before it is asked for. A refused address returns false; its callback still runs,
  // with the failure, at the next poll(), so callers have one failure path.
  bool get(std::string url, HttpOptions options, HttpCallback callback);
  bool post(std::string url, std::string body, std::string contentType, HttpOptions options, HttpCallback callback);

  // Runs the callbacks of finished requests, on the calling thread. The frame loop calls it every
  // frame. Returns how many ran.
  int poll();

  // Requests started whose callbacks have not run yet.
  std::size_t pending() const;

  // Blocks until at least one result is waiting for poll(), or `limit` passes. For tools and tests
  // that have no frame loop; the game never calls it.
  bool waitForResult(std::chrono::milliseconds limit);

  static bool isAllowedUrl(std::string_view url);

 private:
  struct Request;
  struct Transfer;
  struct Done {
    HttpCallback callback;
    HttpResult result;
  };

  bool start(Request request);
  static std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* transfer);
  void run();
  void finish(Transfer& transfer, int curlCode);
  // Points the transfer at its redirect target when there is one and it is allowed; false otherwise
  // (the transfer then finishes, failed when the target was refused).
  bool followRedirect(Transfer& transfer);

  void* multi_ = nullptr;  // CURLM*, kept out of this header
  mutable std::mutex mutex_;
  std::condition_variable resultReady_;
  std::deque<Request> queue_;
  std::deque<Done> results_;
  std::size_t pending_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace eng
