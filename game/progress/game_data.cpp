/*
 * Turns a GameData into a stream of typed records and back. SerializeGameData writes them in a
 * fixed order with fixed object ids: header, library, class with its member values, pieces array,
 * end mark. DeserializeGameData lets nrbf::parse build an object graph, then picks the members out
 * by name and checks them before use; the first failure returns a message, and no partly filled
 * record gets out.
 */
#include "game/progress/game_data.h"

#include "game/progress/nrbf.h"

namespace mw {
namespace {
// Ids that tie the records together: the class record names its library by 2, and its
// unlockedPieces member points to the array by 3.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kPiecesArrayId = 3;
constexpr int kHighestLevel = 15;

void writeBool(nrbf::Writer& w, bool b) { w.u8(b ? 1 : 0); }
}  // namespace

std::vector<std::uint8_t> SerializeGameData(const GameData& data) {
  using nrbf::BinaryType;
  using nrbf::PrimitiveType;
  using nrbf::RecordType;
  auto u8 = [](auto e) { return static_cast<std::uint8_t>(e); };

  nrbf::Writer w;
  w.streamHeader(kRootId);

  w.u8(u8(RecordType::BinaryLibrary));
  w.i32(kLibraryId);
  w.lengthPrefixedString(kGameDataLibrary);

  w.u8(u8(RecordType::ClassWithMembersAndTypes));
  w.i32(kRootId);
  w.lengthPrefixedString("GameData");
  // The count, the names and both type lists describe the same five members in one order, and the
  // values further down must follow it: a new member needs an entry in each.
  w.i32(5);
  for (const char* name : {"muteSound", "muteMusic", "lastCompleteLevel", "unlockedPieces", "enableHaptics"})
    w.lengthPrefixedString(name);
  for (auto t : {BinaryType::Primitive, BinaryType::Primitive, BinaryType::Primitive, BinaryType::PrimitiveArray,
                 BinaryType::Primitive})
    w.u8(u8(t));
  for (auto t : {PrimitiveType::Boolean, PrimitiveType::Boolean, PrimitiveType::Int32, PrimitiveType::Boolean,
                 PrimitiveType::Boolean})
    w.u8(u8(t));
  w.i32(kLibraryId);

  writeBool(w, data.muteSound);
  writeBool(w, data.muteMusic);
  w.i32(data.lastCompleteLevel);
  // The array is not written in place: the member holds a reference, and the array's own record
  // follows once the class is complete.
  w.u8(u8(RecordType::MemberReference));
  w.i32(kPiecesArrayId);
  writeBool(w, data.enableHaptics);

  w.u8(u8(RecordType::ArraySinglePrimitive));
  w.i32(kPiecesArrayId);
  w.i32(GameData::NUMBER_OF_PIECES);
  w.u8(u8(PrimitiveType::Boolean));
  for (bool b : data.unlockedPieces) writeBool(w, b);

  w.u8(u8(RecordType::MessageEnd));
  return w.take();
}

std::variant<GameData, GameDataReadError> DeserializeGameData(std::span<const std::uint8_t> bytes) {
  auto parsed = nrbf::parse(bytes);
  if (!parsed.graph) return GameDataReadError{parsed.error};
  const nrbf::Graph& g = *parsed.graph;
  auto* root = std::get_if<nrbf::ClassObject>(g.root());
  if (!root) return GameDataReadError{"the root object is not a class"};
  if (root->name != "GameData") return GameDataReadError{"the root object is a " + root->name + ", not a GameData"};

  GameData out;
  // Returns an empty string for success, otherwise the error text.
  auto readBool = [&](const char* name, bool& into) -> std::string {
    const nrbf::Value* v = root->member(name);
    if (!v) return std::string("member ") + name + " is missing";
    auto b = v->asBool();
    if (!b) return std::string("member ") + name + " is not a bool";
    into = *b;
    return {};
  };
  for (auto [name, field] : {std::pair{"muteSound", &out.muteSound}, std::pair{"muteMusic", &out.muteMusic},
                             std::pair{"enableHaptics", &out.enableHaptics}}) {
    if (auto err = readBool(name, *field); !err.empty()) return GameDataReadError{err};
  }

  const nrbf::Value* level = root->member("lastCompleteLevel");
  if (!level) return GameDataReadError{"member lastCompleteLevel is missing"};
  auto levelValue = level->asInt32();
  if (!levelValue) return GameDataReadError{"member lastCompleteLevel is not a 32-bit int"};
  // Both ends are accepted: 0 and 15 pass, -1 and 16 do not.
  if (*levelValue < 0 || *levelValue > kHighestLevel)
    return GameDataReadError{"lastCompleteLevel " + std::to_string(*levelValue) + " is out of range"};
  out.lastCompleteLevel = *levelValue;

  const nrbf::Value* pieces = root->member("unlockedPieces");
  if (!pieces) return GameDataReadError{"member unlockedPieces is missing"};
  // Checked apart so that a dangling reference gets its own message; further down, a null from
  // resolve just reads as not an array.
  if (pieces->kind == nrbf::Value::Kind::Reference && !g.resolve(*pieces))
    return GameDataReadError{"unlockedPieces refers to object " + std::to_string(pieces->id) + ", which is not there"};
  auto* array = std::get_if<nrbf::ArrayObject>(g.resolve(*pieces));
  if (!array) return GameDataReadError{"member unlockedPieces is not an array"};
  if (array->elementType != nrbf::PrimitiveType::Boolean || array->lengths.size() != 1 || array->lowerBounds[0] != 0)
    return GameDataReadError{"member unlockedPieces is not a bool[]"};
  if (array->elements.size() != GameData::NUMBER_OF_PIECES)
    return GameDataReadError{"unlockedPieces holds " + std::to_string(array->elements.size()) + " values, not 15"};
  // The element type check above is what lets asBool() be dereferenced without a test.
  for (std::size_t i = 0; i < out.unlockedPieces.size(); ++i) out.unlockedPieces[i] = *array->elements[i].asBool();
  return out;
}

}  // namespace mw
