/*
 * Tests the promotion list from raw text to pictures on screen objects: parsing the quoted lines,
 * dropping entries whose picture name or link breaks the rules, and fetching everything over HTTP.
 * The loading tests run Promo in a World against a loopback server, and answers reach it when the
 * test loop calls poll. A load becomes ready with either the downloaded list or the shipped one,
 * and the tests check which, how many requests were made and that onReady ran once.
 */
#include "game/ui/promo.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/app/engine.h"
#include "engine/core/resources.h"
#include "engine/hud/graphics.h"
#include "engine/platform/http.h"
#include "engine/platform/open_url.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "tests/engine/platform_test_support.h"

using namespace std::chrono_literals;
using mw::Promo;
using mw::PromoConfig;

namespace {

// Ends in a slash because file names are appended to it directly and a base URL without the final
// slash is refused.
constexpr const char* kFolder = "/app-promotion/zodove-marlo-duvadu/";

// ---- parsing ----------------------------------------------------------------------------------------

TEST(PromoParse, GamesMustStartInOrderButTheirFieldsMayComeAnywhere) {
  // A line can add a game only when its index equals the current count. The first line names game
  // 1 while the list is empty, so it is lost; image_0 then creates game 0, name_1 creates game 1,
  // and the later lines fill in fields of games that exist.
  PromoConfig c = Promo::ParseConfig(
      "iTunesUrl_1: \"https://early.example/one\"\n"
      "image_0: \"zero.png\"\n"
      "name_1: \"One\"\n"
      "name_0: \"Zero\"\n"
      "googlePlayUrl_1: \"https://store.example/one\"\n"
      "iTunesUrl_0: \"https://apps.example/zero\"\n");
  ASSERT_EQ(c.games.size(), 2u);
  EXPECT_EQ(c.games[0].id, 0);
  EXPECT_EQ(c.games[0].name, "Zero");
  EXPECT_EQ(c.games[0].spriteUrl, "zero.png");
  EXPECT_EQ(c.games[0].iTunesUrl, "https://apps.example/zero");
  EXPECT_EQ(c.games[1].id, 1);
  EXPECT_EQ(c.games[1].name, "One") << "lines after game 0 exists are taken";
  EXPECT_EQ(c.games[1].iTunesUrl, "") << "the line met before game 0 existed is dropped";
  EXPECT_EQ(c.games[1].googlePlayUrl, "https://store.example/one");
  EXPECT_EQ(c.games[1].spriteUrl, "") << "a missing field stays empty";
}

TEST(PromoParse, OnlyTheTextBetweenTheFirstTwoQuotesIsTheValue) {
  // Colons inside the quotes belong to the value, so the port and the id survive. In the second
  // line the value stops at the quote after "Tight: ", and the rest, carriage return included, is
  // ignored.
  PromoConfig c = Promo::ParseConfig(
      "googlePlayUrl_0: \"https://store.example:8443/app?id=a:b\"\r\n"
      "name_0:\"Tight: \"the sequel\"\" trailing\r\n"
      "name_fullscreen: \"Featured\"\n"
      "image_fullscreen: \"big.png\"");
  ASSERT_EQ(c.games.size(), 1u);
  EXPECT_EQ(c.games[0].googlePlayUrl, "https://store.example:8443/app?id=a:b");
  EXPECT_EQ(c.games[0].name, "Tight: ");
  // The featured entry is kept apart from the numbered games, so it has id -1 and does not add to
  // their count.
  EXPECT_EQ(c.fullscreenGame.id, -1);
  EXPECT_EQ(c.fullscreenGame.name, "Featured");
  EXPECT_EQ(c.fullscreenGame.spriteUrl, "big.png") << "the last line needs no line feed";
}

TEST(PromoParse, MalformedLinesAreIgnored) {
  // An empty value creates no game, and name_1 fails because game 0 does not exist yet. The
  // 20-digit index is larger than 64 bits can hold, so it must be rejected rather than wrapped to
  // a small number.
  const char* lines[] = {
      "no colon \"here\"",
      "name_0: no quotes at all",
      "name_0: \"\"",
      "name_0: \"unterminated",
      "name0: \"no underscore\"",
      "name_x: \"not a number\"",
      "name_-1: \"negative\"",
      "name_ 0: \"space\"",
      "name_1: \"skips index 0\"",
      "name_99999999999999999999: \"too big\"",
      "colour_0: \"unknown field\"",
      "",
      "\x01\xff\xfe:\"\"\"",
  };
  for (const char* line : lines) {
    PromoConfig c = Promo::ParseConfig(line);
    EXPECT_TRUE(c.games.empty()) << line;
    EXPECT_TRUE(c.fullscreenGame.name.empty()) << line;
  }
  // Together, and followed by a good line: only the good line counts.
  std::string all;
  // Joined up, the unterminated quote must not take its end from a following line. The good line
  // uses index 0, so it also shows that nothing before it created a game.
  for (const char* line : lines) all += std::string(line) + "\n";
  PromoConfig c = Promo::ParseConfig(all + "name_0: \"Good\"\n");
  ASSERT_EQ(c.games.size(), 1u);
  EXPECT_EQ(c.games[0].name, "Good");
}

// ---- safety -----------------------------------------------------------------------------------------

TEST(PromoSafety, PictureNamesMustBePlainFileNames) {
  for (const char* ok : {"a.png", "Game_1-b.PNG", "x", "v2.0.png"}) EXPECT_TRUE(Promo::IsSafeSpriteName(ok)) << ok;
  const std::string tooLong(Promo::MAX_SPRITE_NAME + 1, 'a');
  // Dots are allowed inside a name, as in v2.0.png, but not at the start or doubled. The percent
  // sign is refused, so an encoded slash cannot pass as plain text.
  for (const std::string& bad : std::vector<std::string>{
           "", "../x.png", "..", "a/b.png", "a\\b.png", "/etc/passwd", "https://evil.example/x.png", "x.png?y=1",
           "x.png#f", ".hidden.png", "a..b.png", "x y.png", "x%2f.png", "caf\xc3\xa9.png", "x\n.png", tooLong})
    EXPECT_FALSE(Promo::IsSafeSpriteName(bad)) << bad;
}

TEST(PromoSafety, UnsafeEntriesAreSkippedAndTheRestRenumbered) {
  // Games 0 and 3 have refused picture names, so old 1 and 2 move up to ids 0 and 1.
  PromoConfig c = Promo::ParseConfig(
      "name_0: \"Sneaky\"\nimage_0: \"../../save.dat\"\n"
      "name_1: \"Fine\"\nimage_1: \"fine.png\"\n"
      "name_2: \"No Picture\"\n"
      "name_3: \"Query\"\nimage_3: \"a.png?x=1\"\n"
      "name_fullscreen: \"Featured\"\nimage_fullscreen: \"https://elsewhere.example/f.png\"\n");
  {
    test::LogCapture quiet;
    Promo::SkipUnsafe(c);
  }
  ASSERT_EQ(c.games.size(), 2u);
  EXPECT_EQ(c.games[0].name, "Fine");
  EXPECT_EQ(c.games[0].id, 0);
  EXPECT_EQ(c.games[1].name, "No Picture") << "a game without a picture keeps the default one";
  EXPECT_EQ(c.games[1].id, 1);
  // A refused picture clears the whole featured entry, its name included, not just the picture.
  EXPECT_TRUE(c.fullscreenGame.name.empty());
  EXPECT_TRUE(c.fullscreenGame.spriteUrl.empty());
  EXPECT_EQ(c.fullscreenGame.id, -1);
}

TEST(PromoSafety, GamesWhoseStoreLinkIsNotHttpsAreSkipped) {
  // A missing link is accepted and only a link that is present must be https, so games 2 and 3
  // stay and become 0 and 1.
  PromoConfig c = Promo::ParseConfig(
      "name_0: \"Plain\"\ngooglePlayUrl_0: \"http://store.example/plain\"\n"
      "name_1: \"Script\"\ngooglePlayUrl_1: \"javascript:alert(1)\"\n"
      "name_2: \"Safe\"\ngooglePlayUrl_2: \"https://store.example/safe\"\n"
      "name_3: \"No link\"\n"
      "name_4: \"File\"\ngooglePlayUrl_4: \"file:///etc/passwd\"\n"
      "name_fullscreen: \"Featured\"\ngooglePlayUrl_fullscreen: \"http://store.example/featured\"\n");
  Promo::SkipUnsafe(c);
  ASSERT_EQ(c.games.size(), 2u);
  EXPECT_EQ(c.games[0].name, "Safe");
  EXPECT_EQ(c.games[1].name, "No link");
  EXPECT_EQ(c.games[1].id, 1);
  EXPECT_TRUE(c.fullscreenGame.name.empty());
}

TEST(PromoSafety, PromotionHostMustBeHttpsOrLoopback) {
  // The built-in address has to pass its own check, since a refused address goes to the shipped
  // list without a request.
  EXPECT_TRUE(Promo::IsAllowedBaseUrl(Promo::BASE_URL));
  for (const char* ok : {"https://promo.example/app-promotion/x/", "http://127.0.0.1:8080/f/", "http://localhost/f/",
                         "http://[::1]:99/f/"})
    EXPECT_TRUE(Promo::IsAllowedBaseUrl(ok)) << ok;
  for (const char* bad : {"http://promo.example/f/", "http://127.0.0.1.evil.example/f/", "ftp://promo.example/f/",
                          "file:///tmp/", "https://promo.example/f", "https:///f/", "https://promo.example/f/?q=/",
                          "https://user@promo.example/f/", "https://promo.example/a b/", "", "promo.example/f/"})
    EXPECT_FALSE(Promo::IsAllowedBaseUrl(bad)) << bad;
}

// ---- loading ----------------------------------------------------------------------------------------

std::string PngBytes(int w, int h, eng::Rgba8 colour) {
  test::TempDir dir;
  eng::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, colour);
  const auto file = dir.path() / "p.png";
  // writePng needs a path, so the bytes go through a temporary file. An empty result means the
  // write failed, which the callers assert on before serving the picture.
  if (!eng::writePng(img, file)) return {};
  return *eng::readFile(file);
}

