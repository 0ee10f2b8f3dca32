/*
 * Exercises eng::AnalyticsSink with a real folder and a local HTTP server: each tracked event must
 * become one JSON line in analytics.jsonl, and the same JSON must be posted when an endpoint is
 * accepted. The tests read the file back through readLines and count captured log lines to check
 * that failures are not reported per event. Where lines are counted, the capture is created before
 * the sink, so messages from its construction are included.
 */
#include "engine/platform/analytics_sink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/engine/platform_test_support.h"

using namespace std::chrono_literals;

namespace {

// A missing file gives an empty vector, because the first getline fails. A malformed line makes
// parse throw, which fails the calling test.
std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> out;
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

}  // namespace

TEST(AnalyticsSink, EventsAreAppendedAsJsonLines) {
  test::TempDir tmp;
  eng::DataFolder folder(tmp.path() / "data");
  eng::AnalyticsSink sink(folder);
  EXPECT_FALSE(sink.posting()) << "nothing is sent anywhere unless configured";
  sink.track("LevelComplete_3", {{"version", "1"}});
  // The quote marks and the newline must be escaped in the file: a raw newline would split this
  // event over two lines and break the parse in readLines.
  sink.track("UseItem_Locker_Key1", {{"version", "1"}, {"quote", "say \"hi\"\n"}});
  sink.track("CollectItem_bad\xff", {});  // not UTF-8: still one valid line

  auto lines = readLines(tmp.path() / "data" / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "LevelComplete_3");
  EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"version", "1"}}));
  EXPECT_EQ(lines[1]["params"]["quote"], "say \"hi\"\n");
  EXPECT_TRUE(lines[2]["params"].is_object());
  for (const auto& l : lines) {
    std::string time = l["time"];
    // Ten characters of date, the T at index 10, twelve of time with milliseconds and the final Z
    // make 24.
    EXPECT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time.back(), 'Z');
  }
}

TEST(AnalyticsSink, TimesAreUtcIso8601) {
  using namespace std::chrono;
  EXPECT_EQ(eng::AnalyticsSink::isoTime(system_clock::time_point(milliseconds(0))), "1970-01-01T00:00:00.000Z");
  // 1714564800250 ms is 1714564800 whole seconds plus 250 ms, so the fraction must survive as
  // .250.
  EXPECT_EQ(eng::AnalyticsSink::isoTime(system_clock::time_point(milliseconds(1714564800250))),
            "2024-05-01T12:00:00.250Z");
}

TEST(AnalyticsSink, UnwritableFolderAndBadEndpointNeverReachTheGame) {
  test::TempDir tmp;
  std::ofstream(tmp.path() / "plainfile") << "x";
  eng::DataFolder folder(tmp.path() / "plainfile" / "data");
  test::LogCapture log;
  eng::Http http;
  eng::AnalyticsSink sink(folder, &http, "file:///tmp/steal?key=SECRET");
  EXPECT_FALSE(sink.posting());
  for (int i = 0; i < 5; ++i) sink.track("LevelStart_1", {{"version", "1"}});
  http.poll();
  auto lines = log.lines();
  for (const auto& l : lines) EXPECT_EQ(l.find("SECRET"), std::string::npos) << "the endpoint is not logged";
  // One line for the endpoint, one from the folder, one from the sink: not one per event.
  EXPECT_EQ(lines.size(), 3u);
  // The refused endpoint must not leave a request queued in http.
  EXPECT_EQ(http.pending(), 0u);
}

TEST(AnalyticsSink, PostsTheSameJsonToTheEndpoint) {
  test::ScopedEnv noProxy{"NO_PROXY", "127.0.0.1"};
  test::TestHttpServer server{[](const test::HttpRequestSeen& req) {
    test::HttpReply r;
    // One server plays both parts: /collect succeeds with 204, and another path such as /down
    // fails with 503.
    r.status = req.path == "/collect" ? 204 : 503;
    return r;
  }};
  test::TempDir tmp;
  eng::DataFolder folder(tmp.path());
  eng::Http http;
  test::LogCapture log;
  {
    // The sink is destroyed at the end of this block, before the request is awaited, so delivery
    // may not depend on it staying alive; http is declared outside and outlives it.
    test::ScopedEnv endpoint{"MIRTHWOOD_ANALYTICS_URL", server.url("/collect")};
    eng::AnalyticsSink sink(folder, &http, eng::AnalyticsSink::endpointFromEnvironment());
    ASSERT_TRUE(sink.posting());
    sink.track("LEVEL15_ROCKET_FIRED", {{"version", "1"}});
  }
  ASSERT_TRUE(server.waitForRequests(1, 10s));
  auto seen = server.requests()[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.contentType, "application/json");
  auto lines = readLines(tmp.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  // Both sides are compared as parsed JSON, so key order and spacing don't matter, but the time
  // must match too.
  EXPECT_EQ(nlohmann::json::parse(seen.body), lines[0]);

  // A failing endpoint is logged once, however many events fail.
  eng::AnalyticsSink failing(folder, &http, server.url("/down"));
  for (int i = 0; i < 3; ++i) failing.track("LevelStart_2", {{"version", "1"}});
  // Bounded to 100 waits of 100 ms, about 10 s, so a stuck request fails the assertion below
  // instead of hanging the run.
  for (int i = 0; i < 100 && http.pending() > 0; ++i) {
    http.waitForResult(100ms);
    http.poll();
  }
  ASSERT_EQ(http.pending(), 0u);
  int failures = 0;
  for (const auto& l : log.lines()) failures += l.find("analytics: posting") != std::string::npos;
  EXPECT_EQ(failures, 1);
}
