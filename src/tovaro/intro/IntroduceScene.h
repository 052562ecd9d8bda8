#pragma once
// The introduction of the maker's character franchise: four animated characters, a short text
// and a button that opens the franchise's web site in the system browser. Pushed; its return
// button pops it.
#include <memory>
#include <string>
#include <vector>

#include "tovaro/ad/AdScene.h"
#include "velvane/display/texture/XFrameClip.h"

namespace tovaro {

class CharaIntroAtlasDefinition;

class IntroduceScene : public AdScene {
public:
    static constexpr const char* MESSAGE =
        "ぽてまるんは、スマホやPCで遊べるゲームに登場するキャラクター。\nゲーム以外にも4コママンガやグッズなんかも展開しているよ";
    static constexpr int fps = 24;
    // The app setting naming the franchise's web site (an http or https root ending in "/").
    static constexpr const char* SITE_SETTING = "tovaro.franchise-root";
    static constexpr const char* DEFAULT_SITE = "https://potemarun.example/";

    IntroduceScene();

    // The franchise's "intro/" page.
    static std::string introPageUrl();

    // The clips in the order they were added: "komori", "drum", "mora", "mokopi_tehehe".
    const std::vector<velvane::XFrameClipPtr>& clips() const { return clips_; }

    // Removes the clips, then unloads the atlas.
    void disposeScene() override;

protected:
    void initDisplay() override;

private:
    void showCharacters();

    std::shared_ptr<CharaIntroAtlasDefinition> definition_;
    std::vector<velvane::XFrameClipPtr> clips_;
};

}  // namespace tovaro
