#pragma once
// The house banner: the built-in picture of the platform across the bottom 50 points of the
// stage, laid above every layer of the framework; a tap opens the platform's game list in the
// system browser. It never fails.
#include <memory>

#include "tovaro/ad/AdBanner.h"
#include "velvane/display/button/ImageButton.h"

namespace tovaro {

class AdSelfBanner : public AdBanner {
public:
    static constexpr int BANNER_HEIGHT = 50;

    AdSelfBanner() = default;

    // Unless AdManager::SHOW_AD is off: makes the button on the first show, puts it on top of
    // the stage unless it is there and reports success every time.
    void show() override;
    void hide() override;
    bool refresh() override { return true; }
    void dispose() override;

    // Null until the first show.
    const velvane::ImageButtonPtr& button() const { return button_; }

private:
    velvane::ImageButtonPtr button_;
};

}  // namespace tovaro
