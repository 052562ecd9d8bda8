#pragma once
// A factory of one built-in asset, the way an embedded asset class is used: each create() makes
// the asset afresh. Its text form is "[class name]".
#include <any>
#include <functional>
#include <string>

namespace velvane {

class AssetClass {
public:
    AssetClass(std::string name, std::function<std::any()> factory);

    // A decoded picture (rt::Bitmap) read from a file of the asset folder.
    static AssetClass picture(const std::string& relativePath);
    // Compressed texture data (CompressedTextureData) read from a file of the asset folder.
    static AssetClass compressed(const std::string& relativePath);
    // A text (std::string) read from a file of the asset folder.
    static AssetClass text(const std::string& relativePath);
    // The full path of a file of the running app's asset folder.
    static std::string assetPath(const std::string& relativePath);

    std::any create() const;
    const std::string& name() const { return name_; }
    std::string toString() const;
    // The runtime's text form of what a factory made: "null" when empty, a text as itself,
    // anything else "[object ClassName]".
    static std::string textOf(const std::any& value);

private:
    std::string name_;
    std::function<std::any()> factory_;
};

}  // namespace velvane
