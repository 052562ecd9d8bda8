#pragma once
// The picture book's close-up of one found kind: its figure in a blank room, its name as the
// title and its description below. Built once per book and filled anew for every kind.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/apart/CharaHelper.h"
#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"
#include "velvane/display/button/VelvaneButton.h"

namespace velvane {
class XStaticStageText;
}

namespace purrloft {

class ResidentInfo;

class ZukanDetailScene : public MyBaseScene {
public:
    static constexpr const char* FIRST_TITLE = "ぽてまるん";

    ZukanDetailScene();

    // The kind's figure from the bundle (none without one), its name and its description.
    void refreshView(const ResidentInfo& info, const rt::VectorAnimBundlePtr& bundle);

    void disposeScene() override;

    const rt::TextFieldPtr& tfTitle() const { return tfTitle_; }
    const rt::ImagePtr& roomImage() const { return roomImage_; }
    const std::shared_ptr<velvane::XStaticStageText>& stExplain() const { return stExplain_; }
    const std::shared_ptr<CharaHelper>& charaHelper() const { return charaHelper_; }
    const std::shared_ptr<rt::Sprite> charaLayer = std::make_shared<rt::Sprite>();
    const velvane::VelvaneButtonPtr& returnButton() const { return returnButton_; }

protected:
    void initDisplay() override;
    void initAfterDisplay() override;

private:
    rt::TextFieldPtr tfTitle_;
    rt::ImagePtr roomImage_;
    std::shared_ptr<velvane::XStaticStageText> stExplain_;
    std::shared_ptr<CharaHelper> charaHelper_;
    velvane::VelvaneButtonPtr returnButton_;
};

}  // namespace purrloft
