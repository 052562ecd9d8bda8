#pragma once
// The picture book: every resident kind of the game in progress as a cell of a scrolling grid,
// found kinds in colour; a tap on a found kind opens its close-up.
#include <memory>
#include <vector>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/zukan/ZukanButton.h"
#include "purrloft/scenes/zukan/ZukanDetailScene.h"
#include "runtime/controls/ScrollContainer.h"

namespace purrloft {

class ZukanScene : public MyBaseScene {
public:
    static constexpr const char* TITLE = "住人図鑑";

    // Loads the icon atlas of the game in progress and makes the close-up.
    ZukanScene();

    void disposeScene() override;

    const std::shared_ptr<rt::controls::ScrollContainer>& scrollContainer() const { return scrollContainer_; }
    const std::vector<ZukanButtonPtr>& buttons() const { return buttons_; }
    const std::shared_ptr<ZukanDetailScene>& detailScene() const { return detailScene_; }

protected:
    void initDisplay() override;

private:
    void onPush(const ZukanButton& button);
    void onScroll();

    std::shared_ptr<rt::controls::ScrollContainer> scrollContainer_;
    std::vector<ZukanButtonPtr> buttons_;
    std::shared_ptr<ZukanDetailScene> detailScene_;
};

}  // namespace purrloft
