#pragma once
// Whole-file reads and writes and the few file-system queries the runtime offers. Writes create
// missing parent folders. Failures throw rt::IOError naming the path (#3003 when it does not
// exist, #3001 when access is denied, #2038 otherwise).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class File {
public:
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // Size in bytes of an existing file.
    static uint64_t size(const std::string& path);

    static std::vector<uint8_t> readBytes(const std::string& path);
    static std::string readText(const std::string& path);

    // Creates or truncates the file and writes the bytes, as an ordinary stream write: a failure
    // part-way can leave the file short.
    static void writeBytes(const std::string& path, const uint8_t* data, size_t size);
    static void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static void writeText(const std::string& path, std::string_view text);
    // Writes a temporary file beside the target, flushes it to the disk and renames it over the
    // target: the target holds either its old or its new content, never a mix.
    static void writeAtomic(const std::string& path, const uint8_t* data, size_t size);
    static void writeAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    // Overwrites the target with the source's content.
    static void copy(const std::string& from, const std::string& to);

    static void createDirectories(const std::string& path);
    // Deletes a file; false when there was none.
    static bool remove(const std::string& path);
    // Deletes a folder with everything in it; false when there was none.
    static bool removeAll(const std::string& path);
    // Names of the entries of a folder, sorted.
    static std::vector<std::string> list(const std::string& directory);
    // Bytes free for this user on the file system that holds the path (or its nearest existing
    // ancestor).
    static uint64_t freeSpace(const std::string& path);
};

}  // namespace rt
