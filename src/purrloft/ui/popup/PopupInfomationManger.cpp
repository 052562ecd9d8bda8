/*
 * Works as a state machine whose state is the current update function. nextInfomation shows one
 * notice and parks the actor on noWork; the popup's callback runs resume, which puts
 * nextInfomation back. With the list empty, complete takes over and ends the actor. A picture
 * popup reports success and failure through the same callback, so a failed picture does not stop
 * the rest.
 */
#include "purrloft/ui/popup/PopupInfomationManger.h"

#include "runtime/app/App.h"
#include "runtime/app/TimeSource.h"
#include "tovaro/infomation/InfomationService.h"
#include "velvane/Director.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace purrloft {

PopupInfomationManger::PopupInfomationManger(std::vector<std::shared_ptr<tovaro::Infomation>> infos)
    : infos_(std::move(infos)) {
    setUpdateFunc([this](double dt) { nextInfomation(dt); });
    sleep(FIRST_SLEEP);
}

void PopupInfomationManger::nextInfomation(double) {
    if (infos_.empty()) {
        setUpdateFunc([this](double dt) { complete(dt); });
        return;
    }
    const auto info = infos_.back();
    infos_.pop_back();
    // Nothing more happens until the popup reports back.
    setUpdateFunc(noWork);
    // Held weakly so that an open popup does not keep the actor alive; once the actor is gone the
    // callback does nothing.
    std::weak_ptr<velvane::InvisibleActor> weak = _self();
    const auto back = [weak] {
        if (auto self = weak.lock()) static_cast<PopupInfomationManger&>(*self).resume();
    };
    if (info->hasLink() && info->hasImage()) {
        popup_ = std::make_shared<PopupWithImage>(info);
        popup_->sigComplete().addOnce(back);
        popup_->sigFail().addOnce(back);
        popup_->start();
    } else {
        velvane::DialogUtil::alert(info->title, info->content, back);
    }
}

void PopupInfomationManger::resume() {
    popup_.reset();
    setUpdateFunc([this](double dt) { nextInfomation(dt); });
}

void PopupInfomationManger::complete(double) {
    // Parked first, so that no further update can complete a second time.
    setUpdateFunc(noWork);
    const rt::App* app = rt::App::current();
    tovaro::InfomationService::instance().setLastPopupDate(app ? app->wallMs() : rt::SystemTimeSource().wallMs());
    // Removal may drop the last owner of the actor, and sigComplete_ is still needed after it.
    auto keep = _self();
    $d().removeActor(this);
    sigComplete_.dispatch();
}

}  // namespace purrloft
