/*
 * These tests drive whole launches of the game through the headless app and check what a player or
 * the log collector would see: the first scene, crash reports, retries, saves, notices and
 * credited rent. Most follow one pattern: launch, change the state or write a save with chosen
 * progress flags, launch again on the same data directory, then compare. Errors are injected
 * through a failing actor, a replaced scene factory or the app's uncaught-error entry points.
 * Saves are counted from the moment countSaves is called, so where that call stands decides the
 * expected numbers.
 */
#include "purrloft/Purrloft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include "PurrloftTestApp.h"

#include "purrloft/dev/TimeSettingScene.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/base/Number.h"
#include "runtime/storage/File.h"
#include "purrloft/scenes/ending/EndingScene.h"
#include "purrloft/scenes/opening/OpeningScene.h"
#include "purrloft/scenes/opening/SecondOpeningScene.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/GlobalTab.h"
#include "velvane/display/Scene.h"
#include "velvane/InvisibleActor.h"
#include "velvane/util/NativeApplicationUtil.h"
#include "velvane/util/TypeName.h"

namespace purrloft::test {
namespace {

class PurrloftTest : public PurrloftTestApp {
protected:
    // Gives "" when no music is current, so a missing track shows as a failed comparison instead
    // of a null access.
    std::string musicName() {
        const auto& bgm = velvane::XSoundManager::instance().currentBgm();
        return bgm ? bgm->name() : "";
    }
};

TEST_F(PurrloftTest, AFirstLaunchStartsTheOpeningWithTheJellyfishMusicAndTheBarsHidden) {
    launch();
    ASSERT_TRUE(director().isRunningScene());
    EXPECT_EQ(runningSceneName(), "OpeningScene");
    EXPECT_FALSE(GlobalTab::instance->visible());
    EXPECT_FALSE(GlobalHeader::instance->visible());
    EXPECT_EQ(musicName(), "bgm_kurage");
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->count(), velvane::XSound::LOOP_FOREVER);
    ASSERT_TRUE(Purrloft::darkQuad());
    EXPECT_EQ(Purrloft::darkQuad()->y(), 430);
    EXPECT_EQ(Purrloft::darkQuad()->parent(), director().topContainer().get());
    // The interface controls draw in the game's standard font.
    EXPECT_EQ(rt::controls::Theme::current().fontName(), BF_standard_font::name());
}

TEST_F(PurrloftTest, TheFirstSceneFollowsTheProgressFlags) {
    struct Case {
        std::vector<int> flags;
        const char* scene;
        bool barsShown;
        const char* music;
    };
    // The rows overlap on purpose to fix the precedence. Paying off without COMPLETE_ENDING leads
    // to the ending even when the opening is complete or SECOND_GAME is set. COMPLETE_OPENING
    // alone leads to ApartScene, and adding TUTORIAL_END_APART_INTRO turns that into MoneyScene.
    const Case cases[] = {
        // The ending and the second opening start their own music.
        {{FlagId::COMPLETE_PAY_OFF, FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO}, "EndingScene", false,
         "bgm_ending"},
        {{FlagId::COMPLETE_PAY_OFF, FlagId::SECOND_GAME}, "EndingScene", false, "bgm_ending"},
        {{FlagId::SECOND_GAME, FlagId::COMPLETE_OPENING}, "SecondOpeningScene", false, "bgm_kurage"},
        {{FlagId::SECOND_GAME, FlagId::COMPLETE_SECOND_OPENING, FlagId::COMPLETE_OPENING,
          FlagId::TUTORIAL_END_APART_INTRO},
         "MoneyScene", true, "bgm_main"},
        {{FlagId::COMPLETE_OPENING}, "ApartScene", true, "bgm_main"},
        {{FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO}, "MoneyScene", true, "bgm_main"},
        {{FlagId::COMPLETE_PAY_OFF, FlagId::COMPLETE_ENDING, FlagId::COMPLETE_OPENING}, "ApartScene", true, "bgm_main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The old app ends before its data directory object is replaced. The fresh directory keeps
        // one row's flags out of the next; the first launch then provides a game to save, and the
        // second reads the flags back.
        endProcess();
        dataDir = std::make_unique<rt::test::TempDir>("purrloft-flags");
        launch();
        saveWithFlags(c.flags);
        launch();
        ASSERT_TRUE(director().isRunningScene());
        EXPECT_EQ(runningSceneName(), c.scene);
        EXPECT_EQ(GlobalTab::instance->visible(), c.barsShown);
        EXPECT_EQ(GlobalHeader::instance->visible(), c.barsShown);
        EXPECT_EQ(musicName(), c.music);
    }
}

// An actor whose update fails, as a scene's or an effect's can.
class FailingActor : public velvane::InvisibleActor {
public:
    explicit FailingActor(std::string message) {
        // The message is captured by value because the function runs in later frames, long after
        // the constructor's argument is gone.
        setUpdateFunc([message](double) { throw rt::Error(message); });
    }
};

TEST_F(PurrloftTest, ACrashReportNamesTheErrorTheActorTheScenesAndTheApp) {
    launch();
    auto actor = std::make_shared<FailingActor>("broken room");
    actor->setLife(2.4);
    director().addActor(actor);
    step();
    const auto logs = cloudLogs();
    // The failing update ran in a single step, so there is exactly one report. An ASSERT guards
    // the index below.
    ASSERT_EQ(logs.size(), 1u);
    const auto name = [](const std::optional<std::string>& s) { return s.value_or("null"); };
    // The whole text is compared, so any change to the report's layout must be made here too. The
    // two earlier scenes read null because only the first scene has run.
    EXPECT_EQ(logs[0], "broken room\n================= \nFailingActor 2,NaN"
                       "\ncurScene= " + name(director().currentSceneAsStr()) +
                       "\nprevScene= null\nprevPrevScene= null\napp: ロフトン\nversion: " +
                       velvane::NativeApplicationUtil::versionNumber() +
                       "\nisDevelopment: false\ndevice: unknown\n");
    // The actor throws whenever it is updated, so it is taken out before any later frame can raise
    // the error again.
    director().removeActor(actor.get());
}

TEST_F(PurrloftTest, AnErrorOutsideTheFrameLoopIsASceneError) {
    launch();
    // Handing the exception straight to the app bypasses the actor updates, so the report has
    // "(scene error)" after the message where the actor test has an actor line.
    headless->app().reportUncaught(std::make_exception_ptr(rt::Error("lost")));
    ASSERT_EQ(cloudLogs().size(), 1u);
    EXPECT_EQ(cloudLogs()[0].rfind("lost(scene error)\ncurScene= ", 0), 0u) << cloudLogs()[0];
}

TEST_F(PurrloftTest, RepeatedErrorsAreReportedOnceAndThenEndTheAppThroughOneDialog) {
    launch();
    const auto saves = countSaves();
    const auto raise = [this](const char* message) {
        headless->app().reportUncaught(std::make_exception_ptr(rt::Error(message)));
    };
    // The first "A" is logged without a dialog, and the repeat opens the dialog. The third adds
    // neither a log nor a dialog, yet it still saves, which makes one log, three saves and one
    // dialog.
    raise("A");
    raise("A");
    raise("A");
    EXPECT_EQ(cloudLogs().size(), 1u);
    EXPECT_EQ(*saves, 3);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "エラー");
    EXPECT_EQ(dialogs->shown()[0].message, "A");
    EXPECT_EQ(dialogs->shown()[0].labels, std::vector<std::string>{"OK"});
    EXPECT_TRUE(Purrloft::alreadyOpenErrorDialog());
    // The dialog alone does not end the app; the quit request comes only once OK is pressed.
    EXPECT_FALSE(headless->app().quitRequested());
    dialogs->dismiss("OK");
    EXPECT_TRUE(headless->app().quitRequested());
}

TEST_F(PurrloftTest, AlternatingErrorsAreEachReportedWithoutADialog) {
    launch();
    // An error counts as repeated only when it equals the one just before it. The second "A"
    // follows "B", so it is logged as new: three reports and no dialog.
    for (const char* message : {"A", "B", "A"})
        headless->app().reportUncaught(std::make_exception_ptr(rt::Error(message)));
    EXPECT_EQ(cloudLogs().size(), 3u);
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_FALSE(Purrloft::alreadyOpenErrorDialog());
}

TEST_F(PurrloftTest, AnErrorEventReportsItsNumberAndText) {
    launch();
    rt::UncaughtErrorEvent event;
    event.errorID = 2044;
    event.message = "Unhandled ioError";
    // Dispatched twice because the dialog appears only on a repeat. The log still holds one entry.
    headless->app().sigUncaughtError().dispatch(event);
    headless->app().sigUncaughtError().dispatch(event);
    ASSERT_EQ(cloudLogs().size(), 1u);
    // The two texts differ by a space: the log joins number and message with ":" and the dialog
    // with ": ".
    EXPECT_EQ(cloudLogs()[0].rfind("2044:Unhandled ioError(scene error)", 0), 0u);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].message, "2044: Unhandled ioError");
}

