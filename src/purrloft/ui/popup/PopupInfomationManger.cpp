#include "purrloft/ui/popup/PopupInfomationManger.h"

#include "runtime/app/App.h"
#include "tovaro/infomation/InfomationService.h"
#include "velvane/Director.h"
#include "velvane/native_stage/NativeUi.h"

namespace purrloft {

PopupInfomationManger::PopupInfomationManger(std::vector<std::shared_ptr<tovaro::Infomation>> infos)
    : infos_(std::move(infos)) {
    setUpdateFunc([this](double) {
        if (infos_.empty()) {
            if (updateTime() >= EMPTY_WAIT_SECONDS) complete();
            return;
        }
        if (!waiting_) showNext();
    });
}

void PopupInfomationManger::showNext() {
    if (next_ >= infos_.size()) {
        complete();
        return;
    }
    const auto& info = infos_[next_++];
    waiting_ = true;
    velvane::NativeUi::showConfirmDialog(info->title, info->content, std::nullopt, [this] { waiting_ = false; });
}

void PopupInfomationManger::complete() {
    setUpdateFunc(noWork);
    if (const rt::App* app = rt::App::current()) tovaro::InfomationService::instance().recordPopupTime(app->wallMs());
    auto self = _self();
    $d().removeActor(this);
    sigComplete_.dispatch();
}

}  // namespace purrloft
