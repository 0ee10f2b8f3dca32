/*
 * Decodes a .NET binary stream into a Graph of objects keyed by id, and encodes the few pieces
 * needed to write one. parse hands the bytes to a one-shot Parser, which reads the header, then
 * records up to the end marker, and last checks that references lead somewhere. Record readers
 * call each other recursively: an object record reads its members or elements, and any of these
 * may be a further object record. They share one read position, one element budget and the tables
 * of libraries and classes seen so far, so a record can only build on what came before it.
 */
#include "game/progress/nrbf.h"

namespace mw::nrbf {
namespace {

// A save record holds a handful of values; these bounds keep a damaged or hostile file from making the
// reader allocate or recurse without end. Counts are also checked against the bytes that remain.
constexpr int kMaxDepth = 32;
// Total for a whole parse, not for one array: 65536 class members and array elements together.
constexpr std::size_t kMaxElements = 1u << 16;

// The layout of a class, kept so that later objects of the same class can be read without
// repeating it. The three vectors run parallel to each other: index i is the same member in each.
struct ClassMeta {
  std::string name;
  std::string library;
  std::vector<std::string> memberNames;
  std::vector<BinaryType> types;
  std::vector<PrimitiveType> primitives;  // for Primitive and PrimitiveArray members
};

// Accepts exactly the values PrimitiveType declares, so the cast in primitiveType gives a named
// enumerator.
bool isKnownPrimitive(std::uint8_t t) {
  return (t >= 1 && t <= 16) && t != 4;  // 4 is unused in the format
}

// Types 21 and 22 are remoting calls, which a data file never holds; 18 to 20 and above 22 do not exist.
std::string recordName(std::uint8_t t) {
  // A real record in the wrong place reads as "unexpected": a MemberReference at top level gives
  // "unexpected record type 9", while a 19 gives "unknown record type 19".
  bool known = t <= 17 || t == 21 || t == 22;
  return std::string(known ? "unexpected" : "unknown") + " record type " + std::to_string(t);
}

// Reads one stream, once: run moves the finished graph out. The methods return false on failure
// and callers pass that straight up, so reading stops at the first problem. The input is borrowed
// and must outlive the parser; the graph copies its strings and does not point into it.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> in) : in_(in) {}

  ParseResult run() {
    ParseResult result;
    // The order matters: the header supplies the root id, and references can be judged only when
    // the last object is registered.
    if (!readHeader() || !readTopLevel() || !checkRoot()) {
      // The half-built graph is dropped here, so a caller gets either a complete graph or an
      // error, not both.
      result.error = error_.empty() ? "unreadable" : error_;
      return result;
    }
    result.graph = std::move(graph_);
    return result;
  }

 private:
  std::span<const std::uint8_t> in_;
  // Never passes in_.size(); remaining() relies on that, since its unsigned subtraction would
  // wrap. Whatever advances it checks remaining() first.
  std::size_t pos_ = 0;
  std::string error_;
  Graph graph_;
  std::map<std::int32_t, std::string> libraries_;
  // Objects read through ClassWithId add no entry here.
  std::map<std::int32_t, ClassMeta> metas_;  // by the object id of the record that declared the class
  std::size_t elementBudget_ = kMaxElements;

  // Keeps the first message, which lies nearest the cause, and returns false so that a check can
  // report and leave in one statement. The position is where reading stopped, past the offending
  // value: a bad type byte right after the 17-byte header sits at offset 17 and is reported at
  // byte 18.
  bool fail(std::string message) {
    if (error_.empty()) error_ = std::move(message) + " at byte " + std::to_string(pos_);
    return false;
  }
  std::size_t remaining() const { return in_.size() - pos_; }

