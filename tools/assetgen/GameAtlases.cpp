/*
 * Draws the atlases' images and packs each atlas into a sheet with its XML. An image is held as a
 * size and a drawing function, so the art of an atlas can be collected and checked against the
 * catalogue's list before anything is painted. Generation goes through the catalogue, skips
 * atlases whose stamp and files are current, and hands one word painter to the rest.
 */
#include "GameAtlases.h"

#include <stdexcept>

#include "Art.h"
#include "AtlasWriter.h"
#include "Catalogue.h"
#include "CharacterArt.h"
#include "CommonArt.h"
#include "FontFiles.h"
#include "OutputStamp.h"
#include "RoomArt.h"
#include "SceneArt.h"

namespace assetgen {

using namespace art;

namespace {

// The stamp key lists image names and not their art, so a change in how something is drawn needs a
// new value here.
constexpr const char* kFormatVersion = "game-atlas-1";

ImageArt roomPicture(const std::string& picture) {
    // The name is captured by value because the function runs later, when the argument may be
    // gone.
    return ImageArt{RoomArt::WIDTH, RoomArt::HEIGHT, [picture](Canvas& c) { RoomArt::draw(Pen(c), picture); }};
}

ImageArt roomBorder() {
    return ImageArt{RoomArt::WIDTH, RoomArt::BORDER_HEIGHT, [](Canvas& c) { RoomArt::border(Pen(c)); }};
}

// A room kind's purchase icon: the middle of its picture in a rounded frame.
ImageArt roomIcon(const std::string& picture) {
    return ImageArt{36, 36, [picture](Canvas& c) {
                        // Scales the picture's height to the 32 units inside the frame; the next
                        // line centres its width on x = 18.
                        const double unit = 32 / RoomArt::HEIGHT;
                        RoomArt::draw(Pen(c, 18 - RoomArt::WIDTH / 2 * unit, 2, unit), picture);
                        // Must come before the stroke. The outline runs from 0.4 to 2 units from
                        // the edge, outside the rectangle kept here, and would be cut away if
                        // drawn first.
                        c.keepInsideRoundRect(2, 2, 32, 32, 6);
                        c.strokeRoundRect(1.2, 1.2, 33.6, 33.6, 6.8, 1.6, Canvas::Paint::solid(OUTLINE));
                    }};
}

ImageArt purchaseRow() {
    return ImageArt{292, 64, [](Canvas& c) {
                        Pen p(c);
                        p.line = 1.6;
                        p.roundRect(2, 2, 288, 60, 9, p.vertical(WHITE, 0xFFF3EEFF, 2, 62));
                        p.roundRect(8, 8, 48, 48, 7, p.flat(0xFFEDE6FA), false);
                        p.roundRect(6, 4, 280, 10, 5, p.flat(withAlpha(WHITE, 0.6)), false);
                    }};
}

ImageArt charaIcon(const std::string& kind) {
    return ImageArt{64, 64, [kind](Canvas& c) {
                        // The figure's box becomes 60 units tall with 2 above and below, centred
                        // on x = 32.
                        const double unit = 60 / CharacterArt::BOX_HEIGHT;
                        CharacterArt::draw(Pen(c, 32 - CharacterArt::BOX_WIDTH / 2 * unit, 2, unit), kind);
                    }};
}

ImageArt emptyRoom() {
    return ImageArt{160, 60, [](Canvas& c) {
                        // The scale comes from the width alone, so the room spans the full 160
                        // units.
                        const double unit = 160 / RoomArt::WIDTH;
                        RoomArt::draw(Pen(c, 0, 0, unit), "01simple");
                    }};
}

// Purchase images are named after the icon, while the art is keyed by picture, so the room table
// is searched backwards. An unknown icon stops generation.
std::string pictureOfIcon(const std::string& icon) {
    for (const auto& kind : Catalogue::roomKinds())
        if (kind.icon == icon) return kind.picture;
    throw std::runtime_error("no room kind has the icon " + icon);
}

}  // namespace

ImageArtSet GameAtlases::images(const std::string& id, WordPainter& words) {
    ImageArtSet set;
    if (id == "common" || id == "common_extra") return CommonArt::images(id == "common_extra", words);
    if (id == "room" || id == "room_extra") {
        // Names are taken from the catalogue's own list, so a new room picture needs an entry
        // there and art in RoomArt but no change here.
        for (const auto& base : Catalogue::atlas(id).images)
            set[base] = base == "border" ? roomBorder() : roomPicture(base);
        return set;
    }
    if (id == "buy_room") {
        for (const auto& base : Catalogue::atlas(id).images)
            set[base] = base == "button_bg" ? purchaseRow() : roomIcon(pictureOfIcon(base));
        return set;
    }
    if (id == "chara_icon" || id == "chara_icon_extra") {
        for (const auto& base : Catalogue::atlas(id).images) {
            // Two names are not residents and must be tested first; any other name is passed on as
            // a resident kind.
            if (base == "00blank") set[base] = emptyRoom();
            else if (base == "border") set[base] = roomBorder();
            else set[base] = charaIcon(base);
        }
        return set;
    }
    // Ids not handled above are left to SceneArt.
    return SceneArt::images(id, words);
}

void GameAtlases::write(const std::string& id, const std::string& dir, WordPainter& words) {
    const Catalogue::Atlas& atlas = Catalogue::atlas(id);
    const ImageArtSet set = images(id, words);
    // Images in the unnamed list need art and get packed just like the named ones.
    std::vector<std::string> listed = atlas.images;
    listed.insert(listed.end(), atlas.unnamed.begin(), atlas.unnamed.end());
    for (const auto& base : listed)
        if (!set.count(base)) throw std::runtime_error("atlas " + id + ": no art for the listed image " + base);
    // The reverse check: art under a misspelt or dropped name would otherwise be left out of the
    // sheet without notice.
    for (const auto& [base, image] : set) {
        bool found = false;
        for (const auto& name : listed) found = found || name == base;
        if (!found) throw std::runtime_error("atlas " + id + ": art for " + base + ", which the catalogue does not list");
    }
    AtlasWriter writer;
    // Goes through the list and not the set, so images reach the writer in catalogue order. The
    // sheet name gets a frame number, as in border0000.
    for (const auto& base : listed) {
        const ImageArt& image = set.at(base);
        Canvas canvas(image.width, image.height);
        image.draw(canvas);
        // Untrimmed, so nine-, three-slice and tiled images keep their exact edges.
        writer.add(base + "0000", canvas, false);
    }
    writer.write(dir, id);
}

void GameAtlases::generate(const Context& ctx) {
    const std::string dir = ctx.outDir + "/atlases";
    const std::string fontFile = FontFiles::proportionalGothic(ctx);
    WordPainter words(fontFile);
    for (const auto& atlas : Catalogue::atlases()) {
        std::string key = std::string(kFormatVersion) + "|" + fontFile + "|" + atlas.id;
        for (const auto& name : atlas.imageNames()) key += "|" + name;
        const OutputStamp stamp(ctx.outDir, "atlas_" + atlas.id, key);
        // Both files must be present as well, so deleting either one brings the atlas back.
        if (stamp.isFresh({dir + "/" + atlas.id + ".png", dir + "/" + atlas.id + ".xml"})) continue;
        write(atlas.id, dir, words);
        stamp.record();
    }
}

}  // namespace assetgen
