/*
 * Runs the HTTP client against a small server on the loopback address and checks what reaches the
 * callbacks. A request is started with get or post, its result waits inside the client, and poll()
 * then runs the callback on the calling thread. Tests therefore start requests, poll until a
 * counter reaches the expected number, and look at the stored results afterwards. The server also
 * keeps the requests it saw, which proves that a refused address was not fetched.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/engine/platform_test_support.h"

using namespace std::chrono_literals;

namespace {

// Maps each path to one server behaviour, so a test picks success, a failure or a redirect by its
// URL. An unknown path answers 500, so a mistyped one does not pass as a success.
test::HttpReply route(const test::HttpRequestSeen& req) {
  test::HttpReply r;
  if (req.path == "/ok") {
    r.body = "hello, world";
  } else if (req.path == "/binary") {
    // The length is given explicitly because the data holds a zero byte, at which a plain C string
    // would end after four bytes.
    r.body = std::string("\x89PNG\0\x01\xff", 7);
  } else if (req.path == "/missing") {
    r.status = 404;
    r.body = "not here";
  } else if (req.path == "/hang") {
    r.hang = true;
  } else if (req.path == "/big") {
    r.body = std::string(4096, 'x');
  } else if (req.path == "/big-unsized") {
    r.body = std::string(4096, 'x');
    // Without an announced length the client can't refuse by the header and has to count the bytes
    // as they arrive.
    r.withoutLength = true;
  } else if (req.path == "/to-ok") {
    r.status = 302;
    r.headers = {{"Location", "/ok"}};
  } else if (req.path == "/to-file") {
    r.status = 302;
    r.headers = {{"Location", "file:///etc/passwd"}};
  } else if (req.path == "/to-blocked") {
    r.status = 301;
    r.headers = {{"Location", "/blocked/ok"}};
  } else if (req.path == "/loop") {
    r.status = 302;
    r.headers = {{"Location", "/loop"}};
  } else if (req.path == "/echo") {
    // Type and body come back in one string, so a test can check both with one comparison.
    r.body = req.contentType + "|" + req.body;
  } else {
    r.status = 500;
  }
  return r;
}

// Loopback traffic must not be sent to a proxy from the environment.
class HttpTest : public ::testing::Test {
 protected:
  // Both spellings are set because libraries differ in which one they read. They are declared
  // before the server and the client, so they are in place when those are built and are restored
  // last.
  test::ScopedEnv noProxy{"NO_PROXY", "127.0.0.1,localhost"};
  test::ScopedEnv noProxyLower{"no_proxy", "127.0.0.1,localhost"};
  // Declared before the client, so it is destroyed after it and outlives any transfer still
  // running at the end of a test.
  test::TestHttpServer server{route};
  eng::Http http;

  // Runs the frame loop's part until `count` callbacks ran, with a bound on the total wait.
  void pollUntil(const int& count, int target) {
    // At most 100 rounds of 100 ms, about 10 s of waiting. Running out is not reported here, so
    // callers must check the count themselves.
    for (int i = 0; i < 100 && count < target; ++i) {
      http.waitForResult(100ms);
      http.poll();
    }
  }
};

}  // namespace

// The two requests run side by side, and the test makes no assumption about which finishes first.
TEST_F(HttpTest, SuccessIsHandedOverOnThePollingThread) {
  std::optional<eng::HttpResult> text, binary;
  std::thread::id callbackThread;
  int done = 0;
  EXPECT_TRUE(http.get(server.url("/ok"), {}, [&](const eng::HttpResult& r) {
    text = r;
    callbackThread = std::this_thread::get_id();
    ++done;
  }));
  EXPECT_TRUE(http.get(server.url("/binary"), {}, [&](const eng::HttpResult& r) {
    binary = r;
    ++done;
  }));
  EXPECT_EQ(http.pending(), 2u);
  // Waiting shows that a result is ready without running its callback, which is what the next
  // check depends on.
  ASSERT_TRUE(http.waitForResult(10s));
  EXPECT_EQ(done, 0) << "results wait for poll()";
  pollUntil(done, 2);
  ASSERT_EQ(done, 2);
  EXPECT_EQ(http.pending(), 0u);
  // The callback may touch game state without locks because it runs on the thread that calls
  // poll(), not on a transfer thread.
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_TRUE(text->ok);
  EXPECT_EQ(text->status, 200);
  EXPECT_EQ(text->text(), "hello, world");
  EXPECT_TRUE(text->error.empty());
  // Compared as bytes, so a body cut at the zero or altered as text would show.
  EXPECT_EQ(binary->body, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1, 0xff}));
}

TEST_F(HttpTest, FailuresAreReportedWithTheirCause) {
  struct Case {
    const char* path;
    eng::HttpOptions options;
    long status;
    const char* errorPart;
  };
  eng::HttpOptions shortTimeout;
  // Keeps the hanging request short, well inside the 10 s that pollUntil allows.
  shortTimeout.totalTimeout = 300ms;
  eng::HttpOptions small;
  small.maxBytes = 1000;
  eng::HttpOptions noRedirects;
  noRedirects.maxRedirects = 0;
  const Case cases[] = {
      {"/missing", {}, 404, "HTTP status 404"},
      {"/hang", shortTimeout, 0, "timed out"},
      {"/big", small, 200, "larger than 1000 bytes"},
      {"/big-unsized", small, 200, "larger than 1000 bytes"},
      {"/to-file", {}, 302, "redirect to a refused address: file:"},  // a redirect may not leave http and https
      {"/loop", {}, 302, "redirects"},                                // redirects are limited
      {"/to-ok", noRedirects, 302, "HTTP status 302"},
  };
  // One slot per case, filled by index, because results may arrive in a different order from the
  // requests. The vector has its full size from the start, so the callbacks never move it.
  std::vector<std::optional<eng::HttpResult>> results(std::size(cases));
  int done = 0;
  for (size_t i = 0; i < std::size(cases); ++i)
    http.get(server.url(cases[i].path), cases[i].options, [&, i](const eng::HttpResult& r) {
      results[i] = r;
      ++done;
    });
  pollUntil(done, static_cast<int>(std::size(cases)));
  ASSERT_EQ(done, static_cast<int>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_FALSE(results[i]->ok);
    EXPECT_FALSE(results[i]->error.empty());
    EXPECT_NE(results[i]->error.find(cases[i].errorPart), std::string::npos) << results[i]->error;
    // A status of 0 in the table means the case does not check it, as for the request that timed
    // out before an answer came.
    if (cases[i].status) {
      EXPECT_EQ(results[i]->status, cases[i].status);
    }
  }
  // The refused file redirect must not turn into a request for the same path on this server
  // either.
  for (const auto& seen : server.requests()) EXPECT_NE(seen.path, "/etc/passwd");
}

TEST_F(HttpTest, RedirectWithinHttpIsFollowed) {
  std::optional<eng::HttpResult> result;
  int done = 0;
  http.get(server.url("/to-ok"), {}, [&](const eng::HttpResult& r) {
    result = r;
    ++done;
  });
  pollUntil(done, 1);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok) << result->error;
  EXPECT_EQ(result->text(), "hello, world");
}

// The caller's address rule holds for every hop: a redirect to an address it refuses is never requested.
TEST_F(HttpTest, TheAddressRuleIsCheckedForEveryRedirectTarget) {
  eng::HttpOptions ruled;
  // The rule accepts an address by returning true; here it refuses those that contain /blocked/.
  ruled.allowUrl = [](std::string_view url) { return url.find("/blocked/") == std::string_view::npos; };
  std::optional<eng::HttpResult> refused, followed, direct;
  int done = 0;
  http.get(server.url("/to-blocked"), ruled, [&](const eng::HttpResult& r) {
    refused = r;
    ++done;
  });
  http.get(server.url("/to-ok"), ruled, [&](const eng::HttpResult& r) {
    followed = r;
    ++done;
  });
  // An address refused at the start makes get() return false, yet its callback still runs later
  // with the error. That is why three callbacks are awaited below, not two.
  EXPECT_FALSE(http.get(server.url("/blocked/ok"), ruled, [&](const eng::HttpResult& r) {
    direct = r;
    ++done;
  }));
  pollUntil(done, 3);
  ASSERT_EQ(done, 3);
  EXPECT_FALSE(refused->ok);
  EXPECT_NE(refused->error.find("redirect to a refused address: http://127.0.0.1:"), std::string::npos)
      << refused->error;
  // The same rule lets an allowed redirect through, so having a rule does not simply turn
  // redirects off.
  EXPECT_TRUE(followed->ok) << followed->error;
  EXPECT_NE(direct->error.find("refused address"), std::string::npos);
  // The result alone could hide a request that was sent and then dropped; the server's own list
  // shows that none arrived.
  for (const auto& seen : server.requests()) EXPECT_EQ(seen.path.find("/blocked/"), std::string::npos) << seen.path;
}

// Covers other schemes, an address without a scheme, an empty one and one without a host. Each is
// refused by the static check and by get() alike.
TEST_F(HttpTest, OnlyHttpAndHttpsAddressesAreRequested) {
  const char* refused[] = {"file:///etc/passwd",  "ftp://127.0.0.1/x",
                           "gopher://127.0.0.1/", "dict://127.0.0.1/",
                           "127.0.0.1/ok",        "",
                           "javascript:alert(1)", "http://"};
  int done = 0;
  for (const char* url : refused) {
    EXPECT_FALSE(eng::Http::isAllowedUrl(url)) << url;
    EXPECT_FALSE(http.get(url, {}, [&](const eng::HttpResult& r) {
      EXPECT_FALSE(r.ok);
      EXPECT_NE(r.error.find("refused"), std::string::npos);
      ++done;
    })) << url;
  }
  EXPECT_EQ(done, 0) << "even a refusal is delivered by poll()";
  // One poll() without waiting is enough, because a refusal involves no transfer and its result is
  // queued at once.
  http.poll();
  EXPECT_EQ(done, static_cast<int>(std::size(refused)));
  EXPECT_TRUE(server.requests().empty());
  // The scheme is matched without regard to case, so capital letters do not cause a refusal.
  EXPECT_TRUE(eng::Http::isAllowedUrl("HTTPS://example.com/app-promotion/config.yaml"));
}

TEST_F(HttpTest, PostSendsBodyAndContentType) {
  std::optional<eng::HttpResult> result;
  int done = 0;
  http.post(server.url("/echo"), R"({"a":1})", "application/json", {}, [&](const eng::HttpResult& r) {
    result = r;
    ++done;
  });
  pollUntil(done, 1);
  ASSERT_TRUE(result && result->ok) << (result ? result->error : "no result");
  EXPECT_EQ(result->text(), R"(application/json|{"a":1})");
}

// Destroying the client must end running transfers quickly and drop their callbacks, which may
// refer to objects that are already gone.
TEST(HttpShutdown, PendingRequestsAreCancelledWithoutCallbacks) {
  test::ScopedEnv noProxy{"NO_PROXY", "127.0.0.1"};
  test::TestHttpServer server{route};
  bool called = false;
  std::chrono::steady_clock::duration shutdown{};
  {
    // Held in an optional so that reset() can run the destructor at a chosen moment and be timed.
    std::optional<eng::Http> http(std::in_place);
    eng::HttpOptions patient;
    // Longer than the limit checked at the end, so a quick shutdown can't be explained by the
    // requests timing out.
    patient.totalTimeout = 60s;
    for (int i = 0; i < 3; ++i) http->get(server.url("/hang"), patient, [&](const eng::HttpResult&) { called = true; });
    // This request can finish before the shutdown, but nobody calls poll(), so its callback must
    // not run either.
    http->get(server.url("/ok"), patient, [&](const eng::HttpResult&) { called = true; });
    // Make sure the transfers are running, not just queued, before the engine goes away.
    ASSERT_TRUE(server.waitForRequests(3, 10s));
    auto start = std::chrono::steady_clock::now();
    http.reset();
    shutdown = std::chrono::steady_clock::now() - start;
  }
  EXPECT_FALSE(called);
  // Not a speed figure: a destructor that waited for the transfers would take the full minute.
  EXPECT_LT(shutdown, 20s);
}
