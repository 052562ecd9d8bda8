#pragma once
// The game's save files on disk: one AMF3 record each, read as SaveJson's JSON and written back
// from it (to a temporary file renamed over the target, as the game writes them).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "runtime/data/Value.h"

namespace savedump {

class SaveFiles {
public:
    // The record of a file that holds exactly one AMF3 value; nothing for any other file.
    static std::optional<rt::Value> readRecord(const std::string& path);
    // Every save record below the folder, keyed by file name (by the path below the folder where
    // two files share a name). Backups (".bak1" and on), temporary files and files that are not
    // one whole AMF3 value are left out.
    static nlohmann::ordered_json dumpDirectory(const std::string& directory);
    // The save file from the JSON, with the class aliases the process has registered. Throws
    // std::invalid_argument on JSON that is not a record and rt::IOError when it cannot write.
    static void writeRecord(const std::string& path, const nlohmann::ordered_json& json);
};

}  // namespace savedump
