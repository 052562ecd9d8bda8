#pragma once
// The pictures of the simulated ad network in the asset folder (drawn at twice their size in
// points, loaded at texture scale 2). The asset generator writes them.
namespace rt::native {

struct AdNetworkAssets {
    static constexpr const char* DIR = "adnetwork";
    // Two banner creatives of 320 x 50 points, shown in turn, one per load.
    static constexpr const char* BANNERS[] = {"banner_1.png", "banner_2.png"};
    static constexpr int BANNER_WIDTH = 320, BANNER_HEIGHT = 50;
    // The interstitial's card, 280 x 380.
    static constexpr const char* INTERSTITIAL = "interstitial.png";
    static constexpr int CARD_WIDTH = 280, CARD_HEIGHT = 380;
    // The rewarded video's picture, 300 x 200.
    static constexpr const char* VIDEO = "video.png";
    static constexpr int VIDEO_WIDTH = 300, VIDEO_HEIGHT = 200;
    // The close button (36 x 36) and the skip button (96 x 32).
    static constexpr const char* CLOSE = "close.png";
    static constexpr int CLOSE_SIZE = 36;
    static constexpr const char* SKIP = "skip.png";
    static constexpr int SKIP_WIDTH = 96, SKIP_HEIGHT = 32;
};

}  // namespace rt::native
