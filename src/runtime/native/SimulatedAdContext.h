#pragma once
// What the simulated network's ad objects share: the app, the script, the layer over the stage
// they draw into, their pictures and their timers. The network owns it; the objects hold it
// weakly, so an object that outlives its network does nothing.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/app/Timers.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Texture.h"
#include "runtime/native/AdTypes.h"
#include "runtime/native/SimulatedAdScript.h"

namespace rt {
class App;
}

namespace rt::native {

class AdNetwork;

class SimulatedAdContext : public std::enable_shared_from_this<SimulatedAdContext> {
public:
    SimulatedAdContext(AdNetwork& network, App& app, SimulatedAdScript script);
    ~SimulatedAdContext();
    SimulatedAdContext(const SimulatedAdContext&) = delete;
    SimulatedAdContext& operator=(const SimulatedAdContext&) = delete;

    AdNetwork& network() { return network_; }
    App& app() { return app_; }
    const SimulatedAdScript& script() const { return script_; }
    // On top of the stage while anything is shown in it.
    const std::shared_ptr<Sprite>& layer() const { return layer_; }

    // After the script's delay, answer gets the load's event for that outcome: LOADED, or
    // FAILED_TO_LOAD with the no-fill or the network-error code.
    void answerLoad(SimulatedAdScript::Load outcome, std::function<void(const AdEvent&)> answer);
    // Runs fn once after ms of the runtime clock; nothing once the context is gone.
    Timers::Id after(double ms, std::function<void()> fn);
    Timers::Id every(double ms, std::function<void()> fn);
    void cancel(Timers::Id id);
    // A picture of the network's asset folder, loaded once; null when it cannot be read.
    TexturePtr picture(const std::string& file);
    // The next banner creative, in turn.
    TexturePtr nextBanner();
    // Keeps the layer the stage's topmost child (the app's frames call it).
    void raise();
    // A name the network's texts are drawn with: the runtime's default font.
    std::string fontName();

private:
    AdNetwork& network_;
    App& app_;
    SimulatedAdScript script_;
    std::shared_ptr<Sprite> layer_;
    std::set<Timers::Id> timers_;
    std::map<std::string, TexturePtr> pictures_;
    std::set<std::string> missing_;
    int nextBanner_ = 0;
};

}  // namespace rt::native
