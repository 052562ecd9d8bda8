/*
 * Drives the notice list screen through a fake server: a test sets the notices or a fault, opens
 * the scene, waits for the reply and then reads rows, message and service state. The scene gets
 * its list from the singleton InfomationService, which also holds the date of the last reading, so
 * both that object and its files have to be reset between cases. Other tests tap and drag at stage
 * coordinates computed from the row height of 54 and the list's top at 48.
 */
#include "tovaro/infomation/InfomationScene.h"

#include <gtest/gtest.h>

#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/File.h"
#include "tovaro/ad/AdTestApp.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/Director.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro::test {
namespace {

using nlohmann::json;

constexpr double NOW = 1767225600000.0;  // the manual clock's start, 2026-01-01T00:00:00Z

// Each inner pair starts with a string, so the JSON library builds an object from the braces. The
// body carries a CRLF on purpose, which the detail page is expected to show as a single line feed.
json notice(const std::string& title, const std::string& date, json relations = nullptr) {
    return {{"title", title},        {"content", title + "の本文です。\r\n二行目"},
            {"url", ""},             {"formattedPublicDate", date},
            {"important", false},    {"relations", relations},
            {"images", nullptr}};
}

class InfomationSceneTest : public AdTestApp {
protected:
    void TearDown() override {
        // The service outlives a single test, so its dates and list would otherwise reach the next
        // one.
        InfomationService::resetForTest();
        AdTestApp::TearDown();
    }
    void serve(const json& list) { server.notices().setNotices(list); }
    // Pushes a new list scene over whatever is running, with a plain scene put underneath first if
    // there is none. Calls can therefore be repeated within a test. With answered set to false the
    // reply is left outstanding.
    std::shared_ptr<InfomationScene> open(bool answered = true) {
        if (!velvane::Director::instance().isRunningScene()) runPlain();
        auto list = velvane::make<InfomationScene>();
        velvane::Director::instance().pushScene(list);
        // Lets the scene start before the wait, because a connection count still at zero would end
        // the pump at once.
        step();
        if (answered) {
            EXPECT_TRUE(pump([] { return LoadingIcon::numConnection() == 0; }));
        }
        step(2);
        return list;
    }
    // An empty result means either that there is no message field or that it holds no text.
    static std::string message(const InfomationScene& scene) {
        auto text = std::dynamic_pointer_cast<rt::TextField>(scene.getChildByName("message"));
        return text ? text->text() : "";
    }
    std::vector<std::string> rowTitles(const InfomationScene& scene) {
        std::vector<std::string> titles;
        for (const auto& row : scene.rows()) titles.push_back(row->infomation()->title);
        return titles;
    }
};

TEST_F(InfomationSceneTest, NoticesWithoutLinksAreRowsEvery54PointsMarkedNewAfterTheLastReading) {
    // One day before the clock, so the first notice is later than this reading in any time zone
    // and the one of 20 December is earlier.
    InfomationService::instance().setLastReadDate(NOW - 86400000);
    serve(json::array({notice("新しいお知らせ", "2026/01/01 08:00:00"), notice("リンクつき", "2026/01/01 08:00:00", {"http://x/"}),
                       notice("古いお知らせ", "2025/12/20 12:00:00"), notice("日付が読めない", "そのうち")}));
    auto list = open();
    // The notice with a link is left out and takes up no slot: the remaining rows lie at 0, 54 and
    // 108.
    EXPECT_EQ(rowTitles(*list), (std::vector<std::string>{"新しいお知らせ", "古いお知らせ", "日付が読めない"}));
    ASSERT_TRUE(list->rowView());
    EXPECT_EQ(list->rowView()->y(), InfomationScene::ROW_Y);
    for (size_t k = 0; k < list->rows().size(); ++k) {
        EXPECT_EQ(list->rows()[k]->y(), 54.0 * static_cast<double>(k));
        EXPECT_EQ(list->rows()[k]->localToGlobal({0, 0}).y, 48 + 54.0 * static_cast<double>(k));
    }
    // The flags must come from the reading before this one, as opening the list moves the date to
    // the present. At +09:00, for example, 08:00 on 1 January is 23:00 UTC the day before, later
    // than the old reading but earlier than the new one.
    EXPECT_TRUE(list->rows()[0]->isNew());
    EXPECT_FALSE(list->rows()[1]->isNew());
    // An unreadable date is not later than any reading. Only when there has been no reading at all
    // does such a row count as new.
    EXPECT_FALSE(list->rows()[2]->isNew());
    EXPECT_EQ(message(*list), "");
    // Receiving the list is reading it.
    EXPECT_NEAR(InfomationService::instance().lastReadDate().value_or(0), NOW, 60000);
    screenshot("InfomationScene");
}

TEST_F(InfomationSceneTest, WithoutAnyReadingEveryRowIsNew) {
    serve(json::array({notice("A", "2020/01/01 00:00:00"), notice("B", "読めない日付")}));
    auto list = open();
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_TRUE(list->rows()[0]->isNew());
    EXPECT_TRUE(list->rows()[1]->isNew());
}

TEST_F(InfomationSceneTest, AnEmptyListALinksOnlyListAndAFailureEachSayWhatThereIs) {
    struct Case {
        const char* what;
        json list;
        bool fail, cached;
        std::string text;
        size_t rows;
        // Whether a last reading date exists afterwards. Showing a cached list counts as reading,
        // a failure without a cache does not.
        bool read;
    };
    const Case cases[] = {
        {"empty", json::array(), false, false, InfomationScene::NO_INFOMATION, 0, true},
        {"links only", json::array({notice("L", "2026/01/01 00:00:00", {"http://x/"})}), false, false, "", 0, true},
        {"failed without cache", json::array(), true, false, InfomationScene::FAILED, 0, false},
        {"failed with cache", json::array({notice("C", "2026/01/01 00:00:00")}), true, true, "", 1, true},
    };
    for (const Case& c : cases) {
        // The reset clears what is in memory but leaves the files. A list stored by an earlier
        // case would turn the failure without cache into a cached one, and a stored date would
        // count as read.
        InfomationService::resetForTest();
        rt::File::remove(PlatformFile::INFO());
        rt::File::remove(PlatformFile::INFO_STATUS());
        serve(c.list);
        if (c.cached) {
            bool done = false;
            // Fills the cache through a normal request, before the fault is armed below. Both
            // callbacks set the flag so that the wait ends either way.
            InfomationService::instance().listCachedPublicAppInfo([&](const auto&) { done = true; }, [&] { done = true; });
            ASSERT_TRUE(pump([&] { return done; }));
        }
        if (c.fail) server.failMethod("listCachedPublicAppInfo", platform_server::RpcFault::of(platform_server::RpcFault::Kind::Status500));
        auto list = open();
        EXPECT_EQ(message(*list), c.text) << c.what;
        EXPECT_EQ(list->rows().size(), c.rows) << c.what;
        EXPECT_EQ(InfomationService::instance().lastReadDate().has_value(), c.read) << c.what;
        EXPECT_FALSE(velvane::DialogUtil::currentDialog()) << c.what;
        if (c.text == InfomationScene::NO_INFOMATION) screenshot("InfomationScene_empty");
    }
}

TEST_F(InfomationSceneTest, ARowOpensTheSharedDetailPageWithTheNoticesTexts) {
    serve(json::array({notice("一つ目", "2026/01/01 08:00:00"), notice("二つ目", "2025/12/31 08:00:00")}));
    auto list = open();
    // The middle of the second row: list top 48, one row of 54, half a row of 27.
    headless->tap(100, 48 + 54 + 27);
    step(20);
    auto detail = list->detailScene();
    ASSERT_EQ(velvane::Director::instance().runningScene(), detail);
    ASSERT_TRUE(detail->contentText());
    EXPECT_EQ(detail->dateText()->text(), "2025/12/31 08:00:00");
    EXPECT_EQ(detail->titleText()->text(), "二つ目");
    EXPECT_EQ(detail->contentText()->text(), "二つ目の本文です。\n二行目");
    // The page must survive being popped, because the list shows the same object again for the
    // next row.
    EXPECT_FALSE(detail->autoDispose());
    screenshot("InfomationDetailScene");

    // Back to the list and into the other row: the same page, new texts.
    velvane::Director::instance().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.2));
    step(20);
    ASSERT_EQ(velvane::Director::instance().runningScene(), list);
    headless->tap(100, 48 + 27);
    step(20);
    EXPECT_EQ(velvane::Director::instance().runningScene(), detail);
    EXPECT_EQ(detail->titleText()->text(), "一つ目");
}

