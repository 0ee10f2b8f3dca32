/*
 * Turns each game event into one line of JSON, appends it to a file in the data folder and, when
 * there is both a transfer engine and an endpoint, posts the same text. track() writes the file
 * first and posts second, and a failed write does not stop the post. Two flags, one for each path,
 * keep a lasting failure from filling the log. The post callback shares them with the sink through
 * a weak pointer.
 */
#include "engine/platform/analytics_sink.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace eng {

AnalyticsSink::AnalyticsSink(DataFolder& folder, Http* http, std::string endpoint)
    : folder_(folder), http_(http), endpoint_(std::move(endpoint)) {
  if (!endpoint_.empty() && !Http::isAllowedUrl(endpoint_)) {
    // The address itself is not logged: it may carry a key.
    log("analytics: the endpoint is not an http or https address; events are only written to the file");
    endpoint_.clear();
  }
}

std::string AnalyticsSink::endpointFromEnvironment() {
  const char* v = std::getenv(std::string(kEndpointVariable).c_str());
  return v ? std::string(v) : std::string();
}

std::string AnalyticsSink::isoTime(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  int millis = static_cast<int>(ms % 1000);
  // Integer division rounds toward zero, so a time before 1970 leaves a negative remainder: -250
  // ms gives 0 s and -250, corrected to second -1 and 750 ms, or 1969-12-31T23:59:59.750Z.
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
  return buf;
}

std::string AnalyticsSink::eventJson(std::string_view name, const Params& params,
                                     std::chrono::system_clock::time_point time) {
  nlohmann::json j;
  j["name"] = std::string(name);
  j["params"] = nlohmann::json::object();
  for (const auto& [k, v] : params) j["params"][k] = v;
  j["time"] = isoTime(time);
  // An indent of -1 keeps the JSON compact, and line breaks inside values are escaped, so an event
  // cannot spread over two lines of the file.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsSink::track(std::string_view name, const Params& params) {
  std::string line;
  try {
    line = eventJson(name, params, std::chrono::system_clock::now());
  } catch (const std::exception& e) {
    log(std::string("analytics: cannot encode an event: ") + e.what());
    return;
  }
  if (!folder_.append(kFileName, line + "\n") && !failures_->file) {
    failures_->file = true;
    log("analytics: cannot write " + (folder_.root() / kFileName).string() + "; events are not kept");
  }
  if (!posting()) return;
  HttpOptions options;
  options.connectTimeout = std::chrono::seconds(5);
  options.totalTimeout = std::chrono::seconds(10);
  options.maxBytes = 64 * 1024;
  std::weak_ptr<Failures> failures = failures_;
  // The text is moved away here, so this must stay after the file write.
  http_->post(endpoint_, std::move(line), "application/json", options, [failures](const HttpResult& r) {
    auto f = failures.lock();
    if (r.ok || !f || f->post) return;
    f->post = true;
    log("analytics: posting an event failed (" + r.error + "); further failures are not logged");
  });
}

}  // namespace eng