// A port on loopback that nothing listens on.
int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port asks the system to choose a free one. getsockname then reads the choice back,
  // and closing the socket leaves the port with no listener.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// The world owns the object that holds Promo, so promo is a borrowed pointer. Members are
// destroyed in reverse order: world is declared after http, so Promo goes before the client it was
// given.
class PromoLoad : public ::testing::Test {
 protected:
  // Keeps a proxy configured on the machine from taking the loopback requests; HTTP clients differ
  // in which spelling they read.
  test::ScopedEnv noProxy{"NO_PROXY", "127.0.0.1,localhost"};
  test::ScopedEnv noProxyLower{"no_proxy", "127.0.0.1,localhost"};
  // The resource roots are shared static state. This copy is taken before the constructor body
  // replaces them, and the destructor puts it back.
  std::vector<std::filesystem::path> savedRoots = eng::Resources::roots();
  test::LogCapture log;
  eng::Http http;
  eng::World world;
  Promo* promo = nullptr;
  int readyCalls = 0;

  PromoLoad() {
    eng::Resources::setRoots({MIRTHWOOD_SOURCE_ASSETS});
    promo = world.createObject("Promo")->addComponent<Promo>();
    promo->setHttp(&http);
    promo->onReady = [this] { ++readyCalls; };
  }
  ~PromoLoad() override { eng::Resources::setRoots(savedRoots); }

