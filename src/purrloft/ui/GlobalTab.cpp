#include "purrloft/ui/GlobalTab.h"

#include <functional>
#include <memory>

#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/ui/GameButton.h"
#include "runtime/display/Quad.h"
#include "velvane/Director.h"

namespace purrloft {

GlobalTab* GlobalTab::instance = nullptr;

namespace {

struct Tab {
    const char* label;
    std::function<velvane::ScenePtr()> make;
};

template <class T>
velvane::ScenePtr makeScene() {
    return velvane::make<T>();
}

}  // namespace

GlobalTab::GlobalTab() {
    setY(INIT_Y);
    addChild(std::make_shared<rt::Quad>(320, HEIGHT, 0x6B4F3A));
    const Tab tabs[] = {{"バイト", makeScene<WorkScene>},
                        {"マンション", makeScene<ApartScene>},
                        {"お金", makeScene<MoneyScene>},
                        {"借金", makeScene<DebtScene>},
                        {"その他", makeScene<EtcScene>}};
    double x = 2;
    for (const Tab& tab : tabs) {
        auto button = std::make_shared<GameButton>(tab.label, 11, 62, 41);
        button->setPosition(x, 2);
        auto make = tab.make;
        button->sigPush().add([make](const velvane::SpriteButtonPtr&) { $d().replaceScene(make()); });
        addChild(button);
        x += 63.2;
    }
    instance = this;
}

GlobalTab::~GlobalTab() {
    if (instance == this) instance = nullptr;
}

}  // namespace purrloft
