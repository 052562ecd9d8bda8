// Prints the game's save files as JSON (SaveJson's form) and writes a save file from such JSON,
// so that scripts can check a player's state and prepare one.
//   savedump FILE              the record in FILE
//   savedump --dir DIR         every save record below DIR as one object keyed by file name (by
//                              the path below DIR where two files share a name); backups,
//                              temporary files and files that are not one whole AMF3 value are
//                              left out
//   savedump --write FILE [JSON]  FILE from the JSON file (standard input without one), written
//                              to a temporary file and renamed over FILE
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "purrloft/model/persistence/PersistenceHelper.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "runtime/storage/File.h"
#include "savedump/SaveJson.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* USAGE =
    "usage: savedump FILE\n"
    "       savedump --dir DIR\n"
    "       savedump --write FILE [JSON_FILE]\n";

// The whole file as one value, or nothing when it is not exactly one AMF3 value.
std::optional<rt::Value> readRecord(const std::string& path) {
    const auto bytes = rt::File::readBytes(path);
    if (bytes.empty()) return std::nullopt;
    try {
        size_t consumed = 0;
        rt::Value value = rt::Amf3::decode(bytes.data(), bytes.size(), &consumed);
        if (consumed != bytes.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Json dumpDirectory(const std::string& dir) {
    static const std::regex skipped(R"(.*\.(bak[0-9]+|tmp)$)");
    std::vector<std::pair<fs::path, rt::Value>> records;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied)) {
        if (entry.is_regular_file() && !std::regex_match(entry.path().filename().string(), skipped)) {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    std::map<std::string, int> nameCount;
    for (const auto& path : paths) {
        if (auto value = readRecord(path.string())) {
            records.emplace_back(path, std::move(*value));
            ++nameCount[path.filename().string()];
        }
    }
    Json out = Json::object();
    for (const auto& [path, value] : records) {
        const std::string name = path.filename().string();
        out[nameCount[name] == 1 ? name : fs::relative(path, dir).string()] = savedump::SaveJson::toJson(value);
    }
    return out;
}

void writeRecord(const std::string& file, const std::string& jsonText) {
    const Json json = Json::parse(jsonText);
    const rt::Value value = savedump::SaveJson::fromJson(json, rt::ClassAliasRegistry::instance());
    rt::File::writeAtomic(file, rt::Amf3::encode(value));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        purrloft::PersistenceHelper::registerClazzAlias();
        if (args.size() == 1 && args[0] != "--dir" && args[0] != "--write" && args[0].rfind("--", 0) != 0) {
            auto value = readRecord(args[0]);
            if (!value) {
                std::fprintf(stderr, "savedump: %s is not one AMF3 record\n", args[0].c_str());
                return 1;
            }
            std::cout << savedump::SaveJson::toJson(*value).dump() << "\n";
            return 0;
        }
        if (args.size() == 2 && args[0] == "--dir") {
            if (!fs::is_directory(args[1])) {
                std::fprintf(stderr, "savedump: %s is no folder\n", args[1].c_str());
                return 1;
            }
            std::cout << dumpDirectory(args[1]).dump() << "\n";
            return 0;
        }
        if ((args.size() == 2 || args.size() == 3) && args[0] == "--write") {
            std::string text = args.size() == 3 ? rt::File::readText(args[2])
                                                : std::string(std::istreambuf_iterator<char>(std::cin), {});
            writeRecord(args[1], text);
            return 0;
        }
        std::fputs(USAGE, stderr);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "savedump: %s\n", e.what());
        return 1;
    }
}
