/*
 * Registers class aliases with their members and default values, then creates instances from them.
 * An instance takes over the declared order, the defaults and whether the class is sealed, but
 * must own any container it gets. Most tests use a registry of their own; the last one touches the
 * process-wide registry and has to reset it.
 */
#include "runtime/data/ClassAliasRegistry.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace {

using rt::ClassAliasRegistry;
using rt::Value;

TEST(ClassAliasRegistryTest, CreatesInstancesWithDefaultsInDeclarationOrder) {
    ClassAliasRegistry registry;
    registry.registerClassAlias("game.Floor", {{"residentId", -1}, {"roomId", -1}, {"floorNum", -1}, {"depatureDate", nullptr}});
    auto floor = registry.create("game.Floor");
    EXPECT_EQ(floor->className(), "game.Floor");
    EXPECT_FALSE(floor->isDynamic());
    EXPECT_EQ(floor->names(), (std::vector<std::string>{"residentId", "roomId", "floorNum", "depatureDate"}));
    EXPECT_EQ(floor->get("roomId"), Value(-1));
    // A null default stays null and is not turned into undefined, so a declared member can be told
    // from an unset one.
    EXPECT_TRUE(floor->get("depatureDate").isNull());
    EXPECT_EQ(floor->traits(), registry.create("game.Floor")->traits()) << "one traits object per class";
}

TEST(ClassAliasRegistryTest, ContainerDefaultsAreNotSharedBetweenInstances) {
    ClassAliasRegistry registry;
    registry.registerClassAlias("game.Counts", {{"findCount", Value(rt::TypedVector::ofInt({0, 0}))}});
    auto a = registry.create("game.Counts");
    auto b = registry.create("game.Counts");
    // Changes the vector in place. If create handed out the registered container itself, the 5
    // would appear in b and in the stored defaults as well.
    a->get("findCount").asVector().ints()[0] = 5;
    EXPECT_EQ(b->get("findCount").asVector().ints()[0], 0);
    EXPECT_EQ(registry.defaults("game.Counts")[0].asVector().ints()[0], 0);
}

TEST(ClassAliasRegistryTest, UnknownAndBuiltInAliases) {
    ClassAliasRegistry registry;
    EXPECT_FALSE(registry.isRegistered("Boolean"));
    // The name of a built-in type gets no special treatment: it is unknown until registered, and
    // it may be registered without members.
    registry.registerClassAlias("Boolean");
    EXPECT_TRUE(registry.isRegistered("Boolean"));
    EXPECT_EQ(registry.traits("nope"), nullptr);
    EXPECT_THROW(registry.create("nope"), rt::ArgumentError);
    EXPECT_THROW(registry.registerClassAlias(""), rt::ArgumentError);
}

TEST(ClassAliasRegistryTest, ReRegisteringReplacesTheClass) {
    ClassAliasRegistry registry;
    registry.registerClassAlias("game.Rent", {{"currentGold", 0}});
    // The second registration replaces members, defaults and the dynamic flag together; the
    // default 0.0 turns currentGold from an int into a double.
    registry.registerClassAlias("game.Rent", {{"currentGold", 0.0}, {"extra", 1}}, true);
    auto rent = registry.create("game.Rent");
    EXPECT_EQ(rent->size(), 2u);
    EXPECT_TRUE(rent->isDynamic());
    EXPECT_TRUE(rent->get("currentGold").isDouble());
}

TEST(ClassAliasRegistryTest, ProcessWideRegistryResetsForTests) {
    ClassAliasRegistry::instance().registerClassAlias("game.Temp");
    EXPECT_TRUE(ClassAliasRegistry::instance().isRegistered("game.Temp"));
    // Without the reset the alias would stay for every later test in the same process.
    ClassAliasRegistry::resetForTesting();
    EXPECT_FALSE(ClassAliasRegistry::instance().isRegistered("game.Temp"));
}

}  // namespace