TEST_F(PurrloftTest, ALostGraphicsContextIsOnlyRebuilt) {
    launch();
    const auto saves = countSaves();
    // With the number 3672 the error is neither saved for, logged nor shown. The same call with an
    // ordinary error, as in the tests above, both saves and logs.
    headless->app().reportUncaught(std::make_exception_ptr(rt::Error("context lost", 3672)));
    EXPECT_EQ(*saves, 0);
    EXPECT_TRUE(cloudLogs().empty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PurrloftTest, AnErrorRaisedBySavingIsReportedWithoutSavingAgain) {
    launch();
    int listenerCalls = 0;
    // Reporting "A" saves, and this listener makes that save fail in turn. If the nested report
    // saved as well, the listener would throw again and the two would call each other without end;
    // a count of one shows the chain is cut.
    $g().sigComplateSavingData().add([&] {
        ++listenerCalls;
        throw rt::Error("save listener failed");
    });
    headless->app().reportUncaught(std::make_exception_ptr(rt::Error("A")));
    EXPECT_EQ(listenerCalls, 1);
    const auto logs = cloudLogs();
    ASSERT_EQ(logs.size(), 2u);
    // The listener's error is logged first because the save runs before the report of "A" is
    // written.
    EXPECT_EQ(logs[0].rfind("save listener failed", 0), 0u);
    EXPECT_EQ(logs[1].rfind("A(scene error)", 0), 0u);
}

TEST_F(PurrloftTest, OnADeviceAFailingFirstSceneIsRetriedEightTimesThenReported) {
    int attempts = 0;
    // Each call counts one attempt and fails, so no scene ever starts.
    Purrloft::setSceneFactoryForTest([&](const std::string&) -> velvane::ScenePtr {
        ++attempts;
        throw rt::Error("no money screen");
    });
    launch(DebugSettingHolder::RELEASE, "Linux 5.10 Android");
    const auto saves = countSaves();
    // The first attempt happens inside launch itself, and its failure is already logged as retry=1
    // rather than as a crash report.
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(cloudLogs(), std::vector<std::string>{"createSceneAndStart retry=1"});
    // Starts with the time right after the first attempt; the loop then adds one entry for each
    // retry.
    std::vector<double> times{headless->app().getTimer()};
    while (attempts < 9 && times.back() < 20000) {
        const int before = attempts;
        step();
        if (attempts > before) times.push_back(headless->app().getTimer());
    }
    ASSERT_EQ(attempts, 9);
    // Retries come 1500 ms apart, so eight of them take about 12 seconds. Two frames of tolerance
    // are allowed because attempts are only noticed on whole steps.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1500, 2 * FRAME_MS);
    const auto logs = cloudLogs();
    // Nine attempts give nine entries: the first eight failures are logged as retry=1 to retry=8,
    // and the ninth becomes the real error report.
    ASSERT_EQ(logs.size(), 9u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(logs[i], "createSceneAndStart retry=" + rt::numberToString(i + 1));
    EXPECT_EQ(logs[8].rfind("no money screen", 0), 0u) << logs[8];
    EXPECT_FALSE(director().isRunningScene());
    // Without a scene the game cannot go on: the crash dialog comes with the report, and
    // then everything stops: no further attempt, report, dialog or save.
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].message, "no money screen");
    EXPECT_EQ(*saves, 1);
    step(20);
    EXPECT_EQ(attempts, 9);
    EXPECT_EQ(cloudLogs().size(), 9u);
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(*saves, 1);
}

