/*
 * Exercises the book of resident kinds and the close-up it opens for a kind already found. The
 * fixture stores which kinds are found, launches again so that the app starts from that save, and
 * pushes the book over the money screen. Taps on cells scroll them into view first and wait until
 * the book is active. The tests follow the grid's look in both games, the close-up's text and
 * moving figure as one kind replaces another, and what is released when the screens close.
 */
#include "purrloft/scenes/zukan/ZukanScene.h"

#include <gtest/gtest.h>

#include "../StoryTestApp.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/resources/TextureUtil_chara_icon_extra.h"
#include "purrloft/scenes/apart/CharaActionActor.h"
#include "purrloft/scenes/zukan/TextureCharaIconHelper.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace purrloft::test {
namespace {

class ZukanSceneTest : public StoryTestApp {
protected:
    // A game past its opening, on the money screen, with these kinds found.
    void launchWithFound(const std::vector<int>& kinds, bool secondGame = false) {
        launchStory();
        std::vector<int> flags{FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO};
        if (secondGame) flags.push_back(FlagId::SECOND_GAME);
        // The counts have to be in place before the save below, since the second launch starts
        // from what was stored.
        for (int kind : kinds) ud().findCount[static_cast<size_t>(kind)] = 1;
        saveWithFlags(flags);
        launchStory();
        TutorialManager::suspendForTest(true);
        advance(1);
    }
    std::shared_ptr<ZukanScene> openBook() {
        auto book = velvane::make<ZukanScene>();
        director().pushScene(book);
        advance(0.5);
        return book;
    }
    void tapCell(ZukanScene& book, size_t index) {
        // Waits out a running scene change, so that the tap meets a book that is active again, for
        // example after the close-up was left.
        ASSERT_TRUE(waitUntil([&] { return book.isActive(); }, 3));
        const auto& cell = *book.buttons()[index];
        // Puts the cell 150 points below the top of the view, but never scrolls above the start:
        // the first row at 46 gives -104, which becomes 0.
        book.scrollContainer()->scrollToPosition(NAN, std::max(0.0, cell.y() - 150));
        // The scrolling needs a frame to take effect before the cell's place on screen is used for
        // the tap.
        step();
        tapOn(cell);
        advance(1);
    }
};

TEST_F(ZukanSceneTest, FoundKindsShowInColourTheOthersAsSilhouettesThreeToARow) {
    launchWithFound({0, 5});
    auto book = openBook();
    ASSERT_EQ(book->buttons().size(), 18u);
    for (size_t i = 0; i < book->buttons().size(); ++i) {
        const auto& cell = *book->buttons()[i];
        EXPECT_EQ(cell.info.id, static_cast<int>(i));
        // The colour tints the icon: white leaves the texture as it is, black turns the same
        // texture into a silhouette. Found and missing kinds therefore share one picture.
        EXPECT_EQ(cell.icon()->color(), i == 0 || i == 5 ? 0xFFFFFFu : 0x000000u) << i;
        EXPECT_EQ(cell.icon()->texture(), TextureCharaIconHelper::getTexture(cell.info.englishName + "0000"));
    }
    const auto& cells = book->buttons();
    EXPECT_EQ(cells[0]->y(), 46);
    EXPECT_EQ(cells[1]->y(), cells[0]->y());
    EXPECT_EQ(cells[2]->y(), cells[0]->y());
    // Rows are 98 points apart, so the second one starts at 46 + 98 = 144.
    EXPECT_EQ(cells[3]->y(), cells[0]->y() + 80 + 18);
    EXPECT_LT(cells[0]->x(), cells[1]->x());

    // The cell's callout, which nothing in the game opens.
    EXPECT_EQ(cells[1]->calloutText(), "No.1 ？？？？？");
    EXPECT_EQ(cells[5]->calloutText(),
              "No.5 " + ResidentInfoHolder::getData(5).name + "\n" + ResidentInfoHolder::getData(5).explain);
    auto callout = cells[5]->showCallout(rt::controls::Callout::Direction::DOWN);
    ASSERT_TRUE(callout);
    EXPECT_EQ(callout->direction(), rt::controls::Callout::Direction::DOWN);
    callout->close();

    // Cells far outside the view are hidden once the grid scrolls.
    book->scrollContainer()->setVerticalScrollPosition(book->scrollContainer()->maxVerticalScrollPosition());
    step();
    // With 18 cells in six rows the last row starts at 46 + 5 * 98 = 536, so the first and the
    // last cell are not in view together.
    EXPECT_FALSE(cells[0]->visible());
    EXPECT_TRUE(cells[17]->visible());
}

TEST_F(ZukanSceneTest, TheSecondGameListsAllThirtyOneKindsFromItsOwnIcons) {
    launchWithFound({20}, true);
    auto book = openBook();
    ASSERT_EQ(book->buttons().size(), 31u);
    const auto& cell = *book->buttons()[20];
    EXPECT_EQ(cell.icon()->texture(), TextureUtil_chara_icon_extra::getTexture(cell.info.englishName + "0000"));
    EXPECT_EQ(cell.icon()->color(), 0xFFFFFFu);
    // Index 30 is the last kind and was not found, so the silhouettes also reach the second game's
    // added cells.
    EXPECT_EQ(book->buttons()[30]->icon()->color(), 0x000000u);
}

TEST_F(ZukanSceneTest, AFoundKindOpensItsCloseUpAndAnotherReplacesIt) {
    launchWithFound({0, 2});
    auto book = openBook();
    // The test holds the book and its close-up itself, so both can still be asked after the
    // screens have closed. The same close-up object serves each kind.
    const auto detail = book->detailScene();
    // A kind not found yet: nothing opens.
    tapCell(*book, 1);
    EXPECT_EQ(runningSceneName(), "ZukanScene");

    tapCell(*book, 0);
    ASSERT_EQ(runningSceneName(), "ZukanDetailScene");
    EXPECT_EQ(detail->tfTitle()->text(), ResidentInfoHolder::getData(0).name);
    ASSERT_TRUE(detail->stExplain()->stageText());
    EXPECT_EQ(detail->stExplain()->stageText()->text(), ResidentInfoHolder::getData(0).explain);
    ASSERT_EQ(detail->charaLayer->numChildren(), 1);
    auto actor = detail->charaHelper()->actorAt(0);
    // Holding the first figure also keeps its address in use, so the later comparison cannot
    // mistake a new actor for it.
    ASSERT_TRUE(actor);
    EXPECT_TRUE(director().hasActor(actor.get()));

    // Back: the figure stops, the book is there again; the next kind replaces the first.
    EXPECT_TRUE(headless->pressBack());
    ASSERT_TRUE(waitUntil([&] { return book->isActive(); }, 3));
    EXPECT_FALSE(director().hasActor(actor.get()));
    tapCell(*book, 2);
    ASSERT_EQ(runningSceneName(), "ZukanDetailScene");
    EXPECT_EQ(detail->tfTitle()->text(), ResidentInfoHolder::getData(2).name);
    // Still one child: the second figure took the place of the first and was not added to it.
    EXPECT_EQ(detail->charaLayer->numChildren(), 1);
    EXPECT_NE(detail->charaHelper()->actorAt(0), actor);

    // The book's disposal takes the close-up's native text with it.
    headless->pressBack();
    ASSERT_TRUE(waitUntil([&] { return book->isActive(); }, 3));
    headless->pressBack();
    // The name alone may change before the switch is over, so the release is checked only when the
    // director has finished switching.
    ASSERT_TRUE(waitUntil([&] { return runningSceneName() == "MoneyScene" && !director().isSwitchingScene(); }, 3));
    EXPECT_FALSE(detail->stExplain()->stageText());
    EXPECT_FALSE(velvane::TextureManager::instance().isLoaded("chara_icon"));
}

TEST_F(ZukanSceneTest, WithoutTheCharacterBundleTheCloseUpShowsNameAndDescriptionOnly) {
    launchWithFound({4});
    // Dropped after the launch, which would load it, and before the book is made.
    CharaAnimBundleHolder::resetForTest();
    ASSERT_FALSE(CharaAnimBundleHolder::charaBundle());
    auto book = openBook();
    tapCell(*book, 4);
    ASSERT_EQ(runningSceneName(), "ZukanDetailScene");
    const auto& detail = book->detailScene();
    EXPECT_EQ(detail->tfTitle()->text(), ResidentInfoHolder::getData(4).name);
    EXPECT_EQ(detail->stExplain()->text(), ResidentInfoHolder::getData(4).explain);
    EXPECT_EQ(detail->charaLayer->numChildren(), 0);
    EXPECT_FALSE(detail->charaHelper()->actorAt(0));
}

}  // namespace
}  // namespace purrloft::test
