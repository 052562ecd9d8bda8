/*
 * Moves save records between disk and JSON, leaving the value conversion to SaveJson and the
 * binary format to Amf3. Reading is lenient, so a folder dump passes over files that are not
 * records, while writing lets errors reach the caller.
 */
#include "savedump/SaveFiles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <vector>

#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "runtime/storage/File.h"
#include "savedump/SaveJson.h"

namespace savedump {

namespace fs = std::filesystem;

std::optional<rt::Value> SaveFiles::readRecord(const std::string& path) {
    std::vector<uint8_t> bytes;
    try {
        bytes = rt::File::readBytes(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (bytes.empty()) return std::nullopt;
    try {
        size_t consumed = 0;
        rt::Value value = rt::Amf3::decode(bytes.data(), bytes.size(), &consumed);
        // Bytes left over after the first value mean the file is something else that merely starts
        // like a record.
        if (consumed != bytes.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

nlohmann::ordered_json SaveFiles::dumpDirectory(const std::string& directory) {
    // Must match the whole name: "a.bak1" and "a.tmp" are skipped, but "a.bak" has no digit and is
    // tried.
    static const std::regex skipped(R"(.*\.(bak[0-9]+|tmp)$)");
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(directory, fs::directory_options::skip_permission_denied)) {
        if (entry.is_regular_file() && !std::regex_match(entry.path().filename().string(), skipped))
            paths.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the dump the same from run to run.
    std::sort(paths.begin(), paths.end());
    std::vector<std::pair<fs::path, rt::Value>> records;
    std::map<std::string, int> nameCount;
    for (const auto& path : paths) {
        if (auto value = readRecord(path.string())) {
            records.emplace_back(path, std::move(*value));
            // Only readable records count, and all are counted before the first key is chosen, so
            // every file sharing a name gets its relative path.
            ++nameCount[path.filename().string()];
        }
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [path, value] : records) {
        const std::string name = path.filename().string();
        out[nameCount[name] == 1 ? name : fs::relative(path, directory).string()] = SaveJson::toJson(value);
    }
    return out;
}

void SaveFiles::writeRecord(const std::string& path, const nlohmann::ordered_json& json) {
    // Converted in full before the file is touched, so malformed JSON leaves the old save in
    // place.
    const rt::Value value = SaveJson::fromJson(json, rt::ClassAliasRegistry::instance());
    rt::File::writeAtomic(path, rt::Amf3::encode(value));
}

}  // namespace savedump
