#pragma once
// The local server's pictures in the asset folder beside the programs: the cross-promotion
// mini banners it serves under "small_banner/" of its content storage (163 x 50 points, drawn
// at twice that). The asset generator writes them.
namespace platform_server {

struct ServerAssetFiles {
    static constexpr const char* DIR = "platform-server/small_banner";
    struct MiniBanner {
        const char* image;  // the file name, also the banner list's "image"
        const char* title;
        const char* catchCopy;
        unsigned color;  // 0xAARRGGBB, the banner's base colour
    };
    static constexpr MiniBanner MINI_BANNERS[] = {
        {"neko_cafe.png", "ねこカフェ日和", "のんびり経営ゲーム", 0xFFFFB26B},
        {"kurage_aquarium.png", "クラゲすいぞくかん", "ふわふわ育成", 0xFF9FD6FF},
        {"mainichi_puzzle.png", "まいにちパズル", "1日1問の頭の体操", 0xFFC5E87A},
    };
    static constexpr int WIDTH = 163, HEIGHT = 50;
};

}  // namespace platform_server
