/*
 * Runs the job screen, where a push of the pay button has the game service do the work and shows
 * the amount earned. The level button first asks in a native dialog; only a yes leads to
 * levelUp(), which checks the cap and the gold before it buys the level and redraws the labels.
 * The dark quad and the fever effect exist only if a fever was on when the display was built, and
 * they go when it ends.
 */
#include "purrloft/scenes/work/WorkScene.h"

#include <string>

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureUtil_work.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/work/WorkButton.h"
#include "purrloft/ui/AddGoldText.h"
#include "purrloft/ui/AddResidentEffect.h"
#include "purrloft/ui/FeverBackgroundEffect.h"
#include "purrloft/ui/Headline.h"
#include "purrloft/ui/LevelupText.h"
#include "purrloft/ui/PartsFactory.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/display/Quad.h"
#include "tovaro/capability/Capability.h"
#include "tovaro/capability/CapabilityLevel.h"
#include "tovaro/capability/CapabilityService.h"
#include "tovaro/level/UserLevel.h"
#include "velvane/Director.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {

namespace {

std::string levelText() { return "バイトLV " + std::to_string($g().workLevel()); }

}  // namespace

// Must come before initDisplay(), which takes the level button's texture from this atlas.
WorkScene::WorkScene() { TextureUtil_work::load(); }

int32_t WorkScene::levelCap() {
    const auto& work = tovaro::CapabilityService::instance().getCapability("work");
    return $g().isFirstGame() ? 70 : work.maxLevel();
}

void WorkScene::initDisplay() {
    addChild(PartsFactory::crateSceneBgQuad());
    // Added straight after the background, so that the texts and buttons added later lie above the
    // darkening.
    if ($g().isFever()) {
        darkQuad_ = std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, SceneConst::VIEW_HEIGHT, 0x000000);
        darkQuad_->setY(SceneConst::VIEW_Y);
        darkQuad_->setAlpha(0.4);
        darkQuad_->setTouchable(false);
        addChild(darkQuad_);
        feverEffect_ = std::make_shared<FeverBackgroundEffect>(160, 0);
        addChild(feverEffect_);
    }
    // Subscribed even without a fever; removeFever() then finds both pointers null and does
    // nothing.
    addSubscription($g().sigEndFever().add([this] { removeFever(); }));

    tfWorkLevel_ = velvane::TextFieldBuilder::build(levelText(), 150, 24)
                       .fontName(BF_standard_font::name())
                       .fontSize(14)
                       .right()
                       .pos(SceneConst::VIEW_WIDTH - 150 - 8, SceneConst::VIEW_Y + 10)
                       .touchable(false)
                       .toTextField();
    addChild(tfWorkLevel_);
    auto headline = std::make_shared<Headline>("バイト");
    headline->setPosition(0, 38);
    addChild(headline);

    button_ = std::make_shared<WorkButton>();
    button_->setPosition(160, 160);
    addSubscription(button_->sigPush().add([this] { pushButton(); }));
    addChild(button_);

    auto level = std::make_shared<velvane::ImageButton>("level_up", TextureUtil_work::TX_level_button());
    // The x comes from the texture's width, so the button ends 8 points before the right edge of
    // the view, in line with the level text above it.
    level->setPosition(SceneConst::VIEW_WIDTH - level->width() - 8, SceneConst::VIEW_Y + 36);
    addSubscription(level->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { onPushLevelUp(); }));
    levelButton_ = level;
    addChild(level);
}

void WorkScene::removeFever() {
    if (feverEffect_) feverEffect_->removeFromParent();
    if (darkQuad_) darkQuad_->removeFromParent();
    // Cleared so that the getters answer null once the fever is over and a second call does
    // nothing.
    feverEffect_ = nullptr;
    darkQuad_ = nullptr;
}

void WorkScene::pushButton() {
    const double amount = $g().doWork();
    // Work done before initDisplay() has made the button still counts; only the text is left out.
    if (button_) {
        auto text = std::make_shared<AddGoldText>(amount);
        // The button sends its push before it jumps, so this is still the place of the tap. The
        // text lands up to 20 points to either side of the centre and 20 above it.
        text->setPosition(button_->x() + velvane::RandomUtil::generateInt(-20, 20), button_->y() - 20);
        addChild(text);
    }
    // The lambda captures nothing of the scene, so the flag is set even if the scene is gone 0.2
    // seconds later.
    $d().delayFunc([] { $ud().flags[FlagId::DONE_FIRST_WORK] = true; }, 0.2);
}

void WorkScene::onPushLevelUp() {
    auto& work = tovaro::CapabilityService::instance().getCapability("work");
    // Has to come before nextLevel() is dereferenced for the price. With a cap of 70, level 69 may
    // still go up and level 70 gets the notice.
    if (work.levelNum() >= levelCap()) {
        velvane::NativeUi::showConfirmDialog("MAXレベル", "これ以上レベルは上げられません。", "OK");
        return;
    }
    // The answer may come after the scene has gone. The weak reference does not keep the scene
    // alive for the dialog, and a late yes then does nothing.
    const std::weak_ptr<WorkScene> weak = selfAs<WorkScene>();
    velvane::NativeUi::showQuestionDialog("バイトレベルアップ",
                                          GoldUtil::createGoldStr(work.nextLevel()->gold()) +
                                              "Gでレベルアップしますか？\n給与が" +
                                              GoldUtil::createGoldStr($g().nextWorkSalary()) + "Gになります。",
                                          "はい", "いいえ", [weak] {
                                              if (auto self = weak.lock()) self->levelUp();
                                          });
}

void WorkScene::levelUp() {
    auto& service = tovaro::CapabilityService::instance();
    auto& work = service.getCapability("work");
    // Checked again because the level can have changed between the question and the answer.
    if (work.levelNum() >= levelCap()) {
        velvane::NativeUi::toast("これ以上レベルはあげられません。");
        return;
    }
    // Gold equal to the price is enough: for a price of 500, 500 passes and 499 is turned down.
    if (work.nextLevel()->gold() > $ud().level->gold()) {
        velvane::NativeUi::toast("所持金がたりません。");
        return;
    }
    service.addLevel("work");
    // levelText() and refresh() read the current values, so both must follow addLevel().
    tfWorkLevel_->setText(levelText());
    button_->refresh();
    auto text = std::make_shared<LevelupText>();
    text->setPosition(button_->x() - 75, button_->y() - 20);
    addChild(text);
    addChild(std::make_shared<AddResidentEffect>(button_->x(), button_->y()));
    velvane::XSoundManager::instance().playSe(SoundHolder::getLvupSe());
}

void WorkScene::disposeScene() {
    // The base disconnects the fever's end and the pay button.
    MyBaseScene::disposeScene();
    // Comes last because the level button shows a texture of this atlas until the base has done
    // its part.
    TextureUtil_work::destroy();
}

}  // namespace purrloft
