#pragma once
// The notice list: one row per notice without a link, newest as the server orders them, each
// opening the shared detail page; "お知らせはありません" for an empty list and
// "お知らせの取得に失敗しました" when no list can be had. Receiving a list counts as reading
// it. The rows lie in a vertical scroll view below the title band, so notices beyond the eighth
// row can be reached.
#include <memory>
#include <optional>
#include <vector>

#include "tovaro/ad/AdScene.h"
#include "tovaro/infomation/InfomationComponent.h"
#include "tovaro/infomation/InfomationDetailScene.h"
#include "tovaro/infomation/InfomationService.h"

namespace rt::controls {
class ScrollContainer;
}

namespace tovaro {

class InfomationScene : public AdScene {
public:
    static constexpr const char* NO_INFOMATION = "お知らせはありません";
    static constexpr const char* FAILED = "お知らせの取得に失敗しました";
    static constexpr double ROW_Y = 48;
    // The height of the banner strip at the bottom of the stage.
    static constexpr double BANNER_ROOM = 50;

    InfomationScene() = default;

    // Disposes the detail scene too; a list that arrives later is dropped.
    void disposeScene() override;

    const InfomationDetailScenePtr& detailScene() const { return detailScene_; }
    const std::vector<InfomationComponentPtr>& rows() const { return rows_; }
    const std::shared_ptr<rt::controls::ScrollContainer>& rowView() const { return rowView_; }

protected:
    void initDisplay() override;

private:
    void onList(const InfomationService::Infomations& list);
    void onError();
    void showMessage(const char* text);
    // Ends the wait for the list once: hides the indicator.
    bool endWait();

    InfomationDetailScenePtr detailScene_;
    std::shared_ptr<rt::controls::ScrollContainer> rowView_;
    std::vector<InfomationComponentPtr> rows_;
    std::optional<double> lastReadDate_;
    bool waiting_ = false;
};

}  // namespace tovaro