  bool u8(std::uint8_t& v) {
    if (remaining() < 1) return fail("unexpected end of data");
    v = in_[pos_++];
    return true;
  }
  // Reads n bytes, lowest first, zero-extended: 34 12 gives 0x1234. n must not exceed 8, or the
  // shift would run past 64 bits.
  bool le(std::size_t n, std::uint64_t& v) {
    if (remaining() < n) return fail("unexpected end of data");
    v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(in_[pos_ + i]) << (8 * i);
    pos_ += n;
    return true;
  }
  bool i32(std::int32_t& v) {
    std::uint64_t b = 0;
    if (!le(4, b)) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(b));
    return true;
  }
  // Reads a signed count and refuses negative ones. minBytesEach is the least room one item takes
  // in the stream; dividing instead of multiplying avoids overflow. With 10 bytes left and 4 bytes
  // each, 2 passes and 3 is refused. Zero skips the size check, for counts whose items may take no
  // bytes of their own.
  bool count(std::int32_t& v, std::size_t minBytesEach, const char* what) {
    if (!i32(v)) return false;
    if (v < 0) return fail(std::string("negative ") + what);
    if (minBytesEach > 0 && std::size_t(v) > remaining() / minBytesEach)
      return fail(std::string(what) + " larger than the data");
    return true;
  }
  bool positiveId(std::int32_t& v) {
    if (!i32(v)) return false;
    if (v <= 0) return fail("object id " + std::to_string(v) + " is not positive");
    return true;
  }

  // Length prefix: 7 bits a byte, low bits first, at most five bytes.
  bool lps(std::string& s) {
    std::uint32_t len = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b = 0;
      if (!u8(b)) return false;
      // The fifth byte adds bits 28 to 30 only, which keeps the length within 31 bits. The mask
      // also covers the continuation bit, so the loop cannot reach a sixth byte.
      if (i == 4 && (b & 0xF8)) return fail("string length out of range");
      // For AC 02 the first byte gives 0x2C = 44 and the second 2 << 7 = 256, so the length is
      // 300.
      len |= std::uint32_t(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    // Checked before the copy, so a false length cannot cause a large allocation.
    if (len > remaining()) return fail("string longer than the data");
    s.assign(reinterpret_cast<const char*>(in_.data() + pos_), len);
    pos_ += len;
    return true;
  }

  bool primitiveType(PrimitiveType& t) {
    std::uint8_t b = 0;
    if (!u8(b)) return false;
    if (!isKnownPrimitive(b)) return fail("unknown primitive type " + std::to_string(b));
    t = static_cast<PrimitiveType>(b);
    return true;
  }

  // A primitive written without a record header (member values and primitive array elements).
  bool primitiveValue(PrimitiveType t, Value& v) {
    v = Value{};
    v.kind = Value::Kind::Primitive;
    v.primitive = t;
    switch (t) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
        return le(1, v.bits);
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        return le(2, v.bits);
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        return le(4, v.bits);
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        return le(8, v.bits);
      case PrimitiveType::Decimal:
        // The format writes a Decimal as a length-prefixed string, not as fixed-size bits.
        return lps(v.text);
      case PrimitiveType::Char: {
        std::uint8_t lead = 0;
        if (!u8(lead)) return false;
        // The lead byte of a UTF-8 sequence tells how many bytes follow: E2 >> 4 is 0xE, so two
        // more. The 9 marks a byte that cannot start a character, such as 80.
        std::size_t extra = lead < 0x80           ? 0
                            : (lead >> 5) == 0x6  ? 1
                            : (lead >> 4) == 0xE  ? 2
                            : (lead >> 3) == 0x1E ? 3
                                                  : 9;
        if (extra == 9) return fail("invalid character");
        if (remaining() < extra) return fail("unexpected end of data");
        v.text.assign(1, static_cast<char>(lead));
        v.text.append(reinterpret_cast<const char*>(in_.data() + pos_), extra);
        pos_ += extra;
        return true;
      }
    }
    return fail("unknown primitive type");
  }

