#include "purrloft/scenes/etc/EtcScene.h"

#include "purrloft/GlobalAccessors.h"
#include "purrloft/dev/DebugScene.h"
#include "purrloft/dev/DebugService.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GlobalTab.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "tovaro/infomation/InfomationScene.h"
#include "velvane/Director.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace purrloft {

void EtcScene::initDisplay() {
    addChild(std::make_shared<rt::Quad>(320, 480, 0xF3ECFF));
    list_ = std::make_shared<rt::Sprite>();
    list_->setY(SceneConst::VIEW_Y + 10);
    addChild(list_);
    struct Entry {
        const char* label;
        const char* name;
    };
    std::vector<Entry> entries;
    if ($debug().setting().ENABLE_DEBUG_SCENE) entries.push_back({"デバッグ", "debug"});
    entries.push_back({"お知らせ", "info"});
    double y = 0;
    for (const Entry& entry : entries) {
        auto button = std::make_shared<GameButton>(entry.label, 14, 300, 40);
        button->setName(entry.name);
        button->setPosition(10, y);
        const std::string name = entry.name;
        addSubscription(button->sigPush().add([this, name](const velvane::SpriteButtonPtr&) { onSelect(name); }));
        list_->addChild(button);
        y += 46;
    }
}

void EtcScene::onSelect(const std::string& name) {
    if (name == "info") {
        // The notices cover the whole stage: the tab bar slides away until the menu is back.
        if (GlobalTab::instance) {
            GlobalTab::instance->hide();
            std::weak_ptr<EtcScene> weak = selfAs<EtcScene>();
            addSubscription(sigSceneActive().addOnce([weak](const velvane::ScenePtr&) {
                if (weak.lock() && GlobalTab::instance) GlobalTab::instance->show();
            }));
        }
        $d().delayFunc(
            [] {
                $d().pushScene(velvane::make<tovaro::InfomationScene>(),
                               velvane::SceneTransitionFactory::createSlideToLeft(0.3));
            },
            0.01);
        return;
    }
    if (name == "debug") {
        $d().delayFunc(
            [] { $d().pushScene(velvane::make<DebugScene>(), velvane::SceneTransitionFactory::createSlideToLeft(0.3)); },
            0.01);
    }
}

}  // namespace purrloft
