#include "tovaro/ad/AdmobInterstitialHelper.h"

#include "async/Completer.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro {

void AdmobInterstitialHelper::preload() {}

async::FuturePtr AdmobInterstitialHelper::show(int) {
    async::Completer completer;
    velvane::NativeUi::showConfirmDialog("ad", "ここで広告を表示", std::string("OK"), [completer] { completer.complete(); });
    return completer.future();
}

}  // namespace tovaro
