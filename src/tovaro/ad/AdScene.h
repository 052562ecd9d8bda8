#pragma once
// The scene base that keeps the bottom banner up: each activation asks the banner manager for
// the banner, and a deactivation towards a scene that is no AdScene hides it. The reactions are
// subscribed at construction, so they run before any handler a subclass adds.
#include "velvane/display/Scene.h"

namespace tovaro {

class AdScene : public velvane::Scene {
protected:
    AdScene();

    // The activation's reaction.
    virtual void showAd();
    // On activation, refresh a banner that already shows instead of only showing one.
    virtual bool isNeedAdRefresh() const { return false; }
    // While active, refresh the banner every refreshInterval() seconds.
    virtual bool enableAutoRefresh() const { return false; }
    virtual double refreshInterval() const { return 30; }

private:
    void onDeactive(const velvane::ScenePtr& next);
};

}  // namespace tovaro
