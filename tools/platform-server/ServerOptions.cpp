/*
 * Turns command-line options into settings on a PlatformServer. Each option value is split and
 * checked by the small helpers, then goes to the notices, the web content or a scripted fault. For
 * most faults the name decides the target: a path is handled by the HTTP layer, anything else by
 * the JSON-RPC layer.
 */
#include "platform-server/ServerOptions.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "platform-server/PlatformServer.h"

namespace platform_server {

namespace {

int number(const std::string& option, const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The end check rejects trailing text such as "12ms", and ec reports overflow as well as text
    // that does not start with a number.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 0)
        throw std::invalid_argument(option + " expects a number from 0, not \"" + text + "\"");
    return n;
}

// NAME=VALUE
std::pair<std::string, std::string> pair(const std::string& option, const std::string& value) {
    // Splits at the first "=", so "a=b=c" gives "a" and "b=c". The value may be empty; number()
    // rejects that where digits are needed.
    const auto eq = value.find('=');
    if (eq == std::string::npos || eq == 0) throw std::invalid_argument(option + " takes NAME=VALUE");
    return {value.substr(0, eq), value.substr(eq + 1)};
}

bool isPath(const std::string& name) { return !name.empty() && name[0] == '/'; }

}  // namespace

bool ServerOptions::apply(PlatformServer& server, const std::string& option, const std::string& value) {
    if (option == "--notices") {
        try {
            server.notices().loadFile(value);
        } catch (const std::runtime_error& e) {
            // Converted so that a bad file is reported with the same exception type as any other
            // bad value.
            throw std::invalid_argument(e.what());
        }
    } else if (option == "--assets") {
        server.content().setAssetsDir(value);
    } else if (option == "--fault") {
        const auto [method, fault] = pair(option, value);
        const auto colon = fault.find(':');
        // Without a colon, substr takes the whole text. "login=42:no:way" gives method "login",
        // code 42 and message "no:way"; "login=42:" gives an empty message, not the default one.
        const int code = number(option, fault.substr(0, colon));
        server.failMethod(method, RpcFault::error(code, colon == std::string::npos ? "scripted fault" : fault.substr(colon + 1)),
                          -1);
    } else if (option == "--delay") {
        const auto [name, ms] = pair(option, value);
        const int delay = number(option, ms);
        if (isPath(name))
            server.http().setFault(name, Fault::Delay, delay);
        else
            server.failMethod(name, RpcFault::of(RpcFault::Kind::Delay, delay), -1);
    } else if (option == "--wrong-body") {
        if (isPath(value))
            server.http().setFault(value, Fault::WrongBody);
        else
            server.failMethod(value, RpcFault::of(RpcFault::Kind::NotJson), -1);
    } else if (option == "--huge-body") {
        const auto [name, bytes] = pair(option, value);
        const int size = number(option, bytes);
        if (isPath(name))
            server.http().setFault(name, Fault::HugeBody, size);
        else
            server.failMethod(name, RpcFault::huge(size), -1);
    } else if (option == "--no-answer") {
        if (isPath(value))
            server.http().setFault(value, Fault::NoAnswer);
        else
            server.failMethod(value, RpcFault::of(RpcFault::Kind::NoAnswer), -1);
    } else {
        // The server is left untouched, so the caller can treat the option as one of its own or as
        // unknown.
        return false;
    }
    return true;
}

const char* ServerOptions::usage() {
    return "[--notices FILE] [--assets DIR] [--fault METHOD=CODE[:TEXT]]... [--delay NAME=MS]...\n"
           "       [--wrong-body NAME]... [--huge-body NAME=BYTES]... [--no-answer NAME]...";
}

std::string ServerOptions::defaultAssetsDir() {
    std::error_code ec;
    // The error_code overload does not throw; if the link cannot be read, the result is "assets"
    // relative to the working directory.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("assets") : (exe.parent_path() / "assets").string();
}

}  // namespace platform_server
