/*
 * Ties a scene's activation and deactivation signals to AdManagerWithBalances. The two
 * subscription points test the same field for different values, so a scene subscribes at one of
 * them only.
 */
#include "tovaro/ad/AdScene.h"

#include "tovaro/ad/AdManagerWithBalances.h"

namespace tovaro {

AdScene::AdScene(BannerStep step) : bannerStep_(step) {
    if (bannerStep_ == BannerStep::AT_CONSTRUCTION) subscribeBannerStep();
}

void AdScene::initBaseAfterDisplay() {
    if (bannerStep_ == BannerStep::AFTER_DISPLAY) subscribeBannerStep();
}

void AdScene::subscribeBannerStep() {
    sigSceneActive().add([this](const velvane::ScenePtr&) { showAd(); });
    sigSceneDeactive().add([this](const velvane::ScenePtr& next) { onDeactive(next); });
}

void AdScene::showAd() {
    if (isNeedAdRefresh())
        AdManagerWithBalances::showOrRefresh();
    else
        AdManagerWithBalances::show();
    if (enableAutoRefresh()) AdManagerWithBalances::startAutoRefresh(refreshInterval());
}

void AdScene::onDeactive(const velvane::ScenePtr& next) {
    // A null next fails the cast as well and hides the banner; between two AdScenes it stays up.
    if (!dynamic_cast<const AdScene*>(next.get())) AdManagerWithBalances::hide();
    if (enableAutoRefresh()) AdManagerWithBalances::stopAutoRefresh();
}

}  // namespace tovaro
