#pragma once
// The scene base that keeps the bottom banner up: each activation asks the banner manager for
// the banner, and a deactivation towards a scene that is no AdScene hides it. The platform's
// scenes subscribe these reactions at construction, so they run before any handler a subclass
// adds; a scene base may ask for them after the display's handlers instead.
#include "velvane/display/Scene.h"

namespace tovaro {

class AdScene : public velvane::Scene {
protected:
    // When the banner reactions are subscribed.
    enum class BannerStep {
        // At construction, before everything the subclass adds (the platform's scenes).
        AT_CONSTRUCTION,
        // In the base hook after the display, between the listeners added while building the
        // display and those the scene adds afterwards.
        AFTER_DISPLAY,
    };

    AdScene() : AdScene(BannerStep::AT_CONSTRUCTION) {}
    explicit AdScene(BannerStep step);

    void initBaseAfterDisplay() override;

    // The activation's reaction.
    virtual void showAd();
    // On activation, refresh a banner that already shows instead of only showing one.
    virtual bool isNeedAdRefresh() const { return false; }
    // While active, refresh the banner every refreshInterval() seconds.
    virtual bool enableAutoRefresh() const { return false; }
    virtual double refreshInterval() const { return 30; }

private:
    void subscribeBannerStep();
    void onDeactive(const velvane::ScenePtr& next);

    BannerStep bannerStep_;
};

}  // namespace tovaro
