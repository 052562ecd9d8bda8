/*
 * Replaces a file only when its bytes differ, so an unchanged one keeps its modification time.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Generators.h"

namespace assetgen {

void writeIfChanged(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    {
        // Opened at the end so that tellg() gives the size; a missing file or another length goes
        // straight to writing.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (in && static_cast<size_t>(in.tellg()) == bytes.size()) {
            std::string old(bytes.size(), '\0');
            in.seekg(0);
            in.read(old.data(), static_cast<std::streamsize>(old.size()));
            if (in && old == bytes) return;
        }
    }
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    // Written beside and renamed, so an interrupted build never leaves half a file.
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Checked after the flush, so a failed write throws before the rename and the old target
        // stays.
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, target);
}

}  // namespace assetgen
