#include "purrloft/ui/NotificationBoxManager.h"

#include <gtest/gtest.h>

#include "../PurrloftTestApp.h"
#include "runtime/base/Error.h"

namespace purrloft::test {
namespace {

class NotificationBoxManagerTest : public PurrloftTestApp {};

TEST_F(NotificationBoxManagerTest, BannersShowOneAtATimeInOrderOfArrival) {
    launch();
    NotificationBoxManager::show(NotificationType::INFO, "one");
    NotificationBoxManager::show(NotificationType::ALERT, "two");
    EXPECT_EQ(NotificationBoxManager::currentText(), "one");
    EXPECT_EQ(NotificationBoxManager::current()->parent(), director().topContainer().get());
    advance(NotificationBoxManager::SHOW_SECONDS + 0.1);
    EXPECT_EQ(NotificationBoxManager::currentText(), "two");
    advance(NotificationBoxManager::SHOW_SECONDS + 0.1);
    EXPECT_EQ(NotificationBoxManager::current(), nullptr);
    EXPECT_EQ(director().topContainer()->getChildByName(NotificationBoxManager::BOX_NAME), nullptr);
}

TEST_F(NotificationBoxManagerTest, AnUnknownKindIsAnArgumentError) {
    launch();
    try {
        NotificationBoxManager::show("WARN", "three");
        FAIL() << "shown";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "illegal nofitication type:WARN");
    }
    EXPECT_EQ(NotificationBoxManager::current(), nullptr);
}

}  // namespace
}  // namespace purrloft::test
