#pragma once
// The "other" menu, the fifth tab: a list of entries that open the picture book, the sound
// settings, the two renaming screens, the help page, the notices, the franchise's introduction,
// the platform's game list and inquiry form, the jellyfish's social-network page, the privacy
// policy, (on Android) quitting, and the version. Under the developer switch "デバッグ" comes
// first. Every entry can be chosen again at once: its selection is cleared after it acted.
#include <functional>
#include <memory>
#include <string>

#include "purrloft/scenes/MyBaseScene.h"
#include "runtime/controls/List.h"

namespace purrloft {

class EtcScene : public MyBaseScene {
public:
    static constexpr double TITLE_HEIGHT = 20;
    static constexpr double PUSH_DELAY = 0.01;
    static constexpr double SLIDE_SECONDS = 0.3;
    // The program setting naming the jellyfish's account page, and its default.
    static constexpr const char* KEY_KURAGE_PAGE = "purrloft.kurage-page";
    static constexpr const char* DEFAULT_KURAGE_PAGE = "https://twitter.com/kurage_mokopi";

    EtcScene() = default;

    // The entries' items: label, and the key as data.
    const rt::controls::ListPtr& list() const { return list_; }
    // Acts as choosing the entry of that key does, also for "share", which no entry carries.
    void selectEntry(const std::string& key);

    // The dark grey title bar the menu and its screens share.
    static rt::DisplayObjectPtr createTitleBar(const std::string& title);
    static std::string kuragePageUrl();
    static std::string helpPageUrl();

protected:
    void initDisplay() override;
    void initAfterDisplay() override;

private:
    void onChange();
    void pushScene(std::function<velvane::ScenePtr()> make, bool hideTab);

    rt::controls::ListPtr list_;
    bool tabHidden_ = false;
    bool pushPending_ = false;
};

}  // namespace purrloft
