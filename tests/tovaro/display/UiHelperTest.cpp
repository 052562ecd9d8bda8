/*
 * Builds the platform's buttons through UiHelper and checks their size, label, position and
 * effect. Labelled buttons are taken apart through upSprite, whose child 0 is the background and
 * child 1 the text. Picture buttons take their width from the texture and are compared with it.
 * Two tests put a button on the stage and touch it, one to count pushes and one to see the running
 * scene popped.
 */
#include "tovaro/display/UiHelper.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/display/BitmapFont.h"
#include "runtime/display/TextField.h"
#include "tovaro/TovaroTestApp.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/display/Scene.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/button/SpriteButtonDownDark.h"
#include "velvane/display/button/TovaroButtonBackground.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/ConfirmDialogWindow.h"
#include "velvane/display/dialog/NavigationDialogWindow.h"

namespace tovaro {
namespace {

using UiHelperTest = test::TovaroTestApp;

// Returns null when the face is no container or its second child is no text field, so callers can
// assert on the result.
rt::TextFieldPtr labelOf(const velvane::SpriteButton& button) {
    auto face = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button.upSprite());
    return face ? std::dynamic_pointer_cast<rt::TextField>(face->getChildAt(1)) : nullptr;
}

TEST_F(UiHelperTest, ButtonSizeFollowsTheLabelUnlessGiven) {
    struct Case {
        const char* label;
        uint32_t fontSize;
        int32_t width, height;
        double wantWidth, wantHeight, wantLabelY;
    };
    const Case cases[] = {
        {"閉じる", 16, -1, -1, 67, 32, 6},
        {"キャンセル", 16, -1, -1, 112, 32, 6},
        {"   O K   ", 16, -1, -1, 100, 32, 6},
        {"\u3000\u3000O K\u3000\u3000", 16, -1, -1, 123, 32, 6},
        {"くわしく見る", 21, 280, 38, 280, 38, 6},
        {"閉じる", 21, 280, 38, 280, 38, 6},
    };
    for (const Case& c : cases) {
        auto button = UiHelper::createTovaroButton(c.label, c.fontSize, nullptr, std::nullopt, std::nullopt, c.width,
                                                   c.height);
        EXPECT_EQ(button->buttonWidth(), c.wantWidth) << c.label;
        EXPECT_EQ(button->buttonHeight(), c.wantHeight) << c.label;
        EXPECT_TRUE(std::dynamic_pointer_cast<velvane::SpriteButtonDownDark>(button)) << c.label;
        auto face = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button->upSprite());
        ASSERT_TRUE(face) << c.label;
        // The background has to be built at the same size as the button, or the drawn frame and
        // the touched area would differ.
        auto background = std::dynamic_pointer_cast<velvane::TovaroButtonBackground>(face->getChildAt(0));
        ASSERT_TRUE(background) << c.label;
        EXPECT_EQ(background->buttonWidth(velvane::velvane_internal), c.wantWidth) << c.label;
        EXPECT_EQ(background->buttonHeight(velvane::velvane_internal), c.wantHeight) << c.label;
        auto label = labelOf(*button);
        ASSERT_TRUE(label) << c.label;
        EXPECT_EQ(label->text(), c.label);
        EXPECT_EQ(label->y(), c.wantLabelY) << c.label;
        // The text box is as wide as the button, so centring in the box centres on the button. It
        // is four times the font size high, which leaves the text room even where the button is
        // lower.
        EXPECT_EQ(label->boxWidth(), c.wantWidth) << c.label;
        EXPECT_EQ(label->boxHeight(), c.fontSize * 4.0) << c.label;
    }
}

TEST_F(UiHelperTest, LabelIsBlackCentredAndUntouchableInTheStandardFont) {
    auto button = UiHelper::createTovaroButton("閉じる", 16, nullptr, std::nullopt, std::string("close"));
    EXPECT_EQ(button->name(), "close");
    auto label = labelOf(*button);
    EXPECT_EQ(label->fontName(), "standard_font");
    EXPECT_EQ(label->fontSize(), 16);
    EXPECT_EQ(label->color(), 0x000000u);
    EXPECT_EQ(label->hAlign(), "center");
    EXPECT_EQ(label->vAlign(), "top");
    // An untouchable label lets the touch go to the button beneath it.
    EXPECT_FALSE(label->touchable());
    // A font name passed as the fourth argument replaces the standard one.
    auto other = UiHelper::createTovaroButton("閉じる", 16, nullptr, std::string("level_font"));
    EXPECT_EQ(labelOf(*other)->fontName(), "level_font");
}

