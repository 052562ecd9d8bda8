/*
 * Decodes an animation archive, a zip with a JSON description and an atlas picture, into parts and
 * keyframed layers. The description is parsed first to learn the atlas name, then the atlas is
 * decoded, and only then are parts and animations read, since parts are checked against the atlas
 * size. Input that breaks a rule throws Error, so a caller gets a complete archive or none. The
 * helpers throw message fragments such as "lacks ...", which decode() completes with the archive's
 * and description's names.
 */
#include "runtime/anim/VectorAnimArchive.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "runtime/base/Error.h"

namespace rt {

namespace {

using Json = nlohmann::json;

// Archives are built into the program; anything beyond this is not one of ours.
constexpr zip_uint64_t kMaxEntryBytes = 64u * 1024u * 1024u;

// zip_discard frees the archive without writing anything back, which suits a reader.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

class ZipReader {
public:
    ZipReader(const std::vector<uint8_t>& bytes, const std::string& source) : source_(source) {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells libzip not to take ownership of the buffer, and it makes no copy: the bytes
        // must outlive this reader.
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (!src) fail("cannot read the archive");
        zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &error);
        if (!z) {
            // The source passes to the archive only when opening succeeds; after a failure it is
            // still ours to free.
            zip_source_free(src);
            zip_error_fini(&error);
            fail("is not a zip archive");
        }
        zip_error_fini(&error);
        zip_.reset(z);
    }

    std::vector<uint8_t> read(const std::string& name) const {
        const zip_int64_t index = zip_name_locate(zip_.get(), name.c_str(), 0);
        if (index < 0) fail("lacks " + name);
        zip_stat_t st;
        zip_stat_init(&st);
        // The declared size is checked before it is used to allocate, so an entry claiming more
        // than the limit is refused without reserving memory.
        if (zip_stat_index(zip_.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > kMaxEntryBytes)
            fail("has an unreadable " + name);
        zip_file_t* file = zip_fopen_index(zip_.get(), static_cast<zip_uint64_t>(index), 0);
        if (!file) fail("has an unreadable " + name);
        std::vector<uint8_t> out(static_cast<size_t>(st.size));
        const zip_int64_t got = out.empty() ? 0 : zip_fread(file, out.data(), out.size());
        zip_fclose(file);
        // An entry that yields fewer bytes than it declared is refused, so the buffer returned
        // holds no unread tail.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) fail("has a damaged " + name);
        return out;
    }

    // Being noreturn lets callers go on after a check without a return of their own.
    [[noreturn]] void fail(const std::string& what) const { throw Error("animation archive " + source_ + " " + what); }

private:
    std::string source_;
    std::unique_ptr<zip_t, ZipCloser> zip_;
};

// Only an absent key takes the fallback; a value of the wrong type is an error, so a mistake in
// the description is not hidden by a default.
double number(const Json& object, const char* key, double fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw Error(std::string("\"") + key + "\" is not a number");
    const double v = it->get<double>();
    if (!std::isfinite(v)) throw Error(std::string("\"") + key + "\" is not finite");
    return v;
}

double required(const Json& object, const char* key) {
    if (!object.contains(key)) throw Error(std::string("lacks \"") + key + "\"");
    // The key is known to be there, so the fallback 0 is not used.
    return number(object, key, 0);
}

bool flag(const Json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) throw Error(std::string("\"") + key + "\" is not true or false");
    return it->get<bool>();
}

std::string text(const Json& object, const char* key) {
    const auto it = object.find(key);
    // A value that is not an object also ends here, since find() on it returns end().
    if (it == object.end() || !it->is_string()) throw Error(std::string("lacks the text \"") + key + "\"");
    return it->get<std::string>();
}

// The reference points into the parsed document and is valid only as long as that lives.
const Json& list(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) throw Error(std::string("lacks the list \"") + key + "\"");
    return *it;
}

int wholeNumber(double v, const char* what) {
    // The limits also keep the cast to int in range: 12.0 is accepted, while 12.5 and -1 are
    // refused.
    if (v != std::floor(v) || v < 0 || v > 1e6) throw Error(std::string("\"") + what + "\" is not a whole number");
    return static_cast<int>(v);
}

