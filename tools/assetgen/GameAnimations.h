#pragma once
// The animation archives (anims/<name>.zip): the residents' bundles of both games, every clip
// id each kind needs, and the fever announcement. The residents are the art of CharacterArt
// in three layers (body, closed eyes, open mouth), posed frame by frame.
#include <string>

#include "AnimArchiveWriter.h"
#include "Generators.h"
#include "WordPainter.h"

namespace assetgen {

class GameAnimations {
public:
    // A resident clip's box in authored units (drawn at half size: 48 x 54 points).
    static constexpr double CLIP_WIDTH = 96;
    static constexpr double CLIP_HEIGHT = 108;

    static void generate(const Context& ctx);
    // The bundle of the kinds 0 to kinds - 1 of the resident table.
    static AnimArchiveWriter characterBundle(int kinds);
    static AnimArchiveWriter feverAnnouncement(WordPainter& words);
};

}  // namespace assetgen