  bool readHeader() {
    std::uint8_t type = 0;
    if (!u8(type)) return false;
    if (type != std::uint8_t(RecordType::SerializedStreamHeader)) return fail("no stream header");
    std::int32_t headerId, major, minor;
    // The header id is read only to step over it.
    if (!i32(graph_.rootId) || !i32(headerId) || !i32(major) || !i32(minor)) return false;
    if (major != 1 || minor != 0)
      return fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    return true;
  }

  bool readTopLevel() {
    for (;;) {
      std::uint8_t type = 0;
      if (!u8(type)) return false;
      // The sole successful way out. A stream cut off between records runs into the end of the
      // data in u8 and is refused.
      if (type == std::uint8_t(RecordType::MessageEnd)) return true;
      if (type == std::uint8_t(RecordType::BinaryLibrary)) {
        if (!readLibrary()) return false;
        continue;
      }
      // The id is not needed here, because the record has already registered its object in the
      // graph.
      std::int32_t id;
      if (!readObjectRecord(type, 0, id)) return false;
    }
  }

  // The root must be there, and every reference must name a record the stream holds: a dangling one
  // means records were lost.
  bool checkRoot() {
    if (!graph_.root()) return fail("root object " + std::to_string(graph_.rootId) + " is missing");
    auto check = [&](const std::vector<Value>& values, std::int32_t owner) {
      for (const Value& v : values)
        if (v.kind == Value::Kind::Reference && !graph_.find(v.id))
          return fail("object " + std::to_string(owner) + " refers to object " + std::to_string(v.id) +
                      ", which is not there");
      return true;
    };
    for (const auto& [id, obj] : graph_.objects) {
      // Strings hold no values, so classes and arrays are the only objects to search.
      if (auto* c = std::get_if<ClassObject>(&obj); c && !check(c->values, id)) return false;
      if (auto* a = std::get_if<ArrayObject>(&obj); a && !check(a->elements, id)) return false;
    }
    return true;
  }

  bool readLibrary() {
    std::int32_t id;
    std::string name;
    if (!positiveId(id) || !lps(name)) return false;
    if (!libraries_.emplace(id, std::move(name)).second)
      return fail("library id " + std::to_string(id) + " used twice");
    return true;
  }

  bool addObject(std::int32_t id, Object obj) {
    if (!graph_.objects.emplace(id, std::move(obj)).second)
      return fail("object id " + std::to_string(id) + " used twice");
    return true;
  }

  bool takeElements(std::size_t n) {
    // Compared before subtracting, so the unsigned budget cannot wrap. After an array of 60000
    // values 5536 are left, and a further 6000 are refused.
    if (n > elementBudget_) return fail("too many values for a save record");
    elementBudget_ -= n;
    return true;
  }

