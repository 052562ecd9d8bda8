/*
 * Follows the rent notification from NotificationsUtil down to a notification backend, within a
 * launched game. A fake device supplies the permission state and the player's answer, while the
 * fake backend logs its calls and lists what is pending. Most tests launch first, then schedule,
 * step the app so that pending answers arrive, and compare the log and the list. The last test
 * swaps the fake for the desktop backend and looks at the file it writes.
 */
#include "purrloft/util/NotificationsUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../PurrloftTestApp.h"
#include "runtime/native/DesktopNotifications.h"
#include "runtime/native/FakeNotifications.h"
#include "runtime/storage/File.h"

namespace purrloft::test {
namespace {

using rt::native::AuthorisationStatus;

class NotificationsUtilTest : public PurrloftTestApp {
protected:
    // A launch on a device with that permission state; the game's own schedulings are
    // forgotten, so the test sees only its own.
    void launchWith(AuthorisationStatus status, bool grants = true) {
        // The permission has to be in place before the launch, since the game already schedules
        // during its start.
        notificationDevice->status = status;
        notificationDevice->grants = grants;
        launch();
        step(5);
        NotificationsUtil::cancel(NotificationsUtil::ID_MAX_RENT);
        step(2);
        // Marks the end of the launch's own calls; callsSince returns only what was logged after
        // this point.
        before = notifications->calls().size();
    }
    std::vector<std::string> callsSince() const {
        const auto& all = notifications->calls();
        std::vector<std::string> recent(all.begin() + static_cast<long>(before), all.end());
        // Permission queries are dropped, so the expected sequences list only calls that change
        // something.
        std::erase(recent, "status");
        return recent;
    }
    size_t before = 0;
};

TEST_F(NotificationsUtilTest, TheRentFullNotificationIsScheduledOnItsChannelWithItsTexts) {
    launchWith(AuthorisationStatus::Authorised);
    EXPECT_EQ(notifications->channels(),
              (std::vector<rt::native::NotificationChannel>{{"default01", "デフォルト"}}));
    const double date = headless->clock().wallMs() + 3600000;
    NotificationsUtil::setMaxRentNotification(date);
    const auto pending = notifications->pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 228);
    EXPECT_EQ(pending[0].channel, "default01");
    EXPECT_EQ(pending[0].fireDateMs, date);
    EXPECT_EQ(pending[0].title, "家賃MAX!");
    EXPECT_EQ(pending[0].alert, "家賃がたまったよ。フフフ…");
    EXPECT_EQ(pending[0].body, "家賃がたまったよ。フフフ…");
    // The old notification is cancelled before the new one is registered, so a refusal later on
    // cannot leave an outdated one pending.
    EXPECT_EQ(callsSince(), (std::vector<std::string>{"cancel 228", "register", "notify 228"}));

    // A second scheduling replaces the first.
    NotificationsUtil::setMaxRentNotification(date + 1000);
    // Both schedulings use id 228, so one entry remains and it carries the later date.
    ASSERT_EQ(notifications->pending().size(), 1u);
    EXPECT_EQ(notifications->pending()[0].fireDateMs, date + 1000);
}

TEST_F(NotificationsUtilTest, ThePlayerIsAskedWhileUndeterminedAndADenialSchedulesNothing) {
    struct Case {
        AuthorisationStatus status;
        bool grants;
        bool scheduled;
        int asked;
    };
    // In the denied case grants is true, yet nothing is scheduled: the player is not asked again,
    // so that answer is never used.
    for (const Case& c : {Case{AuthorisationStatus::NotDetermined, true, true, 1},
                          Case{AuthorisationStatus::NotDetermined, false, false, 1},
                          Case{AuthorisationStatus::Denied, true, false, 0}}) {
        // A new device for each case keeps an answer or an ask count from carrying over to the
        // next.
        notificationDevice = std::make_shared<rt::native::FakeNotifications::Device>();
        launchWith(c.status, c.grants);
        const int askedBefore = notificationDevice->timesAsked;
        // Starts empty, so a future that never settles fails the comparison below even where false
        // is expected.
        std::optional<bool> answer;
        rt::native::LocalNotification n{NotificationsUtil::ID_MAX_RENT, "default01", headless->clock().wallMs() + 1000,
                                        "家賃MAX!", "a", "b"};
        NotificationsUtil::notify(n)->then([&](const async::Any& v) { answer = v.value().asBool(); });
        step(2);
        EXPECT_EQ(answer, c.scheduled);
        EXPECT_EQ(notifications->pending().size(), c.scheduled ? 1u : 0u);
        // The difference leaves out any question already put during the launch.
        EXPECT_EQ(notificationDevice->timesAsked - askedBefore, c.asked);
        // Each later scheduling still cancels the old one, whatever the answer.
        NotificationsUtil::setMaxRentNotification(headless->clock().wallMs() + 2000);
        step(2);
        const auto calls = callsSince();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "cancel 228"), calls.end());
        EXPECT_EQ(notifications->pending().size(), c.scheduled ? 1u : 0u);
        // Ends this launch so that the next case can start the game again on its own device.
        endProcess();
    }
}

TEST_F(NotificationsUtilTest, OfTwoSchedulingsWaitingForTheAnswerOnlyTheLatestIsScheduled) {
    launchWith(AuthorisationStatus::NotDetermined);
    const double first = headless->clock().wallMs() + 5000, second = first + 60000;
    NotificationsUtil::setMaxRentNotification(first);
    // No frame runs between the two calls, so both wait for the same answer. When it comes, the
    // first must notice that it has been replaced; otherwise notify 228 would be logged twice.
    NotificationsUtil::setMaxRentNotification(second);
    step(3);
    ASSERT_EQ(notifications->pending().size(), 1u);
    EXPECT_EQ(notifications->pending()[0].fireDateMs, second);
    const auto calls = callsSince();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "notify 228"), 1);
}

TEST_F(NotificationsUtilTest, TheDesktopKeepsTheScheduleInItsFile) {
    launchWith(AuthorisationStatus::Authorised);
    // The fake is released and the state of NotificationsUtil cleared before the desktop backend
    // exists, so the channel and the schedule below reach the new backend.
    notifications.reset();
    NotificationsUtil::resetForTest();
    const std::string file = dataDir->path() + "/schedule.json";
    {
        // The block destroys the backend before the file is read, which shows that the schedule
        // outlives the object that wrote it.
        rt::native::DesktopNotifications desktop(headless->app(), file);
        const double date = headless->clock().wallMs() + 600000;
        NotificationsUtil::setMaxRentNotification(date);
        step(2);
        EXPECT_EQ(NotificationsUtil::pendingMaxRentDate(), date);
        EXPECT_EQ(desktop.channels(), (std::vector<rt::native::NotificationChannel>{{"default01", "デフォルト"}}));
    }
    ASSERT_TRUE(rt::File::exists(file));
    EXPECT_NE(rt::File::readText(file).find("家賃MAX!"), std::string::npos);
}

}  // namespace
}  // namespace purrloft::test
