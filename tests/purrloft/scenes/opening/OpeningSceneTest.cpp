/*
 * Plays both story openings headless, from the zoom-out to the building screen, and checks their
 * timing, pictures, name entry and what is saved. The scene runs a list of script entries, and its
 * current index counts the entries begun: 0 during the entrance, 1 while the first line shows.
 * Most entries wait for a tap once their marker appears, some run on by themselves, and one waits
 * for a valid name. The tests move through them by waiting for the marker, tapping and watching
 * the index. Completion flag and building name are written at the end, while the player's name is
 * stored as soon as it is accepted.
 */
#include "purrloft/scenes/opening/OpeningScene.h"

#include <gtest/gtest.h>

#include "../StoryTestApp.h"
#include "purrloft/scenes/opening/OpeningTexts.h"
#include "purrloft/scenes/opening/SecondOpeningScene.h"
#include "purrloft/scenes/opening/SecondOpeningTexts.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/NextTapText.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "velvane/native_stage/XStageText.h"

namespace purrloft::test {
namespace {

// Helpers that work through the common base scene, so they serve the first and the second opening
// alike.
class OpeningSceneTest : public StoryTestApp {
protected:
    std::shared_ptr<OpeningBaseScene> opening() {
        return std::dynamic_pointer_cast<OpeningBaseScene>(director().runningScene());
    }
    std::string balloonText() {
        const auto& f = opening()->fukidashi();
        // An empty string stands for no balloon, which lets callers compare without a null check.
        return f ? f->textField()->text() : "";
    }
    // Waits for the tap marker, taps and waits until the script has moved on by one entry.
    void tapToNext() {
        auto scene = opening();
        ASSERT_TRUE(waitUntil([&] { return scene->isWaitingTap(); }));
        // Read before the tap, since the script moves on some time after it. The final comparison
        // rejects a tap that advances two entries.
        const int index = scene->currentSerifuIndex();
        tapBackground();
        ASSERT_TRUE(waitUntil([&] { return scene->currentSerifuIndex() != index; }));
        EXPECT_EQ(scene->currentSerifuIndex(), index + 1);
    }
    rt::native::FakeTextField* nameField() {
        auto fields = overlays->shownFields();
        // The newest field shown, or null while no entry is open.
        return fields.empty() ? nullptr : fields.back();
    }
    void pushOk() { tapOn(*opening()->okButton()); }
    // Taps through the rest of the script, accepting the name box as it stands, until the
    // building shows.
    void playToTheEnd() {
        auto scene = opening();
        ASSERT_TRUE(waitUntil([&] {
            // Must come first: once the building runs, opening() returns null, and pushOk() would
            // dereference it.
            if (runningSceneName() == "ApartScene") return true;
            if (scene->okButton()) pushOk();
            else if (scene->isWaitingTap()) tapBackground();
            return false;
        }, 120));
    }
};

TEST_F(OpeningSceneTest, TheFirstOpeningPlaysItsScriptOneEntryPerTapAndEndsInTheBuilding) {
    launchStory();
    auto scene = opening();
    ASSERT_TRUE(std::dynamic_pointer_cast<OpeningScene>(scene));
    EXPECT_EQ(scene->scaleX(), 1.5);
    // The dark cover is a child from the first frame and is taken off during the zoom-out.
    EXPECT_EQ(scene->dark()->parent(), scene.get());

    // The entrance: nothing shows before the zoom-out has ended.
    advance(2.9);
    EXPECT_EQ(scene->dark()->parent(), nullptr);
    EXPECT_EQ(scene->currentSerifuIndex(), 0);
    advance(0.2);
    EXPECT_EQ(scene->scaleX(), 1);
    EXPECT_EQ(scene->currentSerifuIndex(), 1);
    EXPECT_EQ(balloonText(), OpeningTexts::T1);
    // A tap during the balloon's fade-in does nothing.
    EXPECT_FALSE(scene->isWaitingTap());
    tapBackground();
    advance(1);
    EXPECT_EQ(scene->currentSerifuIndex(), 1);
    // A tap while the marker shows: the next entry 0.05 + 0.6 s later, once however long we wait.
    ASSERT_TRUE(scene->isWaitingTap());
    EXPECT_EQ(scene->nextTapText()->parent(), scene.get());
    tapBackground();
    EXPECT_EQ(scene->nextTapText()->parent(), nullptr);
    // 0.6 seconds is just short of the 0.65 second gap and the further 0.1 just past it, so the
    // two checks enclose the moment of change.
    advance(0.6);
    EXPECT_EQ(scene->currentSerifuIndex(), 1);
    advance(0.1);
    EXPECT_EQ(scene->currentSerifuIndex(), 2);
    EXPECT_EQ(balloonText(), OpeningTexts::T2);
    tapToNext();

    // ShowApartIcon: the icon drops with the star burst behind it; a tap on the icon itself
    // clears icon, burst and cover and advances one entry.
    const auto icon = scene->apartIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(scene->dark()->parent(), scene.get());
    // The icon is the topmost child, so it receives the tap itself, and the burst is looked up one
    // place below it.
    EXPECT_EQ(scene->getChildIndex(icon.get()), scene->numChildren() - 1);
    advance(0.5);
    ASSERT_TRUE(scene->isWaitingTap());
    EXPECT_EQ(icon->y(), 160);
    EXPECT_DOUBLE_EQ(scene->dark()->alpha(), 0.6);
    const auto burst = scene->getChildAt(scene->getChildIndex(icon.get()) - 1);
    EXPECT_TRUE(dynamic_cast<OccurFeverEffect*>(burst.get()));
    tapOn(*icon);
    // Index 4 means the icon's entry, the third, has finished and the fourth line has begun.
    advance(0.7);
    EXPECT_EQ(scene->currentSerifuIndex(), 4);
    EXPECT_EQ(balloonText(), OpeningTexts::T4);
    EXPECT_EQ(icon->parent(), nullptr);
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_EQ(scene->dark()->parent(), nullptr);
    tapToNext();
    tapToNext();

    // ShowKeiyakusho: the card zooms onto the buyer's line and the name entry opens under it.
    const auto card = scene->keiyakusho();
    ASSERT_TRUE(card);
    // With a pivot set, x and y give the pivot's position; subtracting it yields the card's corner
    // at normal scale. A corner at -350 keeps the card waiting above the screen.
    EXPECT_EQ(card->x() - card->pivotX(), 10);
    EXPECT_EQ(card->y() - card->pivotY(), -350);
    advance(1.5);
    EXPECT_DOUBLE_EQ(card->scaleX(), 2.2);
    // Now the pivot's own place is checked: it is the point the card grows around, so it stays at
    // 240, 110 whatever the scale.
    EXPECT_EQ(card->x(), 240);
    EXPECT_EQ(card->y(), 110);
    ASSERT_TRUE(scene->xStageTextName());
    ASSERT_TRUE(nameField());
    EXPECT_EQ(nameField()->text(), "");
    nameField()->type("たろう");
    pushOk();
    // The name is stored at the tap on OK, before the card has moved away.
    EXPECT_EQ(ud().playerName, "たろう");
    EXPECT_FALSE(scene->xStageTextName());
    EXPECT_FALSE(scene->okButton());
    EXPECT_FALSE(scene->borderTextInputNameExplain());
    // The native text field lies outside the scene's display list, so its removal is checked
    // separately.
    EXPECT_TRUE(overlays->shownFields().empty());
    EXPECT_EQ(card->textPlayerName()->text(), "（乙）たろう");
    // Back to its size, up above the screen, 0.85 s more there, then the next entry.
    advance(2.1);
    EXPECT_EQ(scene->currentSerifuIndex(), 6);
    advance(0.2);
    EXPECT_EQ(scene->currentSerifuIndex(), 7);
    EXPECT_EQ(card->scaleX(), 1);
    EXPECT_EQ(card->y() - card->pivotY(), -350);
    tapToNext();
    tapToNext();

    // ShowKeiyakushoSimple: the named card again; one tap advances exactly one entry.
    advance(0.9);
    EXPECT_EQ(card->y() - card->pivotY(), 20);
    ASSERT_TRUE(scene->isWaitingTap());
    tapBackground();
    advance(0.6);
    EXPECT_EQ(scene->currentSerifuIndex(), 9);
    advance(0.1);
    EXPECT_EQ(scene->currentSerifuIndex(), 10);
    EXPECT_EQ(card->y() - card->pivotY(), -350);
    // A long wait after the change shows that the single tap did not leave a second advance
    // behind.
    advance(2);
    EXPECT_EQ(scene->currentSerifuIndex(), 10);
    tapToNext();

    // KurageUp and KurageBody run without a tap; the threat names the player.
    ASSERT_TRUE(waitUntil([&] { return scene->isWaitingTap(); }));
    tapBackground();
    // From 11 to 13 with one tap: the entry that raises the face runs and hands over to the next
    // line by itself.
    ASSERT_TRUE(waitUntil([&] { return scene->currentSerifuIndex() == 13; }, 2));
    ASSERT_TRUE(scene->kurageFace());
    // The face's lower edge comes to rest at 440, 10 below the line at 430, whatever the picture's
    // height.
    EXPECT_EQ(scene->kurageFace()->y(), 430 - scene->kurageFace()->height() + 10);
    // The body already exists while the face shows, but is fully transparent until its own entry.
    EXPECT_EQ(scene->kurageBody()->alpha(), 0);
    EXPECT_EQ(balloonText(), "たろう君…\n契約は契約だよ。\n\nまさか、はらわないなんて\n言わないよね？\nフフフフフ…");
    ASSERT_TRUE(waitUntil([&] { return scene->isWaitingTap(); }));
    tapBackground();
    // Again two entries for one tap, 13 to 15, as the body replaces the face without waiting.
    ASSERT_TRUE(waitUntil([&] { return scene->currentSerifuIndex() == 15; }, 2));
    EXPECT_FALSE(scene->kurageFace());
    advance(0.2);
    EXPECT_EQ(scene->kurageBody()->y(), StoryScene::KURAGE_BODY_Y);
    EXPECT_EQ(scene->kurageBody()->alpha(), 1);
    tapToNext();
    EXPECT_EQ(balloonText(), "さあ、たろう君。\nキミのマンションを\n見に行こうか。\nフフフ…");

    // Nothing is recorded before the end.
    EXPECT_FALSE(ud().flags[FlagId::COMPLETE_OPENING]);
    EXPECT_FALSE(ud().apartName);
    ASSERT_TRUE(waitUntil([&] { return scene->isWaitingTap(); }));
    tapBackground();
    ASSERT_TRUE(waitForScene("ApartScene"));
    EXPECT_TRUE(ud().flags[FlagId::COMPLETE_OPENING]);
    ASSERT_TRUE(ud().apartName);
    // The building's name is generated, so the test looks for the player's name inside it and not
    // for an exact text.
    EXPECT_NE(ud().apartName->find("たろう"), std::string::npos);
    EXPECT_TRUE(GlobalTab::instance->visible());
    EXPECT_TRUE(GlobalHeader::instance->visible());
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_main");
    EXPECT_EQ(velvane::TextureManager::instance().isLoaded("opening"), false);
}

// The checks run in a fixed order: empty, length, reserved name, kinds of character. Length goes
// by characters and not bytes, since seven kana take 21 bytes in UTF-8 and pass. The reserved name
// is refused in either kana script, even mixed, and the accepted names show that a long mark, a
// wave dash and a digit may stand among the kana.
TEST_F(OpeningSceneTest, NameRulesInTheirOrder) {
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"", "名前をちゃんと入力してよ。フフフ…"},
        {"たろう", nullptr},
        {"タロー〜ぽて1", nullptr},  // seven units, mixed kinds
        {"たろうたろうた", nullptr},
        {"たろうたろうたろ", "名前は7文字までだよ。フフフ…"},
        {"kuragemokopi", "名前は7文字までだよ。フフフ…"},  // reserved but too long
        {"クラゲもこぴ", "フフフ…ボクの名前を使うつもりかい？そうはいかないよ。"},
        {"くらげモコピ", "フフフ…ボクの名前を使うつもりかい？そうはいかないよ。"},
        {"た ろう", "名前は ひらがな か カタカナで 入力してよ。フフフ…"},
        {"太郎", "名前は ひらがな か カタカナで 入力してよ。フフフ…"},
        {"たろう！", "名前は ひらがな か カタカナで 入力してよ。フフフ…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = OpeningBaseScene::nameError(c.name);
        // A null error in the table means the name is accepted, and the function then returns an
        // empty optional.
        if (c.error) {
            ASSERT_TRUE(error);
            EXPECT_EQ(*error, c.error);
        } else {
            EXPECT_FALSE(error);
        }
    }
}

TEST_F(OpeningSceneTest, ARefusedNameLeavesTheEntryOpenForAnotherTry) {
    launchStory();
    auto scene = opening();
    advance(3);
    // Five taps take the index from 1 to 6, the entry with the name box. The icon's entry is among
    // them, so a tap on the background passes it too.
    for (int i = 0; i < 5; ++i) tapToNext();
    ASSERT_TRUE(waitUntil([&] { return scene->xStageTextName() != nullptr; }));
    nameField()->type("太郎");
    pushOk();
    EXPECT_EQ(dialogMessage(), "名前は ひらがな か カタカナで 入力してよ。フフフ…");
    closeAlert();
    ASSERT_TRUE(scene->xStageTextName());
    // The refused text stays in the field for the player to correct, and nothing is stored.
    EXPECT_EQ(nameField()->text(), "太郎");
    EXPECT_FALSE(ud().playerName);
    // Emptying the field gives the second refusal, and leaves it ready for the valid name typed
    // afterwards.
    nameField()->replaceAll("");
    pushOk();
    EXPECT_EQ(dialogMessage(), "名前をちゃんと入力してよ。フフフ…");
    closeAlert();
    nameField()->type("はなこ");
    pushOk();
    EXPECT_EQ(ud().playerName, "はなこ");
}

TEST_F(OpeningSceneTest, TheSecondOpeningKeepsTheNameSellsTheOldBuildingAndRenamesItAtTheEnd) {
    // The first launch creates the player data edited here; the relaunch below starts from the
    // save with the second game's flag.
    launchStory();
    ud().playerName = "たろう";
    ud().apartName = "もこもこ荘";
    const double startDate = ud().startDate;
    saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO, FlagId::SECOND_GAME});
    launchStory();
    auto scene = opening();
    ASSERT_TRUE(std::dynamic_pointer_cast<SecondOpeningScene>(scene));
    EXPECT_EQ(scene->script(), SecondOpeningTexts::STRINGS());
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_kurage");
    advance(3.2);
    // Searching backwards from position 0 can match at the start alone, so this tests the
    // beginning of the text.
    EXPECT_EQ(balloonText().rfind("やあ、たろう君。\n", 0), 0u);

    ASSERT_TRUE(waitUntil([&] {
        if (scene->isWaitingTap()) tapBackground();
        return scene->okButton() != nullptr;
    }, 60));
    // The price line must start right after the first line, so the position found equals that
    // line's length in bytes.
    EXPECT_EQ(scene->keiyakusho()->textGoods()->text().find("代金\u3000金9999垓G と もこもこ荘\n"),
              std::string("品名\u3000マンション\n").size());
    ASSERT_TRUE(nameField());
    // The second game offers the known name in the field, and accepting it unchanged is valid.
    EXPECT_EQ(nameField()->text(), "たろう");
    pushOk();
    EXPECT_EQ(ud().playerName, "たろう");
    EXPECT_EQ(scene->keiyakusho()->textPlayerName()->text(), "（乙）たろう");

    // Even after the name is accepted, flag, old building name and start date stay as they were
    // until the script ends.
    EXPECT_FALSE(ud().flags[FlagId::COMPLETE_SECOND_OPENING]);
    EXPECT_EQ(ud().apartName, "もこもこ荘");
    EXPECT_EQ(ud().startDate, startDate);
    playToTheEnd();
    EXPECT_TRUE(ud().flags[FlagId::COMPLETE_SECOND_OPENING]);
    ASSERT_TRUE(ud().apartName);
    EXPECT_NE(ud().apartName, "もこもこ荘");
    EXPECT_NE(ud().apartName->find("たろう"), std::string::npos);
    // The start date is reset to the current time; 2000 milliseconds allow for the time between
    // the reset and this check.
    EXPECT_NEAR(ud().startDate, velvane::DateSource::currentDate(), 2000);
    EXPECT_GT(ud().startDate, startDate);
}

TEST_F(OpeningSceneTest, AnOpeningLeftBeforeItsEndStartsAgainFromItsFirstLine) {
    launchStory();
    auto scene = opening();
    ASSERT_TRUE(waitUntil([&] {
        if (scene->isWaitingTap()) tapBackground();
        return scene->okButton() != nullptr;
    }, 60));
    nameField()->type("たろう");
    pushOk();
    // The save holds the player's name but no completion flag, so the next launch runs the opening
    // again instead of going to the building.
    $g().saveAllData(true);
    launchStory();
    EXPECT_EQ(runningSceneName(), "OpeningScene");
    advance(3.2);
    EXPECT_EQ(opening()->currentSerifuIndex(), 1);
    EXPECT_FALSE(ud().apartName);
}

}  // namespace
}  // namespace purrloft::test
