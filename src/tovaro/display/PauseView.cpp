/*
 * Builds the pause screen and carries out its two ways out: resuming the game, or leaving for the
 * title scene. The constructor prepares the sleep atlas, then stacks a white background, the
 * animated clip, the text and the two buttons. Clean-up comes in two steps: leaving the stage
 * drops the atlas definition, and dispose() releases the clip and unloads the atlas.
 */
#include "tovaro/display/PauseView.h"

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroSleepAtlasDefinition.h"
#include "tovaro/ad/LoadingSceneWithAd.h"
#include "tovaro/util/PauseResourceUtil.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/delay/DelayedFunctionCaller.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro {

PauseView::PauseView(velvane::SceneClass titleSceneClass) : titleSceneClass_(std::move(titleSceneClass)) {
    // Comes before the first PauseResourceUtil picture is requested below.
    velvane::TextureManager::instance().prepareLoadByInfo(Platform::tovaroSleepAtlasDefinition());
    const double stageWidth = velvane::Velvane::stageWidth();
    addChild(std::make_shared<rt::Quad>(stageWidth, velvane::Velvane::stageHeight(), 0xFFFFFF));

    lie_ = PauseResourceUtil::getFrameClip("lie", 12);
    // Centred and cut to a whole pixel: on a stage 320 wide, a clip 101 wide gives 109.5, so x is
    // 109.
    lie_->setPosition(std::trunc((stageWidth - lie_->width()) / 2), 120);
    addChild(lie_);

    auto text = std::make_shared<rt::Image>(PauseResourceUtil::getTexture("text_stop0000"));
    text->setPosition(std::trunc((stageWidth - text->width()) / 2), 240);
    addChild(text);

    resume_ = std::make_shared<velvane::ImageButton>("resume", PauseResourceUtil::getTexture("button_resume0000"));
    resume_->setPosition(102, 286);
    resume_->sigTouch().add([](const velvane::VelvaneButtonPtr&) { velvane::Director::instance().resumeGame(); });
    addChild(resume_);

    // The atlas's definition goes with the view; the next pause view makes a new one.
    sigRemovedFromStage().add([](rt::Event&) {
        velvane::TextureManager::instance().removeTextureAtlasInfo(TovaroSleepAtlasDefinition::ID);
        Platform::setTovaroSleepAtlasDefinition(nullptr);
    });

    title_ = std::make_shared<velvane::ImageButton>("title", TovaroResourcesUtil::getTexture("button_title0000"));
    title_->setPosition(6, 6);
    title_->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { backToTitle(); });
    addChild(title_);
}

void PauseView::backToTitle() {
    velvane::Director& director = velvane::Director::instance();
    // Drops the delayed calls queued so far. It has to stay ahead of the delayFunc() below, so
    // that it cannot remove the resume queued there.
    velvane::DelayedFunctionCaller::instance().removeAll();
    director.resumeAct();
    director.replaceScene(velvane::make<LoadingSceneWithAd>(std::make_shared<rt::Quad>(320, 480, 0x000000),
                                                            titleSceneClass_, nullptr));
    // The game resumes shortly after the scene change has been requested, not during it. The
    // lambda captures nothing because this view may be gone by then.
    director.delayFunc([] { velvane::Director::instance().resumeGame(); }, 0.05);
}

void PauseView::dispose() {
    if (disposed_) return;
    // Set before the teardown starts, so a repeated or nested call returns at once and the atlas
    // is unloaded only once.
    disposed_ = true;
    if (lie_) {
        lie_->removeFromParent();
        lie_->dispose();
    }
    VelvaneSprite::dispose();
    // Comes last, after the clip and the base sprite have been disposed of.
    velvane::TextureManager::instance().unload(TovaroSleepAtlasDefinition::ID);
}

}  // namespace tovaro