TEST_F(InfomationSceneTest, RowsBeyondTheEighthAreReachedByDraggingWhichOpensNothing) {
    json many = json::array();
    for (int i = 0; i < 12; ++i) many.push_back(notice("お知らせ" + std::to_string(i), "2026/01/01 00:00:00"));
    serve(many);
    auto list = open();
    ASSERT_EQ(list->rows().size(), 12u);
    // Begins on the seventh row, (400 - 48) / 54 = 6.5, where a tap would open a page. The finger
    // travels 280 points, more than the 216 that the four rows beyond the eighth take up, which is
    // why the position is expected to pass 200.
    headless->drag(160, 400, 160, 120, 10);
    step(60);
    EXPECT_EQ(velvane::Director::instance().runningScene(), list);
    EXPECT_GT(list->rowView()->verticalScrollPosition(), 200);
    screenshot("InfomationScene_scrolled");
}

TEST_F(InfomationSceneTest, AScreenLeftBeforeTheReplyTakesItsIndicatorAlongAndIgnoresTheReply) {
    serve(json::array({notice("A", "2026/01/01 00:00:00")}));
    // The delay keeps the request open long enough to dispose the scene first.
    server.failMethod("listCachedPublicAppInfo", platform_server::RpcFault::of(platform_server::RpcFault::Kind::Delay, 200));
    auto list = open(false);
    EXPECT_EQ(LoadingIcon::numConnection(), 1);
    list->disposeScene();
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    ASSERT_TRUE(settleNetwork());
    // The service still takes in the late reply; only the disposed scene leaves it alone.
    EXPECT_TRUE(InfomationService::instance().infomations().size() == 1);
    EXPECT_TRUE(list->rows().empty());
    EXPECT_EQ(message(*list), "");
}

}  // namespace
}  // namespace tovaro::test
