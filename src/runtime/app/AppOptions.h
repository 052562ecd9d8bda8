#pragma once
// Command-line options of the program, parsed once at start-up.
#include <map>
#include <string>
#include <vector>

namespace rt {

struct AppOptions {
    bool headless = false;
    int windowWidth = 640;
    int windowHeight = 960;
    // The operating-system description the system reads (never taken from the machine).
    std::string os = "Desktop";
    std::string dataDir;    // empty: the XDG directories
    std::string assetsDir;  // empty: "assets" beside the binary
    int frames = -1;        // stop after that many frames; -1: run until closed
    std::string screenshot;  // write the last frame here: JPEG for .jpg/.jpeg, else PNG
    std::string input;       // scripted input to replay on a fixed frame step (InputScript)
    bool help = false;       // --help: print usage() and start nothing
    std::vector<std::string> invokeArguments;  // URLs and other plain arguments
    std::map<std::string, std::string> settings;  // --set KEY=VALUE

    // Parses argv ("--name value" or "--name=value"; "--" ends the options). Throws
    // ArgumentError on an unknown option or a malformed or missing value.
    static AppOptions parse(int argc, const char* const* argv);
    // The options, one a line, for --help and for errors in the command line.
    static const char* usage();
    std::string setting(const std::string& key, const std::string& fallback = "") const;
};

}  // namespace rt