TEST_F(PurrloftTest, AFirstSceneThatFailsOnceRunsAtTheRetry) {
    int attempts = 0;
    Purrloft::setSceneFactoryForTest([&](const std::string&) -> velvane::ScenePtr {
        // The counter is raised before the comparison, so only the first call throws and the retry
        // gets a real opening scene.
        if (++attempts == 1) throw rt::Error("not yet");
        return velvane::make<OpeningScene>();
    });
    launch();
    EXPECT_FALSE(director().isRunningScene());
    // 1.6 seconds is just enough to pass the single retry delay of 1.5 seconds.
    advance(1.6);
    ASSERT_TRUE(director().isRunningScene());
    EXPECT_EQ(runningSceneName(), "OpeningScene");
    EXPECT_EQ(game->retryCnt(), 1);
}

TEST_F(PurrloftTest, EveryDeactivationSavesAtOnce) {
    launch();
    const auto saves = countSaves();
    // An explicit save right before the deactivation shows that a recent save does not suppress
    // the next one.
    $g().saveAllData();
    EXPECT_EQ(*saves, 1);
    headless->app().deactivate();
    EXPECT_EQ(*saves, 2);
    headless->app().activate();
    headless->app().deactivate();
    EXPECT_EQ(*saves, 3);
}

TEST_F(PurrloftTest, TheBackKeySavesOnlyInTheMainScreens) {
    launch();
    saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
    launch();
    ASSERT_EQ(runningSceneName(), "MoneyScene");
    const auto saves = countSaves();
    // This makes the count 1, so the back key on the money screen has to bring it to 2 although a
    // save has only just been made.
    $g().saveAllData();
    headless->pressBack();
    EXPECT_EQ(*saves, 2);

    // Pushed on top of the money screen, this scene is not a main screen, so from here on the
    // count must stay at 2 for both an ordinary key and the back key.
    director().pushScene(velvane::make<TimeSettingScene>());
    advance(0.5);
    ASSERT_EQ(runningSceneName(), "TimeSettingScene");
    headless->pressKey('A');
    EXPECT_EQ(*saves, 2);
    headless->pressBack();
    EXPECT_EQ(*saves, 2);
}

