/*
 * Runs the notice popups against a local server: after a launch the notices are fetched, the
 * important ones newer than the last popup date are shown one after another, and then the lottery
 * draws. Server notices, the saved game and the last popup date are prepared first; nextDialog()
 * and closeAlert() then walk through the dialogs. The draw marks the end of a run, and a changed
 * lottery date in the save reveals it. Dates are measured against a manual clock, so the notices'
 * fixed dates keep their age.
 */
#include "purrloft/ui/popup/PopupInfomationManger.h"

#include <gtest/gtest.h>

#include "../../LocalServerTestApp.h"
#include "purrloft/util/image/ImageLoader.h"
#include "runtime/data/Json.h"
#include "runtime/storage/File.h"
#include "support/ScopedTimeZone.h"
#include "tovaro/path/PlatformFile.h"
#include "tovaro/display/LoadingIcon.h"

namespace purrloft::test {
namespace {

using nlohmann::json;

constexpr double NOW = 1767225600000.0;  // the manual clock's start, 2026-01-01T00:00:00Z
constexpr double HOUR = 3600000.0;

// Builds one notice as the server delivers it. Relations holds link addresses and images picture
// addresses; both default to JSON null, and a braced argument becomes an array.
json notice(const std::string& title, const std::string& date, bool important = true, json relations = nullptr,
            json images = nullptr) {
    return {{"title", title},         {"content", title + "のお知らせ本文"}, {"url", ""},
            {"formattedPublicDate", date}, {"important", important},         {"relations", relations},
            {"images", images}};
}

class PopupInfomationMangerTest : public LocalServerTestApp {
protected:
    // A launch after the opening, talking to the server, whose last popup run was an hour ago.
    void launchAfterOpening(const json& notices) {
        // The first launch provides a save to edit; the second starts the game from it, with the
        // flags set and the notices already on the server.
        launch();
        // The lottery draws at most once in 30 minutes: the last draw lies long back.
        ud().lastLotteryDate = 0;
        saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
        server.notices().setNotices(notices);
        launch();
        // Puts the last popup at 23:00 UTC on 31 December, so a notice of 23:30 is new and one of
        // 22:00 is not.
        tovaro::InfomationService::instance().setLastPopupDate(NOW - HOUR);
        // Read last, after the launch, so that only a later draw makes the date differ.
        lotteryBefore = ud().lastLotteryDate;
    }
    std::string picture(const std::string& name) { return server.storageRoot() + "small_banner/" + name; }
    bool lotteryDrew() { return ud().lastLotteryDate != lotteryBefore; }

