/*
 * Builds the menu and turns a chosen row into a new screen, a browser page or quitting. Each row
 * carries a string key, which onChange() hands to selectEntry(); that either requests a delayed
 * push through pushScene() or acts at once and clears the selection. Two flags span the delay and
 * the visit: pushPending_ blocks further choices, and tabHidden_ records that the tab bar has to
 * come back. Both are reset when the menu becomes active again.
 */
#include "purrloft/scenes/etc/EtcScene.h"

#include "purrloft/GlobalAccessors.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/Purrloft.h"
#include "purrloft/dev/DebugScene.h"
#include "purrloft/dev/DebugService.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/scenes/etc/ApartNameScene.h"
#include "purrloft/scenes/etc/SoundSettingScene.h"
#include "purrloft/scenes/etc/UserNameScene.h"
#include "purrloft/scenes/zukan/ZukanScene.h"
#include "purrloft/ui/GlobalTab.h"
#include "runtime/app/App.h"
#include "runtime/app/SystemBrowser.h"
#include "runtime/display/Quad.h"
#include "tovaro/Platform.h"
#include "tovaro/account/NavigateService.h"
#include "tovaro/display/WebViewScene.h"
#include "tovaro/infomation/InfomationScene.h"
#include "tovaro/intro/IntroduceScene.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "tovaro/path/ServerRoots.h"
#include "tovaro/sns/ShareScene.h"
#include "tovaro/util/GameTextUtil.h"
#include "velvane/Director.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/NativeApplicationUtil.h"
#include "velvane/util/OsUtil.h"

namespace purrloft {

rt::DisplayObjectPtr EtcScene::createTitleBar(const std::string& title) {
    auto bar = std::make_shared<rt::Sprite>();
    bar->addChild(std::make_shared<rt::Quad>(320, TITLE_HEIGHT, 0x333333));
    bar->addChild(velvane::TextFieldBuilder::build(title, 320, 28)
                      .fontName(BF_standard_font::name())
                      .fontSize(14)
                      .color(0xFFFFFF)
                      .center()
                      .touchable(false)
                      .toTextField());
    return bar;
}

std::string EtcScene::kuragePageUrl() {
    const rt::App* app = rt::App::current();
    // Without a current app there are no options to read, so the default page is used.
    return app ? app->options().setting(KEY_KURAGE_PAGE, DEFAULT_KURAGE_PAGE) : std::string(DEFAULT_KURAGE_PAGE);
}

std::string EtcScene::helpPageUrl() {
    return tovaro::Platform::serverRoots().contentRoot +
           ($g().isSecondGame() ? "help_ext_PURRLOFT.html" : "help_PURRLOFT.html");
}

void EtcScene::initDisplay() {
    auto items = std::make_shared<rt::controls::ListCollection>();
    // The key is what selectEntry() compares, so a label can change freely while a key must match
    // its branch there.
    auto add = [&](const char* key, std::string label) { items->addItem({std::move(label), rt::Value(key), nullptr}); };
    if ($debug().setting().ENABLE_DEBUG_SCENE) add("debug", "デバッグ");
    add("zukan", "住人図鑑");
    add("sound", "音の設定");
    add("apart_name", "マンション名の変更");
    add("user_name", "ユーザー名の変更");
    add("help", "ヘルプ");
    add("info", "お知らせ");
    add("about", "ぽてまるんとは？");
    add("games", "ぽてまるんのゲーム一覧");
    add("kurage", "クラゲもこぴ様のTwitter");
    add("inquiry", "お問合せ");
    add("privacy_policy", "プライバシーポリシー");
    if (velvane::OsUtil::isAndroid()) add("terminate", "アプリ終了");
    // No branch of selectEntry() handles this key: choosing the row only clears its selection.
    add("version", "バージョン : " + velvane::NativeApplicationUtil::versionNumber());

    list_ = std::make_shared<rt::controls::List>(320, 365);
    list_->setY(TITLE_HEIGHT);
    list_->setClipContent(true);
    list_->setDataProvider(items);
    addSubscription(list_->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { onChange(); }));
    addChild(list_);
    addChild(createTitleBar("そのた"));
}

void EtcScene::initAfterDisplay() {
    // The one place that lowers pushPending_. If it stayed set after a return to the menu,
    // selectEntry() would ignore every further choice.
    sigSceneActive().add([this](const velvane::ScenePtr&) {
        if (const auto& strip = Purrloft::darkQuad()) strip->setVisible(true);
        pushPending_ = false;
        if (tabHidden_) {
            tabHidden_ = false;
            if (GlobalTab::instance) GlobalTab::instance->show();
        }
        // Back from a sub-screen: the entry can be chosen again.
        list_->setSelectedIndex(-1);
    });
}

