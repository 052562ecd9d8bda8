/*
 * Builds display parts that callers place in their own tree: a gradient quad, a button wired to go
 * back one scene, and a container that outlines a text by stacking shifted copies of it. The
 * methods share no state and do not call one another, and each call makes new objects. Only the
 * button acts later, through the touch handler attached to it here.
 */
#include "purrloft/ui/PartsFactory.h"

#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/scenes/SceneConst.h"
#include "velvane/Director.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

namespace {

// Equals the header's default for top, so the two change together; with both at 29 the default
// quad is exactly VIEW_HEIGHT high.
constexpr double BG_DEFAULT_TOP = 29;

}  // namespace

rt::QuadPtr PartsFactory::crateSceneBgQuad(double top) {
    // The bottom edge stays at VIEW_HEIGHT + 29 whatever top is: a top of 49 starts 20 points
    // lower and is 20 points shorter. Top has to stay above that edge, since the height becomes an
    // unsigned number.
    const double height = SceneConst::VIEW_HEIGHT + BG_DEFAULT_TOP - top;
    auto quad = velvane::QuadUtil::createVerticalGradation(SceneConst::VIEW_WIDTH, static_cast<uint32_t>(height),
                                                           BG_TOP_COLOR, BG_BOTTOM_COLOR);
    quad->setY(top);
    quad->setTouchable(false);
    return quad;
}

velvane::VelvaneButtonPtr PartsFactory::createReturnButton() {
    auto button = std::make_shared<velvane::VelvaneButton>(TextureCommonHelper::TX_return_button());
    button->setPosition(8, 344);
    button->sigTouch().add([](const velvane::VelvaneButtonPtr&) {
        velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton());
        $d().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.3));
    });
    return button;
}

rt::DisplayObjectContainerPtr PartsFactory::createBorderTextField(const rt::TextFieldPtr& textField, uint32_t color,
                                                                  int width) {
    auto container = std::make_shared<rt::Sprite>();
    // Walks a 3 by 3 grid of offsets without its centre. With width 2, a field at (10, 5) gets
    // copies at x 8, 10 and 12 and y 3, 5 and 7.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            // The copies take the text and layout as they are now; a later change to textField
            // does not reach them, so the outline then has to be built again.
            auto copy = std::make_shared<rt::TextField>(textField->boxWidth(), textField->boxHeight(),
                                                        textField->text(), textField->fontName(),
                                                        textField->fontSize(), color, textField->bold());
            copy->setBorder(textField->border());
            copy->setHAlign(textField->hAlign());
            copy->setVAlign(textField->vAlign());
            copy->setWordWrap(textField->wordWrap());
            copy->setAutoScale(textField->autoScale());
            copy->setLeading(textField->leading());
            copy->setTouchable(textField->touchable());
            copy->setPosition(textField->x() + dx * width, textField->y() + dy * width);
            container->addChild(copy);
        }
    }
    // Added last so that it is drawn over the copies. It keeps its own x and y, which is why the
    // container stays at its origin.
    container->addChild(textField);
    return container;
}

}  // namespace purrloft
