/*
 * Checks the conversion between runtime values and their JSON form, in which members with a
 * leading $ mark the types JSON lacks. One test sends values through toJson, text and fromJson and
 * compares the AMF3 bytes, another pins the exact text that scripts read, and the last lists input
 * that must be refused. The helpers build the class registry and the values the tests share.
 */
#include "savedump/SaveJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"

namespace {

using savedump::SaveJson;
using Json = nlohmann::ordered_json;

// Three kinds of alias: game.Floor has fixed members, game.Open also accepts dynamic ones because
// of the third argument, and Boolean has none and serves as the element type of a vector.
rt::ClassAliasRegistry registry() {
    rt::ClassAliasRegistry r;
    // The spelling depatureDate is repeated in the expected text below; the two must stay alike.
    r.registerClassAlias("game.Floor", {"residentId", "roomId", "depatureDate"});
    r.registerClassAlias("game.Open", {"name"}, true);
    r.registerClassAlias("Boolean");
    return r;
}

rt::Value object(std::initializer_list<std::pair<const char*, rt::Value>> members) {
    auto o = rt::Value::object();
    for (const auto& [name, value] : members) o.asObject().set(name, value);
    return o;
}

// The values are matched to the registered names by position: {3, 7, date} sets residentId to 3,
// roomId to 7 and depatureDate to the date.
rt::Value typed(const rt::ClassAliasRegistry& r, const char* alias, std::vector<rt::Value> sealed) {
    return std::make_shared<rt::ValueObject>(r.traits(alias), std::move(sealed));
}

// Through JSON text and back, the AMF3 bytes are the same: nothing AMF3 tells apart is lost.
TEST(SaveJsonTest, RecordsComeBackByteForByte) {
    const auto r = registry();
    // Holds both a dense part and a named member, so neither may be dropped on the way.
    auto named = rt::Value::array({1, 2});
    named.asArray().setNamed("extra", "x");
    auto open = typed(r, "game.Open", {"a"});
    open.asObject().set("dynamicMember", 3);
    const std::vector<rt::Value> cases{
        rt::Value::null(),
        true,
        int32_t{-7},
        5000.0,  // a whole Number stays a Number
        52428.8,
        1e24,
        std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<double>::infinity(),
        "たろうハイツ",
        rt::Value::date(1798406649843.96),
        rt::Value::bytes({0, 1, 254, 255}),
        named,
        rt::TypedVector::ofInt({0, -1, INT32_MAX}),
        rt::TypedVector::ofUint({UINT32_MAX}, true),
        rt::TypedVector::ofNumber({0.5, std::numeric_limits<double>::quiet_NaN()}),
        rt::TypedVector::ofObject("Boolean", {true, false}),
        rt::TypedVector::ofObject("game.Floor", {typed(r, "game.Floor", {-1, 0, rt::Value::null()})}),
        open,
        object({{"anonymous", rt::Value::array({rt::Value::undefined(), "s"})}, {"n", 1.0}}),
        // An alias the registry does not know keeps its name.
        std::make_shared<rt::ValueObject>(std::make_shared<const rt::ClassTraits>("other.Kind", std::vector<std::string>{}, true)),
    };
    for (const auto& value : cases) {
        // Going through real text makes number formatting count: 5000.0 must be written so that it
        // is read back as a double and not as an integer.
        const std::string text = SaveJson::toJson(value).dump();
        const rt::Value back = SaveJson::fromJson(Json::parse(text), r);
        // Bytes are compared because NaN is not equal to itself, so comparing the values could not
        // confirm those cases.
        EXPECT_EQ(rt::Amf3::encode(back), rt::Amf3::encode(value)) << text;
    }
}

TEST(SaveJsonTest, ReadableMembersForScripts) {
    const auto r = registry();
    auto floor = typed(r, "game.Floor", {3, 7, rt::Value::date(1000)});
    const Json json = SaveJson::toJson(floor);
    // ordered_json keeps the order of insertion, so $class comes first and the members follow in
    // registered order.
    EXPECT_EQ(json.dump(), R"({"$class":"game.Floor","residentId":3,"roomId":7,"depatureDate":{"$date":1000.0}})");
    EXPECT_EQ(SaveJson::toJson(rt::TypedVector::ofObject("Boolean", {true})).dump(),
              R"({"$vector":"Boolean","fixed":false,"items":[true]})");
}

TEST(SaveJsonTest, MalformedJsonIsRefusedWithItsReason) {
    const auto r = registry();
    // The texts must be valid JSON, since a parse error is a different exception type. The number
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
    const std::vector<std::string> cases{
        R"({"$vector":"int","items":[1.5]})",
        R"({"$vector":"int","items":[4294967296]})",
        R"({"$vector":"uint","items":[-1]})",
        R"({"$vector":"Number","items":["x"]})",
        R"({"$vector":3})",
        R"({"$date":"today"})",
        R"({"$number":"many"})",
        R"({"$bytes":"!!"})",
        R"({"$class":"game.Floor","notAMember":1})",
        R"({"$class":5})",
        R"({"$array":{},"$named":{}})",
    };
    for (const auto& text : cases) {
        EXPECT_THROW(SaveJson::fromJson(Json::parse(text), r), std::invalid_argument) << text;
    }
}

}  // namespace