  // The frame loop: HTTP answers are handed over by poll, the world advances a 60 Hz frame. The wait only
  // blocks while a request is out, and is bounded.
  bool RunUntilReady() {
    // At most 400 rounds of up to 50 ms, so the waiting is limited to about 20 seconds. The world
    // steps even with no request out, because a refused host must become ready without any answer.
    for (int i = 0; i < 400 && !promo->IsReady(); ++i) {
      if (http.pending() > 0) http.waitForResult(50ms);
      http.poll();
      world.step(1 / 60.0f);
    }
    return promo->IsReady();
  }

  // A failed ASSERT in here leaves only this helper, and the calling test carries on after it.
  void ExpectShippedList() {
    EXPECT_TRUE(promo->UsedShippedList());
    ASSERT_EQ(promo->games.size(), 3u);
    EXPECT_EQ(promo->games[0].name, "Lantern Keep");
    EXPECT_EQ(promo->games[1].name, "Clockwork Orchard");
    EXPECT_EQ(promo->games[2].name, "Frostbite Express");
    for (const auto& g : promo->games) {
      ASSERT_TRUE(g.sprite) << g.name;
      EXPECT_EQ(g.sprite->width, 960) << "480 picture units at 2 pixels each";
      EXPECT_EQ(g.sprite->height, 540);
      EXPECT_TRUE(eng::isOpenableUrl(g.googlePlayUrl)) << g.name;
    }
    EXPECT_NE(promo->games[0].sprite, promo->games[1].sprite) << "each game has its own picture";
    // Two sprite objects could still hold the same image, so the pixels are compared as well.
    EXPECT_NE(promo->games[0].sprite->pixels, promo->games[2].sprite->pixels);
    EXPECT_EQ(promo->fullscreenGame.name, "Lantern Keep");
    EXPECT_TRUE(promo->fullscreenGame.sprite);
    EXPECT_EQ(readyCalls, 1);
  }
};

