#pragma once
// The simulated network's interstitial: a load is answered after the script's delay; a shown
// advert covers the whole stage with a card and a close button, and the tap on it closes it.
#include <memory>
#include <string>

#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/native/InterstitialAd.h"

namespace rt::native {

class SimulatedAdContext;

class SimulatedInterstitial : public InterstitialAd, public std::enable_shared_from_this<SimulatedInterstitial> {
public:
    explicit SimulatedInterstitial(const std::shared_ptr<SimulatedAdContext>& context);
    ~SimulatedInterstitial() override;

    void setAdUnitId(const std::string& adUnitId) override { adUnitId_ = adUnitId; }
    const std::string& adUnitId() const override { return adUnitId_; }
    bool isLoaded() const override { return loaded_; }
    void load(const AdRequest& request) override;
    void show() override;

    bool isOpen() const { return view_ != nullptr; }
    // The close button of the open advert, or null.
    const std::shared_ptr<Button>& closeButton() const { return close_; }

private:
    void close();

    std::weak_ptr<SimulatedAdContext> context_;
    std::string adUnitId_;
    bool loaded_ = false;
    bool loading_ = false;
    std::shared_ptr<Sprite> view_;
    std::shared_ptr<Button> close_;
};

}  // namespace rt::native
