/*
 * Decides whether outputs can be kept by comparing a stamp file with a value hashed from the
 * caller's key and the running executable. isFresh() is asked first and record() stores the value
 * after the work, so a run that stops halfway leaves the old stamp and is redone.
 */
#include "OutputStamp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Generators.h"

namespace assetgen {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable stamp gives an empty string, which cannot match value_ with its closing
    // newline, so it counts as stale.
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

OutputStamp::OutputStamp(const std::string& outDir, const std::string& name, const std::string& key)
    : path_(outDir + "/.stamps/" + name + ".stamp"), value_(hash(key + "|" + generatorId()) + "\n") {}

bool OutputStamp::isFresh(const std::vector<std::string>& outputs) const {
    if (readFile(path_) != value_) return false;
    for (const auto& output : outputs)
        if (!std::filesystem::is_regular_file(output)) return false;
    return true;
}

void OutputStamp::record() const { writeIfChanged(path_, value_); }

const std::string& OutputStamp::generatorId() {
    static const std::string id = hash(readFile("/proc/self/exe"));
    return id;
}

std::string OutputStamp::hash(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace assetgen