  // Records that define an object; `id` receives the new object's id.
  bool readObjectRecord(std::uint8_t type, int depth, std::int32_t& id) {
    if (depth > kMaxDepth) return fail("objects nested too deeply");
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithMembersAndTypes:
        return readClass(true, true, depth, id);
      case RecordType::SystemClassWithMembersAndTypes:
        return readClass(false, true, depth, id);
      case RecordType::ClassWithId:
        return readClassWithId(depth, id);
      case RecordType::BinaryObjectString: {
        StringObject s;
        if (!positiveId(id) || !lps(s.text)) return false;
        return addObject(id, std::move(s));
      }
      case RecordType::ArraySinglePrimitive:
        return readArraySinglePrimitive(id);
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        ArrayObject a;
        std::int32_t length;
        // No size check against the data: a single null-run record of a few bytes can fill many
        // elements. The element budget limits the length instead.
        if (!positiveId(id) || !count(length, 0, "array length")) return false;
        a.lengths = {length};
        a.lowerBounds = {0};
        if (!readRecordElements(std::size_t(length), depth, a.elements)) return false;
        return addObject(id, std::move(a));
      }
      case RecordType::BinaryArray:
        return readBinaryArray(depth, id);
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers:
        // These carry no member types; only a reader holding the class definition could decode them.
        return fail("class record without member types");
      default:
        return fail(recordName(type));
    }
  }

  bool readClassInfo(ClassMeta& meta, std::int32_t& id) {
    std::int32_t n;
    // Each name takes at least its one length byte, so the member count cannot exceed the bytes
    // left, which also bounds the resize below.
    if (!positiveId(id) || !lps(meta.name) || !count(n, 1, "member count")) return false;
    meta.memberNames.resize(std::size_t(n));
    for (auto& name : meta.memberNames)
      if (!lps(name)) return false;
    return true;
  }

  bool readMemberTypes(ClassMeta& meta) {
    std::size_t n = meta.memberNames.size();
    meta.types.resize(n);
    meta.primitives.assign(n, PrimitiveType::Boolean);
    // Two passes, because the format writes all the type codes first and the extra details after
    // them. For a primitive, a string and a class the bytes are 0, 1, 4, then the primitive's
    // code, nothing for the string, and the class name with its library id.
    for (auto& t : meta.types) {
      std::uint8_t b = 0;
      if (!u8(b)) return false;
      if (b > std::uint8_t(BinaryType::PrimitiveArray)) return fail("unknown member type " + std::to_string(b));
      t = static_cast<BinaryType>(b);
    }
    for (std::size_t i = 0; i < n; ++i) {
      switch (meta.types[i]) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          if (!primitiveType(meta.primitives[i])) return false;
          break;
        // The declared class name is read only to move past it; the object itself carries its own
        // class.
        case BinaryType::SystemClass: {
          std::string className;
          if (!lps(className)) return false;
          break;
        }
        case BinaryType::Class: {
          std::string className;
          std::int32_t libraryId;
          if (!lps(className) || !i32(libraryId)) return false;
          break;
        }
        default:
          break;
      }
    }
    return true;
  }

  bool readClass(bool withLibrary, bool withTypes, int depth, std::int32_t& id) {
    ClassMeta meta;
    if (!readClassInfo(meta, id) || (withTypes && !readMemberTypes(meta))) return false;
    if (withLibrary) {
      std::int32_t libraryId;
      if (!i32(libraryId)) return false;
      // The library record must have come earlier in the stream.
      auto lib = libraries_.find(libraryId);
      if (lib == libraries_.end())
        return fail("class " + meta.name + " names unknown library " + std::to_string(libraryId));
      meta.library = lib->second;
    }
    // Registered before the members are read, since a member may hold another object of this class
    // that refers back to this id through ClassWithId.
    if (!metas_.emplace(id, meta).second) return fail("object id " + std::to_string(id) + " used twice");
    return readMemberValues(meta, depth, id);
  }

  bool readClassWithId(int depth, std::int32_t& id) {
    std::int32_t metadataId;
    if (!positiveId(id) || !i32(metadataId)) return false;
    // The id must be that of the object that declared the class. If object 1 declares it and
    // object 2 reuses it, object 3 must name 1 as well, not 2.
    auto meta = metas_.find(metadataId);
    if (meta == metas_.end())
      return fail("class of object " + std::to_string(id) + " refers to unknown class " + std::to_string(metadataId));
    ClassMeta copy = meta->second;  // the map may grow while the members are read
    return readMemberValues(copy, depth, id);
  }

  bool readMemberValues(const ClassMeta& meta, int depth, std::int32_t id) {
    ClassObject obj;
    obj.name = meta.name;
    obj.library = meta.library;
    obj.memberNames = meta.memberNames;
    // Charged before the resize, so the budget limits the memory taken.
    if (!takeElements(meta.memberNames.size())) return false;
    obj.values.resize(meta.memberNames.size());
    // Values come in the order of the declared members and carry no names. Primitives stand bare,
    // without a record type byte, so the declared type alone decides how many bytes to take.
    for (std::size_t i = 0; i < meta.types.size(); ++i) {
      if (meta.types[i] == BinaryType::Primitive) {
        if (!primitiveValue(meta.primitives[i], obj.values[i])) return false;
      } else {
        std::size_t nulls = 0;
        if (!readRecordValue(depth, obj.values[i], nulls)) return false;
        // A member is a single slot, so a null record must cover exactly one.
        if (nulls != 1) return fail("a run of nulls in a class member");
      }
    }
    // The object is registered after its members, so objects nested in it enter the graph first. A
    // member may still refer to this id, because references are checked at the end.
    return addObject(id, std::move(obj));
  }

  // A value written as a record: a reference, a null (or a run of them, inside arrays), a boxed
  // primitive, or an object written in place. Libraries may come first.
  bool readRecordValue(int depth, Value& v, std::size_t& nulls) {
    v = Value{};
    // The number of slots this value fills: 1 for everything except a null run.
    nulls = 1;
    for (;;) {
      std::uint8_t type = 0;
      if (!u8(type)) return false;
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          if (!readLibrary()) return false;
          // A library record is not a value, so the loop goes on to the next record.
          continue;
        case RecordType::MemberReference:
          v.kind = Value::Kind::Reference;
          // The target may come later in the stream; checkRoot looks for it once everything is
          // read.
          return positiveId(v.id);
        case RecordType::ObjectNull:
          return true;
        case RecordType::ObjectNullMultiple256: {
          std::uint8_t n = 0;
          if (!u8(n)) return false;
          nulls = n;
          return true;
        }
        case RecordType::ObjectNullMultiple: {
          std::int32_t n;
          if (!count(n, 0, "null count")) return false;
          nulls = std::size_t(n);
          return true;
        }
        case RecordType::MemberPrimitiveTyped: {
          PrimitiveType t;
          return primitiveType(t) && primitiveValue(t, v);
        }
        default: {
          std::int32_t id;
          // The one place where depth grows, so it counts objects written inside one another.
          // Objects joined by references add nothing to it.
          if (!readObjectRecord(type, depth + 1, id)) return false;
          v.kind = Value::Kind::Reference;
          v.id = id;
          return true;
        }
      }
    }
  }

  bool readRecordElements(std::size_t n, int depth, std::vector<Value>& out) {
    if (!takeElements(n)) return false;
    out.reserve(n);
    while (out.size() < n) {
      Value v;
      std::size_t nulls;
      if (!readRecordValue(depth, v, nulls)) return false;
      // With 5 elements wanted and 2 read, a run of 3 fits and a run of 4 is refused. A run of 0
      // would add nothing and is refused too, so each pass makes progress.
      if (nulls == 0 || nulls > n - out.size()) return fail("run of nulls does not fit the array");
      out.insert(out.end(), nulls, v);
    }
    return true;
  }

  bool readPrimitiveElements(PrimitiveType t, std::size_t n, std::vector<Value>& out) {
    if (n > remaining()) return fail("array larger than the data");  // every element takes a byte at least
    if (!takeElements(n)) return false;
    out.resize(n);
    for (auto& v : out)
      if (!primitiveValue(t, v)) return false;
    return true;
  }

  bool readArraySinglePrimitive(std::int32_t& id) {
    ArrayObject a;
    std::int32_t length;
    PrimitiveType t;
    if (!positiveId(id) || !count(length, 0, "array length") || !primitiveType(t)) return false;
    a.elementType = t;
    a.lengths = {length};
    a.lowerBounds = {0};
    if (!readPrimitiveElements(t, std::size_t(length), a.elements)) return false;
    return addObject(id, std::move(a));
  }

  bool readBinaryArray(int depth, std::int32_t& id) {
    ArrayObject a;
    std::uint8_t shape = 0;
    std::int32_t rank;
    if (!positiveId(id) || !u8(shape) || !count(rank, 4, "array rank")) return false;
    if (shape > 5) return fail("unknown array shape " + std::to_string(shape));
    if (rank < 1) return fail("array of rank 0");
    // Shapes 3 to 5 are the variants with a lower bound per dimension, written after all the
    // lengths.
    bool hasBounds = shape >= 3;
    a.lengths.resize(std::size_t(rank));
    a.lowerBounds.assign(std::size_t(rank), 0);
    std::size_t total = 1;
    for (auto& len : a.lengths) {
      if (!count(len, 0, "array length")) return false;
      // Tests the product before forming it: for 300 by 300 the second step compares 300 with
      // 65536 / 300 = 218 and refuses. A zero length skips the division and makes the total 0,
      // which it then stays.
      if (len != 0 && total > kMaxElements / std::size_t(len)) return fail("too many values for a save record");
      total *= std::size_t(len);
    }
    if (hasBounds)
      for (auto& lb : a.lowerBounds)
        if (!i32(lb)) return false;
    std::uint8_t typeByte = 0;
    if (!u8(typeByte)) return false;
    if (typeByte > std::uint8_t(BinaryType::PrimitiveArray))
      return fail("unknown element type " + std::to_string(typeByte));
    auto type = static_cast<BinaryType>(typeByte);
    PrimitiveType prim = PrimitiveType::Boolean;
    if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) {
      if (!primitiveType(prim)) return false;
    } else if (type == BinaryType::SystemClass) {
      std::string className;
      if (!lps(className)) return false;
    } else if (type == BinaryType::Class) {
      std::string className;
      std::int32_t libraryId;
      if (!lps(className) || !i32(libraryId)) return false;
    }
    // Only plain primitives are stored bare. Elements that are themselves primitive arrays are
    // objects, so they arrive as records like strings and classes, and elementType stays unset.
    if (type == BinaryType::Primitive) {
      a.elementType = prim;
      if (!readPrimitiveElements(prim, total, a.elements)) return false;
    } else if (!readRecordElements(total, depth, a.elements)) {
      return false;
    }
    return addObject(id, std::move(a));
  }
};

}  // namespace

