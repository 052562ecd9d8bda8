/*
 * Pins down the dynamic Value type and the containers it can hold: objects, arrays, typed vectors,
 * bytes and dates. Scalars are compared and converted by strict kind rules, while copies of a
 * container refer to the same one until deepCopy separates them. ClassTraits decides an object's
 * class name, its declared members and whether further ones may be added. The remaining tests fix
 * the conversions that wrap or truncate, and the text forms that toString gives.
 */
#include "runtime/data/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/base/Error.h"

namespace {

using rt::Value;

TEST(ValueTest, KindsAndTypeNames) {
    struct Case {
        Value value;
        Value::Type type;
        const char* name;
    };
    // 7 and 7.0 are different kinds here, since the C++ type of the argument decides between int
    // and Number.
    const Case cases[] = {
        {Value(), Value::Type::Undefined, "undefined"},
        {Value(nullptr), Value::Type::Null, "null"},
        {Value(true), Value::Type::Bool, "Boolean"},
        {Value(7), Value::Type::Int, "int"},
        {Value(7.0), Value::Type::Double, "Number"},
        {Value("あ"), Value::Type::String, "String"},
        {Value::date(0), Value::Type::Date, "Date"},
        {Value::array(), Value::Type::Array, "Array"},
        {Value::object(), Value::Type::Object, "Object"},
        {Value::bytes({1}), Value::Type::Bytes, "ByteArray"},
        {Value(rt::TypedVector::ofInt({1})), Value::Type::Vector, "Vector"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.type(), c.type) << c.name;
        EXPECT_EQ(c.value.typeName(), c.name);
    }
    // An object with class traits reports its full class name in place of "Object".
    EXPECT_EQ(Value(std::make_shared<rt::ValueObject>(
                        std::make_shared<rt::ClassTraits>("game.Floor", std::vector<std::string>{}, false)))
                  .typeName(),
              "game.Floor");
}

TEST(ValueTest, NullContainersBecomeNull) {
    // An empty pointer turns into null, so a Value of a container kind never has to be checked for
    // a missing container.
    EXPECT_TRUE(Value(std::shared_ptr<rt::ValueObject>()).isNull());
    EXPECT_TRUE(Value(std::shared_ptr<rt::ByteArray>()).isNull());
}

TEST(ValueTest, NumericAccessorsReadIntAndNumberAlike) {
    EXPECT_EQ(Value(80).asNumber(), 80.0);
    EXPECT_EQ(Value(80.0).asInt(), 80);
    // Conversion to int cuts the fraction off and does not round.
    EXPECT_EQ(Value(80.9).asInt(), 80);
    EXPECT_EQ(Value(-1.0).asUint(), 4294967295u);
    EXPECT_EQ(Value(4294967296.0 + 5).asInt(), 5);
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_TRUE(Value(1).isNumber());
    EXPECT_TRUE(Value(1.5).isNumber());
}

TEST(ValueTest, FromInt64KeepsIntOnlyInRange) {
    EXPECT_TRUE(Value::fromInt64(2147483647).isInt());
    EXPECT_TRUE(Value::fromInt64(-2147483648LL).isInt());
    // One above the largest int switches to double, which still holds whole numbers of this size
    // exactly.
    EXPECT_TRUE(Value::fromInt64(2147483648LL).isDouble());
    EXPECT_EQ(Value::fromInt64(100000000000000LL).asNumber(), 1e14);
}

TEST(ValueTest, WrongTypeAccessThrowsCoercionError) {
    try {
        (void)Value("5").asInt();
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.errorID(), 1034);
        EXPECT_EQ(std::string(e.what()), "Error #1034: Type Coercion failed: cannot convert String to int.");
    }
    // No accessor converts between kinds: 1 is not a bool or a string, null is not an object, and
    // a double is not a date.
    EXPECT_THROW((void)Value(nullptr).asObject(), rt::Error);
    EXPECT_THROW((void)Value(1).asBool(), rt::Error);
    EXPECT_THROW((void)Value(1).asString(), rt::Error);
    EXPECT_THROW((void)Value::object().asArray(), rt::Error);
    EXPECT_THROW((void)Value(1.0).asDate(), rt::Error);
}

