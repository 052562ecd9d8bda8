#pragma once
// The residents: one round, fluffy creature in many costumes, one per resident kind, drawn in
// a local box of 100 x 116 units with the feet on y 112, facing right. A figure comes in three
// layers that line up exactly: the body (eyes open, mouth shut), the closed eyelids and the
// open mouth, so animations can blink and talk by showing a layer.
#include <string>
#include <vector>

#include "Art.h"

namespace assetgen {

class CharacterArt {
public:
    static constexpr double BOX_WIDTH = 100;
    static constexpr double BOX_HEIGHT = 116;
    static constexpr double FEET_Y = 112;

    enum class Layer { Body, Blink, Mouth };

    // The kind by its englishName; throws for a name that is no resident kind.
    static void draw(const art::Pen& pen, const std::string& englishName, Layer layer = Layer::Body);
};

}  // namespace assetgen