// A phone sends the app to the background before it ends it, so every path keeps the progress
// made since the last save, whether the window is closed or the process is told to end.
TEST_F(PurrloftTest, ClosingTheWindowAndEndingSignalsSaveOnEveryPath) {
    enum class End { CloseWindow, Sigint, Sigterm };
    const std::pair<const char*, End> cases[] = {
        {"Desktop", End::CloseWindow},
        {"Linux 4.4 (Android 12)", End::CloseWindow},
        {"iPhone OS 17.0 iPhone15,2", End::CloseWindow},
        {"iPad OS 17.0 iPad13,1", End::CloseWindow},
        {"iPod touch OS 15.7 iPod9,1", End::CloseWindow},
        {"Desktop", End::Sigterm},
        {"Linux 4.4 (Android 12)", End::Sigint},
        {"iPhone OS 17.0 iPhone15,2", End::Sigterm},
    };
    for (const auto& [os, end] : cases) {
        const std::string what = std::string(os) + " / " + std::to_string(static_cast<int>(end));
        endProcess();
        // A new directory for every case, so that a flag saved by an earlier case cannot make a
        // later one pass.
        dataDir = std::make_unique<rt::test::TempDir>("purrloft-game");
        launch(DebugSettingHolder::RELEASE, os);
        const auto saves = countSaves();
        // Changed in memory only. The save made on the way out is the one chance for it to reach
        // the next launch.
        ud().flags[FlagId::DONE_FIRST_ROOM_BONUS] = true;
        rt::App& app = headless->app();
        if (end == End::CloseWindow) {
            app.requestExit();
        } else {
            const int signal = end == End::Sigint ? SIGINT : SIGTERM;
            const int from = app.frameCount();
            // The signal has to arrive while run is looping, so it is raised from a frame hook
            // three frames after the current count. The equality test makes it fire at that one
            // count only.
            app.addFrameHook(rt::FramePhase::AfterDraw, [&app, from, signal] {
                if (app.frameCount() == from + 3) std::raise(signal);
            });
            // A run ended by a signal returns 128 plus its number, as shells report it: 130 for
            // SIGINT (2) and 143 for SIGTERM (15).
            EXPECT_EQ(app.run(), 128 + signal) << what;
        }
        // The emulator's exiting event saves once more after the deactivation.
        EXPECT_EQ(*saves, std::string(os) == "Desktop" ? 2 : 1) << what;
        // Launched on the same directory, so the flag can only come from the save just made.
        launch(DebugSettingHolder::RELEASE, os);
        EXPECT_TRUE(ud().flags[FlagId::DONE_FIRST_ROOM_BONUS]) << what;
    }
}

TEST_F(PurrloftTest, ActivationBringsTheNoticesAndThenTheFeverLottery) {
    launch();
    saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
    launch();
    // An empty result stands for a server with no notices, so no popup has to be closed before the
    // lottery.
    requests->replyAlways("_jsonrpc/information", rt::net::FakeTransport::ok(R"({"result":[],"id":1})"));
    // Once the opening has been seen, the notices pop up a second after start.
    EXPECT_FALSE(tovaro::InfomationService::instance().lastPopupDate());
    advance(1.2);
    EXPECT_TRUE(tovaro::InfomationService::instance().lastPopupDate());

    // The lottery draws 30 minutes after the last draw.
    headless->clock().advanceWall(31 * 60 * 1000);
    // Read before the app goes to the background, so any later draw shows as a larger date.
    const double before = ud().lastLotteryDate;
    headless->app().deactivate();
    headless->app().activate();
    advance(0.4);
    EXPECT_EQ(ud().lastLotteryDate, before);
    // 0.5 s later the notices are asked for, the popups run (about 0.13 s for none), then the
    // lottery draws.
    advance(0.5);
    // By now 0.9 seconds have passed since activation, beyond the 0.5 second wait plus about 0.13
    // for the popups, or 0.63 in all. The check at 0.4 seconds came before either.
    EXPECT_GT(ud().lastLotteryDate, before);
}

