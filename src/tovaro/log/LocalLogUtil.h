#pragma once
// The development log: time-stamped lines in one file per start under "log/" of the
// application storage, written only after initialize(). A file is a sequence of records, each
// a 16-bit big-endian length and that many bytes of UTF-8 text.
#include <string>
#include <vector>

namespace tovaro {

class LocalLogUtil {
public:
    LocalLogUtil() = delete;

    // A record holds at most this many bytes; longer texts are cut at a character boundary.
    static constexpr size_t MAX_RECORD_BYTES = 65535;

    // Starts this run's file (named after the local minute, "201501050905.txt"), writes the start
    // and separator records and switches the log on. Never throws; a failure leaves it off.
    static void initialize();
    // Appends "9:05> message\n" while the log is on.
    static void log(const std::string& message);
    // Appends a blank-line record while the log is on.
    static void breakline();
    // The texts of the file's records in order; reading stops at a damaged record.
    static std::vector<std::string> readLog(const std::string& file);
    // "log/" under the application storage directory.
    static std::string logRootDirectory();
    // Milliseconds since the epoch of a file's last change and of its creation (the file
    // system's birth time, or its last change where it keeps none); NaN when unknown.
    static double modificationDate(const std::string& file);
    static double creationDate(const std::string& file);

    static const std::string& file();
    static bool initialized();
    // Tests: log off, no file.
    static void resetForTest();

private:
    static void appendRecords(const std::vector<std::string>& texts);
};

}  // namespace tovaro
