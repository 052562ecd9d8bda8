/*
 * Puts together two Japanese sentences for sharing from the application's name, the platform
 * settings and the store page, looked up again on each call.
 */
#include "tovaro/util/GameTextUtil.h"

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "tovaro/Platform.h"
#include "tovaro/appli/ApplicationsService.h"
#include "tovaro/path/PlatformWebUrl.h"

namespace tovaro {

namespace {
std::string appName() {
    auto application = ApplicationsService::application();
    // With no application the name is the word "null", so the sentence is still built.
    return application ? application->name : "null";
}
std::string storePage() { return PlatformWebUrl::STORE(Platform::appliSetting().id()); }
}  // namespace

GameTextUtil::GameTextUtil() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

std::string GameTextUtil::inviteText() {
    return appName() + "っていうiPhoneとAndroidで遊べるゲームだよ。一緒に遊ばない？ " + storePage();
}

std::string GameTextUtil::shareScoreText(double score) {
    // numberToString leaves out needless decimals; std::to_string would write 1200 as
    // "1200.000000".
    return appName() + "で" + rt::numberToString(score) + Platform::appliSetting().scoreUnit() + "を獲得!! " +
           storePage();
}

}  // namespace tovaro
