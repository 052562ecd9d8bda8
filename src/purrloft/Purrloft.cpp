/*
 * Boots the game and handles errors that nothing else caught. The constructor connects the error
 * signal and starts the framework, whose ready callback loads fonts and sets up the platform; the
 * rules service then calls back into onGameReady, which connects saving and popups and adds the
 * shared bars, and createSceneAndStart picks the first scene from the player's flags, retrying
 * after failures. The order matters, since later stages use what earlier ones set up. Uncaught
 * errors go through describe and report, which save, log and may open a dialog that quits.
 */
#include "purrloft/Purrloft.h"

#include <cmath>
#include <exception>

#include "purrloft/GlobalAccessors.h"
#include "purrloft/PurrloftApplicationSetting.h"
#include "purrloft/dev/DebugService.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/level/LevelData.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_level_font.h"
#include "purrloft/resources/BF_slump.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/BF_ui_font.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/ending/EndingScene.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/opening/OpeningScene.h"
#include "purrloft/scenes/opening/SecondOpeningScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/GlobalTab.h"
#include "purrloft/ui/NotificationBoxManager.h"
#include "purrloft/ui/popup/PopupInfomationManger.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/controls/Theme.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"
#include "tovaro/Platform.h"
#include "tovaro/account/GetAppTokenScene.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "tovaro/ad/MiniBannerCreator.h"
#include "tovaro/infomation/InfomationService.h"
#include "tovaro/util/AdVideoUtil.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/util/StatfsUtil.h"
#include "tovaro/log/LocalLogUtil.h"
#include "velvane/Actor.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/error/CloudLogger.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/DeviceUtil.h"
#include "velvane/util/NativeApplicationUtil.h"
#include "velvane/util/OsUtil.h"
#include "velvane/util/TypeName.h"

