/*
 * Checks how saved GameData is read and written in the .NET binary format, using stored fixture
 * files and streams assembled record by record with the nrbf Writer. A Shape describes one stream,
 * build() turns it into bytes, and DeserializeGameData must answer with either a GameData or a
 * GameDataReadError carrying a message. Rejected inputs include patched or shortened copies of a
 * good file and Shapes with one property changed. Some tests go below the save format and hand a
 * stream straight to nrbf::parse.
 */
#include "game/progress/game_data.h"

#include <gtest/gtest.h>

#include <variant>

#include "game/progress/nrbf.h"
#include "tests/game/test_support.h"

namespace {
using mw::GameData;
using mw::nrbf::BinaryType;
using mw::nrbf::PrimitiveType;
using mw::nrbf::RecordType;

const std::string kFixtures = (mwtest::sharedFixtures() / "save/").string();

// The leftmost digit is piece 0, so "100001100000101" sets pieces 0, 5, 6, 12 and 14. A string
// shorter than 15 makes at() throw; characters past the fifteenth are ignored.
std::array<bool, 15> pieces(std::string_view digits) {
  std::array<bool, 15> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = digits.at(i) == '1';
  return out;
}

// Both overloads only view the bytes, so the string or vector must outlive the span.
std::span<const std::uint8_t> span(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
std::span<const std::uint8_t> span(const std::vector<std::uint8_t>& v) { return {v.data(), v.size()}; }

struct FixtureCase {
  const char* file;
  GameData data;
};

// Between them the cases hold both values of all three switches, levels from 0 to 14, and piece
// sets with the first missing or all present, so a swapped or ignored field shows up.
const std::vector<FixtureCase>& fixtureCases() {
  static const std::vector<FixtureCase> cases = {
      {"fresh-defaults.dat", {false, false, 0, pieces("100000000000000"), true}},
      {"level7-muted-music.dat", {false, true, 7, pieces("100001100000101"), true}},
      {"all-pieces-no-haptics.dat", {true, true, 14, pieces("111111111111111"), false}},
      {"piece0-missing.dat", {false, false, 3, pieces("000000000000001"), true}},
  };
  return cases;
}

TEST(GameDataFormat, FixturesWrittenByDotNetReadToTheirValuesAndAreReproducedByteForByte) {
  for (const auto& c : fixtureCases()) {
    SCOPED_TRACE(c.file);
    std::string bytes = mwtest::readBytes(kFixtures + c.file);
    // Values have a fixed width (one byte per bool, four for the level), so the size stays at 230
    // whatever they are.
    ASSERT_EQ(bytes.size(), 230u);
    auto read = mw::DeserializeGameData(span(bytes));
    // The streamed std::get runs only when the assertion fails. On a successful read the variant
    // holds no error and the call would throw.
    ASSERT_TRUE(std::holds_alternative<GameData>(read)) << std::get<mw::GameDataReadError>(read).message;
    EXPECT_EQ(std::get<GameData>(read), c.data);
    // Written from the expected values and not from what was just read, so a mistake shared by
    // reader and writer cannot cancel itself out.
    std::vector<std::uint8_t> written = mw::SerializeGameData(c.data);
    EXPECT_EQ(std::string(written.begin(), written.end()), bytes);
  }
}

// Builds GameData streams the way other valid writers could lay them out.
struct Shape {
  // One list drives the member names, type bytes, extra type information and values in build(). A
  // new name needs a branch in the value loop, or it is declared as a Boolean with no byte behind
  // it.
  std::vector<std::string> order = {"muteSound", "muteMusic", "lastCompleteLevel", "unlockedPieces", "enableHaptics"};
  std::int32_t rootId = 1, libraryId = 2, arrayId = 3;
  std::string className = "GameData";
  PrimitiveType levelType = PrimitiveType::Int32;
  std::int32_t level = 9;
  int piecesLength = 15;
  // Says where the array record goes: after the class, in the member's own place as either array
  // record type, ahead of the class, or nowhere, leaving a dangling reference or a null.
  enum class Pieces { Reference, Inline, InlineBinaryArray, ArrayFirst, Dangling, Null } piecesAs = Pieces::Reference;
  bool boxedMuteSound = false;  // muteSound typed Object, value a MemberPrimitiveTyped record
};

// Both forms carry the same id, length and element bytes. The general one also has to spell out
// its kind, its rank of 1 and that its elements are primitives.
void writePiecesArray(mw::nrbf::Writer& w, const Shape& s, bool binaryArray) {
  if (binaryArray) {
    w.u8(std::uint8_t(RecordType::BinaryArray));
    w.i32(s.arrayId);
    w.u8(0);  // single
    w.i32(1);
    w.i32(s.piecesLength);
    w.u8(std::uint8_t(BinaryType::Primitive));
    w.u8(std::uint8_t(PrimitiveType::Boolean));
  } else {
    w.u8(std::uint8_t(RecordType::ArraySinglePrimitive));
    w.i32(s.arrayId);
    w.i32(s.piecesLength);
    w.u8(std::uint8_t(PrimitiveType::Boolean));
  }
  // Even indexes are true, so 15 pieces read as 101010101010101, the pattern the layout test
  // expects.
  for (int i = 0; i < s.piecesLength; ++i) w.u8(i % 2 == 0 ? 1 : 0);
}

std::vector<std::uint8_t> build(const Shape& s) {
  mw::nrbf::Writer w;
  w.streamHeader(s.rootId);
  // The id is then defined before the class refers to it, which makes the member a backward
  // reference.
  if (s.piecesAs == Shape::Pieces::ArrayFirst) writePiecesArray(w, s, false);
  w.u8(std::uint8_t(RecordType::BinaryLibrary));
  w.i32(s.libraryId);
  w.lengthPrefixedString(mw::kGameDataLibrary);
  w.u8(std::uint8_t(RecordType::ClassWithMembersAndTypes));
  w.i32(s.rootId);
  w.lengthPrefixedString(s.className);
  w.i32(std::int32_t(s.order.size()));
  for (auto& m : s.order) w.lengthPrefixedString(m);
  for (auto& m : s.order) {
    BinaryType t = BinaryType::Primitive;
    if (m == "unlockedPieces") t = BinaryType::PrimitiveArray;
    if (m == "note") t = BinaryType::String;
    if (m == "muteSound" && s.boxedMuteSound) t = BinaryType::Object;
    w.u8(std::uint8_t(t));
  }
  // Extra type information follows all the type bytes. Primitives and primitive arrays need one
  // byte here, while String and Object members have none, hence the skip; a stray byte would shift
  // everything after it.
  for (auto& m : s.order) {
    if (m == "lastCompleteLevel")
      w.u8(std::uint8_t(s.levelType));
    else if (m == "note" || (m == "muteSound" && s.boxedMuteSound))
      continue;
    else
      w.u8(std::uint8_t(PrimitiveType::Boolean));
  }
  w.i32(s.libraryId);
  for (auto& m : s.order) {
    if (m == "muteSound" && s.boxedMuteSound) {
      w.u8(std::uint8_t(RecordType::MemberPrimitiveTyped));
      w.u8(std::uint8_t(PrimitiveType::Boolean));
      w.u8(1);
    } else if (m == "muteSound" || m == "enableHaptics") {
      w.u8(1);
    } else if (m == "muteMusic") {
      w.u8(0);
    } else if (m == "lastCompleteLevel") {
      // Two bytes, low one first: level 9 becomes 09 00. The zero high byte limits this branch to
      // levels 0 to 255.
      if (s.levelType == PrimitiveType::Int16) {
        w.u8(std::uint8_t(s.level));
        w.u8(0);
      } else {
        w.i32(s.level);
      }
    } else if (m == "note") {
      w.u8(std::uint8_t(RecordType::BinaryObjectString));
      // An id apart from those the shapes give the class, library and array, so the extra string
      // causes no clash.
      w.i32(40);
      w.lengthPrefixedString("kept for a later version");
    } else if (m == "unlockedPieces") {
      switch (s.piecesAs) {
        case Shape::Pieces::Inline:
          writePiecesArray(w, s, false);
          break;
        case Shape::Pieces::InlineBinaryArray:
          writePiecesArray(w, s, true);
          break;
        case Shape::Pieces::Null:
          w.u8(std::uint8_t(RecordType::ObjectNull));
          break;
        // All three write the same reference. They differ in whether the array record came
        // earlier, comes later or is left out.
        case Shape::Pieces::Dangling:
        case Shape::Pieces::Reference:
        case Shape::Pieces::ArrayFirst:
          w.u8(std::uint8_t(RecordType::MemberReference));
          w.i32(s.arrayId);
          break;
      }
    }
  }
  // Here the reference precedes its target, so a reader can resolve it only after going on past
  // the class record.
  if (s.piecesAs == Shape::Pieces::Reference) writePiecesArray(w, s, false);
  w.u8(std::uint8_t(RecordType::MessageEnd));
  return w.take();
}

TEST(GameDataFormat, ReadsOtherValidLayoutsOfTheRecord) {
  const GameData expected{true, false, 9, pieces("101010101010101"), true};
  struct Case {
    const char* what;
    Shape shape;
  };
  Shape reordered;
  reordered.order = {"enableHaptics", "unlockedPieces", "lastCompleteLevel", "muteMusic", "muteSound"};
  reordered.rootId = 17;
  reordered.libraryId = 5;
  reordered.arrayId = 99;
  Shape extra;
  // Lands between muteMusic and lastCompleteLevel, so a reader that skips the string by the wrong
  // length misreads the level and what follows.
  extra.order.insert(extra.order.begin() + 2, "note");
  Shape inlineArray;
  inlineArray.piecesAs = Shape::Pieces::Inline;
  Shape binaryArray;
  binaryArray.piecesAs = Shape::Pieces::InlineBinaryArray;
  Shape arrayFirst;
  arrayFirst.piecesAs = Shape::Pieces::ArrayFirst;
  Shape boxed;
  boxed.boxedMuteSound = true;
  for (const Case& c :
       {Case{"members in another order, other ids", reordered}, Case{"an extra member the class no longer has", extra},
        Case{"the array written in place", inlineArray}, Case{"the array as a general BinaryArray", binaryArray},
        Case{"the array record before the class", arrayFirst}, Case{"a bool boxed in a MemberPrimitiveTyped", boxed}}) {
    SCOPED_TRACE(c.what);
    auto bytes = build(c.shape);
    auto read = mw::DeserializeGameData(span(bytes));
    ASSERT_TRUE(std::holds_alternative<GameData>(read)) << std::get<mw::GameDataReadError>(read).message;
    EXPECT_EQ(std::get<GameData>(read), expected);
  }
}

TEST(GameDataFormat, RefusesWhatItCannotUnderstand) {
  std::string fixture = mwtest::readBytes(kFixtures + "level7-muted-music.dat");
  ASSERT_EQ(fixture.size(), 230u) << "fixture missing";
  std::vector<std::uint8_t> good(fixture.begin(), fixture.end());
  // Works on a copy, so each case differs from the good file in a single byte and has one reason
  // to be refused.
  auto patched = [&](std::size_t at, std::uint8_t v) {
    auto b = good;
    b.at(at) = v;
    return b;
  };
  // The last byte is MessageEnd, so the five new bytes, a type and the little-endian number 1, go
  // just before it, where another record may still stand.
  auto withRecordBeforeEnd = [&](std::uint8_t recordType) {
    auto b = good;
    b.insert(b.end() - 1, {recordType, 1, 0, 0, 0});
    return b;
  };
  // Starts from the default Shape, which is readable, and applies one change.
  auto shaped = [](auto change) {
    Shape s;
    change(s);
    return build(s);
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text, not a record",
       [] {
         std::string t = "muteSound=false\n";
         return std::vector<std::uint8_t>(t.begin(), t.end());
       }()},
      {"all zeros", std::vector<std::uint8_t>(230, 0)},
      {"unknown record type", withRecordBeforeEnd(0x20)},
      {"remoting method call record", withRecordBeforeEnd(21)},
      {"format version 2", patched(9, 2)},
      {"class record without member types", patched(0x5d, 3)},
      {"unknown primitive type", patched(0xb8, 4)},
      {"class named otherwise", shaped([](Shape& s) { s.className = "GameDatum"; })},
      {"missing member", shaped([](Shape& s) { s.order.pop_back(); })},
      {"level stored as Int16", shaped([](Shape& s) { s.levelType = PrimitiveType::Int16; })},
      {"level out of range", shaped([](Shape& s) { s.level = 16; })},
      {"negative level", shaped([](Shape& s) { s.level = -1; })},
      {"14 pieces", shaped([](Shape& s) { s.piecesLength = 14; })},
      {"pieces array null", shaped([](Shape& s) { s.piecesAs = Shape::Pieces::Null; })},
      {"reference to an object that is not there", shaped([](Shape& s) { s.piecesAs = Shape::Pieces::Dangling; })},
      {"two objects with one id", shaped([](Shape& s) { s.arrayId = 1; })},
      {"root id names no object", patched(1, 7)},
      // A member the record no longer has, referring to a record the stream does not hold.
      {"an ignored member refers to a missing record",
       [] {
         auto t = mwtest::readBytes(MIRTHWOOD_FUZZ_REGRESSIONS "/save/dangling-reference.dat");
         return std::vector<std::uint8_t>(t.begin(), t.end());
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An unreadable regression file could give no bytes, and those would be refused for the wrong
    // reason. Only the case named "empty" may have none.
    ASSERT_FALSE(c.bytes.empty() && std::string(c.what) != "empty");
    auto read = mw::DeserializeGameData(span(c.bytes));
    ASSERT_TRUE(std::holds_alternative<mw::GameDataReadError>(read));
    EXPECT_FALSE(std::get<mw::GameDataReadError>(read).message.empty());
  }
  // Relies on the dangling-reference case staying last in the list. The loop above has already
  // shown that its result is an error, so std::get cannot throw.
  auto dangling = mw::DeserializeGameData(span(cases.back().bytes));
  EXPECT_EQ(std::get<mw::GameDataReadError>(dangling).message.find("object 1 refers to object 99, which is not there"),
            0u)
      << std::get<mw::GameDataReadError>(dangling).message;
  // Covers lengths 0 to 229. The longest holds all the data and lacks just MessageEnd, and still
  // has to be refused.
  for (std::size_t n = 0; n < good.size(); ++n) {
    auto read = mw::DeserializeGameData(span(good).first(n));
    ASSERT_TRUE(std::holds_alternative<mw::GameDataReadError>(read)) << "truncated to " << n << " bytes";
  }
}

TEST(GameDataFormat, HostileCountsAreRefusedWithoutHugeAllocations) {
  std::string fixture = mwtest::readBytes(kFixtures + "fresh-defaults.dat");
  ASSERT_EQ(fixture.size(), 230u) << "fixture missing";
  std::vector<std::uint8_t> b(fixture.begin(), fixture.end());
  // Array length of the pieces record (after its type byte and id) set to 2^31 - 1.
  std::size_t at = 0xcc + 5;
  // The array record takes 10 bytes of header, 15 pieces and the closing byte: 204 + 10 + 15 + 1 =
  // 230, so it starts at 0xcc. Checking its type proves that the patch below hits the length.
  ASSERT_EQ(b[at - 5], std::uint8_t(RecordType::ArraySinglePrimitive));
  // Little-endian, so the high byte comes last: ff ff ff 7f.
  for (int i = 0; i < 4; ++i) b[at + i] = i == 3 ? 0x7f : 0xff;
  EXPECT_TRUE(std::holds_alternative<mw::GameDataReadError>(mw::DeserializeGameData(span(b))));
  // A run of nulls bigger than its array.
  mw::nrbf::Writer w;
  w.streamHeader(1);
  w.u8(std::uint8_t(RecordType::ArraySingleObject));
  w.i32(1);
  // Three slots, against a run claiming 2147483647 nulls.
  w.i32(3);
  w.u8(std::uint8_t(RecordType::ObjectNullMultiple));
  w.i32(0x7fffffff);
  w.u8(std::uint8_t(RecordType::MessageEnd));
  EXPECT_FALSE(mw::nrbf::parse(span(w.data())).graph);
}

}  // namespace

namespace {
// Five elements come from fewer records: two objects, then one run that stands for three nulls.
// The library record takes no slot of its own.
TEST(Nrbf, ReadsReusedClassMetadataStringsAndRunsOfNulls) {
  using mw::nrbf::Writer;
  Writer w;
  w.streamHeader(1);
  w.u8(std::uint8_t(RecordType::ArraySingleObject));
  w.i32(1);
  w.i32(5);
  // Element 0: a class with an int and a string member, its library declared in place.
  w.u8(std::uint8_t(RecordType::BinaryLibrary));
  w.i32(2);
  w.lengthPrefixedString("Lib");
  w.u8(std::uint8_t(RecordType::ClassWithMembersAndTypes));
  w.i32(3);
  w.lengthPrefixedString("P");
  w.i32(2);
  w.lengthPrefixedString("n");
  w.lengthPrefixedString("s");
  w.u8(std::uint8_t(BinaryType::Primitive));
  w.u8(std::uint8_t(BinaryType::String));
  // The only extra type byte, for n; the String member s has none.
  w.u8(std::uint8_t(PrimitiveType::Int32));
  w.i32(2);
  w.i32(-7);
  w.u8(std::uint8_t(RecordType::BinaryObjectString));
  w.i32(4);
  w.lengthPrefixedString("shared");
  // Element 1: the same class again, through ClassWithId; its string refers to the first one's.
  w.u8(std::uint8_t(RecordType::ClassWithId));
  // The object's own id, then the id of the object whose class description it borrows. Values
  // follow at once, without names or types.
  w.i32(5);
  w.i32(3);
  w.i32(8);
  w.u8(std::uint8_t(RecordType::MemberReference));
  w.i32(4);
  // Elements 2 to 4: nulls.
  w.u8(std::uint8_t(RecordType::ObjectNullMultiple256));
  w.u8(3);
  w.u8(std::uint8_t(RecordType::MessageEnd));

  auto r = mw::nrbf::parse(span(w.data()));
  ASSERT_TRUE(r.graph) << r.error;
  auto* root = std::get_if<mw::nrbf::ArrayObject>(r.graph->root());
  ASSERT_TRUE(root);
  ASSERT_EQ(root->elements.size(), 5u);
  auto* second = std::get_if<mw::nrbf::ClassObject>(r.graph->resolve(root->elements[1]));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->name, "P");
  EXPECT_EQ(second->library, "Lib");
  EXPECT_EQ(second->member("n")->asInt32(), 8);
  auto* text = std::get_if<mw::nrbf::StringObject>(r.graph->resolve(*second->member("s")));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "shared");
  // Sharing the description must not share values: the first object keeps -7 beside the second
  // one's 8.
  EXPECT_EQ(std::get<mw::nrbf::ClassObject>(*r.graph->resolve(root->elements[0])).member("n")->asInt32(), -7);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(root->elements[std::size_t(i)].kind, mw::nrbf::Value::Kind::Null);
}
}  // namespace
