#pragma once
// The notice detail page: one notice's date, title and body in native read-only texts. One
// detail scene serves every row of the list and lives as long as the list scene (autoDispose
// false). It shows neither links nor pictures.
#include <memory>

#include "tovaro/ad/AdScene.h"
#include "tovaro/infomation/Infomation.h"

namespace velvane {
class XStaticStageText;
}

namespace tovaro {

class InfomationDetailScene : public AdScene {
public:
    InfomationDetailScene();

    // Shows the notice; the texts are made on the first call and only given new text later.
    void updateView(const Infomation& infomation);

    const std::shared_ptr<velvane::XStaticStageText>& dateText() const { return dateText_; }
    const std::shared_ptr<velvane::XStaticStageText>& titleText() const { return titleText_; }
    const std::shared_ptr<velvane::XStaticStageText>& contentText() const { return contentText_; }

protected:
    void initDisplay() override;

private:
    std::shared_ptr<velvane::XStaticStageText> dateText_, titleText_, contentText_;
};

using InfomationDetailScenePtr = std::shared_ptr<InfomationDetailScene>;

}  // namespace tovaro