// Needs archive.atlas decoded beforehand. Parts come before animations because layers refer to
// them by index.
void readDescription(VectorAnimArchive& archive, const Json& doc) {
    if (!doc.is_object()) throw Error("is not an object");
    if (text(doc, "format") != VectorAnimArchive::FORMAT) throw Error("is not an animation description");
    if (required(doc, "version") != VectorAnimArchive::VERSION) throw Error("has an unknown version");

    for (const Json& p : list(doc, "parts")) {
        VectorAnimArchive::Part part;
        part.name = text(p, "name");
        part.region = {required(p, "x"), required(p, "y"), required(p, "width"), required(p, "height")};
        part.pivotX = number(p, "pivotX", 0);
        part.pivotY = number(p, "pivotY", 0);
        const Rectangle& r = part.region;
        // A part must have an area and may end exactly on the atlas edge, but not past it.
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.right() > archive.atlas.width() ||
            r.bottom() > archive.atlas.height())
            throw Error("part " + part.name + " lies outside the atlas");
        archive.parts.push_back(std::move(part));
    }

    // Layers store the index returned here, so the order of archive.parts must not change
    // afterwards. Of two parts with one name, the first is taken.
    auto partIndex = [&](const std::string& name) {
        for (size_t i = 0; i < archive.parts.size(); ++i)
            if (archive.parts[i].name == name) return static_cast<int>(i);
        throw Error("names the unknown part " + name);
    };

    for (const Json& a : list(doc, "animations")) {
        VectorAnimArchive::Animation anim;
        anim.id = text(a, "id");
        anim.width = required(a, "width");
        anim.height = required(a, "height");
        anim.frameRate = number(a, "frameRate", 12);
        anim.frames = wholeNumber(required(a, "frames"), "frames");
        anim.loop = flag(a, "loop", true);
        if (anim.width <= 0 || anim.height <= 0 || anim.frames < 1 || anim.frameRate <= 0)
            throw Error("animation " + anim.id + " has no size, frames or frame rate");
        for (const auto& other : archive.animations)
            if (other.id == anim.id) throw Error("holds the animation " + anim.id + " twice");
        for (const Json& l : list(a, "layers")) {
            VectorAnimArchive::Layer layer;
            layer.part = partIndex(text(l, "part"));
            for (const Json& k : list(l, "keys")) {
                VectorAnimArchive::Key key;
                key.frame = wholeNumber(required(k, "frame"), "frame");
                // Frames count from 0: with 10 frames the last key may stand at 9.
                if (key.frame >= anim.frames) throw Error("animation " + anim.id + " has a key after its last frame");
                // Keys must rise strictly, so 0, 5, 5 is refused as well as 0, 5, 3. The first key
                // need not be at frame 0.
                if (!layer.keys.empty() && key.frame <= layer.keys.back().frame)
                    throw Error("animation " + anim.id + " has keys out of order");
                key.x = number(k, "x", 0);
                key.y = number(k, "y", 0);
                key.scaleX = number(k, "scaleX", 1);
                key.scaleY = number(k, "scaleY", 1);
                key.rotation = number(k, "rotation", 0);
                // A finite alpha outside the range is brought back into it, not refused: 1.5
                // becomes 1.
                key.alpha = std::clamp(number(k, "alpha", 1), 0.0, 1.0);
                key.visible = flag(k, "visible", true);
                key.tween = flag(k, "tween", true);
                layer.keys.push_back(key);
            }
            // Code that uses the archive can count on at least one key in each layer.
            if (layer.keys.empty()) throw Error("animation " + anim.id + " has a layer without keys");
            anim.layers.push_back(std::move(layer));
        }
        archive.animations.push_back(std::move(anim));
    }
}

}  // namespace

// source serves only to name the archive in error messages and in atlasName; the data comes from
// zipBytes alone.
VectorAnimArchive VectorAnimArchive::decode(const std::vector<uint8_t>& zipBytes, const std::string& source) {
    ZipReader zip(zipBytes, source);
    const std::vector<uint8_t> jsonBytes = zip.read(DESCRIPTION);
    Json doc;
    try {
        doc = Json::parse(jsonBytes.begin(), jsonBytes.end());
    } catch (const Json::exception&) {
        zip.fail(std::string("has a malformed ") + DESCRIPTION);
    }
    VectorAnimArchive archive;
    std::string atlasName;
    try {
        // Read ahead of the other fields and in its own try block, because the atlas must be
        // loaded before readDescription can run.
        atlasName = text(doc, "atlas");
    } catch (const Error& e) {
        zip.fail(std::string(DESCRIPTION) + " " + e.what());
    }
    // A picture that does not decode is reported by the decoder, naming the file.
    archive.atlasName = source + "/" + atlasName;
    // The encoded bytes are kept in the archive next to the decoded bitmap.
    archive.atlasBytes = zip.read(atlasName);
    archive.atlas = Bitmap::decode(archive.atlasBytes, archive.atlasName);
    try {
        readDescription(archive, doc);
    } catch (const Json::exception& e) {
        // Errors of the JSON library are turned into the same Error type as the rest, so callers
        // need not know of the library.
        zip.fail(std::string(DESCRIPTION) + ": " + e.what());
    } catch (const Error& e) {
        zip.fail(std::string(DESCRIPTION) + " " + e.what());
    }
    return archive;
}

}  // namespace rt
