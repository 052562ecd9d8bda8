/*
 * Covers what a window does apart from its dialog content: it hides the scene's native inputs
 * while open, and starts hidden, untouchable and with a shifted pivot. The first test runs a real
 * scene under an alert, the second looks at a bare window.
 */
#include "velvane/display/dialog/Window.h"

#include <gtest/gtest.h>

#include "runtime/native/NativeTextField.h"
#include "velvane/display/Scene.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/DialogTestApp.h"
#include "velvane/native_stage/XStageText.h"

namespace velvane {
namespace {

using WindowTest = test::DialogTestApp;

class InputScene : public Scene {
public:
    std::shared_ptr<XStageText> input;

protected:
    void initDisplay() override {
        input = std::make_shared<XStageText>("なまえ", 16, 200, 40);
        input->setPosition(60, 300);
        addChild(input);
    }
};

TEST_F(WindowTest, NativeInputsOfTheSceneBelowHideWhileAWindowIsOpen) {
    auto scene = make<InputScene>();
    director().run(scene);
    settle();
    ASSERT_EQ(XStageTextManager::fields().size(), 1u);
    const auto field = XStageTextManager::fields().front();
    EXPECT_TRUE(field->visible());

    DialogUtil::alert("お知らせ", "");
    // Hidden from the moment the alert is requested, not just once it is open.
    EXPECT_FALSE(field->visible());
    settle();
    EXPECT_FALSE(field->visible());
    tap(currentWindow<AlertDialogWindow>()->okButton());
    // Visible again as soon as the closing starts.
    EXPECT_TRUE(field->visible());
    settle();
    EXPECT_TRUE(field->visible());
}

TEST_F(WindowTest, ANewWindowIsHiddenWithItsCentreAboveItsPosition) {
    Window window(300, 200, "題名");
    EXPECT_FALSE(window.visible());
    EXPECT_FALSE(window.touchable());
    EXPECT_EQ(window.pivotX(), 150);
    // Half the height plus 25: 100 + 25 = 125.
    EXPECT_EQ(window.pivotY(), 125);
    EXPECT_EQ(window.winWidth(), 300);
    EXPECT_EQ(window.winHeight(), 200);
}

}  // namespace
}  // namespace velvane
