/*
 * Schedules notifications on a headless app whose clock the tests move, then checks what is
 * pending, what fires and what the JSON schedule file holds. Entries go in through notify and
 * cancel, are read back through pending, and reach listeners through sigFired once their date has
 * passed and frames have run. A second instance on the same app plays the part of a restart,
 * because both use the same schedule file. The last test needs a D-Bus daemon and is skipped
 * without one.
 */
#include "runtime/native/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/storage/File.h"
#include "support/HeadlessApp.h"
#include "support/NotificationBus.h"

namespace rt::native {
namespace {

// The date is in wall clock milliseconds. Two calls with equal arguments give equal notifications,
// so comparing with a fresh one checks the texts and the channel as well as the id.
LocalNotification rentFull(double fireDateMs, int id = 228) {
    return {id, "default01", fireDateMs, "家賃MAX!", "家賃がたまったよ。フフフ…", "家賃がたまったよ。フフフ…"};
}

std::vector<int> ids(const std::vector<LocalNotification>& list) {
    std::vector<int> out;
    for (const auto& n : list) out.push_back(n.id);
    return out;
}

// Parallel lists: shown[i] is the outcome reported for notifications[i], so both must be appended
// in the same handler.
struct Fired {
    std::vector<LocalNotification> notifications;
    std::vector<bool> shown;
};

// Keeps the tests off the user's desktop: no session bus, and none to be started.
class NoSessionBus {
public:
    // The address points at a socket path that does not exist, so connecting fails. DISPLAY goes
    // too, since D-Bus can start a bus of its own through an X display.
    NoSessionBus() {
        save("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/purrloft-test-bus");
        save("DISPLAY", nullptr);
    }
    // A variable that was not set before is removed again and not left as an empty string, which
    // other code could read differently.
    ~NoSessionBus() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    // The old value is copied into a string before the variable is changed, because setenv and
    // unsetenv may invalidate the pointer from getenv. A null value means the variable is to be
    // unset.
    void save(const char* name, const char* value) {
        const char* old = getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // Name and former value; nullopt means the variable did not exist, which differs from an empty
    // one.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Lets the shows in progress finish and their reports arrive.
void settle(test::HeadlessApp& h, DesktopNotifications& notifications) {
    // The order matters: a frame first, so that a notification just come due can start, then the
    // wait for its work, then frames on which the report can be delivered.
    h.stepFrame();
    notifications.finishWork();
    h.stepFrames(2);
}

TEST(DesktopNotificationsTest, AScheduleIsKeptInItsFileAndKnownAfterARestart) {
    test::HeadlessApp h;
    // Read once, so the date expected after the restart is exactly the number that was scheduled.
    const double now = h.app().wallMs();
    std::string file;
    {
        DesktopNotifications notifications(h.app());
        file = notifications.scheduleFile();
        EXPECT_EQ(file, h.dataDir() + "/storage/notifications.json");
        notifications.setup({{"default01", "デフォルト"}});
        notifications.notify(rentFull(now + 60000));
        notifications.notify(rentFull(now + 120000, 229));
        notifications.notify(rentFull(now + 90000));  // the same id again replaces it
        notifications.cancel(229);
        notifications.cancel(7);  // none of that id: nothing happens
        EXPECT_EQ(ids(notifications.pending()), std::vector<int>{228});
    }
    ASSERT_TRUE(File::exists(file));
    DesktopNotifications again(h.app());
    // The date tells which of the two schedules for 228 won: now + 90000 from the later call,
    // although now + 60000 would have come first.
    EXPECT_EQ(again.pending(), std::vector<LocalNotification>{rentFull(now + 90000)});
    EXPECT_EQ(again.channels(), (std::vector<NotificationChannel>{{"default01", "デフォルト"}}));
}

TEST(DesktopNotificationsTest, ANotificationFiresWhenItsMomentComesAndMomentsMissedWhileClosedAreDropped) {
    // Declared before the notifications, so the environment is changed before they exist and
    // restored only after they are gone.
    const NoSessionBus noBus;
    test::HeadlessApp h;
    // Held by pointer so that the test can end this instance halfway and let time pass with none
    // running.
    auto notifications = std::make_unique<DesktopNotifications>(h.app());
    Fired fired;
    notifications->sigFired().add([&](const LocalNotification& n, bool shown) {
        fired.notifications.push_back(n);
        fired.shown.push_back(shown);
    });
    const double start = h.app().wallMs();
    notifications->notify(rentFull(start + 2000));
    notifications->notify(rentFull(start + 5000, 229));
    // 1.9 s stops just short of the date at 2000 ms. The 0.2 s added below passes it, while the
    // one at 5000 ms is still ahead.
    h.advanceSeconds(1.9);
    settle(h, *notifications);
    EXPECT_TRUE(fired.notifications.empty());
    h.advanceSeconds(0.2);
    settle(h, *notifications);
    // Without a notification service nothing is shown, but the notification has had its moment.
    ASSERT_EQ(fired.notifications.size(), 1u);
    EXPECT_EQ(fired.shown, std::vector<bool>{false});
    EXPECT_EQ(fired.notifications[0], rentFull(start + 2000));
    EXPECT_EQ(ids(notifications->pending()), std::vector<int>{229});
    // Read by another instance while the first still lives: firing 228 has already updated the
    // file, without waiting for the first one to be destroyed.
    EXPECT_EQ(ids(DesktopNotifications(h.app()).pending()), std::vector<int>{229});

    // Closed over the moment of 229: the next start drops it and rewrites the file.
    notifications.reset();
    // About 2.1 s have passed, so 10 s more lies well beyond the 5000 ms date of 229.
    h.clock().advanceWall(10000);
    DesktopNotifications later(h.app());
    EXPECT_TRUE(later.pending().empty());
    EXPECT_EQ(File::readText(later.scheduleFile()).find("229"), std::string::npos);
}

TEST(DesktopNotificationsTest, TheDesktopIsAuthorisedAndAnswersOnALaterFrame) {
    test::HeadlessApp h;
    DesktopNotifications notifications(h.app());
    EXPECT_TRUE(notifications.isSupported());
    EXPECT_EQ(notifications.authorisationStatus(), AuthorisationStatus::Authorised);
    std::vector<bool> answers;
    notifications.requestAuthorisation([&](bool granted) { answers.push_back(granted); });
    // The answer is not given inside the call, so a caller can finish its own set-up before the
    // callback runs.
    EXPECT_TRUE(answers.empty());
    h.stepFrame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Constructing an instance is enough to make it the current one.
    EXPECT_EQ(LocalNotifications::current(), &notifications);
}

TEST(DesktopNotificationsTest, ABadScheduleFileIsNoScheduleAndAnUnwritableOneStillSchedules) {
    test::HeadlessApp h;
    const std::string storage = h.dataDir() + "/storage/";
    // Broken in three ways: text that is not JSON, JSON whose root is an array, and entries that
    // cannot be used, namely a text id, no id, a bare number and an id of 1e12, which is far
    // beyond a 32-bit int.
    const std::string cases[] = {"{not json", "[1, 2]",
                                 R"({"pending": [{"id": "x", "fireDate": 1}, {"fireDate": 5}, 3,
                                    {"id": 1e12, "fireDate": 1}]})"};
    for (const std::string& text : cases) {
        File::writeText(storage + "notifications.json", text);
        DesktopNotifications notifications(h.app());
        EXPECT_TRUE(notifications.pending().empty()) << text;
    }
    // A folder where the file should be: the schedule holds for this run.
    File::remove(storage + "notifications.json");
    // The file left by the loop has to go first, as a folder cannot be created over it. With the
    // folder there, writing the schedule fails and pending is answered from memory.
    File::createDirectories(storage + "notifications.json");
    DesktopNotifications blocked(h.app());
    blocked.notify(rentFull(h.app().wallMs() + 1000));
    EXPECT_EQ(ids(blocked.pending()), std::vector<int>{228});
    EXPECT_TRUE(File::isDirectory(storage + "notifications.json"));
}

// The real libnotify path, over a private session bus with a recording notification service.
TEST(DesktopNotificationsTest, ADueNotificationReachesTheSessionsNotificationService) {
    // Declared first, so the bus outlives the notifications that are shown through it.
    auto bus = test::NotificationBus::start();
    if (!bus) GTEST_SKIP() << "no dbus-daemon to run a session bus here";
    test::HeadlessApp h;
    DesktopNotifications notifications(h.app());
    Fired fired;
    notifications.sigFired().add([&](const LocalNotification& n, bool shown) {
        fired.notifications.push_back(n);
        fired.shown.push_back(shown);
    });
    notifications.notify(rentFull(h.app().wallMs() + 500));
    h.advanceSeconds(0.5);
    settle(h, notifications);
    // True here but false in the test without a bus: the flag tells whether the notification was
    // shown, while the signal itself tells that its moment came.
    ASSERT_EQ(fired.shown, std::vector<bool>{true});
    const auto shown = bus->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].appName, "Purrloft");
    EXPECT_EQ(shown[0].summary, "家賃MAX!");
    EXPECT_EQ(shown[0].body, "家賃がたまったよ。フフフ…");
}

}  // namespace
}  // namespace rt::native
