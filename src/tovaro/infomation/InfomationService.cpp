#include "tovaro/infomation/InfomationService.h"

#include <limits>

#include "runtime/base/Error.h"

namespace tovaro {

namespace {

std::unique_ptr<InfomationService>& slot() {
    static std::unique_ptr<InfomationService> s;
    return s;
}

bool creating = false;

}  // namespace

InfomationService& InfomationService::instance() {
    auto& s = slot();
    if (!s) {
        creating = true;
        try {
            s = std::make_unique<InfomationService>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
    }
    return *s;
}

void InfomationService::resetForTest() { slot().reset(); }

InfomationService::InfomationService() : lastPopupTime_(std::numeric_limits<double>::quiet_NaN()) {
    if (!creating) throw rt::IllegalOperationError("このクラスはシングルトンです");
}

void InfomationService::getImportantInfomation(std::function<void(const Infomations&)> onSuccess,
                                               std::function<void()>) {
    if (onSuccess) onSuccess({});
}

}  // namespace tovaro
