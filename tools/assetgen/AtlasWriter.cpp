/*
 * Collects named RGBA images, then packs them into one sheet with an XML index. add() checks,
 * trims and stores each image; build() picks a sheet width, copies the pixels and describes where
 * they went; write() encodes the result into two files. Packed positions are matched to images by
 * index, so images_ must keep its order throughout build(). Since build() is const and starts from
 * the stored images, it can be repeated after further additions.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "Canvas.h"
#include "Generators.h"
#include "Png.h"
#include "RectPacker.h"

namespace assetgen {

void AtlasWriter::add(const std::string& name, const Canvas& canvas, bool trim) {
    if (canvas.scale() != 2) throw std::runtime_error("atlas image " + name + " is not drawn at scale 2");
    add(name, canvas.pixelWidth(), canvas.pixelHeight(), canvas.rgba(), trim);
}

void AtlasWriter::add(const std::string& name, int width, int height, std::vector<uint8_t> rgba, bool trim) {
    if (name.empty()) throw std::runtime_error("atlas image without a name");
    // The size is computed in size_t so a large image does not overflow int. Later code indexes
    // the buffer without further checks and relies on this one.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::runtime_error("atlas image " + name + " has no pixels or a wrong buffer size");
    for (const Entry& e : images_)
        if (e.name == name) throw std::runtime_error("atlas image " + name + " added twice");

    Entry entry;
    entry.name = name;
    int left = 0, top = 0, right = width, bottom = height;
    if (trim) {
        auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; };
        // The bounds start inside out so the first visible pixel sets all four. Right and bottom
        // are exclusive: visible pixels at x 8 to 23 give left 8, right 24 and width 16.
        left = width;
        top = height;
        right = bottom = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (alpha(x, y) == 0) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        // Without this the inverted bounds would give a negative size. The entry still records the
        // full frame, so the empty image keeps its original dimensions.
        if (right <= left) {  // nothing visible: keep one clear pixel
            left = top = 0;
            right = bottom = 1;
        }
    }
    entry.width = right - left;
    entry.height = bottom - top;
    entry.trimmed = entry.width != width || entry.height != height;
    // The offsets are zero or negative: they place the original frame's corner relative to the
    // stored pixels. With 8 clear columns cut from the left, frameX is -8.
    entry.frameX = -left;
    entry.frameY = -top;
    entry.frameWidth = width;
    entry.frameHeight = height;
    if (entry.trimmed) {
        entry.rgba.resize(static_cast<size_t>(entry.width) * entry.height * 4);
        for (int y = 0; y < entry.height; ++y) {
            // Copies one row at a time, because source rows are `width` pixels long and stored
            // rows only entry.width.
            std::copy_n(&rgba[(static_cast<size_t>(y + top) * width + left) * 4], static_cast<size_t>(entry.width) * 4,
                        &entry.rgba[static_cast<size_t>(y) * entry.width * 4]);
        }
    } else {
        entry.rgba = std::move(rgba);
    }
    images_.push_back(std::move(entry));
}

AtlasWriter::Sheet AtlasWriter::build(const std::string& imagePath) const {
    std::vector<RectPacker::Size> sizes;
    int widest = 1;
    for (const Entry& e : images_) {
        // Each packed cell includes the repeated border on both sides, so a 16 pixel wide image
        // needs 18.
        sizes.push_back({e.width + 2 * kExtrude, e.height + 2 * kExtrude});
        widest = std::max(widest, e.width + 2 * kExtrude);
    }
    // The narrowest power-of-two width whose packing has the least area.
    std::vector<RectPacker::Position> best;
    int bestWidth = 0, bestHeight = 0;
    long long bestArea = -1;
    for (int w = 16; w <= kMaxSheetSize; w *= 2) {
        // A sheet narrower than the widest cell could not hold it, so that width is not tried.
        if (w < widest) continue;
        int used = 0;
        auto placed = RectPacker::packAll(sizes, w, kMaxSheetSize, &used);
        if (!placed) continue;
        used = std::max(used, 1);
        const long long area = static_cast<long long>(w) * used;
        // The strict comparison keeps the earlier, narrower width on a tie: 64 x 40 stays chosen
        // over 128 x 20. A bestArea of -1 means nothing has fitted yet. Only the width is a power
        // of two; the height is whatever the packing used, at least one row.
        if (bestArea < 0 || area < bestArea) {
            bestArea = area;
            best = std::move(*placed);
            bestWidth = w;
            bestHeight = used;
        }
    }
    if (bestArea < 0) throw std::runtime_error("atlas " + imagePath + " does not fit in one sheet");

    Sheet sheet;
    sheet.width = bestWidth;
    sheet.height = bestHeight;
    sheet.rgba.assign(static_cast<size_t>(bestWidth) * bestHeight * 4, 0);
    for (size_t i = 0; i < images_.size(); ++i) {
        const Entry& e = images_[i];
        for (int y = -kExtrude; y < e.height + kExtrude; ++y) {
            for (int x = -kExtrude; x < e.width + kExtrude; ++x) {
                // Clamping repeats the nearest edge pixel outside the image. At width 16, x = -1
                // reads column 0 and x = 16 reads column 15; the corners repeat the corner pixel.
                const int sx = std::clamp(x, 0, e.width - 1), sy = std::clamp(y, 0, e.height - 1);
                const int dx = best[i].x + kExtrude + x, dy = best[i].y + kExtrude + y;
                std::copy_n(&e.rgba[(static_cast<size_t>(sy) * e.width + sx) * 4], 4,
                            &sheet.rgba[(static_cast<size_t>(dy) * bestWidth + dx) * 4]);
            }
        }
    }

    std::vector<size_t> order(images_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices rather than the images, so best[i] still belongs to images_[i]. Names are
    // unique, so the XML order does not depend on the order of the add() calls.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return images_[a].name < images_[b].name; });
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath.c_str();
    for (size_t i : order) {
        const Entry& e = images_[i];
        auto node = root.append_child("SubTexture");
        node.append_attribute("name") = e.name.c_str();
        // Skips the repeated border, so the listed rectangle covers only the image itself.
        node.append_attribute("x") = best[i].x + kExtrude;
        node.append_attribute("y") = best[i].y + kExtrude;
        node.append_attribute("width") = e.width;
        node.append_attribute("height") = e.height;
        if (e.trimmed) {
            node.append_attribute("frameX") = e.frameX;
            node.append_attribute("frameY") = e.frameY;
            node.append_attribute("frameWidth") = e.frameWidth;
            node.append_attribute("frameHeight") = e.frameHeight;
        }
    }
    std::ostringstream xml;
    doc.save(xml, "  ");
    sheet.xml = xml.str();
    return sheet;
}

void AtlasWriter::write(const std::string& dir, const std::string& id) const {
    // Building comes first, so an atlas that does not fit throws before either file is touched.
    // The XML refers to the PNG by bare file name, without the directory.
    const Sheet sheet = build(id + ".png");
    writeIfChanged(dir + "/" + id + ".png", Png::encode(sheet.width, sheet.height, sheet.rgba));
    writeIfChanged(dir + "/" + id + ".xml", sheet.xml);
}

}  // namespace assetgen
