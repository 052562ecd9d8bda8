/*
 * Covers JSON in both directions between text and Value. Parsing keeps the member order and
 * separates int from double, so stringifying parsed compact text can give back the same text.
 * Output follows the rules of JSON.stringify for undefined, NaN, negative zero and indentation.
 * Bad text, excessive nesting and cyclic values end in runtime errors, the first and last of these
 * with a fixed ID.
 */
#include "runtime/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/base/Error.h"

namespace {

using rt::Json;
using rt::Value;

TEST(JsonTest, ParsesKeepingOrderAndIntVersusNumber) {
    // A fraction or an exponent makes a number a double even when it is whole, as 1.0 and 1e2
    // show. 3000000000 has neither, but exceeds the int range and so becomes a double too.
    const Value v = Json::parse(R"({"z":1,"a":1.0,"m":[true,null,"テキスト"],"big":3000000000,"neg":-7,"e":1e2})");
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(v.asObject().names(), (std::vector<std::string>{"z", "a", "m", "big", "neg", "e"}));
    EXPECT_TRUE(v.get("z").isInt());
    EXPECT_TRUE(v.get("a").isDouble());
    EXPECT_TRUE(v.get("big").isDouble());
    EXPECT_EQ(v.get("big").asNumber(), 3000000000.0);
    EXPECT_EQ(v.get("neg"), Value(-7));
    EXPECT_TRUE(v.get("e").isDouble());
    EXPECT_EQ(v.get("m"), Value::array({true, nullptr, "テキスト"}));
}

TEST(JsonTest, LaterDuplicateMemberWins) {
    const Value v = Json::parse(R"({"a":1,"b":2,"a":3})");
    // The repeated member keeps its first place in the order and takes only the later value.
    EXPECT_EQ(v.asObject().names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v.get("a"), Value(3));
}

TEST(JsonTest, StringifiesCompactlyAsTheRuntime) {
    Value o = Value::object();
    o.asObject().set("name", "もこぴ\n\"q\"\x01");
    o.asObject().set("gold", 0.1 + 0.2);
    o.asObject().set("big", 1e21);
    o.asObject().set("n", 5);
    // An undefined member is left out altogether, while undefined inside the list below is written
    // as null, since dropping it would shift the later elements.
    o.asObject().set("skip", Value());
    o.asObject().set("nan", std::nan(""));
    o.asObject().set("list", Value::array({Value(), 1, "x"}));
    o.asObject().set("ints", Value(rt::TypedVector::ofInt({1, 2})));
    o.asObject().set("empty", Value::object());
    EXPECT_EQ(Json::stringify(o),
              "{\"name\":\"もこぴ\\n\\\"q\\\"\\u0001\",\"gold\":0.30000000000000004,\"big\":1e+21,\"n\":5,"
              "\"nan\":null,\"list\":[null,1,\"x\"],\"ints\":[1,2],\"empty\":{}}");
    EXPECT_EQ(Json::stringify(Value()), "null");
    EXPECT_EQ(Json::stringify(Value(-0.0)), "0");
}

TEST(JsonTest, IndentsLikeStringifyWithSpace) {
    const Value v = Json::parse(R"({"a":[1,{}],"b":{}})");
    // Empty containers stay on one line, and a space follows each colon only when indenting.
    EXPECT_EQ(Json::stringify(v, 2), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": {}\n}");
}

TEST(JsonTest, RoundTripKeepsValues) {
    const std::string text = R"({"id":12,"rate":0.5,"items":[{"t":"お知らせ","on":false}],"none":null})";
    EXPECT_EQ(Json::stringify(Json::parse(text)), text);
}

TEST(JsonTest, MalformedTextThrowsTheRuntimeError) {
    // Besides broken structure, the list holds leading zeros, trailing text after a complete
    // value, a byte that is not valid UTF-8, and NaN, which JSON has no literal for.
    const char* cases[] = {"", "{", "{\"a\":}", "[1,]", "01", "'a'", "nul", "{\"a\":1} x", "\"\xFF\"", "NaN"};
    for (const char* text : cases) {
        try {
            Json::parse(text);
            ADD_FAILURE() << text;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.errorID(), 1132) << text;
            EXPECT_STREQ(e.what(), "Error #1132: Invalid JSON parse input.");
        }
    }
}

TEST(JsonTest, NestingIsLimited) {
    // Nesting of exactly kMaxDepth is still accepted.
    const std::string ok = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
    EXPECT_NO_THROW(Json::parse(ok));
    // Balanced brackets, so the depth is the only reason to refuse this text; the limit keeps such
    // input from exhausting the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(Json::parse(deep), rt::Error);
}

TEST(JsonTest, CyclesAreRefused) {
    Value a = Value::array();
    // Copies of a Value share their container, so the array now holds itself.
    a.asArray().push(a);
    try {
        Json::stringify(a);
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.errorID(), 1129);
    }
    // Emptying the array breaks the reference cycle, which would otherwise keep it alive.
    a.asArray().elements().clear();
    // The same object twice is no cycle.
    Value o = Value::object();
    EXPECT_EQ(Json::stringify(Value::array({o, o})), "[{},{}]");
}

}  // namespace
