/*
 * Checks how an error becomes text: its message, a space, then the actor being updated, or null
 * between updates.
 */
#include "velvane/error/ErrorUtil.h"

#include <gtest/gtest.h>

#include "../VelvaneTestApp.h"
#include "runtime/base/Error.h"
#include "velvane/InvisibleActor.h"

namespace velvane::test {
namespace {

// The class name is part of the text expected below, so renaming the class breaks that test.
class Reporter : public InvisibleActor {
public:
    explicit Reporter(std::function<void()> work) {
        setUpdateFunc([work = std::move(work)](double) { work(); });
    }
};

using ErrorUtilTest = VelvaneTestApp;

TEST_F(ErrorUtilTest, BetweenUpdatesTheActorIsNull) {
    EXPECT_EQ(ErrorUtil::errorToString(rt::Error("boom")), "boom null");
    EXPECT_EQ(ErrorUtil::errorToString(rt::Error("")), " null");
    EXPECT_EQ(ErrorUtil::errorToString(std::make_exception_ptr(std::runtime_error("std"))), "std null");
    // A thrown value that is no exception carries no message, so a fixed text takes its place.
    EXPECT_EQ(ErrorUtil::errorToString(std::make_exception_ptr(42)), "unknown exception null");
}

TEST_F(ErrorUtilTest, DuringAnUpdateTheRunningActorIsNamed) {
    std::string text;
    director().addActor(std::make_shared<Reporter>([&] { text = ErrorUtil::errorToString(rt::Error("")); }));
    step();
    EXPECT_EQ(text, " [object Reporter]");
}

}  // namespace
}  // namespace velvane::test
