/*
 * Collects drawn parts and the animations that move them, then bundles both into a zip archive.
 * Parts must be added before the animations that name them. Packing places the parts on one sheet,
 * the description records their positions and the keyframes as JSON, and the archive holds that
 * JSON beside the sheet as PNG. Packing works on a copy of the parts, so the output methods leave
 * the writer unchanged and pack anew on each call.
 */
#include "AnimArchiveWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Generators.h"
#include "Png.h"
#include "RectPacker.h"

namespace assetgen {

namespace {

constexpr int kGap = 2;  // clear pixels between parts, so smoothing never reaches a neighbour
// Limits both the width and the height of the sheet.
constexpr int kMaxSheet = 4096;

}  // namespace

// Takes a copy of the canvas pixels under a unique name, which is how layers refer to the part.
// Any scale other than 1 is refused, so the stored size in pixels is also the size in drawing
// units.
void AnimArchiveWriter::addPart(const std::string& name, const Canvas& canvas, double pivotX, double pivotY) {
    if (canvas.scale() != 1) throw std::runtime_error("animation part " + name + " is not drawn at scale 1");
    if (hasPart(name)) throw std::runtime_error("animation part " + name + " added twice");
    parts_.push_back({name, canvas.pixelWidth(), canvas.pixelHeight(), canvas.rgba(), pivotX, pivotY});
}

bool AnimArchiveWriter::hasPart(const std::string& name) const {
    return std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) { return p.name == name; });
}

// The checks run before the animation is stored, so a refused one leaves the writer as it was.
void AnimArchiveWriter::addAnimation(Animation animation) {
    for (const auto& a : animations_)
        if (a.id == animation.id) throw std::runtime_error("animation " + animation.id + " added twice");
    for (const auto& layer : animation.layers)
        if (!hasPart(layer.part)) throw std::runtime_error("animation " + animation.id + " names no part " + layer.part);
    animations_.push_back(std::move(animation));
}

// Tries sheet widths that double from 64 and takes the first one in which the parts fit, then
// copies their pixels into place. Throws if even the widest sheet is too small.
AnimArchiveWriter::Packed AnimArchiveWriter::pack() const {
    std::vector<RectPacker::Size> sizes;
    int widest = 1;
    for (const auto& p : parts_) {
        // The gap is added to the right and the bottom of the packed size only: a 30x20 part
        // reserves 32x22, while its recorded size stays 30x20.
        sizes.push_back({p.width + kGap, p.height + kGap});
        widest = std::max(widest, p.width + kGap);
    }
    for (int w = 64; w <= kMaxSheet; w *= 2) {
        // A sheet narrower than the widest part cannot work. With a part 100 wide, the 102 it
        // needs rules out 64 and starts at 128.
        if (w < widest) continue;
        int used = 0;
        // The height may reach twice the width but not pass the limit: 64 allows 128, while 2048
        // and 4096 both allow 4096.
        const auto placed = RectPacker::packAll(sizes, w, w * 2 < kMaxSheet ? w * 2 : kMaxSheet, &used);
        if (!placed) continue;
        // The height is what the packing used, and at least 1 so that the sheet has a row even
        // when nothing was placed.
        Packed packed{w, std::max(1, used), {}, parts_};
        packed.rgba.assign(static_cast<size_t>(packed.width) * packed.height * 4, 0);
        // The placements are matched to the parts by index, which works because the sizes were
        // gathered in the order of parts_.
        for (size_t i = 0; i < packed.parts.size(); ++i) {
            Part& p = packed.parts[i];
            p.x = (*placed)[i].x;
            p.y = (*placed)[i].y;
            // Rows are copied one by one because a row of the part and a row of the sheet differ
            // in length. Both offsets count 4 bytes per pixel.
            for (int y = 0; y < p.height; ++y)
                std::copy_n(&p.rgba[static_cast<size_t>(y) * p.width * 4], static_cast<size_t>(p.width) * 4,
                            &packed.rgba[(static_cast<size_t>(p.y + y) * packed.width + p.x) * 4]);
        }
        return packed;
    }
    throw std::runtime_error("the animation parts do not fit in one sheet");
}