namespace purrloft {

namespace {

// The runtime's number for a lost graphics context.
constexpr int ERROR_CONTEXT_LOST = 3672;

// Values behind the static accessors. They belong to the process, not to one Purrloft object, so
// they outlive it until resetForTest puts the defaults back.
struct ClassState {
    std::shared_ptr<rt::Quad> darkQuad;
    bool alreadyOpenErrorDialog = false;
    double lastBuyRoomPrice = 0;
};

ClassState& classState() {
    static ClassState s;
    return s;
}

Purrloft::SceneFactory& sceneFactory() {
    static Purrloft::SceneFactory f;
    return f;
}

// Math.round: halves up, NaN stays NaN.
std::string rounded(double value) { return rt::numberToString(std::floor(value + 0.5)); }

// True for T and for classes derived from it; a null scene gives false, as dynamic_cast of a null
// pointer yields null.
template <class T>
bool isRunning(const std::shared_ptr<velvane::Scene>& scene) {
    return dynamic_cast<T*>(scene.get()) != nullptr;
}

}  // namespace

const std::shared_ptr<rt::Quad>& Purrloft::darkQuad() { return classState().darkQuad; }
bool Purrloft::alreadyOpenErrorDialog() { return classState().alreadyOpenErrorDialog; }
double Purrloft::lastBuyRoomPrice() { return classState().lastBuyRoomPrice; }
void Purrloft::setLastBuyRoomPrice(double price) { classState().lastBuyRoomPrice = price; }
void Purrloft::setSceneFactoryForTest(SceneFactory factory) { sceneFactory() = std::move(factory); }
// Also drops the scene callback, which captures a Purrloft object. The scene factory is a separate
// static and is kept.
void Purrloft::resetForTest() {
    classState() = ClassState{};
    tovaro::GetAppTokenScene::setSceneWithoutTitle(nullptr);
}

Purrloft::Purrloft(rt::App& app, const DebugSetting& preset) : app_(app), preset_(preset) {
    setting_ = std::make_shared<PurrloftApplicationSetting>();
    // The audio playback mode is ambient: the desktop's audio device already mixes the game with
    // other programs' sound and ignores the mute switch, so there is nothing to switch.
    velvane::Director::setMaxFrameGap(1);
    tovaro::LevelService::setup(LevelData::TABLE());
    // The runtime's extension contexts need no start of their own.
    connections_ += app_.sigUncaughtError().add([this](rt::UncaughtErrorEvent& event) { onUncaughtError(event); });
    // The error signal is connected first, so that uncaught errors from the start-up callbacks
    // already reach report.
    velvane::Velvane::init(app_.stage(), 320, 480, [this] { onFrameworkReady(); });
}

// The callback registered in onGameReady captures this, so it has to go before the object does.
Purrloft::~Purrloft() { tovaro::GetAppTokenScene::setSceneWithoutTitle(nullptr); }

void Purrloft::onFrameworkReady() {
    $debug().initialize(preset_);
    tovaro::Platform::setAutoSave(false);
    BF_level_font::load();
    BF_standard_font::load();
    // Texts that name a device font draw with the standard font: it is plain (no outline) and holds
    // the whole JIS set that server texts such as notices may use.
    rt::TextField::setDefaultFont(BF_standard_font::name());
    tovaro::Platform::init(setting_, BF_level_font::name(), BF_standard_font::name());
    tovaro::StatfsUtil::alertLowCapacity();
    BF_slump::load();
    BF_ui_font::load();
    rt::controls::Theme::apply(BF_standard_font::name());
    app_.stage().setColor(0x000000);
    if (rt::Stage* native = velvane::Velvane::nativeStage()) native->setColor(0x000000);
    tovaro::AdmobInterstitialHelper::preload();
    tovaro::MiniBannerCreator::initialize();
    $g().init([this] { onGameReady(); });
}

void Purrloft::onGameReady() {
    TextureCommonHelper::load();
    connections_ += app_.sigExiting().add([] {
        // Anywhere but on an emulator, exiting saves nothing here; the deactivate listener below
        // does the saving.
        if (velvane::OsUtil::isEmulator()) $g().saveAllData(true);
    });
    connections_ += app_.sigDeactivate().add([] { $g().saveAllData(true); });
    connections_ += app_.sigActivate().add([this] { $d().delayFunc([this] { showInfomationThenLottery(); }, 0.5); });
    // A player still in the opening gets no popup at start. If this timer and the activate one
    // overlap, getInfomation lets just one run through.
    if ($ud().flags[FlagId::COMPLETE_OPENING]) $d().delayFunc([this] { showInfomationThenLottery(); }, 1);

    const auto top = $d().topContainer();
    top->addChild(std::make_shared<GlobalTab>());
    top->addChild(std::make_shared<GlobalHeader>());
    auto quad = std::make_shared<rt::Quad>(320, 50, 0x000000);
    // Together with the height of 50 this covers y 430 to 480, the bottom strip of the 320 by 480
    // stage.
    quad->setY(430);
    top->addChild(quad);
    classState().darkQuad = quad;

    $g().start();
    // After a return from the platform's login the game's first scene follows, as the settings
    // record names no title scene.
    tovaro::GetAppTokenScene::setSceneWithoutTitle([this] {
        std::shared_ptr<velvane::Scene> scene;
        createFirstScene(scene);
        return scene;
    });
    createSceneAndStart();
}

std::shared_ptr<velvane::Scene> Purrloft::createScene(const std::string& className) {
    if (const auto& factory = sceneFactory()) return factory(className);
    if (className == "EndingScene") return velvane::make<EndingScene>();
    if (className == "SecondOpeningScene") return velvane::make<SecondOpeningScene>();
    if (className == "OpeningScene") return velvane::make<OpeningScene>();
    if (className == "ApartScene") return velvane::make<ApartScene>();
    // MoneyScene has no test of its own, so an unknown name ends here too instead of failing.
    return velvane::make<MoneyScene>();
}

// The scene goes out by reference, not as a return value, so that after an exception the caller
// can tell whether the scene had been made before the failure.
void Purrloft::createFirstScene(std::shared_ptr<velvane::Scene>& scene) {
    const auto& flags = $ud().flags;
    bool hideBars = true;
    velvane::XSoundManager::SoundPtr music;
    // The order of the tests decides. COMPLETE_PAY_OFF without COMPLETE_ENDING wins even when the
    // opening flags are unset; a second game comes next, then the opening. Past those, a player
    // without TUTORIAL_END_APART_INTRO lands in ApartScene, others in MoneyScene.
    if (flags[FlagId::COMPLETE_PAY_OFF] && !flags[FlagId::COMPLETE_ENDING]) {
        scene = createScene("EndingScene");
    } else if ($g().isSecondGame() && !flags[FlagId::COMPLETE_SECOND_OPENING]) {
        scene = createScene("SecondOpeningScene");
    } else if (!flags[FlagId::COMPLETE_OPENING]) {
        scene = createScene("OpeningScene");
        music = SoundHolder::createKurageBgm();
    } else {
        hideBars = false;
        scene = createScene(flags[FlagId::TUTORIAL_END_APART_INTRO] ? "MoneyScene" : "ApartScene");
        music = SoundHolder::createMainBgm();
    }
    if (!scene) throw rt::Error("the first scene was not made");
    if (GlobalTab::instance) GlobalTab::instance->setVisible(!hideBars);
    if (GlobalHeader::instance) GlobalHeader::instance->setVisible(!hideBars);
    // The ending and the second opening leave music null, so no loop is started here for them.
    if (music) velvane::XSoundManager::instance().playBgmLoop(music);
}

void Purrloft::createSceneAndStart() {
    tovaro::AdVideoUtil::setVideoMute(!$ud().enableBgm);
    std::shared_ptr<velvane::Scene> scene;
    try {
        createFirstScene(scene);
    } catch (...) {
        // scene is null if the failure came before it was made. On an emulator that case alone is
        // retried; elsewhere a later failure, such as one while starting the music, is retried
        // too, with a new scene.
        const bool mayRetry = !velvane::OsUtil::isEmulator() || !scene;
        if (!mayRetry || retryCnt_ >= MAX_RETRY) {
            // No first scene: one report with the crash dialog, and nothing is tried again.
            report(describe(std::current_exception()), true, true);
            return;
        }
        // Counts across calls, as a retry runs this whole method again from a timer 1.5 seconds
        // later.
        ++retryCnt_;
        app_.requestGarbageCollection();
        velvane::CloudLogger::log("createSceneAndStart retry=" + rt::numberToString(retryCnt_));
        $d().delayFunc([this] { createSceneAndStart(); }, 1.5);
        return;
    }
    // Failed attempts return above, so retries don't add the two listeners below more than once.
    $d().run(scene);
    connections_ += $g().sigGetRoomBonus().add(
        [this](double multiplier, const RoomInfo& room) { onGetRoomBonus(multiplier, room); });
    connections_ += app_.sigKeyDown().add([this](rt::KeyboardEvent& event) { onKeyDown(event); });
}

void Purrloft::onKeyDown(rt::KeyboardEvent& event) {
    if (event.keyCode != rt::Keyboard::BACK) return;
    velvane::Director& d = $d();
    if (!d.isRunningScene()) return;
    const auto scene = d.runningScene();
    // BACK in the opening or ending scenes does nothing here.
    if (isRunning<MoneyScene>(scene) || isRunning<ApartScene>(scene) || isRunning<WorkScene>(scene) ||
        isRunning<DebtScene>(scene) || isRunning<EtcScene>(scene)) {
        $g().saveAllData(true);
    }
}

void Purrloft::showInfomationThenLottery() {
    getInfomation([] { $g().lotteryWorkFever(); });
}

void Purrloft::getInfomation(std::function<void()> onComplete) {
    // One popup run at a time, also while its notices are still being fetched: two runs would
    // show the same notices twice.
    if (popupInfoManager_ || infomationRequested_) return;
    // Set before the request, because a callback that runs inside the call clears it; setting it
    // afterwards would leave it true and block later runs. A caller turned away above gets no
    // onComplete, so the lottery isn't drawn twice.
    infomationRequested_ = true;
    tovaro::InfomationService::instance().getImportantInfomation(
        [this, onComplete](const tovaro::InfomationService::Infomations& infos) {
            infomationRequested_ = false;
            auto manager = std::make_shared<PopupInfomationManger>(infos);
            // Stored before the actor is added, so the guard above stays closed although the
            // request flag is already cleared.
            popupInfoManager_ = manager;
            $d().addActor(manager);
            manager->sigComplete().addOnce([this, onComplete] {
                if (onComplete) onComplete();
                popupInfoManager_.reset();
            });
        },
        [this, onComplete] {
            // This path has no notices to show, yet the follow-up still runs, so the lottery
            // doesn't depend on them.
            infomationRequested_ = false;
            if (onComplete) onComplete();
        });
}

void Purrloft::onGetRoomBonus(double multiplier, const RoomInfo& room) {
    $ud().flags[FlagId::DONE_FIRST_ROOM_BONUS] = true;
    NotificationBoxManager::show(NotificationType::INFO, room.roomName + "の家賃が\n" +
                                                             GoldUtil::createGoldStrForRent(room.getRent()) +
                                                             "Gになりました(通常の" + rt::numberToString(multiplier) +
                                                             "倍)");
}

void Purrloft::onUncaughtError(rt::UncaughtErrorEvent& event) {
    event.preventDefault();
    if (event.errorID == ERROR_CONTEXT_LOST) {
        tovaro::LocalLogUtil::log("occur #3672");
        if (rt::Renderer* renderer = app_.renderer()) renderer->disposeContext();
        tovaro::LocalLogUtil::log("after context dispose");
        return;
    }
    // An error raised by the save (or by a listener of the save) while a report is being made
    // is reported without saving again, so the handler cannot loop.
    report(describe(event), !inErrorHandler_);
}

Purrloft::ErrorText Purrloft::describe(const rt::UncaughtErrorEvent& event) {
    if (!event.error) {
        // An error event: its number and its text.
        const std::string id = rt::numberToString(event.errorID);
        // Number 2032 with the text "x" gives "2032:x" and "2032: x".
        return {id + ":" + event.message, id + ": " + event.message};
    }
    return describe(event.error);
}

Purrloft::ErrorText Purrloft::describe(const std::exception_ptr& error) {
    // A release build keeps no stack trace, so an error reads as its message.
    try {
        // Rethrowing is the way to look inside an exception_ptr. The pointer must not be null,
        // which the overload above checks before passing event.error on.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return {e.what(), e.what()};
    } catch (...) {
        return {"unknown exception", "unknown exception"};
    }
}

void Purrloft::report(const ErrorText& error, bool save, bool fatal) {
    // Saving comes before the text is built, so a failure while reporting can't keep the save from
    // being tried.
    if (save) {
        inErrorHandler_ = true;
        try {
            $g().saveAllData(true);
        } catch (...) {
            // The save's own failure is reported ahead of the original error, with save off, so
            // the recursion ends after one level.
            report(describe(std::current_exception()), false);
        }
        inErrorHandler_ = false;
    }
    std::string text = error.text;
    // The director can be null here, so the uses below are guarded and a report still works early
    // in start-up.
    const velvane::Director* director = velvane::Director::existing();
    if (const velvane::Actor* actor = director ? director->currentActor() : nullptr) {
        text += "\n================= \n" + velvane::TypeName::of(typeid(*actor)) + " " + rounded(actor->life()) + "," +
                rounded(actor->sleepTime());
    } else {
        text += "(scene error)";
    }
    const auto name = [](const std::optional<std::string>& s) { return s.value_or("null"); };
    text += "\ncurScene= " + name(director ? director->currentSceneAsStr() : std::nullopt);
    text += "\nprevScene= " + name(director ? director->prevSceneAsStr() : std::nullopt);
    text += "\nprevPrevScene= " + name(director ? director->prevPrevSceneAsStr() : std::nullopt);
    text += "\napp: " + setting_->name();
    text += "\nversion: " + velvane::NativeApplicationUtil::versionNumber();
    text += std::string("\nisDevelopment: ") + (tovaro::Platform::isDevelopment() ? "true" : "false");
    text += "\ndevice: " + velvane::DeviceUtil::getName() + "\n";

    // The comparison takes in the whole text, so the same error with another actor, scene or
    // rounded life (12.4 reads 12, 12.6 reads 13) counts as new. A first occurrence is just
    // logged; an identical one right after it skips the log and opens the dialog, which a fatal
    // error opens at once.
    const bool repeat = text == lastLogMessage_;
    if (!repeat) velvane::CloudLogger::log(text);
    if ((repeat || fatal) && !classState().alreadyOpenErrorDialog) {
        classState().alreadyOpenErrorDialog = true;
        // The dialog may outlast this object, so its callback holds the app rather than this.
        rt::App* app = &app_;
        velvane::NativeUi::showConfirmDialog("エラー", error.shortMessage, std::string("OK"), [app] { app->quit(0); });
    }
    lastLogMessage_ = text;
}

}  // namespace purrloft
