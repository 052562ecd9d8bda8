/*
 * Drives the two rename screens through the other menu: an entry is tapped, the fake text field is
 * filled, the change button is tapped, then the alert and the stored user data are compared. The
 * fixture launches the game and opens the menu once per test, and the later steps return to that
 * same menu object. An accepted name closes the screen after its alert while a refused one leaves
 * it open, so the two outcomes unwind differently before the next entry is chosen.
 */
#include "purrloft/scenes/etc/ApartNameScene.h"

#include <gtest/gtest.h>

#include "purrloft/scenes/etc/EtcTestApp.h"
#include "purrloft/scenes/etc/UserNameScene.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/util/TextConverter.h"
#include "runtime/native/FakeOverlays.h"
#include "runtime/native/FakeTextField.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/native_stage/XStageText.h"

namespace purrloft::test {
namespace {

class ApartNameSceneTest : public EtcTestApp {
protected:
    void SetUp() override {
        EtcTestApp::SetUp();
        launchOn("Desktop");
        overlays = std::make_unique<rt::native::FakeOverlays>(&headless->app());
        menu = openMenu();
        ASSERT_TRUE(menu);
    }
    void TearDown() override {
        // The overlays were given a pointer to the app, so they are released before the base
        // fixture tears down.
        overlays.reset();
        EtcTestApp::TearDown();
    }
    // A failed ASSERT inside choose returns from choose alone; shown then finds no T within its 50
    // frames and gives null, which the callers check.
    template <class T>
    std::shared_ptr<T> open(const std::string& key) {
        choose(*menu, key);
        return shown<T>();
    }
    rt::native::FakeTextField* input(const ApartNameScene& scene) {
        return dynamic_cast<rt::native::FakeTextField*>(scene.xstName()->stageText().get());
    }
    // The placeholder text turns a missing dialog into a readable mismatch instead of a null
    // dereference.
    std::string alertTitle() {
        auto d = velvane::DialogUtil::currentDialog();
        return d ? d->window()->title() : "(none)";
    }
    std::string alertMessage() {
        auto d = velvane::DialogUtil::currentDialog();
        return d ? d->window()->message() : "(none)";
    }

    std::unique_ptr<rt::native::FakeOverlays> overlays;
    std::shared_ptr<EtcScene> menu;
};

TEST_F(ApartNameSceneTest, TheNameRulesInTheirOrder) {
    struct Case {
        const char* key;
        std::string name;
        std::string refusal;  // empty: accepted
    };
    // The lengths sit on the limits: 14 characters pass and 15 fail for apart_name, 7 pass and 8
    // fail for user_name. The two forbidden names are 12 and 6 characters long, so their length
    // cannot be what refuses them.
    const Case cases[] = {
        {"apart_name", "", "名前をちゃんと入力してください。"},
        {"apart_name", "あいうえおかきくけこさしすせ", ""},
        {"apart_name", "あいうえおかきくけこさしすせそ", "名前は14文字までです。"},
        {"apart_name", "Loft202", ""},
        {"apart_name", "kuragemokopi", "その名前は使えません。"},
        {"apart_name", "クラゲもこぴ", "その名前は使えません。"},
        {"apart_name", "ねこ ハウス", "名前は ひらがな か カタカナで 入力してください。"},
        {"apart_name", "猫屋敷", "名前は ひらがな か カタカナで 入力してください。"},
        {"user_name", "タロウジロウサ", ""},
        {"user_name", "タロウジロウサブ", "名前は7文字までです。"},
        {"user_name", "ねこねこねこ😺", "名前は7文字までです。"},  // 8 UTF-16 units
    };
    for (const Case& c : cases) {
        // Read anew for each case because accepted names stay stored: the 15-character try must
        // leave the 14-character name of the case before it.
        const std::string before = c.key == std::string("apart_name") ? ud().apartName.value_or("") : ud().playerName.value_or("");
        auto scene = open<ApartNameScene>(c.key);
        ASSERT_TRUE(scene) << c.key;
        input(*scene)->replaceAll(c.name);
        tapOn(scene->changeButton());
        if (c.refusal.empty()) {
            EXPECT_EQ(alertTitle(), "名前変更") << c.name;
            EXPECT_EQ(alertMessage(), scene->fieldName() + "を" + c.name + "に変更しました。");
            closeAlert();
            shown<EtcScene>();
            EXPECT_EQ(director().runningScene(), menu) << c.name;
        } else {
            EXPECT_EQ(alertTitle(), "エラー") << c.name;
            EXPECT_EQ(alertMessage(), c.refusal) << c.name;
            closeAlert();
            EXPECT_EQ(director().runningScene(), scene) << c.name;
            // A refusal leaves the screen running, so the test pops it; the next choose taps a row
            // of the menu, which must be back on screen.
            director().popScene();
            shown<EtcScene>();
        }
        const std::string after = c.key == std::string("apart_name") ? ud().apartName.value_or("") : ud().playerName.value_or("");
        EXPECT_EQ(after, c.refusal.empty() ? c.name : before) << c.name;
    }
}

TEST_F(ApartNameSceneTest, TheScreensStartFromTheStoredNamesAndTheNewNameIsUsedAfterwards) {
    // Set before the screens are opened, since the input takes the stored name when its screen
    // starts.
    ud().apartName = "ねこハイツ";
    ud().playerName = "たろう";
    auto apart = open<ApartNameScene>("apart_name");
    ASSERT_TRUE(apart);
    EXPECT_EQ(input(*apart)->text(), "ねこハイツ");
    EXPECT_NE(overlays->fieldWithText("ねこハイツ"), nullptr);
    shot("ApartNameScene");
    input(*apart)->replaceAll("いぬハイツ");
    tapOn(apart->changeButton());
    closeAlert();
    shown<EtcScene>();
    auto user = open<UserNameScene>("user_name");
    ASSERT_TRUE(user);
    EXPECT_EQ(input(*user)->text(), "たろう");
    EXPECT_EQ(user->nameLength(), 7u);
    // The back key closes it.
    headless->pressBack();
    shown<EtcScene>();
    EXPECT_EQ(director().runningScene(), menu);
    EXPECT_EQ(TextConverter::convert("$player_nameさんの$apart_name"), "たろうさんのいぬハイツ");
    // Without a stored name the input starts empty.
    ud().playerName.reset();
    user = open<UserNameScene>("user_name");
    ASSERT_TRUE(user);
    EXPECT_EQ(input(*user)->text(), "");
}

}  // namespace
}  // namespace purrloft::test