    double lotteryBefore = 0;
};

TEST_F(PopupInfomationMangerTest, TheImportantNewNoticesPopUpFromTheLastToTheFirstThenTheLotteryDraws) {
    launchAfterOpening(json::array({
        notice("A", "2025-12-31T23:30:00Z"),
        notice("B", "2025-12-31T23:40:00Z", true, {"https://example.com/b"}, {picture("kurage_aquarium.png")}),
        notice("ふつう", "2025-12-31T23:45:00Z", false),
        notice("C", "2025-12-31T23:50:00Z"),
        notice("前回より前", "2025-12-31T22:00:00Z"),
    }));
    // Of the five, one is not important and one dates from 22:00, before the last popup. A, B and
    // C remain and appear in reverse order of the list.
    EXPECT_EQ(nextDialog(), "C");
    EXPECT_FALSE(lotteryDrew());
    closeAlert();

    // B comes with its picture, cached under its publication instant in the caches folder.
    EXPECT_EQ(nextDialog(), "B");
    auto link = std::dynamic_pointer_cast<velvane::NavigationDialogWindow>(dialog());
    ASSERT_TRUE(link);
    ASSERT_TRUE(link->bannerTexture());
    EXPECT_EQ(link->bannerTexture()->width(), 163);  // 326 pixels at two to a point
    EXPECT_EQ(link->message(), "Bのお知らせ本文");
    EXPECT_EQ(tovaro::LoadingIcon::numConnection(), 0);
    // Twenty minutes before NOW is 23:40, the date of B, so the file is bnr_1767224400000.
    const std::string cached = ImageLoader::cacheDirectory() + "bnr_" + rt::numberToString(NOW - 20 * 60000);
    EXPECT_TRUE(rt::File::exists(cached)) << cached;
    screenshot("NoticePopupWithPicture");
    tapButton(link->navigateButton());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/b"});

    EXPECT_EQ(nextDialog(), "A");
    closeAlert();
    ASSERT_TRUE(pump([&] { return lotteryDrew(); }));
    EXPECT_FALSE(dialog());
    // The run stamps its own time. Frames pass between the stamp and this check, hence the
    // tolerance of two seconds; a missing date counts as 0 and fails.
    EXPECT_NEAR(tovaro::InfomationService::instance().lastPopupDate().value_or(0), headless->clock().wallMs(), 2000);

    // The next activation finds nothing newer than this run.
    headless->app().deactivate();
    headless->app().activate();
    EXPECT_EQ(nextDialog(), "");
}

TEST_F(PopupInfomationMangerTest, ANoticeWhosePictureCannotBeHadIsSkippedAndALinkOrPictureAloneIsAPlainAlert) {
    launchAfterOpening(json::array({
        notice("絵だけ", "2025-12-31T23:10:00Z", true, nullptr, {picture("kurage_aquarium.png")}),
        notice("リンクだけ", "2025-12-31T23:20:00Z", true, {"https://example.com/"}),
        notice("絵がない", "2025-12-31T23:30:00Z", true, {"https://example.com/"}, {picture("missing.png")}),
    }));
    std::vector<std::string> shown;
    // Ends at the first empty title, which means that no further dialog came.
    for (;;) {
        const std::string title = nextDialog();
        if (title.empty()) break;
        shown.push_back(title);
        EXPECT_FALSE(dialog()->bannerTexture()) << title;
        closeAlert();
    }
    // The navigation dialog needs both a link and a picture; with just one of them the notice
    // becomes an alert. The notice whose picture is missing does not appear at all, and the run
    // goes on to the next.
    EXPECT_EQ(shown, (std::vector<std::string>{"リンクだけ", "絵だけ"}));
    // A picture that failed to load must give back its count too, or the loading icon would stay.
    EXPECT_EQ(tovaro::LoadingIcon::numConnection(), 0);
    EXPECT_TRUE(lotteryDrew());
}

TEST_F(PopupInfomationMangerTest, AnActivationWhileTheNoticesAreBeingFetchedStartsNoSecondRun) {
    launchAfterOpening(json::array({notice("一度だけ", "2025-12-31T23:30:00Z")}));
    // The delayed answer keeps the fetch open long enough for the app to be deactivated and
    // activated in the middle of it.
    server.failMethod("listCachedPublicAppInfo", platform_server::RpcFault::of(platform_server::RpcFault::Kind::Delay, 1500));
    // Waits until the request has reached the server, so that the activation falls within the run
    // and not before it.
    ASSERT_TRUE(pump([&] { return server.calls("listCachedPublicAppInfo").size() == 1; }));
    headless->app().deactivate();
    headless->app().activate();
    advance(0.7);
    EXPECT_EQ(nextDialog(), "一度だけ");
    closeAlert();
    EXPECT_EQ(nextDialog(), "");
    // Still the one request of the launch: the activation did not fetch again.
    EXPECT_EQ(server.calls("listCachedPublicAppInfo").size(), 1u);
}

TEST_F(PopupInfomationMangerTest, OnlyWebAddressesOfANoticeLeaveForTheBrowser) {
    launchAfterOpening(json::array({
        notice("file", "2025-12-31T23:10:00Z", true, {"file:///etc/passwd"}, {picture("neko_cafe.png")}),
        notice("script", "2025-12-31T23:20:00Z", true, {"javascript:alert(1)"}, {picture("neko_cafe.png")}),
    }));
    // The last notice comes first. Both have a picture as well as a link, so each gets the dialog
    // with a navigate button to tap.
    for (const char* title : {"script", "file"}) {
        ASSERT_EQ(nextDialog(), title);
        auto link = std::dynamic_pointer_cast<velvane::NavigationDialogWindow>(dialog());
        ASSERT_TRUE(link);
        tapButton(link->navigateButton());
    }
    EXPECT_TRUE(opened.empty());
    // Refused addresses do not hold up the run, which still ends with the draw.
    EXPECT_TRUE(pump([&] { return lotteryDrew(); }));
}

TEST_F(PopupInfomationMangerTest, WithoutAStoredPopupDateNothingPopsUpAndTheRunStampsIt) {
    // The steps of launchAfterOpening() without its last popup date, which must be absent here.
    launch();
    saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
    server.notices().setNotices(json::array({notice("一分前", "2025-12-31T23:59:00Z")}));
    launch();
    // Even a notice one minute old stays hidden, as there is no date to compare it with; the run
    // stores one for the next time.
    EXPECT_EQ(nextDialog(), "");
    EXPECT_TRUE(tovaro::InfomationService::instance().lastPopupDate());
    EXPECT_TRUE(rt::File::exists(tovaro::PlatformFile::INFO_STATUS_POPUP()));
}

TEST_F(PopupInfomationMangerTest, WhenNoNoticesCanBeHadTheLotteryDrawsAtOnce) {
    launchAfterOpening(json::array());
    server.failMethod("listCachedPublicAppInfo", platform_server::RpcFault::of(platform_server::RpcFault::Kind::Status500));
    ASSERT_TRUE(pump([&] { return lotteryDrew(); }));
    // A failed fetch leaves the date alone, so notices missed now still count as new in a later
    // run.
    EXPECT_EQ(tovaro::InfomationService::instance().lastPopupDate(), NOW - HOUR);
}

TEST_F(PopupInfomationMangerTest, ThePicturesCacheNameIsThePublicationInstantInMilliseconds) {
    // The second date names no zone and is read as local time. Tokyo is nine hours ahead of UTC,
    // so 09:00 there is the same instant as the first row's midnight.
    rt::test::ScopedTimeZone tokyo("Asia/Tokyo");
    struct Case {
        const char* date;
        const char* name;
    };
    for (const Case& c : {Case{"2015-01-01T00:00:00Z", "bnr_1420070400000"}, Case{"2015/01/01 09:00:00", "bnr_1420070400000"},
                          Case{"いつか", "bnr_NaN"}}) {
        // Goes through text to turn the test's JSON value into the runtime's own type. An
        // unreadable date yields NaN in the name instead of an error.
        const tovaro::Infomation info(rt::Json::parse(notice("x", c.date).dump()));
        EXPECT_EQ(PopupWithImage::imageName(info), c.name) << c.date;
    }
}

}  // namespace
}  // namespace purrloft::test
