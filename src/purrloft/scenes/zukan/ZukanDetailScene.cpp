/*
 * Lays out the close-up once and refills it for one kind after another. The figure has a layer of
 * its own, which a helper draws into; refreshView() empties that layer, draws the new figure and
 * replaces the title and the description. It works on objects made by initDisplay(), so the
 * display must be built first. Leaving the scene removes the helper's actors, and disposal gives
 * up the native text as well.
 */
#include "purrloft/scenes/zukan/ZukanDetailScene.h"

#include "purrloft/model/gamedata/ResidentInfo.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/apart/ApartConst.h"
#include "purrloft/scenes/zukan/TextureCharaIconHelper.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "purrloft/ui/PartsFactory.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/display/Quad.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace purrloft {

ZukanDetailScene::ZukanDetailScene() { setEnableBack(true); }

void ZukanDetailScene::initDisplay() {
    addChild(PartsFactory::crateSceneBgQuad());
    auto bar = std::make_shared<rt::Quad>(320, 26, 0x444444);
    bar->setY(SceneConst::VIEW_Y);
    addChild(bar);
    roomImage_ = std::make_shared<rt::Image>(TextureCharaIconHelper::TX_00blank());
    roomImage_->setScale(2);
    roomImage_->setY(SceneConst::VIEW_Y + ApartConst::BOARDER_HEIGHT + 10);
    roomImage_->setTouchable(false);
    addChild(roomImage_);
    auto border = std::make_shared<rt::Image>(TextureCharaIconHelper::TX_border());
    border->setScale(1.333);
    // The room image starts at an offset of 10, so the border begins ROOM_HEIGHT - 1 points below
    // the top of the room.
    border->setY(SceneConst::VIEW_Y + ApartConst::BOARDER_HEIGHT + ApartConst::ROOM_HEIGHT + 9);
    border->setTouchable(false);
    addChild(border);
    // FIRST_TITLE only fills the field until refreshView() sets the name of a kind.
    tfTitle_ = velvane::TextFieldBuilder::build(FIRST_TITLE, 320, 28)
                   .fontName(BF_standard_font::name())
                   .fontSize(14)
                   .color(0xFFFFFF)
                   .center()
                   .vAlign("center")
                   .touchable(false)
                   .pos(0, SceneConst::VIEW_Y)
                   .toTextField();
    addChild(tfTitle_);
    auto panel = std::make_shared<rt::controls::Scale9Image>(MyScale9Texture::uiBgTexture(), 300, 142);
    panel->setPosition(10, 194);
    addChild(panel);
    stExplain_ = std::make_shared<velvane::XStaticStageText>("", 14, 280, 130);
    stExplain_->setPosition(20, 200);
    addChild(stExplain_);
    returnButton_ = PartsFactory::createReturnButton();
    addChild(returnButton_);
    // Added last, so the figure is drawn above the room, the border and the panel.
    addChild(charaLayer);
    charaHelper_ = std::make_shared<CharaHelper>(charaLayer, 1);
}

void ZukanDetailScene::initAfterDisplay() {
    // The figure stops moving once the close-up is left; its clip stays until the next kind.
    addSubscription(sigSceneDeactive().add([this](const velvane::ScenePtr&) { charaHelper_->removeAllActor(); }));
}

void ZukanDetailScene::refreshView(const ResidentInfo& info, const rt::VectorAnimBundlePtr& bundle) {
    // The scene is reused, so the previous figure has to leave both the layer and the helper's
    // entry 0 before another is drawn. Without a bundle the room then stays empty instead of
    // showing the kind before.
    charaLayer->removeChildren();
    charaHelper_->remove(0);
    // Without the character bundle the close-up shows the name and the description only.
    if (bundle) {
        // The helper takes a floor, not a kind, so a temporary one carries the id; it lives only
        // until the end of this block.
        const Floor floor(0, 0, info.id);
        charaHelper_->refresh(0, floor, static_cast<int32_t>(roomImage_->y()), true, false, -1);
    }
    tfTitle_->setText(info.name);
    stExplain_->setText(info.explain);
}

void ZukanDetailScene::disposeScene() {
    MyBaseScene::disposeScene();
    charaHelper_->removeAllActor();
    // The stage text has a disposal call of its own, made in addition to the base's.
    stExplain_->disposeStageText();
}

}  // namespace purrloft
