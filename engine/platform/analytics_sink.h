// Where the game's analytics events go: one JSON line per event in analytics.jsonl in the data folder,
// and, when an endpoint is configured, the same JSON posted to it in the background. Nothing here can
// fail the game: errors are swallowed and logged once per kind.
#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/data_folder.h"
#include "engine/platform/http.h"

namespace eng {

class AnalyticsSink {
 public:
  using Params = std::map<std::string, std::string>;
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kEndpointVariable = "MIRTHWOOD_ANALYTICS_URL";

  // `http` is the game's transfer engine (its frame loop polls it); it is needed only with an
  // endpoint. An endpoint that is not an http or https address is ignored, with one log line.
  AnalyticsSink(DataFolder& folder, Http* http = nullptr, std::string endpoint = {});

  // The endpoint from the environment (MIRTHWOOD_ANALYTICS_URL); empty when unset. None by default.
  static std::string endpointFromEnvironment();

  void track(std::string_view name, const Params& params);

  // {"name":...,"params":{...},"time":"2024-05-01T12:00:00.250Z"} on one line. Text that is not valid
  // UTF-8 is replaced rather than refused, so any item or object name can be reported.
  static std::string eventJson(std::string_view name, const Params& params, std::chrono::system_clock::time_point time);
  static std::string isoTime(std::chrono::system_clock::time_point time);

  bool posting() const { return http_ && !endpoint_.empty(); }

 private:
  struct Failures {
    bool file = false;
    bool post = false;
  };

  DataFolder& folder_;
  Http* http_;
  std::string endpoint_;
  // Post callbacks hold it weakly: they may run after the sink is gone.
  std::shared_ptr<Failures> failures_ = std::make_shared<Failures>();
};

}  // namespace eng
