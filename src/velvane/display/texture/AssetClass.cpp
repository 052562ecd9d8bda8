/*
 * Turns asset file names into factories that read the file when create() runs. picture(),
 * compressed() and text() each wrap one reader in a lambda, and the type held by the resulting
 * std::any tells the caller which kind was made. CompressedTextureData::of() goes the other way,
 * from a factory back to typed data.
 */
#include "velvane/display/texture/AssetClass.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/storage/File.h"
#include "velvane/display/texture/CompressedTextureData.h"
#include "velvane/util/TypeName.h"

namespace velvane {

AssetClass::AssetClass(std::string name, std::function<std::any()> factory)
    : name_(std::move(name)), factory_(std::move(factory)) {}

// The factories call this inside create(), so an AssetClass may be made before an app is running.
// With no app, "atlases/ui.png" gives "assets/atlases/ui.png".
std::string AssetClass::assetPath(const std::string& relativePath) {
    const rt::App* app = rt::App::current();
    const std::string dir = app ? app->assetsDir() : "assets";
    return dir + "/" + relativePath;
}

AssetClass AssetClass::picture(const std::string& relativePath) {
    return AssetClass(relativePath, [relativePath] { return std::any(rt::Bitmap::readFile(assetPath(relativePath))); });
}

AssetClass AssetClass::compressed(const std::string& relativePath) {
    return AssetClass(relativePath, [relativePath] {
        const std::string path = assetPath(relativePath);
        return std::any(CompressedTextureData{rt::File::readBytes(path), path});
    });
}

AssetClass AssetClass::text(const std::string& relativePath) {
    return AssetClass(relativePath, [relativePath] { return std::any(rt::File::readText(assetPath(relativePath))); });
}

// Without a factory the result is an empty std::any, which textOf() shows as "null".
std::any AssetClass::create() const { return factory_ ? factory_() : std::any(); }

std::string AssetClass::toString() const { return "[class " + name_ + "]"; }

std::string AssetClass::textOf(const std::any& value) {
    if (!value.has_value()) return "null";
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    return "[object " + TypeName::of(value.type()) + "]";
}

CompressedTextureData CompressedTextureData::of(const AssetClass& assetClass) {
    std::any made = assetClass.create();
    // The pointer form of any_cast gives null for an empty value as well as for another type, so
    // both end in the throw.
    auto* data = std::any_cast<CompressedTextureData>(&made);
    if (!data) throw rt::Error("not compressed texture data: " + assetClass.toString());
    return std::move(*data);
}

}  // namespace velvane
