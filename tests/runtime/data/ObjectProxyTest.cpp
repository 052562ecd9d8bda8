/*
 * Wraps a Value and passes member reads and writes through to it, announcing each write through a
 * signal. Reading is lenient and gives undefined for a missing member or a wrapped scalar, whereas
 * writing to a scalar throws.
 */
#include "runtime/data/ObjectProxy.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace rt {
namespace {

TEST(ObjectProxyTest, MembersReadAsThoseOfTheWrappedValue) {
    Value object = Value::object();
    object.asObject().set("count", 20);
    ObjectProxy proxy(object);
    EXPECT_TRUE(proxy.object().sameAs(object));
    EXPECT_EQ(proxy.get("count"), Value(20));
    EXPECT_TRUE(proxy.has("count"));
    EXPECT_FALSE(proxy.has("missing"));
    EXPECT_TRUE(proxy.get("missing").isUndefined());
}

TEST(ObjectProxyTest, SettingAMemberReportsTheChange) {
    // A proxy built without a value accepts members right away, so it starts with an object of its
    // own.
    ObjectProxy proxy;
    std::vector<std::string> changes;
    // The handler receives the name, the old value and the new one; on the first write the old
    // value is undefined.
    proxy.sigPropertyChange().add([&](const std::string& name, const Value& old, const Value& now) {
        changes.push_back(name + ":" + old.toString() + "->" + now.toString());
    });
    proxy.set("a", 1);
    proxy.set("a", "x");
    EXPECT_EQ(changes, (std::vector<std::string>{"a:undefined->1", "a:1->x"}));
    EXPECT_EQ(proxy.object().get("a"), Value("x"));
}

TEST(ObjectProxyTest, SettingOnAWrappedScalarIsAnError) {
    ObjectProxy proxy(Value(3));
    EXPECT_THROW(proxy.set("a", 1), Error);
    EXPECT_TRUE(proxy.get("a").isUndefined());
}

}  // namespace
}  // namespace rt
