#pragma once
// The simulated network's banner view: a load is answered after the script's delay with its
// outcome; an advert is one of the network's creatives, drawn where the placement puts it.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/native/BannerView.h"

namespace rt::native {

class SimulatedAdContext;

class SimulatedBannerView : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    explicit SimulatedBannerView(const std::shared_ptr<SimulatedAdContext>& context);
    ~SimulatedBannerView() override;

    void setAdSize(AdSize size) override { size_ = size; }
    void setAdUnitId(const std::string& adUnitId) override { adUnitId_ = adUnitId; }
    void setPlacement(AdHorizontalAlign horizontal, AdVerticalAlign vertical) override;
    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

    bool hasAdvert() const { return hasAdvert_; }
    bool isVisible() const { return visible_; }
    // The drawn banner (tests look at it).
    const std::shared_ptr<Sprite>& view() const { return view_; }

private:
    void place();

    std::weak_ptr<SimulatedAdContext> context_;
    AdSize size_ = AdSize::BANNER;
    std::string adUnitId_;
    AdHorizontalAlign horizontal_ = AdHorizontalAlign::CENTER;
    AdVerticalAlign vertical_ = AdVerticalAlign::BOTTOM;
    std::shared_ptr<Sprite> view_;
    bool hasAdvert_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    bool loading_ = false;
};

}  // namespace rt::native
