#pragma once
// The game's main class: starts every layer in a fixed order, chooses the first screen from the
// progress flags, saves on the app's lifecycle events and the back key, brings the notices and
// the fever lottery to the foreground, announces room bonuses and reports uncaught errors.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "purrloft/dev/DebugSettingHolder.h"
#include "runtime/signals/Signal.h"

namespace rt {
class App;
class KeyboardEvent;
class Quad;
struct UncaughtErrorEvent;
}  // namespace rt

namespace velvane {
class Scene;
}

namespace purrloft {

class PopupInfomationManger;
class PurrloftApplicationSetting;
class RoomInfo;

class Purrloft {
public:
    static constexpr int MAX_RETRY = 8;

    // Starts the game on the app (start-up, part one); the rest follows from the framework's and
    // the rules service's callbacks. The preset is the release one outside tests.
    explicit Purrloft(rt::App& app, const DebugSetting& preset = DebugSettingHolder::RELEASE);
    ~Purrloft();
    Purrloft(const Purrloft&) = delete;
    Purrloft& operator=(const Purrloft&) = delete;

    // The black strip under the screens at y 430 on the top layer; the other menu and the
    // screenshot window hide and show it.
    static const std::shared_ptr<rt::Quad>& darkQuad();
    // The crash dialog has been shown (never reset).
    static bool alreadyOpenErrorDialog();
    // The price of the last room bought: the purchase screen writes it, the building reads it.
    static double lastBuyRoomPrice();
    static void setLastBuyRoomPrice(double price);

    const std::shared_ptr<PurrloftApplicationSetting>& setting() const { return setting_; }
    int retryCnt() const { return retryCnt_; }
    const std::optional<std::string>& lastLogMessage() const { return lastLogMessage_; }

    // Tests: make the first scene through this (it receives the chosen class's name and may
    // throw); null restores the normal construction.
    using SceneFactory = std::function<std::shared_ptr<velvane::Scene>(const std::string& className)>;
    static void setSceneFactoryForTest(SceneFactory factory);
    // Tests: forget the class-wide state (not the scene factory).
    static void resetForTest();

private:
    void onFrameworkReady();
    void onGameReady();
    void createSceneAndStart();
    // Chooses the first scene from the progress flags and makes it (kept in scene as soon as it
    // exists), with the bars and the music that go with it.
    void createFirstScene(std::shared_ptr<velvane::Scene>& scene);
    std::shared_ptr<velvane::Scene> createScene(const std::string& className);
    void onKeyDown(rt::KeyboardEvent& event);
    void getInfomation(std::function<void()> onComplete);
    void showInfomationThenLottery();
    void onGetRoomBonus(double multiplier, const RoomInfo& room);
    void onUncaughtError(rt::UncaughtErrorEvent& event);
    // The report's first line and the dialog's message.
    struct ErrorText {
        std::string text;
        std::string shortMessage;
    };
    static ErrorText describe(const rt::UncaughtErrorEvent& event);
    static ErrorText describe(const std::exception_ptr& error);
    // fatal: the game cannot go on, so the crash dialog comes with the first report.
    void report(const ErrorText& error, bool save, bool fatal = false);

    rt::App& app_;
    DebugSetting preset_;
    std::shared_ptr<PurrloftApplicationSetting> setting_;
    int retryCnt_ = 0;
    std::optional<std::string> lastLogMessage_;
    std::shared_ptr<PopupInfomationManger> popupInfoManager_;
    bool infomationRequested_ = false;
    bool inErrorHandler_ = false;
    rt::ConnectionList connections_;
};

}  // namespace purrloft