TEST_F(PurrloftTest, AFirstLaunchShowsNoNoticesBeforeTheNextActivation) {
    launch();
    requests->replyAlways("_jsonrpc/information", rt::net::FakeTransport::ok(R"({"result":[],"id":1})"));
    // Two seconds is well past the one-second popup of the previous test, so the absence comes
    // from the unseen opening and not from too short a wait.
    advance(2);
    EXPECT_FALSE(tovaro::InfomationService::instance().lastPopupDate());
}

TEST_F(PurrloftTest, ARoomBonusIsAnnouncedInABanner) {
    launch();
    const RoomInfo* room = &RoomInfoHolder::getData(1);
    // The signal is dispatched directly, without filling a room. The factor 1.5 must reappear in
    // the banner's last line.
    $g().sigGetRoomBonus().dispatch(1.5, *room);
    EXPECT_TRUE(ud().flags[FlagId::DONE_FIRST_ROOM_BONUS]);
    EXPECT_EQ(NotificationBoxManager::currentText(), room->roomName + "の家賃が\n" +
                                                         GoldUtil::createGoldStrForRent(room->getRent()) +
                                                         "Gになりました(通常の1.5倍)");
}

TEST_F(PurrloftTest, TheReleasePresetKeepsEveryDeveloperToolOff) {
    launch();
    // This writes the flags without launching again, so the opening is still running, which is why
    // that scene is expected after the key press.
    saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
    EXPECT_FALSE(rt::File::exists(DebugService::playLogPath()));
    EXPECT_FALSE($debug().setting().ENABLE_DEBUG_SCENE);
    EXPECT_FALSE(rt::StatsDisplay::isShown());
    headless->pressKey('T');
    advance(0.5);
    EXPECT_EQ(runningSceneName(), "OpeningScene");

    director().replaceScene(velvane::make<EtcScene>());
    advance(0.5);
    auto etc = std::dynamic_pointer_cast<EtcScene>(director().runningScene());
    ASSERT_TRUE(etc);
    for (const auto& item : etc->list()->dataProvider()->items()) EXPECT_NE(item.data.toString(), "debug");
}

TEST_F(PurrloftTest, ASecondLaunchLoadsTheSaveAndCreditsTheTimeInBetween) {
    launch();
    // One occupied floor, so that rent accrues by the second.
    ud().apartment->getFloor(1)->roomId = 4;
    ud().apartment->getFloor(1)->residentId = 0;
    // The room and resident were written straight into the fields, so the apartment's totals are
    // refreshed before the rate is read.
    ud().apartment->refreshCount();
    const double start = ud().startDate;
    const double rate = ud().apartment->rentPerSec();
    ASSERT_GT(rate, 0);
    headless->app().requestExit();
    const double exitWall = headless->clock().wallMs();

    // The second launch starts 600 seconds after the exit. The credit is the rate times 600,
    // rounded down: a rate of 0.33 per second would give 198.
    launch(DebugSettingHolder::RELEASE, "Desktop", exitWall + 600 * 1000);
    EXPECT_EQ(ud().startDate, start);
    EXPECT_EQ($g().rent->currentGold(), std::floor(rate * 600));
}

TEST_F(PurrloftTest, AfterTheLoginCommandTheGamesFirstSceneFollows) {
    launch();
    saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
    launch();
    // Holding the pointer keeps the old scene alive, so a new scene cannot occupy the same address
    // and the comparison at the end is reliable.
    const auto first = director().runningScene();
    // The server knows no tokens for this device.
    requests->reply("_jsonrpc/account", rt::net::FakeTransport::ok(R"({"jsonrpc":"2.0","id":1,"result":{}})"));
    // This is the address the application setting gives as its mail login callback.
    headless->app().invoke({"potemaru-purrloft://login"});
    advance(0.5);
    // Polls in steps of 0.1 seconds, for up to 20 seconds of game time, because the login passes
    // through other scenes before the money screen returns.
    for (int i = 0; i < 200 && runningSceneName() != "MoneyScene"; ++i) advance(0.1);
    EXPECT_EQ(runningSceneName(), "MoneyScene");
    EXPECT_NE(director().runningScene(), first);
    EXPECT_TRUE(GlobalTab::instance->visible());
}

}  // namespace
}  // namespace purrloft::test
