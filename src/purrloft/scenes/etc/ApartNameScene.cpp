/*
 * Shows a form for editing one stored name and handles its button. Wording, length limit and
 * access to the stored value come from virtual methods, so a subclass replaces those and inherits
 * the layout and the tests. A push sends the text through refusal(); a message stops there as an
 * alert, while an empty answer leads to updateData() and then to the pop.
 */
#include "purrloft/scenes/etc/ApartNameScene.h"

#include "purrloft/GlobalAccessors.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/PartsFactory.h"
#include "purrloft/util/TextChecker.h"
#include "runtime/base/Number.h"
#include "runtime/base/Text.h"
#include "velvane/Director.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStageText.h"

namespace purrloft {

ApartNameScene::ApartNameScene() { setEnableBack(true); }

std::string ApartNameScene::getNameFromData() const { return $ud().apartName.value_or(""); }

void ApartNameScene::updateData(const std::string& name) { $ud().apartName = name; }

// The virtual getters are called here because a call from the constructor would not reach a
// subclass's overrides.
void ApartNameScene::initDisplay() {
    addChild(PartsFactory::crateSceneBgQuad(EtcScene::TITLE_HEIGHT));
    addChild(EtcScene::createTitleBar(fieldName() + "の変更"));
    const std::string length = rt::numberToString(nameLength());
    addChild(velvane::TextFieldBuilder::build(length + "文字以内の ひらがな と カタカナで\n" + fieldName() + "を入力してください。", 320, 200)
                 .fontName(BF_standard_font::name())
                 .fontSize(14)
                 .color(0x000000)
                 .center()
                 .pos(0, 40)
                 .touchable(false)
                 .toTextField());
    xstName_ = std::make_shared<velvane::XStageText>(getNameFromData(), 14, 240, 28);
    xstName_->setPosition(40, 110);
    addChild(xstName_);
    changeButton_ = std::make_shared<GameButton>("変更する", 14, 180, 40);
    changeButton_->setPosition((320 - 180) / 2, 180);
    addSubscription(changeButton_->sigPush().add([this](const velvane::SpriteButtonPtr&) { change(); }));
    addChild(changeButton_);
    addChild(PartsFactory::createReturnButton());
}

std::string ApartNameScene::refusal(const std::string& name) const {
    if (name.empty()) return "名前をちゃんと入力してください。";
    // Counts UTF-16 units, not bytes: with a limit of 14, fourteen kana pass although they take 42
    // bytes in UTF-8.
    if (rt::utf16Length(name) > nameLength()) return "名前は" + rt::numberToString(nameLength()) + "文字までです。";
    if (!TextChecker::checkHiraganaAndKatana(name)) return "名前は ひらがな か カタカナで 入力してください。";
    if (TextChecker::checkKurageMokopi(name)) return "その名前は使えません。";
    return "";
}

void ApartNameScene::change() {
    const std::string name = xstName_->text();
    const std::string refused = refusal(name);
    if (!refused.empty()) {
        velvane::DialogUtil::alert("エラー", refused);
        return;
    }
    // Stored before the alert appears, so the message reports a change already made; only the pop
    // waits for the callback.
    updateData(name);
    velvane::DialogUtil::alert("名前変更", fieldName() + "を" + name + "に変更しました。", [] {
        $d().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.3));
    });
}

}  // namespace purrloft
