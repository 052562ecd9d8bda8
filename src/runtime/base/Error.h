/*
 * Gives failures distinct types under one base, so a handler can catch a single kind, or all of
 * these as Error. The text is held by std::runtime_error; only the number is stored here.
 */
#pragma once
// Error classes of the runtime; messages are carried verbatim, errorID as the runtime numbers them.
#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0)
        : std::runtime_error(message), errorID_(errorID) {}
    int errorID() const noexcept { return errorID_; }
    std::string message() const { return what(); }
    // Virtual, so a handler holding an Error& gets the derived name; catching by value would slice
    // the object and give "Error".
    virtual const char* name() const noexcept { return "Error"; }

private:
    int errorID_;
};

class IllegalOperationError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "IllegalOperationError"; }
};

class ArgumentError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "ArgumentError"; }
};

class RangeError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "RangeError"; }
};

class IOError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "IOError"; }
};

}  // namespace rt