TEST(ValueTest, LookupsWithDefaults) {
    Value o = Value::object();
    o.asObject().set("gold", 12.5);
    o.asObject().set("level", 3);
    o.asObject().set("name", "もこぴ");
    o.asObject().set("none", nullptr);
    o.asObject().set("on", true);
    EXPECT_EQ(o.getNumber("gold", 0), 12.5);
    EXPECT_EQ(o.getInt("level", 0), 3);
    EXPECT_EQ(o.getNumber("level", 0), 3.0);
    EXPECT_EQ(o.getString("name", ""), "もこぴ");
    // A member that is null takes the default just like a missing one.
    EXPECT_EQ(o.getString("none", "x"), "x");
    EXPECT_EQ(o.getInt("missing", -1), -1);
    EXPECT_TRUE(o.getBool("on", false));
    // The default covers absence only; a member of the wrong kind throws, so bad data does not
    // pass as a default.
    EXPECT_THROW(o.getInt("name", 0), rt::Error);
    // Lookups by name on a scalar and by index past the end give undefined instead of throwing.
    EXPECT_TRUE(Value(3).get("x").isUndefined());
    EXPECT_TRUE(Value::array({1, 2}).at(5).isUndefined());
    EXPECT_EQ(Value::array({1, 2}).at(1), Value(2));
}

TEST(ValueTest, CopiesShareContainersAsReferenceTypes) {
    Value a = Value::object();
    Value b = a;
    b.asObject().set("x", 1);
    EXPECT_EQ(a.get("x"), Value(1));
    EXPECT_TRUE(a.sameAs(b));

    // The deep copy has its own object, so writing 2 to it leaves the 1 seen through a and b.
    Value c = a.deepCopy();
    c.asObject().set("x", 2);
    EXPECT_EQ(a.get("x"), Value(1));
    EXPECT_FALSE(a.sameAs(c));
}

TEST(ValueTest, DeepCopyKeepsSharingAndCycles) {
    Value shared = Value::object();
    // The same object sits in both places, so the copy must contain one new object twice, not two
    // separate ones.
    Value list = Value::array({shared, shared});
    list.asArray().push(list);  // a list that holds itself
    Value copy = list.deepCopy();
    EXPECT_FALSE(copy.sameAs(list));
    EXPECT_TRUE(copy.at(0).sameAs(copy.at(1)));
    EXPECT_FALSE(copy.at(0).sameAs(shared));
    // The inner reference has to lead to the copy and not back to the original list.
    EXPECT_TRUE(copy.at(2).sameAs(copy));
    // Both lists contain themselves, so the comparison must notice pairs it is already comparing
    // or it would never end.
    EXPECT_TRUE(copy == list);
    list.asArray().elements().pop_back();  // break the cycle so the test leaks nothing
    copy.asArray().elements().pop_back();
}

TEST(ValueTest, EqualityIsStructuralAndStrictAboutKinds) {
    // Kind is part of equality, so values that are numerically the same still differ as int and
    // double.
    EXPECT_NE(Value(1), Value(1.0));
    // Unlike the C++ comparison of doubles, NaN equals NaN here, so a value holding it can equal
    // its own copy.
    EXPECT_EQ(Value(std::nan("")), Value(std::nan("")));
    EXPECT_NE(Value(), Value(nullptr));
    EXPECT_EQ(Value::date(5), Value::date(5));
    EXPECT_EQ(Value::bytes({1, 2}), Value::bytes({1, 2}));
    EXPECT_NE(Value::bytes({1, 2}), Value::bytes({1}));

    Value a = Value::object(), b = Value::object();
    a.asObject().set("x", 1);
    a.asObject().set("y", "s");
    b.asObject().set("y", "s");
    b.asObject().set("x", 1);
    EXPECT_EQ(a, b) << "dynamic members compare regardless of order";
    b.asObject().set("x", 1.0);
    EXPECT_NE(a, b);

    // The false makes the class sealed; x is declared, so both objects below hold the same member
    // and differ by class alone.
    auto typed = std::make_shared<rt::ClassTraits>("T", std::vector<std::string>{"x"}, false);
    auto t1 = std::make_shared<rt::ValueObject>(typed);
    auto anon = std::make_shared<rt::ValueObject>();
    t1->set("x", 1);
    anon->set("x", 1);
    EXPECT_NE(Value(t1), Value(anon)) << "class matters";

    EXPECT_NE(Value(rt::TypedVector::ofInt({1})), Value(rt::TypedVector::ofUint({1})));
    // The element class name counts as well, even when the elements are equal.
    EXPECT_NE(Value(rt::TypedVector::ofObject("Boolean", {true})), Value(rt::TypedVector::ofObject("", {true})));
}

