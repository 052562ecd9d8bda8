#pragma once
// The program's options for content and scripted faults:
//   --notices FILE              the notices (a JSON array of notice objects) instead of the
//                               built-in set
//   --assets DIR                where the pictures are read from (default: "assets" beside the
//                               program)
//   --fault METHOD=CODE[:TEXT]  every call of that JSON-RPC method answers the fault
//   --delay NAME=MS             a method, or a path such as /check.txt, answers MS ms late
//   --wrong-body NAME           a method answers a body that is no JSON, a path "wrong answer"
//   --huge-body NAME=BYTES      a method or a path answers BYTES bytes
//   --no-answer NAME            a method or a path never answers
// A NAME that begins with "/" is a path, anything else a method.
#include <string>

namespace platform_server {

class PlatformServer;

class ServerOptions {
public:
    // True when the option is one of the above; a bad value throws std::invalid_argument.
    static bool apply(PlatformServer& server, const std::string& option, const std::string& value);
    static const char* usage();
    // "assets" beside the running program.
    static std::string defaultAssetsDir();
};

}  // namespace platform_server
