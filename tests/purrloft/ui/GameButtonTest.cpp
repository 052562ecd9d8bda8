/*
 * Puts a button on the stage and works it with headless touches, checking its look, its sound and
 * its push signal together. A press changes the colours and shrinks the button; a release inside
 * plays the sound and then tells the listeners. The last test is separate from the button: it
 * checks that each nine-slice set is built once and kept until reset().
 */
#include "purrloft/ui/GameButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../PurrloftTestApp.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/ui/MyScale9Texture.h"

namespace purrloft::test {
namespace {

class GameButtonTest : public PurrloftTestApp {
protected:
    std::shared_ptr<GameButton> addButton() {
        auto button = std::make_shared<GameButton>("家賃を受け取る", 14, 160, 46);
        // The button covers 80 to 240 across and 200 to 246 down, so the touches at (100, 210)
        // land inside it.
        button->setPosition(80, 200);
        director().topContainer()->addChild(button);
        return button;
    }
    size_t pushSounds() const { return countPlayed("se_mouseover"); }
};

TEST_F(GameButtonTest, PressShrinksAboutTheCentreAndReleasePlaysTheSoundBeforeTheScreensHandler) {
    launch();
    auto button = addButton();
    EXPECT_EQ(button->label()->color(), GameButton::TEXT_COLOR);
    EXPECT_EQ(button->label()->fontSize(), 14);
    EXPECT_EQ(button->label()->y(), -1);
    EXPECT_EQ(button->background()->explicitWidth(), 160);
    EXPECT_EQ(button->background()->explicitHeight(), 46);

    std::vector<size_t> soundsAtPush;
    // Stores how many sounds had played when the handler ran; a 1 in the list proves that the
    // sound came first.
    button->sigPush().add([&](const velvane::SpriteButtonPtr&) { soundsAtPush.push_back(pushSounds()); });
    headless->touchBegan(100, 210);
    EXPECT_EQ(button->background()->color(), GameButton::DOWN_COLOR);
    EXPECT_EQ(button->label()->color(), 0x000000u);
    // The colours change at once, but the shrink needs a few frames.
    step(5);
    // Pivot at the centre, position moved with it: the button has not moved on the stage.
    EXPECT_DOUBLE_EQ(button->pivotX(), 80);
    EXPECT_DOUBLE_EQ(button->pivotY(), 23);
    // The corner at (80, 200) plus half of 160 by 46 gives (160, 223).
    EXPECT_DOUBLE_EQ(button->x(), 160);
    EXPECT_DOUBLE_EQ(button->y(), 223);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.95);
    headless->touchEnded(100, 210);
    EXPECT_EQ(soundsAtPush, std::vector<size_t>{1});
    EXPECT_EQ(button->background()->color(), 0xFFFFFFu);
    step(5);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);

    // Dragged more than 10 points off: the normal look back, no push, no sound.
    headless->touchBegan(100, 210);
    step(5);
    // The finger ends at 300, which is 54 points below the lower edge at 246 and so well past the
    // limit of 10.
    headless->touchMoved(100, 300);
    step(5);
    headless->touchEnded(100, 300);
    EXPECT_EQ(soundsAtPush.size(), 1u);
    EXPECT_EQ(pushSounds(), 1u);
    EXPECT_EQ(button->label()->color(), GameButton::TEXT_COLOR);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    // The pivot moved once only.
    EXPECT_DOUBLE_EQ(button->x(), 160);
}

TEST_F(GameButtonTest, DisabledInItsOwnPushHandlerItKeepsTheDimmedLookAndTakesNoTouches) {
    launch();
    auto button = addButton();
    int pushes = 0;
    button->sigPush().add([&](const velvane::SpriteButtonPtr&) {
        ++pushes;
        // Runs while the release is still being handled, so the return to the normal look must not
        // undo the dimmed one.
        button->setIsEnable(false);
    });
    headless->tap(100, 210);
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(button->touchable());
    EXPECT_EQ(button->background()->color(), GameButton::DOWN_COLOR);
    EXPECT_EQ(button->label()->color(), 0x000000u);
    // The button is no longer touchable, so the count stays at 1.
    headless->tap(100, 210);
    EXPECT_EQ(pushes, 1);

    button->setIsEnable(true);
    EXPECT_EQ(button->background()->color(), 0xFFFFFFu);
    EXPECT_EQ(button->label()->color(), GameButton::TEXT_COLOR);
    headless->tap(100, 210);
    EXPECT_EQ(pushes, 2);
}

TEST_F(GameButtonTest, NineSliceSetsAreCutOnceFromTheCommonAtlasUntilReset) {
    launch();
    struct Case {
        // The table holds functions rather than their results, so a set or texture is fetched only
        // when its row runs.
        const rt::controls::Scale9Textures& (*get)();
        rt::Rectangle grid;
        rt::TexturePtr (*texture)();
    };
    const Case cases[] = {
        {MyScale9Texture::buttonBgTexture, {11, 11, 74, 24}, TextureCommonHelper::TX_button_bg},
        {MyScale9Texture::panelBgTexture, {7, 5, 49, 61}, TextureCommonHelper::TX_panel},
        {MyScale9Texture::fieldBgTexture, {4, 4, 20, 14}, TextureCommonHelper::TX_field_bg},
        {MyScale9Texture::uiBgTexture, {30, 30, 30, 30}, TextureCommonHelper::TX_ui_background},
    };
    for (const Case& c : cases) {
        const auto& set = c.get();
        // The same address from two calls shows that the set is kept, not built again.
        EXPECT_EQ(&set, &c.get());
        EXPECT_EQ(set.texture(), c.texture());
        EXPECT_EQ(set.grid().x, c.grid.x);
        EXPECT_EQ(set.grid().y, c.grid.y);
        EXPECT_EQ(set.grid().width, c.grid.width);
        EXPECT_EQ(set.grid().height, c.grid.height);
    }
    // After a reload of the atlas, reset cuts the sets from the new textures.
    const rt::TexturePtr before = MyScale9Texture::buttonBgTexture().texture();
    // Replaces the atlas textures while the sets stay as they were, so the next check still finds
    // the old texture.
    TextureCommonHelper::destroy();
    TextureCommonHelper::load();
    EXPECT_EQ(MyScale9Texture::buttonBgTexture().texture(), before);
    MyScale9Texture::reset();
    EXPECT_NE(MyScale9Texture::buttonBgTexture().texture(), before);
    EXPECT_EQ(MyScale9Texture::buttonBgTexture().texture(), TextureCommonHelper::TX_button_bg());
}

}  // namespace
}  // namespace purrloft::test