std::optional<bool> Value::asBool() const {
  if (kind != Kind::Primitive || primitive != PrimitiveType::Boolean) return std::nullopt;
  return bits != 0;  // as the .NET reader: any non-zero byte is true
}

// Strict about the type: an Int16 or a Byte gives nullopt, not a widened number. The cast restores
// the sign that bits does not carry, so 0xFFFFFFFF becomes -1.
std::optional<std::int32_t> Value::asInt32() const {
  if (kind != Kind::Primitive || primitive != PrimitiveType::Int32) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

const Value* ClassObject::member(std::string_view memberName) const {
  // Stops at the shorter of the two vectors, so a ClassObject filled by hand with fewer values
  // than names is not read past its end.
  for (std::size_t i = 0; i < memberNames.size() && i < values.size(); ++i)
    if (memberNames[i] == memberName) return &values[i];
  return nullptr;
}

// The pointer leads into the graph's own map, so it is good only while the graph and that entry
// exist.
const Object* Graph::find(std::int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

const Object* Graph::resolve(const Value& v) const { return v.kind == Value::Kind::Reference ? find(v.id) : nullptr; }

ParseResult parse(std::span<const std::uint8_t> bytes) { return Parser(bytes).run(); }

// Goes through unsigned so that negative numbers shift as plain bits: 258 becomes 02 01 00 00, and
// -1 becomes four FF bytes.
void Writer::i32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// Counterpart of the parser's lps: 300 is written as AC 02. The loop body runs at least once, so
// an empty string still gets its length byte 0. The prefix counts bytes, not characters.
void Writer::lengthPrefixedString(std::string_view s) {
  std::size_t len = s.size();
  do {
    std::uint8_t b = len & 0x7F;
    len >>= 7;
    if (len) b |= 0x80;
    out_.push_back(b);
  } while (len);
  out_.insert(out_.end(), s.begin(), s.end());
}

}  // namespace mw::nrbf
