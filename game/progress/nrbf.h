// A reader and a small writer for the .NET binary serialisation format (MS-NRBF), enough to exchange the
// save record with files written by the .NET runtime's BinaryFormatter.
//
// The reader walks the records in the order they are written, registers every object under its id and
// resolves references afterwards, so it does not depend on where in the stream a record sits. It refuses
// anything it cannot understand (unknown record types, classes without member types, remoting records,
// truncated data) with a message, and never reads past the end of the input.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mw::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// One member or array element. Objects (classes, arrays, strings) are never held inline: a value names
// them by id, whether the stream wrote them inline or as a MemberReference.
struct Value {
  enum class Kind { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::Boolean;
  std::uint64_t bits = 0;  // fixed-size primitives, zero-extended little-endian bits
  std::string text;        // Char (UTF-8) and Decimal (its decimal text)
  std::int32_t id = 0;     // Reference

  std::optional<bool> asBool() const;
  std::optional<std::int32_t> asInt32() const;
};

struct ClassObject {
  std::string name;
  std::string library;  // empty for system classes
  std::vector<std::string> memberNames;
  std::vector<Value> values;  // parallel to memberNames

  // The first member of that name, or nullptr.
  const Value* member(std::string_view memberName) const;
};

struct ArrayObject {
  std::optional<PrimitiveType> elementType;  // set for arrays of primitives
  std::vector<std::int32_t> lengths;         // one per dimension
  std::vector<std::int32_t> lowerBounds;     // one per dimension, zero unless written
  std::vector<Value> elements;
};

struct StringObject {
  std::string text;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct Graph {
  std::int32_t rootId = 0;
  std::map<std::int32_t, Object> objects;

  const Object* find(std::int32_t id) const;
  const Object* root() const { return find(rootId); }
  // The object a value names, or nullptr for a null, a primitive or an id that names nothing.
  const Object* resolve(const Value& v) const;
};

struct ParseResult {
  std::optional<Graph> graph;
  std::string error;  // why the input was refused, when graph is empty
};

// Reads one serialised object graph, from the stream header to MessageEnd. Bytes after MessageEnd are
// left alone, as the .NET reader leaves them in the stream.
ParseResult parse(std::span<const std::uint8_t> bytes);

// Little-endian primitives and length-prefixed strings, as the format writes them.
class Writer {
 public:
  void u8(std::uint8_t v) { out_.push_back(v); }
  void i32(std::int32_t v);
  void lengthPrefixedString(std::string_view s);
  // The stream header record that opens every stream: its root object's id, format version 1.0.
  void streamHeader(std::int32_t rootId) {
    u8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    i32(rootId);
    i32(-1);  // header id
    i32(1);   // major version
    i32(0);   // minor version
  }
  void bytes(std::span<const std::uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
  const std::vector<std::uint8_t>& data() const { return out_; }
  std::vector<std::uint8_t> take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
};

}  // namespace mw::nrbf
