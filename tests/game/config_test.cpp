/*
 * Checks how Config's static links are overridden: SetLink accepts or refuses an address by link
 * name, and Init derives the rate link from the store link. The strings are shared by all tests,
 * so the fixture copies those that get changed and puts them back.
 */
#include "game/app/config.h"

#include <gtest/gtest.h>

#include "tests/game/test_support.h"

namespace {
using mw::Config;

// Restores every link a test changes.
class ConfigTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Config::RATE_ME_GOOGLE_PLAY = googlePlay;
    Config::FACEBOOK_URL = facebook;
    Config::RATE_ME_URL = rateMe;
  }
  // The copies are taken when the fixture is constructed, before the test body runs. A test that
  // changes another link needs a copy here and a line in TearDown.
  std::string googlePlay = Config::RATE_ME_GOOGLE_PLAY;
  std::string facebook = Config::FACEBOOK_URL;
  std::string rateMe = Config::RATE_ME_URL;
};

TEST_F(ConfigTest, TheRateActionOpensTheAndroidStorePageAfterInit) {
  ASSERT_TRUE(Config::SetLink("RATE_ME_GOOGLE_PLAY", "https://play.google.com/store/apps/details?id=other.app"));
  // Init has to follow the override, because RATE_ME_URL takes its value from the store link at
  // that moment.
  Config::Init();
  EXPECT_EQ(Config::RATE_ME_URL, "https://play.google.com/store/apps/details?id=other.app");
}

TEST_F(ConfigTest, ShippedLinksAreAllSafe) {
  for (const std::string* link : {&Config::RATE_ME_GOOGLE_PLAY, &Config::RATE_ME_AMAZON, &Config::RATE_ME_IOS,
                                  &Config::RATE_ME_URL, &Config::FACEBOOK_URL, &Config::INSTAGRAM_URL,
                                  &Config::TWITTER_URL, &Config::YOUTUBE_URL, &Config::DISCORD_URL}) {
    EXPECT_TRUE(Config::IsSafeLink(*link)) << *link;
  }
  // One fewer than the nine strings above, which include RATE_ME_URL, a link SetLink refuses.
  EXPECT_EQ(Config::LinkNames().size(), 8u);
}

TEST_F(ConfigTest, OverridesMustBePlainHttpsAddressesOfKnownLinks) {
  mwtest::LogRecorder log;
  EXPECT_TRUE(Config::SetLink("FACEBOOK_URL", "HTTPS://www.facebook.com/another"));
  // The scheme is matched regardless of case, and the address is stored as it was given.
  EXPECT_EQ(Config::FACEBOOK_URL, "HTTPS://www.facebook.com/another");

  const char* refused[] = {
      "http://www.facebook.com/plain",  // not encrypted
      "javascript:alert(1)",            // not a web address
      "file:///etc/passwd",
      "https://",                            // no host
      "https://example.org/a b",             // would split into two arguments
      "https://example.org/\n--new-window",  // control characters
      "-https://example.org",
      "",
  };
  for (const char* url : refused) {
    EXPECT_FALSE(Config::SetLink("FACEBOOK_URL", url)) << url;
  }
  // A refusal leaves the previously accepted address in place.
  EXPECT_EQ(Config::FACEBOOK_URL, "HTTPS://www.facebook.com/another");
  EXPECT_FALSE(Config::SetLink("RATE_ME_URL", "https://example.org")) << "derived by Init";
  EXPECT_FALSE(Config::SetLink("TIKTOK_URL", "https://example.org"));
  EXPECT_EQ(log.lines.back(), "Config: there is no link named TIKTOK_URL");
  for (const auto& line : log.lines)
    EXPECT_EQ(line.find("passwd"), std::string::npos) << "addresses stay out of the log";
}

}  // namespace
