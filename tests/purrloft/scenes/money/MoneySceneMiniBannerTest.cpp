/*
 * Starts the game against a local HTTP server, lets it reach the money screen and checks which
 * advertising banners appear there, where they sit and what a tap opens. A test sets up the
 * server's answers first, because the banner list is fetched during start-up; the launch helper
 * then runs the game twice so that the second run begins on the money screen. After that the tests
 * read the banner container and the server's log of requests, which tells a banner that was
 * filtered out from one that was downloaded and not shown.
 */
#include "purrloft/scenes/money/MoneyScene.h"

#include <gtest/gtest.h>

#include "../../LocalServerTestApp.h"
#include "tovaro/ad/MiniBannerCreator.h"


namespace purrloft::test {
namespace {

using nlohmann::json;
using platform_server::Fault;
using platform_server::ReceivedRequest;
using platform_server::Reply;

class MoneySceneMiniBannerTest : public LocalServerTestApp {
protected:
    // The list is turned into text once and captured by value, so the route keeps answering after
    // the caller's JSON has gone. Call it before the launch that should see it.
    void serveList(const json& list) {
        server.http().route("GET", "/storage/js/banner.json",
                            [body = list.dump()](const ReceivedRequest&) { return Reply::json(body); });
    }
    // The first launch creates the game state that the flags are saved into; the second starts
    // from that save. Each run asks for the banner list, so request counts after this helper cover
    // two launches.
    void launchOnMoneyScreen() {
        launch();
        saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
        launch();
    }
    std::shared_ptr<MoneyScene> money() { return std::dynamic_pointer_cast<MoneyScene>(director().runningScene()); }
    // Waits until that many banners show, and a little longer for any further one.
    int banners(int expected) {
        // The scene is looked up afresh on each pass, since it may not be running yet. The result
        // -1 means no money scene, which keeps that case apart from a scene with 0 banners.
        pump([&] { return money() && money()->miniBannerContainer()->numChildren() >= expected; });
        pump([] { return false; }, 30);
        return money() ? money()->miniBannerContainer()->numChildren() : -1;
    }
    size_t asked(const std::string& path) {
        size_t n = 0;
        for (const auto& r : server.http().received()) n += r.path == path;
        return n;
    }
};

TEST_F(MoneySceneMiniBannerTest, OnlyTheEntriesMeantForThisGameShowEachWithItsMarkerAndItsPage) {
    serveList(json::array({
        {{"image", "neko_cafe.png"}, {"url", "https://example.com/neko"}, {"include_target", {"PURRLOFT"}}},
        {{"image", "mainichi_puzzle.png"}, {"url", "https://example.com/puzzle"}, {"exclude_target", {"PURRLOFT"}}},
        {{"image", "kurage_aquarium.png"}, {"url", "https://example.com/kurage"}, {"include_target", {"OTHER"}}},
        {{"image", "../js/banner.json"}, {"url", "https://example.com/escape"}},
    }));
    // Only the first and the last are candidates, and the last never reaches the file system:
    // whichever place the draw gives the first, it alone shows there.
    launchOnMoneyScreen();
    ASSERT_EQ(banners(1), 1);
    auto button = std::dynamic_pointer_cast<velvane::ImageButton>(money()->miniBannerContainer()->getChildAt(0));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->name() == "banner0" || button->name() == "banner1") << button->name();
    // The draw decides the slot, so the name is tied to its position: banner0 at 5, banner1 at
    // 162.
    EXPECT_EQ(button->x(), button->name() == "banner0" ? 5 : 162);
    EXPECT_EQ(button->y(), 300);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.5);  // 326 pixels to 163 points
    EXPECT_DOUBLE_EQ(button->scaleY(), 0.5);
    auto marker = std::dynamic_pointer_cast<rt::Image>(button->getChildAt(button->numChildren() - 1));
    ASSERT_TRUE(marker);
    // Marker coordinates are in the button's unscaled space: 284 * 0.5 puts it 142 points from the
    // button's left edge, and its scale of 2 cancels the button's 0.5.
    EXPECT_EQ(marker->x(), 284);
    EXPECT_EQ(marker->scaleX(), 2);
    // Filtering comes before downloading: the two entries not meant for this game cost no request.
    EXPECT_EQ(asked("/storage/small_banner/mainichi_puzzle.png") + asked("/storage/small_banner/kurage_aquarium.png"), 0u);
    screenshot("MoneySceneMiniBanner");

    const rt::Rectangle bounds = button->getBounds(nullptr);
    const rt::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    headless->tap(centre.x, centre.y);
    // Comparing the whole vector also proves that one tap opens one page.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/neko"});
}

TEST_F(MoneySceneMiniBannerTest, TwoOfTheDefaultListShowSideBySideAndTheCachedPicturesStayInUse) {
    launchOnMoneyScreen();
    ASSERT_EQ(banners(2), 2);
    const auto container = money()->miniBannerContainer();
    std::vector<double> xs;
    for (int i = 0; i < container->numChildren(); ++i) xs.push_back(container->getChildAt(i)->x());
    // The draw may add the two in either order, so the positions are sorted before they are
    // compared.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{5, 162}));
    screenshot("MoneySceneMiniBanners");

    // The storage's pictures fail from now on: the next run shows the two it drew from their
    // cache files, without asking for them.
    json drawn = json::array();
    // Requests made so far, summed over all three pictures; the second run must leave this total
    // unchanged.
    size_t pictures = 0;
    for (const char* name : {"neko_cafe.png", "kurage_aquarium.png", "mainichi_puzzle.png"}) {
        const std::string path = std::string("/storage/small_banner/") + name;
        server.http().setFault(path, Fault::Status500);
        pictures += asked(path);
        if (tovaro::VelvaneImageLoader::hasImage(name)) drawn.push_back({{"image", name}, {"url", "https://example.com/"}});
    }
    ASSERT_EQ(drawn.size(), 2u);
    // With a list of just the two cached entries, the draw cannot pick a picture that would need a
    // download.
    serveList(drawn);
    launch();
    ASSERT_EQ(banners(2), 2);
    size_t after = 0;
    for (const char* name : {"neko_cafe.png", "kurage_aquarium.png", "mainichi_puzzle.png"})
        after += asked(std::string("/storage/small_banner/") + name);
    EXPECT_EQ(after, pictures);
}

TEST_F(MoneySceneMiniBannerTest, WithoutTheApplicationsKeyThereAreNone) {
    json record = platform_server::PlatformServer::defaultApplication("PURRLOFT", server.root());
    // An empty object removes the optional settings from an otherwise complete record. The record
    // is replaced before the launch, so both runs start with it.
    record["optional"] = json::object();
    server.setApplication("PURRLOFT", record);
    launchOnMoneyScreen();
    // The wait for a first banner runs to its end here, and 0 instead of -1 confirms that the
    // money screen was reached.
    EXPECT_EQ(banners(1), 0);
    // The start-up loads the list all the same.
    EXPECT_EQ(asked("/storage/js/banner.json"), 2u);
}

}  // namespace
}  // namespace purrloft::test
