#pragma once
// What a load that failed reports: the runtime's I/O error event, its text saying why.
#include <string>

namespace rt::net {

struct IOErrorEvent {
    static constexpr const char* IO_ERROR = "ioError";

    std::string type = IO_ERROR;
    std::string text;
    int errorID = 0;
};

}  // namespace rt::net
