#pragma once
// The platform client's built-in pictures outside its atlases, in the asset folder (drawn at
// texture scale 2). The asset generator writes them.
namespace tovaro {

struct TovaroAssetFiles {
    // The house banner: 320 x 50 points.
    static constexpr const char* SELF_BANNER = "tovaro/tovaro_banner.png";
};

}  // namespace tovaro
