#include "tovaro/util/AdVideoUtil.h"

#include "async/Completer.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace tovaro {

namespace {

double& volume() {
    static double v = 1;
    return v;
}

}  // namespace

void AdVideoUtil::setVideoMute(bool mute) { volume() = mute ? 0 : 1; }

double AdVideoUtil::videoVolume() { return volume(); }

async::FuturePtr AdVideoUtil::playIncentiveAd(bool, bool) {
    async::Completer completer;
    velvane::DialogUtil::alert("エラー", "動画広告の再生に失敗しました");
    completer.complete(false);
    return completer.future();
}

void AdVideoUtil::resetForTest() { volume() = 1; }

}  // namespace tovaro