TEST_F(PromoLoad, UnreachableServerFallsBackToTheShippedList) {
  // With no listener on the port the connection fails, so the fallback is reached without leaving
  // the machine.
  promo->baseUrl = "http://127.0.0.1:" + std::to_string(ClosedPort()) + kFolder;
  promo->Init();
  EXPECT_EQ(readyCalls, 0) << "never during Init";
  ASSERT_TRUE(RunUntilReady());
  ExpectShippedList();
}

TEST_F(PromoLoad, RefusedHostFallsBackWithoutAnyRequest) {
  // Plain http to a host that is not loopback (here spelled as one that merely starts like it).
  promo->baseUrl = "http://127.0.0.1.example/app-promotion/zodove-marlo-duvadu/";
  promo->Init();
  EXPECT_EQ(readyCalls, 0);
  // Checked before the first poll, so the address was refused before anything was queued.
  EXPECT_EQ(http.pending(), 0u);
  ASSERT_TRUE(RunUntilReady());
  ExpectShippedList();
}

TEST_F(PromoLoad, DownloadedListAndPicturesAreUsed) {
  const std::string red = PngBytes(8, 4, {220, 30, 40, 255});
  const std::string blue = PngBytes(6, 6, {20, 40, 230, 255});
  ASSERT_FALSE(red.empty());
  // Five games are listed, but the name with the percent sign is dropped, so "Not A Png" becomes
  // game 2 and "Blue Game" game 3.
  const std::string config =
      "name_0: \"Red Game\"\nimage_0: \"red.png\"\ngooglePlayUrl_0: \"https://store.example/red\"\n"
      "name_1: \"Lost Picture\"\nimage_1: \"gone.png\"\n"
      "name_2: \"Sneaky\"\nimage_2: \"..%2fsecret.png\"\n"
      "name_3: \"Not A Png\"\nimage_3: \"fake.png\"\n"
      "name_4: \"Blue Game\"\nimage_4: \"blue.png\"\n"
      "name_fullscreen: \"Featured\"\nimage_fullscreen: \"blue.png\"\n";
  // The handler refers to config, red and blue, which are declared earlier and so outlive the
  // server.
  test::TestHttpServer server([&](const test::HttpRequestSeen& req) {
    test::HttpReply r;
    const std::string folder = kFolder;
    if (req.path == folder + "config.yaml")
      r.body = config;
    else if (req.path == folder + "red.png")
      r.body = red;
    else if (req.path == folder + "blue.png")
      r.body = blue;
    else if (req.path == folder + "fake.png")
      r.body = "<svg xmlns='http://www.w3.org/2000/svg'/>";
    else
      r.status = 404;
    return r;
  });
  promo->baseUrl = server.url(kFolder);
  promo->Init();
  ASSERT_TRUE(RunUntilReady());

  EXPECT_FALSE(promo->UsedShippedList());
  EXPECT_EQ(readyCalls, 1);
  ASSERT_EQ(promo->games.size(), 4u);
  EXPECT_EQ(promo->games[0].name, "Red Game");
  EXPECT_EQ(promo->games[3].name, "Blue Game");
  EXPECT_EQ(promo->games[3].id, 3);
  EXPECT_EQ(promo->toLoad, 5) << "the featured game and four games";
  // Failed pictures count as finished too. Only the featured, red and blue pictures succeed, so
  // counting successes alone would stop at 3 of 5.
  EXPECT_EQ(promo->loaded, 5);

  ASSERT_TRUE(promo->games[0].sprite);
  EXPECT_EQ(promo->games[0].sprite->width, 8);
  EXPECT_EQ(promo->games[0].sprite->pixel(3, 2), (eng::Rgba8{220, 30, 40, 255}));
  ASSERT_TRUE(promo->games[3].sprite);
  EXPECT_EQ(promo->games[3].sprite->width, 6);
  EXPECT_EQ(promo->fullscreenGame.sprite->pixel(0, 0), (eng::Rgba8{20, 40, 230, 255}));
  // A 404 and a picture that is not a PNG both leave the default picture (the shipped door, 960 wide).
  ASSERT_TRUE(promo->games[1].sprite);
  EXPECT_EQ(promo->games[1].sprite->width, 960);
  // The same pointer is expected, as games without a picture of their own share one default
  // sprite.
  EXPECT_EQ(promo->games[2].sprite, promo->games[1].sprite);

  for (const auto& req : server.requests()) {
    EXPECT_EQ(req.path.rfind(kFolder, 0), 0u) << req.path;
    EXPECT_EQ(req.path.find("secret"), std::string::npos) << "the unsafe name is never requested";
  }
  // One request for the list and five for pictures: blue.png is fetched once for the featured game
  // and once for its own.
  EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(PromoLoad, AnswerThatListsNoGamesFallsBack) {
  test::TestHttpServer server([](const test::HttpRequestSeen&) {
    test::HttpReply r;
    // The request itself succeeds, and the text even has a colon, but no quoted value. A list with
    // no games is therefore treated like a failed download.
    r.body = "<html><body>Please sign in to the network: free wifi</body></html>";
    return r;
  });
  promo->baseUrl = server.url(kFolder);
  promo->Init();
  ASSERT_TRUE(RunUntilReady());
  ExpectShippedList();
  EXPECT_EQ(server.requests().size(), 1u) << "no pictures are asked for from a list with no games";
}

TEST_F(PromoLoad, AnswersForADestroyedLoaderAreDropped) {
  test::TestHttpServer server([](const test::HttpRequestSeen&) {
    test::HttpReply r;
    r.body = "name_0: \"Late\"\nimage_0: \"late.png\"\n";
    return r;
  });
  promo->baseUrl = server.url(kFolder);
  promo->Init();
  // Destroyed while the list request is still out. From here promo must not be used, so the checks
  // below read only the client, the server and the fixture's counter.
  promo->object().destroy();
  world.step(1 / 60.0f);
  // Makes sure the request really arrived, so there is an answer to drop.
  ASSERT_TRUE(server.waitForRequests(1, 10s));
  for (int i = 0; i < 100 && http.pending() > 0; ++i) {
    http.waitForResult(50ms);
    http.poll();
  }
  EXPECT_EQ(http.pending(), 0u);
  // The answer names a picture, so handling it would show up as a second request.
  EXPECT_EQ(server.requests().size(), 1u) << "no picture requests from a loader that is gone";
  EXPECT_EQ(readyCalls, 0);
}

// What the promotion server may do wrong, each against a loopback server: every case ends with the
// shipped list, bounded in size and time, and no request leaves the rules.
TEST_F(PromoLoad, FaultyAnswersAreRefusedOrBoundedAndTheShippedListIsShown) {
  // Each reply is built from the port because some redirects have to point back at the server,
  // whose port is known only once it runs.
  struct Case {
    const char* what;
    std::function<test::HttpReply(const std::string& port)> config;
  };
  const Case cases[] = {
      {"a body past the size limit",
       [](const std::string&) {
         test::HttpReply r;
         r.body = std::string(Promo::MAX_CONFIG_BYTES + 1, 'x');
         return r;
       }},
      {"a body past the limit without a length",
       [](const std::string&) {
         test::HttpReply r;
         // The body starts with a valid game, so parsing a cut-off body would list it. Without a
         // length the excess can be noticed only while reading.
         r.body = "name_0: \"Huge\"\n" + std::string(Promo::MAX_CONFIG_BYTES, '#');
         r.withoutLength = true;
         return r;
       }},
      {"a slow drip",
       [](const std::string&) {
         test::HttpReply r;
         // The content is a valid list, so it is the 1.5 second limit set below that must end this
         // download.
         r.body = "name_0: \"Slow\"\nimage_0: \"slow.png\"\n";
         r.dripMs = 200;
         return r;
       }},
      {"a redirect with credentials",
       [](const std::string& port) {
         test::HttpReply r;
         r.status = 302;
         // Host and port are those of the running server, so the user name is the part that must
         // get this redirect refused.
         r.headers = {{"Location", "http://user@127.0.0.1:" + port + "/elsewhere/config.yaml"}};
         return r;
       }},
      {"a redirect off loopback over plain http",
       [](const std::string&) {
         test::HttpReply r;
         r.status = 301;
         r.headers = {{"Location", "http://promo.example/app-promotion/config.yaml"}};
         return r;
       }},
      {"a redirect to another scheme",
       [](const std::string& port) {
         test::HttpReply r;
         r.status = 307;
         r.headers = {{"Location", "ftp://127.0.0.1:" + port + "/config.yaml"}};
         return r;
       }},
      {"a redirect loop",
       [](const std::string&) {
         test::HttpReply r;
         r.status = 302;
         // The target is the list itself, so only a limit on redirects ends this case.
         r.headers = {{"Location", std::string(kFolder) + "config.yaml"}};
         return r;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the server because the handler refers to it. It is filled in after the
    // server starts and before Init sends the first request.
    std::string port;
    test::TestHttpServer server([&](const test::HttpRequestSeen& req) {
      if (req.path == std::string(kFolder) + "config.yaml") return c.config(port);
      test::HttpReply r;
      r.status = 404;
      return r;
    });
    // Cuts the scheme and host from the server's address, which leaves the port.
    port = server.url("").substr(std::string("http://127.0.0.1:").size());
    promo->baseUrl = server.url(kFolder);
    promo->downloadSeconds = 1.5f;
    // The same Promo is loaded again for each case, so the counter restarts here and the check for
    // exactly one call holds every time.
    readyCalls = 0;
    promo->Init();
    ASSERT_TRUE(RunUntilReady());
    ExpectShippedList();
    // A followed redirect or a picture request would appear here with another path.
    for (const auto& req : server.requests()) EXPECT_EQ(req.path, std::string(kFolder) + "config.yaml");
    // The redirect loop is the case that tests this: the first request and at most three more.
    EXPECT_LE(server.requests().size(), 4u) << "redirects are limited";
  }
}

TEST_F(PromoLoad, AListOfThousandsOfGamesIsCutAndItsPicturesStayWithinTheBudget) {
  // Pictures of the largest permitted side use up the decoding budget as fast as possible, so it
  // runs out before every game has one.
  const std::string picture = PngBytes(Promo::MAX_PICTURE_SIDE, Promo::MAX_PICTURE_SIDE, {10, 200, 30, 255});
  ASSERT_FALSE(picture.empty());
  std::string config;
  const std::string longName(200, 'n');
  for (int i = 0; i < 3000; ++i) {
    std::string n = std::to_string(i);
    // An entry takes at least 229 bytes, so 3000 of them come to more than 687,000.
    config += "name_" + n + ": \"" + longName + "\"\nimage_" + n + ": \"p" + n + ".png\"\n";
  }
  // Cut to the limit so that the body is accepted and the cap on games is what gets tested. The
  // min keeps resize from padding a shorter text with null characters.
  config.resize(std::min(config.size(), Promo::MAX_CONFIG_BYTES));
  test::TestHttpServer server([&](const test::HttpRequestSeen& req) {
    test::HttpReply r;
    if (req.path == std::string(kFolder) + "config.yaml")
      r.body = config;
    else
      r.body = picture;
    return r;
  });
  promo->baseUrl = server.url(kFolder);
  promo->Init();
  ASSERT_TRUE(RunUntilReady());
  EXPECT_FALSE(promo->UsedShippedList());
  ASSERT_EQ(promo->games.size(), Promo::MAX_GAMES);
  size_t own = 0, bytes = 0;
  for (const auto& g : promo->games) {
    ASSERT_TRUE(g.sprite);
    // Width tells a downloaded picture from the default one, which is 960 wide.
    if (g.sprite->width == Promo::MAX_PICTURE_SIDE) {
      ++own;
      bytes += g.sprite->pixels.size();
    }
  }
  EXPECT_GT(own, 0u);
  EXPECT_LT(own, Promo::MAX_GAMES) << "the rest show the default picture";
  EXPECT_LE(bytes, Promo::MAX_DECODED_BYTES);
  // One request for the list and no more than one for each game that was kept; no featured game is
  // listed.
  EXPECT_LE(server.requests().size(), Promo::MAX_GAMES + 1);
}

}  // namespace
