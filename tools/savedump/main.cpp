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
#include <string>
#include <vector>

#include "purrloft/model/persistence/PersistenceHelper.h"
#include "runtime/storage/File.h"
#include "savedump/SaveFiles.h"
#include "savedump/SaveJson.h"

namespace {

constexpr const char* USAGE =
    "usage: savedump FILE\n"
    "       savedump --dir DIR\n"
    "       savedump --write FILE [JSON_FILE]\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        purrloft::PersistenceHelper::registerClazzAlias();
        if (args.size() == 1 && args[0] != "--dir" && args[0] != "--write" && args[0].rfind("--", 0) != 0) {
            auto value = savedump::SaveFiles::readRecord(args[0]);
            if (!value) {
                std::fprintf(stderr, "savedump: %s is not one AMF3 record\n", args[0].c_str());
                return 1;
            }
            std::cout << savedump::SaveJson::toJson(*value).dump() << "\n";
            return 0;
        }
        if (args.size() == 2 && args[0] == "--dir") {
            if (!std::filesystem::is_directory(args[1])) {
                std::fprintf(stderr, "savedump: %s is no folder\n", args[1].c_str());
                return 1;
            }
            std::cout << savedump::SaveFiles::dumpDirectory(args[1]).dump() << "\n";
            return 0;
        }
        if ((args.size() == 2 || args.size() == 3) && args[0] == "--write") {
            std::string text = args.size() == 3 ? rt::File::readText(args[2])
                                                : std::string(std::istreambuf_iterator<char>(std::cin), {});
            savedump::SaveFiles::writeRecord(args[1], nlohmann::ordered_json::parse(text));
            return 0;
        }
        std::fputs(USAGE, stderr);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "savedump: %s\n", e.what());
        return 1;
    }
}