// The dialogs' labels in each of the game's own fonts: a word is never broken across lines, and
// the label stays centred on its button even where a real font makes it wider than the estimate.
TEST_F(UiHelperTest, DialogLabelsStayOnOneCentredLineInTheGamesFonts) {
    const std::pair<const char*, uint32_t> labels[] = {
        {"OK", 16}, {"はい", 16}, {"いいえ", 16},
        {velvane::AlertDialogWindow::OK_LABEL, 16}, {velvane::ConfirmDialogWindow::OK_LABEL, 16},
        {velvane::ConfirmDialogWindow::CANCEL_LABEL, 16}, {velvane::NavigationDialogWindow::NAVIGATE_LABEL, 21},
        {velvane::NavigationDialogWindow::CLOSE_LABEL, 21}, {"\u3000メール送信\u3000", 24},
    };
    for (const char* font : {"bf_standard_font", "bf_ui_font", "bf_level_font", "bf_slump", "bf_keiyakusho_font"}) {
        // Registered under a name of its own, so the font stands beside those the app has already
        // registered.
        const std::string name = std::string("game_") + font;
        rt::TextField::registerBitmapFont(
            rt::BitmapFont::fromFiles(headless->assetsDir() + "/fonts/" + font + ".xml"), name);
        const auto registered = rt::TextField::getBitmapFont(name);
        for (const auto& [label, size] : labels) {
            auto button = UiHelper::createTovaroButton(label, size, nullptr, name);
            auto field = labelOf(*button);
            const rt::Rectangle bounds = field->textBounds();
            const std::string what = std::string(font) + " \"" + label + "\"";
            // The bounds are exactly one line high: the font's line height scaled from its native
            // size to the label's. A label broken in two would measure twice that.
            EXPECT_NEAR(bounds.height, registered->lineHeight() * size / registered->size(), 1e-6) << what;
            // The text's middle must fall on the box's middle to within half a point.
            EXPECT_NEAR(bounds.x + bounds.width / 2, field->boxWidth() / 2, 0.5) << what;
            EXPECT_GT(bounds.width, 0) << what;
            // A word's button holds it, with room on both sides ("OK" is wider than its estimate).
            const std::string text = label;
            // Labels padded with ASCII or ideographic spaces are left out, since their padding
            // already belongs to the text and the margin check is meant for bare words.
            if (text.find(' ') == std::string::npos && text.find("\u3000") == std::string::npos) {
                // The margin is half the font size on each side in whole points, because size is
                // an integer: 8 for 16 and 10 for 21, with half a point of tolerance.
                EXPECT_GE(bounds.x, size / 2 - 0.5) << what;
                EXPECT_LE(bounds.x + bounds.width, button->buttonWidth() - size / 2 + 0.5) << what;
            }
        }
    }
}

// The callback receives the button itself, so one handler can serve several buttons. It runs at
// the release, not at the press.
TEST_F(UiHelperTest, AReleaseInsideThePressedButtonPushesOnce) {
    int pushes = 0;
    velvane::SpriteButton* pushed = nullptr;
    auto button = UiHelper::createTovaroButton("閉じる", 16, [&](const velvane::SpriteButtonPtr& b) {
        ++pushes;
        pushed = b.get();
    });
    button->setPosition(100, 200);
    stage().addChild(button);
    headless->touchBegan(120, 210);
    // Darkened while pressed.
    EXPECT_EQ(button->numChildren(), 2);
    headless->touchEnded(120, 210);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(pushed, button.get());
    // The darkening child is taken away again at the release.
    EXPECT_EQ(button->numChildren(), 1);
}

TEST_F(UiHelperTest, ReturnButtons) {
    // The standard picture gets an inset of (5, 7). A caller's own texture is placed at the
    // origin, and its width becomes the button's.
    auto plain = UiHelper::createReturnButtonWithoutFunc();
    EXPECT_EQ(plain->name(), "return");
    EXPECT_EQ(plain->x(), 5);
    EXPECT_EQ(plain->y(), 7);
    EXPECT_EQ(plain->buttonWidth(), TovaroResourcesUtil::buttonReturn()->width());
    auto custom = UiHelper::createReturnButton(TovaroResourcesUtil::buttonClose());
    EXPECT_EQ(custom->name(), "return");
    EXPECT_EQ(custom->x(), 0);
    EXPECT_EQ(custom->y(), 0);
    EXPECT_EQ(custom->buttonWidth(), TovaroResourcesUtil::buttonClose()->width());
}

// The default button finds its way back through the director without any callback from the caller.
TEST_F(UiHelperTest, ReturnButtonPopsTheScene) {
    struct S : velvane::Scene {
        void initDisplay() override {}
    };
    director().run(velvane::make<S>());
    director().pushScene(velvane::make<S>());
    // The push is animated over several frames, so the stack is read only after these have passed.
    // The same holds for the pop below.
    headless->stepFrames(40, 40);
    ASSERT_EQ(director().stackScenes().size(), 1u);
    auto button = UiHelper::createReturnButton();
    stage().addChild(button);
    headless->tap(button->x() + 5, button->y() + 5);
    headless->stepFrames(40, 40);
    EXPECT_EQ(director().stackScenes().size(), 0u);
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(UiHelperTest, PauseButton) {
    struct Title : velvane::Scene {
        void initDisplay() override {}
    };
    const auto title = velvane::SceneClass::of<Title>();
    auto plain = UiHelper::createPauseButton(title);
    EXPECT_EQ(plain->name(), "pause");
    EXPECT_EQ(plain->x(), 280);
    EXPECT_EQ(plain->y(), 0);
    EXPECT_EQ(plain->buttonWidth(), TovaroResourcesUtil::getTexture("button_stop0000")->width());
    // Position and texture are both optional: left out, the button sits at (280, 0) with the stop
    // picture.
    auto custom = UiHelper::createPauseButton(title, 10, 20, TovaroResourcesUtil::buttonClose());
    EXPECT_EQ(custom->x(), 10);
    EXPECT_EQ(custom->y(), 20);
    EXPECT_EQ(custom->buttonWidth(), TovaroResourcesUtil::buttonClose()->width());
}

TEST_F(UiHelperTest, CannotBeConstructed) {
    try {
        UiHelper u;
        // Reached only when construction succeeds. An exception of another type would escape the
        // catch and fail the test as well.
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "インスタンスは作成できません");
    }
}

}  // namespace
}  // namespace tovaro