// Writes the packed parts and the animations as JSON. The ordered type keeps keys in the order
// they are inserted here, so the same input gives the same text.
std::string AnimArchiveWriter::describe(const Packed& packed) const {
    using Json = nlohmann::ordered_json;
    Json doc;
    doc["format"] = "purrloft-anim";
    doc["version"] = 1;
    doc["atlas"] = "atlas.png";
    Json parts = Json::array();
    for (const auto& p : packed.parts)
        parts.push_back({{"name", p.name}, {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height},
                         {"pivotX", p.pivotX}, {"pivotY", p.pivotY}});
    doc["parts"] = parts;
    Json animations = Json::array();
    for (const auto& a : animations_) {
        Json layers = Json::array();
        for (const auto& l : a.layers) {
            Json keys = Json::array();
            for (const auto& k : l.keys) {
                Json key{{"frame", k.frame}, {"x", k.x}, {"y", k.y}};
                // From here on a key is written only if it differs from its default, so a reader
                // has to assume scale 1, rotation 0, alpha 1, visible and tween true for what is
                // absent.
                if (k.scaleX != 1) key["scaleX"] = k.scaleX;
                if (k.scaleY != 1) key["scaleY"] = k.scaleY;
                if (k.rotation != 0) key["rotation"] = k.rotation;
                if (k.alpha != 1) key["alpha"] = k.alpha;
                if (!k.visible) key["visible"] = false;
                if (!k.tween) key["tween"] = false;
                keys.push_back(key);
            }
            layers.push_back({{"part", l.part}, {"keys", keys}});
        }
        animations.push_back({{"id", a.id}, {"width", a.width}, {"height", a.height}, {"frameRate", a.frameRate},
                              {"frames", a.frames}, {"loop", a.loop}, {"layers", layers}});
    }
    doc["animations"] = animations;
    return doc.dump();
}

std::string AnimArchiveWriter::description() const { return describe(pack()); }

std::string AnimArchiveWriter::zipBytes() const {
    // One packing serves both the JSON and the image; the coordinates in the first are valid for
    // the second.
    const Packed packed = pack();
    const std::string json = describe(packed);
    const std::string png = Png::encode(packed.width, packed.height, packed.rgba);

    namespace fs = std::filesystem;
    // The process id and the object's address keep writers that run at the same time from sharing
    // a temporary file.
    const fs::path temp = fs::temp_directory_path() / ("purrloft-anim-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(reinterpret_cast<uintptr_t>(this)) + ".zip");
    int error = 0;
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) throw std::runtime_error("cannot create the archive " + temp.string());
    // libzip does not copy the buffer and reads it when the archive is closed, so the json and png
    // strings must outlive zip_close.
    auto add = [&](const char* name, const std::string& bytes, bool store) {
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = src ? zip_file_add(z, name, src, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // A source that was not added still belongs to the caller and has to be freed here;
            // after a successful add the archive owns it.
            if (src) zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error(std::string("cannot add ") + name + " to the archive");
        }
        // A fixed time stamp keeps the bytes the same from run to run.
        zip_file_set_dostime(z, static_cast<zip_uint64_t>(index), 0, (1 << 5) | 1, 0);
        // The PNG is already compressed, so it is stored as it is, while the JSON is deflated at
        // level 9.
        zip_set_file_compression(z, static_cast<zip_uint64_t>(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    };
    add("animation.json", json, false);
    add("atlas.png", png, true);
    // zip_close does the actual writing. It frees the handle on success only, so a failure needs
    // zip_discard.
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw std::runtime_error("cannot write the archive " + temp.string());
    }
    std::ifstream in(temp, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ec;
    // The error code form does not throw: the bytes are already in memory, and a leftover
    // temporary file should not lose them.
    fs::remove(temp, ec);
    return bytes;
}

// The archive is built completely before the path is handed on, so an error while building leaves
// the target file untouched.
void AnimArchiveWriter::write(const std::string& path) const { writeIfChanged(path, zipBytes()); }

}  // namespace assetgen
