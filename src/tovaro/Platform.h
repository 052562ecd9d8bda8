#pragma once
// The platform client's holder of process-wide settings: the game's settings record, the names
// of the two bitmap fonts, the development and auto-save switches, the server roots and the
// definitions of the platform's three atlases. The game calls init() once during start-up.
#include <memory>
#include <string>

#include "tovaro/ApplicationSetting.h"
#include "tovaro/path/ServerRoots.h"

namespace tovaro {

class TovaroAtlasDefinition;
class TovaroFukidashiAtlasDefinition;
class TovaroSleepAtlasDefinition;

class Platform {
public:
    static constexpr int TEXTURE_SCALE_FACTOR = 2;

    // The first call takes the server roots from the running app's settings, makes the instance,
    // keeps the setting, stores the font names and runs the start-up steps (PlatformStartUp);
    // every later call returns that instance and ignores its arguments. A root that is not
    // acceptable throws rt::ArgumentError.
    static Platform& init(std::shared_ptr<ApplicationSetting> setting, const std::string& levelScoreFontName,
                          const std::string& standardFontName,
                          ApplicationSetting::UncaughtErrorEvents* uncaughtErrorEvents = nullptr);
    // Throws rt::Error "initメソッドで初期化を行ってください" before init.
    static Platform& instance();
    // The setting given to the first init (the same error before it).
    static ApplicationSetting& appliSetting();
    static void setupDevelopment();

    static bool isDevelopment();
    static void setIsDevelopment(bool development);
    static const std::string& levelScoreFontName();
    static const std::string& standardFontName();
    static bool autoSave();
    static void setAutoSave(bool autoSave);
    // Wall-clock milliseconds of the last start of an application-record fetch; NaN until then.
    static double lastFecthInfomationTime();
    static void setLastFecthInfomationTime(double ms);

    // Where the platform's servers are; validated when set.
    static const ServerRoots& serverRoots();
    static void setServerRoots(const ServerRoots& roots);

    static std::shared_ptr<const TovaroAtlasDefinition> tovaroAtlasDefinition();
    static std::shared_ptr<const TovaroFukidashiAtlasDefinition> tovaroFukidashiAtlasDefinition();
    // The pause view drops it (null) when it leaves the stage; the next read makes a new one.
    static std::shared_ptr<const TovaroSleepAtlasDefinition> tovaroSleepAtlasDefinition();
    static void setTovaroSleepAtlasDefinition(std::shared_ptr<const TovaroSleepAtlasDefinition> definition);

    // The handler made by the settings record, or null.
    const std::shared_ptr<velvane::GlobalErrorHandler>& globalErrorHandler() const { return globalErrorHandler_; }
    void setGlobalErrorHandler(std::shared_ptr<velvane::GlobalErrorHandler> handler) {
        globalErrorHandler_ = std::move(handler);
    }

    // Tests: forget the instance and restore every switch, name and root.
    static void resetForTest();

    // Reachable only from init; any other construction throws "Platformはsingletonです".
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

private:
    std::shared_ptr<ApplicationSetting> _appliSetting;
    std::shared_ptr<velvane::GlobalErrorHandler> globalErrorHandler_;
};

}  // namespace tovaro
