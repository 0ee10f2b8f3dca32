/*
 * Checks that openUrl accepts plain http and https addresses and turns away the other samples, and
 * that spawnDetached hands a program its arguments untouched by a shell. A UrlOpenRecorder shows
 * what was let through and a LogCapture what was reported, while the second test runs a real touch
 * in a temporary directory.
 */
#include "engine/platform/open_url.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/engine/platform_test_support.h"

TEST(OpenUrl, OnlyWebAddressesAreOpenedAndEachIsLogged) {
  test::LogCapture log;
  eng::UrlOpenRecorder recorder;
  EXPECT_TRUE(eng::openUrl("https://example.com/store/app?id=7"));
  EXPECT_TRUE(eng::openUrl("http://example.com/"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "ftp://example.com/",
                          "https://exa mple.com/", "https://example.com/\n--help", "--help", ""})
    EXPECT_FALSE(eng::openUrl(bad)) << bad;
  EXPECT_EQ(recorder.urls(), (std::vector<std::string>{"https://example.com/store/app?id=7", "http://example.com/"}));
  auto lines = log.lines();
  // Two accepted addresses and eight refused ones give one line each, so lines[2] is the first
  // refusal.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "open link: https://example.com/store/app?id=7");
  EXPECT_EQ(lines[2].rfind("openUrl: refused", 0), 0u);
}

TEST(OpenUrl, LauncherGetsTheAddressAsOneArgumentWithoutAShell) {
  test::TempDir tmp;
  // Shell syntax in an argument must reach the program literally and run nothing.
  std::string name = "a;touch pwned $(touch pwned2) 'q'";
  auto pid = eng::spawnDetached({"touch", (tmp.path() / name).string()});
  ASSERT_TRUE(pid);
  int status = 0;
  ASSERT_EQ(::waitpid(*pid, &status, 0), *pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(std::filesystem::exists(tmp.path() / name));
  // A shell would have run both touch commands in the working directory, so their files are looked
  // for there.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned2"));

  test::LogCapture log;
  EXPECT_FALSE(eng::spawnDetached({"mirthwood-no-such-program"}));
  ASSERT_EQ(log.lines().size(), 1u);
}
