/*
 * Turns the command line into the Options that RunGame works from, and holds the help text.
 * ParseOptions reads the arguments once from left to right and gives up at the first bad one, with
 * a message in the result's error. Rules that involve two options are applied after the loop, so
 * the order in which they were typed does not matter.
 */
#include "game/app/options.h"

#include <charconv>

namespace mw {
namespace {
// The whole string has to be the number: for "12x" from_chars reads 12 but stops at the x, so the
// result is false. Empty text, a leading space or plus sign and a value too large for T fail too,
// and out then keeps its old value.
template <class T>
bool toNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// Written by hand, apart from the parser: a new option needs a branch in ParseOptions as well as a
// line here, and a changed range or default must be edited in both.
std::string Usage() {
  return "usage: mirthwood [options]\n"
         "  --headless           run without a window (software rendering, no sound card)\n"
         "  --fullscreen         start in full screen (F11 toggles)\n"
         "  --size WxH           window or surface size in pixels (default 1280x720)\n"
         "  --data-dir DIR       folder for the save file and logs (default: XDG data home)\n"
         "  --lang NAME          language table to use, e.g. English, German (default: system)\n"
         "  --seed N             seed of the random source, for exact replays\n"
         "  --level N            start straight in level N (0 intro, 1-15, 16 outro)\n"
         "  --script FILE        replay an input script (see README)\n"
         "  --frames N           stop after N frames (headless default: when the script ends)\n"
         "  --screenshot FILE    write the last frame as PNG\n"
         "  --autoplay           play the level by following the hints; exit 0 when it completes\n"
         "  --draw-every-frame   headless: draw every frame (normally only frames that are looked at)\n"
         "  --check-redraw       debug: compare every partly redrawn frame with a full redraw, pixel for pixel\n"
         "  --check-scenes       check every scene document and exit non-zero naming each problem\n"
         "  --gallery DIR        render every view, popup, puzzle, menu screen and window into DIR with an\n"
         "                       index.html showing them side by side (see README)\n"
         "  --levels LIST        with --gallery: what to render, e.g. 9 or menus,1,9 (default menus,levels:\n"
         "                       the menu screens and every level)\n"
         "  --sizes LIST         with --gallery: screen sizes, default 1280x720,1024x768,2340x1080\n"
         "  --help               this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Returns a copy of the result so far, so options read before the bad one are still filled in;
  // callers must look at error first.
  auto fail = [&](const std::string& msg) {
    r.error = msg;
    return r;
  };
  bool galleryPicks = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps the loop's own index past the value, so it is not read as an option next. The
    // following argument is taken whatever it looks like: "--script --headless" names a file
    // called --headless.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--draw-every-frame") {
      o.drawEveryFrame = true;
    } else if (a == "--check-redraw") {
      o.checkRedraw = true;
    } else if (a == "--check-scenes") {
      o.checkScenes = true;
    } else if (a == "--gallery") {
      if (!value(v) || v.empty()) return fail("--gallery needs a folder");
      o.gallery = true;
      o.galleryOptions.outDir = v;
    } else if (a == "--levels") {
      std::string why;
      // With no value left the list parser is not called and why stays empty, which selects the
      // "needs a list" message.
      if (!value(v) || !ParseGalleryContents(v, o.galleryOptions, why))
        return fail("--levels: " + (why.empty() ? "needs a list" : why));
      galleryPicks = true;
    } else if (a == "--sizes") {
      std::string why;
      if (!value(v) || !ParseGallerySizes(v, o.galleryOptions.sizes, why))
        return fail("--sizes: " + (why.empty() ? "needs a list" : why));
      galleryPicks = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later in the line still gives an error.
      o.help = true;
    } else if (a == "--size") {
      if (!value(v)) return fail("--size needs WxH");
      auto x = v.find('x');
      // The tests run left to right, so the limits are checked on numbers already read. "1280x720"
      // splits at index 4 into 1280 and 720; "1280x720x2" fails because "720x2" is not a whole
      // number.
      if (x == std::string::npos || !toNumber(v.substr(0, x), o.width) || !toNumber(v.substr(x + 1), o.height) ||
          o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
        return fail("--size needs WxH between 64 and 8192, e.g. 1280x720");
      // The screens are laid out from 4:3 to 2.2:1 landscape; a portrait surface has no layout.
      if (o.height > o.width)
        return fail("--size " + v + " is portrait: the game is played in landscape (width at least the height)");
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--lang") {
      if (!value(v) || v.empty()) return fail("--lang needs a language name");
      o.language = v;
    } else if (a == "--seed") {
      if (!value(v) || !toNumber(v, o.seed)) return fail("--seed needs a whole number");
    } else if (a == "--level") {
      if (!value(v) || !toNumber(v, o.level) || o.level < 0 || o.level > 16) return fail("--level needs 0 to 16");
    } else if (a == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a file");
      o.script = v;
    } else if (a == "--frames") {
      // 0 is accepted, but GameRun::step compares after counting a frame, so 0 stops the run after
      // one frame just as 1 does.
      if (!value(v) || !toNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number");
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file");
      o.screenshot = v;
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // Checked here rather than in the loop so that --levels may come before --gallery.
  if (galleryPicks && !o.gallery) return fail("--levels and --sizes go with --gallery");
  if (!o.language.empty()) o.galleryOptions.language = o.language;
  // A seed of 0 counts as not given: the gallery then keeps its own default of 1.
  o.galleryOptions.seed = o.seed ? o.seed : o.galleryOptions.seed;
  return r;
}

}  // namespace mw
