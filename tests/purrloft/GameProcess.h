/*
 * One inline function clears process-wide state by calling a static reset or setter on each class
 * it covers, so that several launches can follow one another in a single test executable. It takes
 * no arguments and works on classes alone, not on an app object. The game's own classes come
 * first, then mainly the tovaro and velvane libraries, and the runtime's alias registry and theme
 * last. A class that gains static state needs its own line here, or that state carries over into
 * the next launch.
 */
#pragma once
// Forgets every singleton and class-wide state a run of the game leaves behind, as the end of
// the process would; tests and benchmarks call it between launches.
#include "purrloft/Purrloft.h"
#include "purrloft/dev/DebugService.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/IntervalFunctions.h"
#include "purrloft/resources/BF_level_font.h"
#include "purrloft/resources/BF_slump.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/BF_ui_font.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/OccurFeverAnimAssetHolder.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/money/MovieFeverWindow.h"
#include "purrloft/share/ShareUtil.h"
#include "purrloft/ui/AddResidentEffect.h"
#include "purrloft/ui/FeverBackgroundEffect.h"
#include "purrloft/ui/GetRentEffect.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/ui/NotificationBoxManager.h"
#include "purrloft/util/NotificationsUtil.h"
#include "runtime/controls/Theme.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "runtime/display/StatsDisplay.h"
#include "tovaro/Platform.h"
#include "tovaro/ad/AdManagerWithBalances.h"
#include "tovaro/ad/MiniBannerCreator.h"
#include "tovaro/appli/ApplicationsService.h"
#include "tovaro/appli/OptionalManager.h"
#include "tovaro/campaign/CampaignManager.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/capability/CapabilityService.h"
#include "tovaro/infomation/InfomationService.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/log/LocalLogUtil.h"
#include "tovaro/score/local/HighScoreService.h"
#include "tovaro/util/AdVideoUtil.h"
#include "velvane/Velvane.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/error/CloudLogger.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/timer/DateLoader.h"
#include "velvane/timer/DateSource.h"
#include "velvane/timer/GameTimer.h"
#include "velvane/util/DeviceUtil.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft::test {

// Because it is defined in a header, the function must stay inline; otherwise two test sources
// including it would clash at link time.
inline void forgetGameProcess() {
    // Tests alter class-wide state here, such as the scene factory. The factories in PurrloftTest
    // capture local variables by reference, so none may be called after its test has ended.
    Purrloft::resetForTest();
    DebugService::resetForTest();
    GameService::resetForTest();
    IntervalFunctions::resetForTest();
    // These two flags are plain statics, set back by assignment. Left true, either would still be
    // set when the next launch begins.
    MoneyScene::occurWorkFever = false;
    MoneyScene::needShowAdVideo = false;
    MovieFeverWindow::resetForTest();
    ShareUtil::resetForTest();
    NotificationBoxManager::resetForTest();
    // MainScreenTestApp suspends the tutorial and has no call that resumes it, so tests that want
    // tutorial steps depend on a fresh state here.
    TutorialManager::resetForTest();
    MyScale9Texture::reset();
    GetRentEffect::resetForTest();
    OccurFeverEffect::resetForTest();
    FeverBackgroundEffect::resetForTest();
    AddResidentEffect::resetForTest();
    NotificationsUtil::resetForTest();
    CharaAnimBundleHolder::resetForTest();
    OccurFeverAnimAssetHolder::resetForTest();
    GameVariant::resetForTest();
    SoundHolder::resetForTest();
    BF_level_font::destory();
    BF_standard_font::destory();
    BF_slump::destory();
    BF_ui_font::destory();
    rt::StatsDisplay::setShown(false);
    velvane::RandomUtil::resetRandomSource();
    tovaro::CapabilityService::resetForTest();
    tovaro::LevelService::resetForTest();
    // The notice tests in PurrloftTest expect no last popup date right after a launch, so a date
    // from an earlier run must not remain.
    tovaro::InfomationService::resetForTest();
    tovaro::MiniBannerCreator::resetForTest();
    // A process starts without the application record: it is fetched again.
    tovaro::ApplicationsService::resetForTest();
    tovaro::OptionalManager::resetForTest();
    tovaro::CampaignManager::resetForTest();
    tovaro::LoadingIcon::resetForTest();
    tovaro::AdVideoUtil::resetForTest();
    tovaro::AdManagerWithBalances::resetForTest();
    tovaro::HighScoreService::resetForTest();
    tovaro::LocalLogUtil::resetForTest();
    // The next launch may start at another wall time, as in PurrloftTest's second-launch test with
    // its gap of 600 seconds, so time state must not span launches.
    velvane::GameTimer::resetForTest();
    velvane::DateLoader::resetForTest();
    velvane::DateSource::resetForTest();
    velvane::XSoundManager::resetForTest();
    velvane::DialogUtil::resetForTest();
    velvane::NativeUi::resetForTest();
    velvane::CloudLogger::resetForTest();
    velvane::DeviceUtil::resetForTest();
    velvane::TextureManager::resetForTest();
    // The development switch lives here, and it changes which ad units the application setting
    // returns.
    tovaro::Platform::resetForTest();
    velvane::Velvane::resetForTest();
    rt::ClassAliasRegistry::resetForTesting();
    rt::controls::Theme::resetForTest();
    }

}  // namespace purrloft::test