TEST(ValueTest, SealedClassRefusesUndeclaredMembers) {
    auto traits = std::make_shared<rt::ClassTraits>("game.Rent", std::vector<std::string>{"currentGold"}, false);
    rt::ValueObject rent(traits);
    // A declared member exists before it is set and reads as undefined.
    EXPECT_TRUE(rent.get("currentGold").isUndefined());
    rent.set("currentGold", 10);
    EXPECT_EQ(rent.get("currentGold"), Value(10));
    // Declared members belong to the class, so removal is declined with false and does not throw.
    EXPECT_FALSE(rent.remove("currentGold"));
    try {
        // The name is not declared and the class is sealed, so the write must fail with error 1056
        // and not add a member.
        rent.set("other", 1);
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.errorID(), 1056);
    }
}

TEST(ValueTest, ObjectKeepsMemberOrderAndFindsManyMembers) {
    rt::ValueObject o;
    // The names count down while the values count up: index i holds m(99 - i), so m0 holds 99 and
    // m50 sits at index 49.
    for (int i = 0; i < 100; ++i) o.set("m" + std::to_string(99 - i), i);
    ASSERT_EQ(o.size(), 100u);
    EXPECT_EQ(o.nameAt(0), "m99");
    EXPECT_EQ(o.nameAt(99), "m0");
    EXPECT_EQ(o.get("m0"), Value(99));
    o.set("m50", "again");  // replacing keeps the place
    EXPECT_EQ(o.nameAt(49), "m50");
    // Removing the first member moves every later one down a place, and lookup by name must still
    // find m50 afterwards.
    EXPECT_TRUE(o.remove("m99"));
    EXPECT_EQ(o.nameAt(0), "m98");
    EXPECT_EQ(o.get("m50"), Value("again"));
    rt::ValueObject copy = o;  // a copy looks up through its own names
    copy.set("m0", -1);
    EXPECT_EQ(copy.get("m0"), Value(-1));
    EXPECT_EQ(o.get("m0"), Value(99));
    EXPECT_THROW((void)o.nameAt(500), rt::RangeError);
}

TEST(ValueTest, ToStringAsTheRuntimePrints) {
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value(nullptr).toString(), "null");
    EXPECT_EQ(Value(0.1 + 0.2).toString(), "0.30000000000000004");
    EXPECT_EQ(Value(1e21).toString(), "1e+21");
    EXPECT_EQ(Value(-5).toString(), "-5");
    // Undefined and null print as nothing inside an array, leaving bare commas, although each
    // prints its name on its own.
    EXPECT_EQ(Value::array({1, Value(), nullptr, "a"}).toString(), "1,,,a");
    EXPECT_EQ(Value::object().toString(), "[object Object]");
    auto floor = std::make_shared<rt::ValueObject>(
        std::make_shared<rt::ClassTraits>("purrloft.model.persistence.Floor", std::vector<std::string>{}, false));
    // Only the part after the last dot of the class name is printed, whereas typeName gives the
    // whole name.
    EXPECT_EQ(Value(floor).toString(), "[object Floor]");
    EXPECT_EQ(Value(rt::TypedVector::ofUint({1, 4294967295u})).toString(), "1,4294967295");
    // TZ is Asia/Tokyo in the tests: 2099-03-05 09:07:02 local.
    EXPECT_EQ(Value::date(4076352422000.0).toString(), "Thu Mar 5 09:07:02 GMT+0900 2099");
    EXPECT_EQ(Value::date(std::nan("")).toString(), "Invalid Date");
}

TEST(ValueTest, TypedVectorElementsAndCoercion) {
    auto v = rt::TypedVector::ofUint({4294967295u});
    // The element type is unsigned, but a Value int is signed, so an element beyond the int range
    // is handed out as a double.
    EXPECT_TRUE(v->get(0).isDouble());
    EXPECT_EQ(v->get(0).asNumber(), 4294967295.0);
    // Pushing converts to the element type, here wrapping -1 to 4294967295.
    v->push(Value(-1));
    EXPECT_EQ(v->uints()[1], 4294967295u);
    // The raw accessors require the matching element type and do not convert.
    EXPECT_THROW(v->ints(), rt::Error);
    // The second argument fixes the length, so a later push must throw.
    auto fixed = rt::TypedVector::ofInt({1}, true);
    EXPECT_THROW(fixed->push(Value(2)), rt::RangeError);
    auto ints = rt::TypedVector::ofInt({});
    ints->push(Value(3.7));
    EXPECT_EQ(ints->ints()[0], 3);
}

}  // namespace
