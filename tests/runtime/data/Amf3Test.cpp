/*
 * Checks the AMF3 codec in both directions: values are encoded and compared with exact bytes,
 * handwritten bytes are decoded, and whole graphs make the round trip. Strings, objects and traits
 * have separate reference tables, and one misplaced slot would shift the references after it.
 * Typed objects also depend on the class alias registry, static state that the fixture clears
 * around each test. Truncated, malformed and oversized input has to end in rt::Error.
 */
#include "runtime/data/Amf3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime/base/Error.h"
#include "runtime/data/ClassAliasRegistry.h"

namespace {

using Bytes = std::vector<uint8_t>;
using rt::Amf3;
using rt::Value;

// Builds an object without a class alias, setting the members in the order given.
Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value o = Value::object();
    for (const auto& [name, value] : members) o.asObject().set(name, value);
    return o;
}

// Clears the alias registry on both sides of a test, so that a class registered in one cannot
// change how another decodes.
class Amf3Test : public ::testing::Test {
protected:
    void SetUp() override { rt::ClassAliasRegistry::resetForTesting(); }
    void TearDown() override { rt::ClassAliasRegistry::resetForTesting(); }
};

// The first byte is the type marker. Integers follow in groups of 7 bits, highest first, with the
// top bit set while more bytes come: 128 is the groups 1 and 0, hence 81 00. A fourth byte carries
// 8 bits, which makes 29 in all, so integers outside -268435456 to 268435455 are written as
// doubles and come back as doubles.
TEST_F(Amf3Test, EncodesByteForByte) {
    struct Case {
        const char* name;
        Value value;
        Bytes bytes;
        std::optional<Value> readBack = std::nullopt;  // when it differs from value
    };
    // Sized values put their length above a low bit of 1, so "ab" has the header 2 << 1 | 1 = 05.
    // A low bit of 0 makes the header a reference: 06 00 is string 0. The empty string is written
    // as 06 01 each time and takes no slot.
    const Case cases[] = {
        {"undefined", Value(), {0x00}},
        {"null", nullptr, {0x01}},
        {"false", false, {0x02}},
        {"true", true, {0x03}},
        {"zero", 0, {0x04, 0x00}},
        {"127", 127, {0x04, 0x7F}},
        {"128", 128, {0x04, 0x81, 0x00}},
        {"16383", 16383, {0x04, 0xFF, 0x7F}},
        {"16384", 16384, {0x04, 0x81, 0x80, 0x00}},
        {"2097152", 2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"largest integer", 268435455, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"above the integer range", 268435456, {0x05, 0x41, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 268435456.0},
        {"-1", -1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"smallest integer", -268435456, {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"below the integer range", -268435457, {0x05, 0xC1, 0xB0, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, -268435457.0},
        {"whole double stays double", 1.0, {0x05, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"empty string", "", {0x06, 0x01}},
        {"string", "ab", {0x06, 0x05, 0x61, 0x62}},
        {"date", Value::date(1.0), {0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"anonymous object", object({{"a", 1}}), {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x04, 0x01, 0x01}},
        {"string references", Value::array({"ab", "ab"}), {0x09, 0x05, 0x01, 0x06, 0x05, 0x61, 0x62, 0x06, 0x00}},
        {"empty strings are never referenced", Value::array({"", ""}), {0x09, 0x05, 0x01, 0x06, 0x01, 0x06, 0x01}},
        {"byte array", Value::bytes({1, 2}), {0x0C, 0x05, 0x01, 0x02}},
        {"Vector.<int>", Value(rt::TypedVector::ofInt({1, -1})),
         {0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"fixed Vector.<uint>", Value(rt::TypedVector::ofUint({0xFFFFFFFF}, true)),
         {0x0E, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"Vector.<Number>", Value(rt::TypedVector::ofNumber({-2.0})), {0x0F, 0x03, 0x00, 0xC0, 0, 0, 0, 0, 0, 0, 0}},
        {"Vector.<Boolean>", Value(rt::TypedVector::ofObject("Boolean", {true, false})),
         {0x10, 0x05, 0x00, 0x0F, 'B', 'o', 'o', 'l', 'e', 'a', 'n', 0x03, 0x02}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amf3::encode(c.value), c.bytes) << c.name;
        EXPECT_EQ(Amf3::decode(c.bytes), c.readBack.value_or(c.value)) << c.name;
    }
}

TEST_F(Amf3Test, ArraysKeepTheirAssociativePart) {
    Value a = Value::array({1});
    a.asArray().setNamed("k", "v");
    // 03 announces one dense element, 1 << 1 | 1. The named part comes before it: 03 6B is "k", 06
    // 03 76 is the string "v", and the empty name 01 ends the list. The dense element 04 01 comes
    // last.
    const Bytes expected{0x09, 0x03, 0x03, 0x6B, 0x06, 0x03, 0x76, 0x01, 0x04, 0x01};
    EXPECT_EQ(Amf3::encode(a), expected);
    const Value back = Amf3::decode(expected);
    EXPECT_EQ(back.get("k"), Value("v"));
    EXPECT_EQ(back.at(0), Value(1));
}

TEST_F(Amf3Test, SharedObjectsAndTraitsTravelAsReferences) {
    Value shared = object({{"a", 1}});
    Value list = Value::array({shared, shared, object({{"a", 2}})});
    const Bytes bytes = Amf3::encode(list);
    // The array takes object slot 0 before its elements are written, so {a:1} is object 1 and its
    // repeat is 1 << 1 = 02. Header 0B is binary 1011: inline object, inline traits, dynamic, no
    // sealed members. In the last object, header 01 has the second bit clear, which makes the
    // traits a reference.
    const Bytes expected{0x09, 0x07, 0x01,                          // array of 3
                         0x0A, 0x0B, 0x01, 0x03, 0x61, 0x04, 0x01, 0x01,  // {a:1}
                         0x0A, 0x02,                                 // object reference 1
                         0x0A, 0x01, 0x00, 0x04, 0x02, 0x01};        // traits reference 0, "a" by reference
    EXPECT_EQ(bytes, expected);
    const Value back = Amf3::decode(bytes);
    // Sharing has to survive the trip: the reference gives the same object, not an equal copy.
    EXPECT_TRUE(back.at(0).sameAs(back.at(1)));
    EXPECT_FALSE(back.at(0).sameAs(back.at(2)));
}

TEST_F(Amf3Test, DatesTakeObjectSlots) {
    // A date occupies a reference slot, so the object after it is reference 2, not 1.
    Value o = object({{"x", 1}});
    const Value list = Value::array({Value::date(0), o, o});
    const Bytes bytes = Amf3::encode(list);
    // Guards the size() - 2 below, which would wrap round on a shorter result.
    ASSERT_GE(bytes.size(), 2u);
    // The repeated object is written last, so its marker and its header, 2 << 1 = 04, are the
    // final two bytes.
    EXPECT_EQ(bytes[bytes.size() - 2], 0x0A);
    EXPECT_EQ(bytes.back(), 0x04);
    const Value back = Amf3::decode(bytes);
    EXPECT_TRUE(back.at(1).sameAs(back.at(2)));
    // A date reference reads back as the same date.
    EXPECT_EQ(Amf3::decode(Bytes{0x09, 0x05, 0x01, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x02}),
              Value::array({Value::date(0), Value::date(0)}));
}

TEST_F(Amf3Test, TypedGraphRoundTripsWithClassAliases) {
    auto& registry = rt::ClassAliasRegistry::instance();
    // Members are listed with their defaults, which create() starts from: the second and third
    // floors keep the null depatureDate given here.
    registry.registerClassAlias("purrloft.model.persistence.Floor",
                                {{"residentId", -1}, {"roomId", -1}, {"floorNum", -1}, {"depatureDate", nullptr}});
    registry.registerClassAlias("purrloft.model.persistence.UserData",
                                {{"apartment"}, {"boxMaxGold"}, {"findCount"}, {"flags"}, {"startDate"},
                                 {"playerName"}});
    registry.registerClassAlias("Boolean");

    std::vector<Value> floors;
    for (int n = 1; n <= 3; ++n) {
        auto f = registry.create("purrloft.model.persistence.Floor");
        f->set("floorNum", n);
        // The third floor gets 0, so that a stored zero can be told from the default -1.
        f->set("roomId", n == 3 ? 0 : n);
        if (n == 1) f->set("depatureDate", Value::date(4076352422000.0));
        floors.push_back(f);
    }
    auto apartment = std::make_shared<rt::ValueObject>();
    apartment->set("floors", Value(rt::TypedVector::ofObject("purrloft.model.persistence.Floor", floors)));
    auto user = registry.create("purrloft.model.persistence.UserData");
    user->set("apartment", apartment);
    user->set("boxMaxGold", 52428.8);
    // With 512 elements the header is 512 << 1 | 1 = 1025, which no longer fits 7 bits, so the
    // vector needs a length of more than one byte. The 128 flags below do too, with 257.
    user->set("findCount", Value(rt::TypedVector::ofInt(std::vector<int32_t>(512, 0))));
    std::vector<Value> flags(128, false);
    flags[0] = flags[50] = true;
    user->set("flags", Value(rt::TypedVector::ofObject("Boolean", flags)));
    user->set("startDate", Value::date(1.5e12));
    // String lengths count UTF-8 bytes, 9 for these 3 characters.
    user->set("playerName", "たろう");

    const Value original(user);
    const Bytes bytes = Amf3::encode(original);
    const Value back = Amf3::decode(bytes);
    EXPECT_EQ(back, original);
    EXPECT_EQ(back.typeName(), "purrloft.model.persistence.UserData");
    EXPECT_TRUE(back.get("boxMaxGold").isDouble());
    const rt::TypedVector& floorsBack = back.get("apartment").get("floors").asVector();
    EXPECT_EQ(floorsBack.elementType(), "purrloft.model.persistence.Floor");
    ASSERT_EQ(floorsBack.size(), 3u);
    EXPECT_EQ(floorsBack.values()[2].get("roomId"), Value(0));
    EXPECT_TRUE(floorsBack.values()[2].get("depatureDate").isNull());
    EXPECT_EQ(floorsBack.values()[0].get("depatureDate").asDate(), 4076352422000.0);
    EXPECT_EQ(back.get("findCount").asVector().ints().size(), 512u);
    EXPECT_EQ(back.get("flags").at(50), Value(true));
    // The class's own traits, so a second save writes the same bytes.
    EXPECT_EQ(back.asObject().traits(), registry.traits("purrloft.model.persistence.UserData"));
    EXPECT_EQ(Amf3::encode(back), bytes);
}

TEST_F(Amf3Test, ReaderMatchesMembersByNameAndAcceptsBothNumberForms) {
    // Written by an older build: anonymous order, members as doubles, one member the class lost.
    Value old = Value(std::make_shared<rt::ValueObject>(std::make_shared<rt::ClassTraits>(
        "game.Floor", std::vector<std::string>{"floorNum", "gone", "roomId"}, false)));
    old.asObject().set("floorNum", 4.0);
    old.asObject().set("gone", "x");
    old.asObject().set("roomId", 2);
    const Bytes bytes = Amf3::encode(old);

    // Registered after the encoding, so the bytes hold the old layout while the reader knows the
    // new one.
    rt::ClassAliasRegistry::instance().registerClassAlias("game.Floor",
                                                          {{"roomId", -1}, {"floorNum", -1}, {"residentId", -1}});
    const Value floor = Amf3::decode(bytes);
    const auto& o = floor.asObject();
    // The registered class decides the members and their order, not the file: roomId, floorNum,
    // residentId. Matching by position would have put 4.0 into roomId.
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o.nameAt(0), "roomId");
    EXPECT_EQ(o.nameAt(1), "floorNum");
    EXPECT_EQ(floor.get("floorNum").asInt(), 4);
    EXPECT_EQ(floor.getInt("roomId", 0), 2);
    EXPECT_EQ(floor.get("residentId"), Value(-1)) << "a member the file lacks keeps its default";
    EXPECT_FALSE(o.has("gone"));
    // An integer where a double was written loads the same through the numeric accessor.
    EXPECT_EQ(Amf3::decode(Bytes{0x04, 0x05}).asNumber(), Amf3::decode(Amf3::encode(Value(5.0))).asNumber());
}

TEST_F(Amf3Test, UnknownAliasesDecodeAsPlainObjects) {
    // "b" and "a" are sealed, and the last argument allows dynamic members, which is what "c"
    // becomes. Without a registered class the decoder puts both kinds into one plain object,
    // sealed names first.
    auto traits = std::make_shared<rt::ClassTraits>("not.Registered", std::vector<std::string>{"b", "a"}, true);
    auto typed = std::make_shared<rt::ValueObject>(traits);
    typed->set("b", 1);
    typed->set("a", 2);
    typed->set("c", 3);
    const Value back = Amf3::decode(Amf3::encode(Value(typed)));
    EXPECT_EQ(back.typeName(), "Object");
    EXPECT_EQ(back.asObject().names(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(back.get("c"), Value(3));
}

TEST_F(Amf3Test, EmptyMemberNamesAreLeftOutRatherThanEndingTheList) {
    // In the dynamic part an empty name marks the end, so writing this member would cut off "a"
    // behind it.
    Value o = object({{"", 1}, {"a", 2}});
    EXPECT_EQ(Amf3::decode(Amf3::encode(o)), object({{"a", 2}}));
    // A sealed member named "" of a class the reader does not know cannot become a dynamic one.
    auto traits = std::make_shared<rt::ClassTraits>("X", std::vector<std::string>{"", "a"}, false);
    auto typed = std::make_shared<rt::ValueObject>(traits);
    // Values in the order of the traits: 1 belongs to the empty name, 2 to "a".
    typed->sealedValues() = {1, 2};
    const Bytes bytes = Amf3::encode(Value(typed));
    // Header 23 is 2 << 4 | 3: two sealed members, object and traits inline, not dynamic. Sealed
    // names are counted, so the empty name 01 ends nothing here and its value 04 01 is still
    // written.
    EXPECT_EQ(bytes, (Bytes{0x0A, 0x23, 0x03, 'X', 0x01, 0x03, 'a', 0x04, 0x01, 0x04, 0x02}));
    const Value back = Amf3::decode(bytes);
    EXPECT_EQ(back, object({{"a", 2}}));
    EXPECT_EQ(Amf3::encode(back), Amf3::encode(object({{"a", 2}})));
}

TEST_F(Amf3Test, CyclicGraphsEncodeThroughReferencesButAreRefusedOnReading) {
    Value o = Value::object();
    o.asObject().set("self", o);
    const Bytes bytes = Amf3::encode(o);
    // The object has slot 0 before its members are written, so "self" comes out as the reference
    // 0A 00 and the encoder does not recurse. On reading, that reference points at an object still
    // being built, which is refused.
    EXPECT_EQ(bytes, (Bytes{0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01}));
    EXPECT_THROW(Amf3::decode(bytes), rt::Error);
    // Breaks the cycle, as an object holding a shared reference to itself would never be freed.
    o.asObject().remove("self");
}

TEST_F(Amf3Test, ConsumedTellsWhereTheValueEnds) {
    const Bytes bytes{0x04, 0x05, 0xFF, 0xFF};
    size_t consumed = 0;
    // The value ends after 04 05; the two bytes behind it are neither read as part of it nor an
    // error.
    EXPECT_EQ(Amf3::decode(bytes.data(), bytes.size(), &consumed), Value(5));
    EXPECT_EQ(consumed, 2u);
}

TEST_F(Amf3Test, EncoderRefusesWhatTheDecoderWouldRefuse) {
    Value deep = Value::array();
    // The innermost array is the first level and the loop adds kMaxDepth more, one beyond the
    // limit. The second loop starts at 1 and so ends exactly on it.
    for (int i = 0; i < Amf3::kMaxDepth; ++i) deep = Value::array({deep});
    EXPECT_THROW(Amf3::encode(deep), rt::Error);
    Value ok = Value::array();
    for (int i = 1; i < Amf3::kMaxDepth; ++i) ok = Value::array({ok});
    EXPECT_EQ(Amf3::decode(Amf3::encode(ok)), ok);
}

// Bytes for arrays of one element nested depth times, with null innermost. In each level 03 is the
// length 1 and 01 the empty named part. They are put together by hand because the encoder refuses
// to go beyond the limit.
Bytes nested(int depth) {
    Bytes b;
    for (int i = 0; i < depth; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x01);
    return b;
}

TEST_F(Amf3Test, MalformedInputIsAnError) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // In the huge rows the header promises far more than the input holds: BF FF FF FF is the
    // length 134217727 with a single byte left. Even 81 01, only 64 doubles, needs 512 bytes where
    // 4 remain. XML and dictionary are genuine AMF3 types that this decoder does not accept.
    const Case cases[] = {
        {"empty", {}},
        {"truncated integer", {0x04, 0x81}},
        {"truncated double", {0x05, 0x3F, 0xF0}},
        {"truncated string", {0x06, 0x07, 'a'}},
        {"truncated object", {0x0A, 0x0B, 0x01, 0x03, 0x61}},
        {"missing member terminator", {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x04, 0x01}},
        {"truncated vector", {0x0D, 0x05, 0x00, 0, 0, 0, 1}},
        {"unknown marker", {0x12}},
        {"xml", {0x0B, 0x01}},
        {"dictionary", {0x11, 0x01, 0x00}},
        {"string reference out of range", {0x06, 0x00}},
        {"object reference out of range", {0x0A, 0x02}},
        {"traits reference out of range", {0x0A, 0x05}},
        {"self reference", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"externalizable", {0x0A, 0x07, 0x03, 'X'}},
        {"huge array", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"huge sealed count", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"huge Vector.<Number>", {0x0F, 0x81, 0x01, 0x00, 0, 0, 0, 0}},
        {"huge Vector.<Object>", {0x10, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}},
        {"huge byte array", {0x0C, 0xBF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"deep nesting", nested(Amf3::kMaxDepth + 1)},
    };
    for (const auto& c : cases) EXPECT_THROW(Amf3::decode(c.bytes), rt::Error) << c.name;
    // The limit itself still decodes; only the level after it fails.
    EXPECT_NO_THROW(Amf3::decode(nested(Amf3::kMaxDepth)));
}

TEST_F(Amf3Test, TruncationIsEndOfFile) {
    const Bytes whole = Amf3::encode(object({{"name", "もこぴ"}, {"n", 1.5}}));
    // Tries each proper prefix, from no bytes up to one short of the whole, including cuts inside
    // a multi-byte character. Each has to report 2030, not some other decoding error.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            Amf3::decode(part);
            ADD_FAILURE() << "cut at " << cut;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.errorID(), 2030) << "cut at " << cut;
        }
    }
}

TEST_F(Amf3Test, StringReferencesCannotBlowUpMemory) {
    // One 64 KiB string, then a list referring to it 100000 times: 6.5 GB if each were copied.
    Bytes b{0x09};
    const uint32_t count = 100001;
    // The array header written as three 7-bit groups: 100001 << 1 | 1 = 200003 gives 12, 26 and
    // 67, hence 8C 9A 43. The top group needs no mask because the number is below 2^21.
    b.push_back(static_cast<uint8_t>(0x80 | ((count << 1 | 1) >> 14)));
    b.push_back(static_cast<uint8_t>(0x80 | (((count << 1 | 1) >> 7) & 0x7F)));
    b.push_back(static_cast<uint8_t>((count << 1 | 1) & 0x7F));
    b.push_back(0x01);
    const uint32_t length = 65536;
    b.push_back(0x06);
    b.push_back(static_cast<uint8_t>(0x80 | ((length << 1 | 1) >> 14)));
    b.push_back(static_cast<uint8_t>(0x80 | (((length << 1 | 1) >> 7) & 0x7F)));
    b.push_back(static_cast<uint8_t>((length << 1 | 1) & 0x7F));
    b.insert(b.end(), length, 'x');
    // Starts at 1 because the inline string is already the first element. A repeat costs two
    // bytes, so about 265 KB of input stands for gigabytes of text, and comparing counts with the
    // input length alone would not catch it.
    for (uint32_t i = 1; i < count; ++i) b.insert(b.end(), {0x06, 0x00});
    EXPECT_THROW(Amf3::decode(b), rt::Error);
}

}  // namespace
