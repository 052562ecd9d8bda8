/*
 * Puts an image button at the bottom of the stage and reports success as soon as it is shown, with
 * no loading step. The button is kept through hide(), which only takes it off the stage, so a
 * later show() adds the same one again; dispose() drops it.
 */
#include "tovaro/ad/AdSelfBanner.h"

#include <exception>

#include "runtime/app/SystemBrowser.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Texture.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroAssetFiles.h"
#include "tovaro/ad/AdManager.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"
#include "velvane/display/texture/AssetClass.h"

namespace tovaro {

namespace {
rt::TexturePtr bannerTexture() {
    try {
        const auto bitmap =
            std::any_cast<rt::Bitmap>(velvane::AssetClass::picture(TovaroAssetFiles::SELF_BANNER).create());
        return rt::Texture::fromBitmap(bitmap, Platform::TEXTURE_SCALE_FACTOR);
    } catch (const std::exception& e) {
        // Without its picture the banner is a plain band of the platform's blue.
        velvane::Console::log(std::string("house banner picture: ") + e.what());
        return rt::Texture::fromColor(320, AdSelfBanner::BANNER_HEIGHT, 0xFF339CFF);
    }
}
}  // namespace

void AdSelfBanner::show() {
    // With the switch off no success is reported either, so the cycle does not count the banner as
    // shown.
    if (!AdManager::SHOW_AD) return;
    rt::Stage* stage = velvane::Director::stage();
    if (!button_) {
        button_ = std::make_shared<velvane::ImageButton>("self_ad", bannerTexture(), nullptr, "", true);
        // A stage 480 high gives y 430; the same height is assumed while there is no stage.
        button_->setPosition(0, (stage ? stage->stageHeight() : 480) - BANNER_HEIGHT);
        button_->sigTouch().add(
            [](const velvane::VelvaneButtonPtr&) { rt::SystemBrowser::navigateToURL(PlatformWebUrl::GAME_LIST()); });
    }
    if (stage && button_->parent() != stage) stage->addChild(button_);
    // Sent on repeated shows too: the cycle's hide() clears its shown flag and this signal sets it
    // again.
    sigSuccessReceiving().dispatch(this);
}

void AdSelfBanner::hide() {
    if (!AdManager::SHOW_AD) return;
    if (button_) button_->removeFromParent();
}

void AdSelfBanner::dispose() {
    if (button_) button_->removeFromParent();
    button_.reset();
}

}  // namespace tovaro