void EtcScene::onChange() {
    const rt::controls::ListItem* item = list_->selectedItem();
    // Clearing the selection leaves no item, so a change event raised by that ends here without a
    // sound or an action.
    if (!item) return;
    velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton());
    selectEntry(item->data.toString());
}

void EtcScene::pushScene(std::function<velvane::ScenePtr()> make, bool hideTab) {
    // One screen at a time: another entry chosen in the moment before the push waits for the menu.
    if (pushPending_) return;
    // Raised before the delay starts, so a second choice within those 0.01 seconds cannot queue
    // another screen.
    pushPending_ = true;
    if (hideTab && GlobalTab::instance) {
        GlobalTab::instance->hide();
        tabHidden_ = true;
    }
    // Made and pushed only over the menu: a tab chosen in the meantime has replaced it.
    $d().delayFunc(
        [make = std::move(make), hideTab, menu = std::weak_ptr<rt::DisplayObject>(weak_from_this())] {
            // The menu is held weakly during the delay. If it has been destroyed, lock() gives
            // null, the cast passes null on, and the branch below handles it like an inactive
            // menu.
            auto self = std::dynamic_pointer_cast<EtcScene>(menu.lock());
            if (!self || !self->isActive()) {
                // The bars the screen would have hidden belong to the screen that came instead.
                if (const auto& strip = Purrloft::darkQuad()) strip->setVisible(true);
                // Uses the captured hideTab rather than tabHidden_, because the menu that owns the
                // flag may no longer exist.
                if (hideTab && GlobalTab::instance) GlobalTab::instance->show();
                return;
            }
            // The factory runs only here, so a cancelled push never constructs its screen.
            $d().pushScene(make(), velvane::SceneTransitionFactory::createSlideToLeft(SLIDE_SECONDS));
        },
        PUSH_DELAY);
}

void EtcScene::selectEntry(const std::string& key) {
    // Tested here as well as in pushScene(), because "share" hides the strip before it gets there
    // and the browser and quit entries never go through it.
    if (pushPending_) return;
    if (key == "debug") return pushScene([] { return velvane::make<DebugScene>(); }, false);
    if (key == "zukan") return pushScene([] { return velvane::make<ZukanScene>(); }, false);
    if (key == "sound") return pushScene([] { return velvane::make<SoundSettingScene>(); }, false);
    if (key == "apart_name") return pushScene([] { return velvane::make<ApartNameScene>(); }, false);
    if (key == "user_name") return pushScene([] { return velvane::make<UserNameScene>(); }, false);
    if (key == "help") return pushScene([] { return velvane::make<tovaro::WebViewScene>(helpPageUrl()); }, false);
    // Passing true hides the tab bar while the screen is up; the handler in initAfterDisplay()
    // shows it again on return.
    if (key == "info") return pushScene([] { return velvane::make<tovaro::InfomationScene>(); }, true);
    if (key == "about") return pushScene([] { return velvane::make<tovaro::IntroduceScene>(); }, true);
    if (key == "share") {
        // The strip comes back either when the menu is next active or, if the push is abandoned,
        // in the delayed callback.
        if (const auto& strip = Purrloft::darkQuad()) strip->setVisible(false);
        return pushScene([] { return velvane::make<tovaro::ShareScene>(tovaro::GameTextUtil::inviteText()); }, true);
    }
    if (key == "games") {
        std::make_shared<tovaro::NavigateService>()->navigateToUrlWithLoginStatus(tovaro::PlatformWebUrl::GAME_LIST());
    } else if (key == "inquiry") {
        std::make_shared<tovaro::NavigateService>()->navigateToUrlWithLoginStatus(tovaro::PlatformWebUrl::INQUIRY());
    } else if (key == "kurage") {
        rt::SystemBrowser::navigateToURL(kuragePageUrl());
    } else if (key == "privacy_policy") {
        rt::SystemBrowser::navigateToURL(tovaro::PlatformWebUrl::DOMAIN_WWW() + "privacy_policy.htm");
    } else if (key == "terminate") {
        // The game is saved on every deactivation, but quitting from the menu may come first.
        $g().saveAllData(true);
        if (rt::App* app = rt::App::current()) app->quit(0);
    }
    // Nothing was pushed: the entry can be chosen again at once.
    list_->setSelectedIndex(-1);
}

}  // namespace purrloft
