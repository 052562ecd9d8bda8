#pragma once
// The text of an error for a report: its message (a release build keeps no stack trace) and the
// actor whose update was running when it arose.
#include <exception>
#include <string>

namespace velvane {

class ErrorUtil {
public:
    ErrorUtil() = delete;

    static std::string errorToString(const std::exception& error);
    // A value that is not a std::exception reads "unknown exception".
    static std::string errorToString(const std::exception_ptr& error);

    // What errorToString appends: a blank and the Director's current actor as the runtime prints
    // an object ("[object Name]", "null" between updates), or "(scene error)" without the blank
    // when that text cannot be had.
    static std::string currentActorSuffix();
};

}  // namespace velvane
