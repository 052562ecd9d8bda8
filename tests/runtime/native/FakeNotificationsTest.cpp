/*
 * Checks the notifications that tests use in place of a device's. The schedule, the channels and
 * the player's answer live in a Device that several instances can share, while the log of calls
 * belongs to one instance. Answers to requests and selections are delivered by step, not inside
 * the call that caused them.
 */
#include "runtime/native/FakeNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::native {
namespace {

LocalNotification rentFull(double fireDateMs, int id = 228) {
    return {id, "default01", fireDateMs, "家賃MAX!", "家賃がたまったよ。フフフ…", "家賃がたまったよ。フフフ…"};
}

TEST(FakeNotificationsTest, TheDeviceKeepsTheScheduleAcrossRunsOfTheApp) {
    // Held here so that it outlives the first instance, as a phone keeps its schedule when the app
    // ends.
    auto device = std::make_shared<FakeNotifications::Device>();
    {
        FakeNotifications first(nullptr, device);
        first.setup({{"default01", "デフォルト"}});
        first.notify(rentFull(1000));
        first.notify(rentFull(3000, 229));
        first.cancel(229);
        first.notify(rentFull(2000));
        // The log keeps every call in order, even though only the second schedule for 228 is left
        // pending.
        EXPECT_EQ(first.calls(), (std::vector<std::string>{"setup", "notify 228", "notify 229", "cancel 229", "notify 228"}));
    }
    FakeNotifications second(nullptr, device);
    EXPECT_EQ(second.pending(), std::vector<LocalNotification>{rentFull(2000)});
    EXPECT_EQ(second.channels(), (std::vector<NotificationChannel>{{"default01", "デフォルト"}}));
    EXPECT_TRUE(second.calls().empty());
}

TEST(FakeNotificationsTest, ThePlayerIsAskedOnceAndTheAnswerStays) {
    struct Case {
        bool grants;
        AuthorisationStatus after;
    };
    for (const Case c : {Case{true, AuthorisationStatus::Authorised}, Case{false, AuthorisationStatus::Denied}}) {
        FakeNotifications notifications;
        // The player's reply has to be set before step, which is when the request is answered.
        notifications.device()->grants = c.grants;
        EXPECT_EQ(notifications.authorisationStatus(), AuthorisationStatus::NotDetermined);
        std::vector<bool> answers;
        notifications.requestAuthorisation([&](bool granted) { answers.push_back(granted); });
        EXPECT_TRUE(answers.empty());
        notifications.step();
        // With the reply turned round, a second question would change the answer. Both answers
        // staying c.grants shows that the first was remembered.
        notifications.device()->grants = !c.grants;  // asked again, the player is not asked
        notifications.requestAuthorisation([&](bool granted) { answers.push_back(granted); });
        notifications.step();
        EXPECT_EQ(answers, (std::vector<bool>{c.grants, c.grants}));
        EXPECT_EQ(notifications.authorisationStatus(), c.after);
        EXPECT_EQ(notifications.device()->timesAsked, 1);
        // Reading the status is logged as well, and so is the second request, although timesAsked
        // stays at 1.
        EXPECT_EQ(notifications.calls(), (std::vector<std::string>{"status", "request", "request", "status"}));
    }
}

TEST(FakeNotificationsTest, ASelectionComesOnTheNextStep) {
    FakeNotifications notifications;
    std::vector<int> selected;
    notifications.sigSelected().add([&](int id) { selected.push_back(id); });
    // Plays the player's tap on a notification; the id needs no schedule in this instance.
    notifications.select(228);
    EXPECT_TRUE(selected.empty());
    notifications.step();
    EXPECT_EQ(selected, std::vector<int>{228});
    EXPECT_EQ(LocalNotifications::current(), &notifications);
}

}  // namespace
}  // namespace rt::native
