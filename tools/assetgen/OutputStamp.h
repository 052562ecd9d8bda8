#pragma once
// Keeps the generator incremental: a stamp file records the key an output was made from (its
// inputs and the generator's own build), so an unchanged output is neither redrawn nor
// re-encoded on the next run.
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class OutputStamp {
public:
    // The stamp lives at <outDir>/.stamps/<name>.stamp; the key is extended with generatorId().
    OutputStamp(const std::string& outDir, const std::string& name, const std::string& key);

    // True when the stamp holds this key and every output exists.
    bool isFresh(const std::vector<std::string>& outputs) const;
    // Call once every output has been written.
    void record() const;

    // A hash of the running generator's executable: new art code makes every stamp stale.
    static const std::string& generatorId();
    static std::string hash(std::string_view bytes);

private:
    std::string path_;
    std::string value_;
};

}  // namespace assetgen
