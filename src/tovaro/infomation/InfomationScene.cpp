/*
 * Asks the service for the notices when the display is set up, and shows a loading indicator until
 * the answer comes. The answer leads to rows, to a message for an empty list, or to a failure
 * message. The waiting_ flag lets just one outcome through: list, error or disposal, whichever is
 * first. Pushing a row fills the shared detail page and slides it in.
 */
#include "tovaro/infomation/InfomationScene.h"

#include "runtime/app/App.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/TovaroDisplayHelper.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace tovaro {

void InfomationScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    TovaroDisplayHelper::addInfoTitle(*this);
    detailScene_ = velvane::make<InfomationDetailScene>();
    LoadingIcon::show();
    // Set before the request, because without a running app a failed send is answered inside the
    // call, and an answer that finds the flag unset is dropped.
    waiting_ = true;
    auto& service = InfomationService::instance();
    // Read before the list arrives: onList stores a new reading date, and rows compared with that
    // would lose their "NEW".
    lastReadDate_ = service.lastReadDate();
    addChild(UiHelper::createReturnButton());

    // The service holds the callbacks until it answers; a weak pointer keeps them from extending
    // the scene's life.
    std::weak_ptr<InfomationScene> weak = selfAs<InfomationScene>();
    service.listCachedPublicAppInfo(
        [weak](const InfomationService::Infomations& list) {
            if (auto scene = weak.lock()) scene->onList(list);
        },
        [weak] {
            if (auto scene = weak.lock()) scene->onError();
        });
}

// Returns true just for the call that ends the wait, so the callers use it as their gate and the
// indicator is hidden once.
bool InfomationScene::endWait() {
    if (!waiting_) return false;
    waiting_ = false;
    LoadingIcon::hide();
    return true;
}

void InfomationScene::onList(const InfomationService::Infomations& list) {
    if (!endWait()) return;
    if (list.empty()) {
        showMessage(NO_INFOMATION);
    } else {
        rowView_ = std::make_shared<rt::controls::ScrollContainer>(320, 480 - ROW_Y);
        rowView_->setY(ROW_Y);
        rowView_->setHasElasticEdges(false);
        for (const auto& info : list) {
            if (info->hasLink()) continue;
            auto row = std::make_shared<InfomationComponent>(info, lastReadDate_);
            // Placed by the count of rows made, not by the index in the list, so a skipped notice
            // leaves no gap: the third row is at 108.
            row->setY(54.0 * static_cast<double>(rows_.size()));
            // The handler shares ownership of info but captures this bare, so a row must not be
            // pushed after the scene is gone.
            row->sigPush().add([this, info](const velvane::SpriteButtonPtr&) {
                detailScene_->updateView(*info);
                velvane::Director::instance().pushScene(detailScene_,
                                                        velvane::SceneTransitionFactory::createSlideToLeft(0.2));
            });
            rowView_->addChild(row);
            rows_.push_back(row);
        }
        // Eight rows of 54 fill the view's 432 points exactly. With nine, the spacer starts at 486
        // and the content ends at 536.
        if (rows_.size() > 8) {
            // Room to scroll the last row up out from under the banner strip.
            auto room = std::make_shared<rt::Quad>(320, BANNER_ROOM, 0x000000);
            room->setAlpha(0);
            room->setTouchable(false);
            room->setY(54.0 * static_cast<double>(rows_.size()));
            rowView_->addChild(room);
        }
        // Inserted just under the topmost child; initDisplay adds the return button last, so the
        // rows do not cover it.
        addChildAt(rowView_, numChildren() - 1);
    }
    const rt::App* app = rt::App::current();
    // Runs for an empty list too, but not after an error. Without an app the epoch is stored.
    InfomationService::instance().setLastReadDate(app ? app->wallMs() : 0);
}

void InfomationScene::onError() {
    if (!endWait()) return;
    showMessage(FAILED);
}

void InfomationScene::showMessage(const char* text) {
    auto message = velvane::TextFieldBuilder::build(text, 320, 25)
                       .center()
                       .bold(true)
                       .fontSize(18)
                       .color(0x000000)
                       .pos(0, 130)
                       .toTextField();
    message->setName("message");
    addChild(message);
}

void InfomationScene::disposeScene() {
    AdScene::disposeScene();
    // The indicator this screen raised goes with it, and a later answer finds nothing to do.
    endWait();
    // The detail page has autoDispose off, so it is released here. It is null if initDisplay has
    // not run.
    if (detailScene_) {
        detailScene_->dispose();
        detailScene_->disposeScene();
    }
}

}  // namespace tovaro
