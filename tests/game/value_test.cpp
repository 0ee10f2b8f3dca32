/*
 * Pins down how a Value picks its kind from what is stored, and how it is read, compared and
 * printed. Reading is strict: an accessor for another kind returns its fallback, and the one
 * conversion shown is int to float. Objects are held by address together with their type, so both
 * must match on reading and in comparisons.
 */
#include "game/scene/value.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using mw::Value;

struct Crate {
  int size = 0;
};
// Unrelated to Crate; it serves as the wrong type when an object is read back or compared.
struct Barrel {};

TEST(Value, KindFollowsWhatWasStored) {
  Crate crate;
  // A typed null pointer must count as None, not as an Object holding a null address.
  Crate* noCrate = nullptr;
  struct Case {
    const char* what;
    Value value;
    Value::Kind kind;
  };
  const Case cases[] = {
      {"default", Value(), Value::Kind::None},
      {"nullptr", Value(nullptr), Value::Kind::None},
      {"null object pointer", Value(noCrate), Value::Kind::None},
      {"bool", Value(false), Value::Kind::Bool},
      {"int", Value(7), Value::Kind::Int},
      {"size_t", Value(std::size_t{4}), Value::Kind::Int},
      {"float", Value(0.25f), Value::Kind::Float},
      {"double becomes float", Value(0.5), Value::Kind::Float},
      {"literal", Value("LEVEL1"), Value::Kind::String},
      {"std::string", Value(std::string("x")), Value::Kind::String},
      {"object", Value(&crate), Value::Kind::Object},
      {"list", Value(Value::List{1, 2}), Value::Kind::List},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.GetKind(), c.kind) << c.what;
}

TEST(Value, AccessorsGiveTheFallbackForAnotherKind) {
  EXPECT_EQ(Value(5).AsInt(), 5);
  EXPECT_EQ(Value(5.9f).AsInt(-1), -1) << "a float is not truncated into an int";
  EXPECT_FLOAT_EQ(Value(5).AsFloat(), 5.0f) << "an int reads as a float";
  EXPECT_FLOAT_EQ(Value("5").AsFloat(2.0f), 2.0f);
  EXPECT_TRUE(Value(true).AsBool());
  // The fallback true comes back here and the default false below, so the stored 1 has no
  // influence on either result.
  EXPECT_TRUE(Value(1).AsBool(true)) << "an int is not a bool: fallback";
  EXPECT_FALSE(Value(1).AsBool());
  EXPECT_EQ(Value("abc").AsString(), "abc");
  EXPECT_EQ(Value(3).AsString(), "");
  EXPECT_TRUE(Value(3).AsList().empty());
  const Value list(Value::List{true, 2, "three"});
  ASSERT_EQ(list.AsList().size(), 3u);
  EXPECT_EQ(list.AsList()[2].AsString(), "three");
}

TEST(Value, ObjectsAreReadBackOnlyAsTheirOwnType) {
  Crate crate{3};
  const Value v(&crate);
  ASSERT_EQ(v.AsObject<Crate>(), &crate);
  EXPECT_EQ(v.AsObject<Crate>()->size, 3);
  // Constness is not part of the type check: a Crate reads back as const Crate, and one stored
  // through a const pointer reads back as plain Crate.
  EXPECT_EQ(v.AsObject<const Crate>(), &crate);
  EXPECT_EQ(v.AsObject<Barrel>(), nullptr);
  EXPECT_EQ(v.ObjectAddress(), &crate);
  EXPECT_EQ(Value(7).AsObject<Crate>(), nullptr);
  const Crate* constCrate = &crate;
  EXPECT_EQ(Value(constCrate).AsObject<Crate>(), &crate);
}

TEST(Value, Equality) {
  Crate a, b;
  EXPECT_EQ(Value(), Value(nullptr));
  EXPECT_EQ(Value(3), Value(3));
  EXPECT_NE(Value(3), Value(4));
  EXPECT_NE(Value(1), Value(1.0f)) << "different kinds";
  EXPECT_NE(Value(1), Value(true));
  EXPECT_EQ(Value("a"), Value(std::string("a")));
  EXPECT_EQ(Value(&a), Value(&a));
  EXPECT_NE(Value(&a), Value(&b));
  // The same address held as another type is another value.
  EXPECT_NE(Value(&a), Value(reinterpret_cast<Barrel*>(&a)));
  // Lists compare by content and length: [1] differs from [1, 1] although the first elements
  // match.
  EXPECT_EQ(Value(Value::List{1, "x"}), Value(Value::List{1, "x"}));
  EXPECT_NE(Value(Value::List{1, "x"}), Value(Value::List{1, "y"}));
  EXPECT_NE(Value(Value::List{1}), Value(Value::List{1, 1}));
}

TEST(Value, ToString) {
  Crate crate;
  EXPECT_EQ(Value().ToString(), "none");
  EXPECT_EQ(Value(true).ToString(), "true");
  EXPECT_EQ(Value(-3).ToString(), "-3");
  EXPECT_EQ(Value(0.5f).ToString(), "0.5");
  // 0.1f has no exact binary form; the text must be the short "0.1", without trailing digits.
  EXPECT_EQ(Value(0.1f).ToString(), "0.1");
  // Strings print with quotes, so "5" and the int 5 stay distinguishable.
  EXPECT_EQ(Value("hi").ToString(), "\"hi\"");
  EXPECT_EQ(Value(&crate).ToString(), "object");
  EXPECT_EQ(Value(Value::List{1, 0.25f, false}).ToString(), "[1, 0.25, false]");
}

}  // namespace
