/*
 * Checks how a property's value is read as different types. A reader whose type does not fit gives
 * a neutral value (0, an empty string or false) instead of failing. Only the bare base class,
 * which has no value, throws.
 */
#include "tovaro/model/property/Property.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/base/Error.h"
#include "tovaro/model/property/IntProperty.h"
#include "tovaro/model/property/NumberProperty.h"

namespace tovaro {
namespace {

TEST(PropertyTest, TypedReadersGiveTheValueOnlyForTheirKind) {
    struct Case {
        const char* name;
        std::shared_ptr<Property> property;
        int32_t asInt;
        double asNumber;
    };
    // A number reads as an int only if it is whole and fits 32 signed bits. So 2.5 and 5e9 give 0,
    // -2^31 just fits, and 2^31 is one too large.
    const Case cases[] = {
        {"int 7", std::make_shared<IntProperty>("max_floor", "最大階数", 7), 7, 7},
        {"number 2", std::make_shared<NumberProperty>("salary", "給料", 2), 2, 2},
        {"number 2.5", std::make_shared<NumberProperty>("salary", "給料", 2.5), 0, 2.5},
        {"number 5e9", std::make_shared<NumberProperty>("salary", "給料", 5e9), 0, 5e9},
        {"number -2^31", std::make_shared<NumberProperty>("salary", "給料", -2147483648.0), INT32_MIN, -2147483648.0},
        {"number 2^31", std::make_shared<NumberProperty>("salary", "給料", 2147483648.0), 0, 2147483648.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.property->valueAsInt(), c.asInt) << c.name;
        EXPECT_EQ(c.property->valueAsNumber(), c.asNumber) << c.name;
        EXPECT_EQ(c.property->valueAsString(), "") << c.name;
        EXPECT_FALSE(c.property->valueAsBoolean()) << c.name;
    }
    // The exported object keeps the int as a value, along with both names.
    const rt::Value object = cases[0].property->toObject();
    EXPECT_EQ(object.get("name").asString(), "max_floor");
    EXPECT_EQ(object.get("displayName").asString(), "最大階数");
    EXPECT_EQ(object.get("value").asInt(), 7);
}

TEST(PropertyTest, TheBaseClassHasNoValue) {
    // Leaves the value undefined, as a subclass that forgot to supply it would.
    struct Bare : Property {
        Bare() : Property("x", "x") {}
    };
    Bare bare;
    try {
        (void)bare.valueAsNumber();
        FAIL() << "no error";
    } catch (const rt::IllegalOperationError& e) {
        // The message names valueAsObject although valueAsNumber was called, because the typed
        // reader obtains its value through it.
        EXPECT_EQ(e.message(), "valueAsObjectはサブクラスで実装してください");
    }
}

}  // namespace
}  // namespace tovaro
