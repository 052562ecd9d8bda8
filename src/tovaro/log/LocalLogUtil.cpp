/*
 * Writes and reads the development log as length-prefixed records. initialize picks the file and
 * must succeed before log and breakline do anything; both then append through appendRecords, which
 * opens the file anew on each call. Write errors are caught by these callers and become console
 * warnings, so logging does not interrupt the program. readLog parses the same record layout and
 * needs no prior initialize.
 */
#include "tovaro/log/LocalLogUtil.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "tovaro/util/DisplayStringUtil.h"
#include "velvane/development/Console.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro {

namespace {

// Logging needs both flags: initialize sets enableDebugConsole at its start but initialized only
// after the first records are written.
struct State {
    std::string file;
    bool initialized = false;
    bool enableDebugConsole = false;
};

State& state() {
    static State s;
    return s;
}

// The device clock: the log is a diagnostic and never reads the trusted time.
double nowMs() {
    rt::App* app = rt::App::current();
    return app ? app->wallMs() : static_cast<double>(std::time(nullptr)) * 1000.0;
}

std::string fileNameOf(double ms) {
    // Rounds down to whole seconds, also for times before the epoch.
    const auto seconds = static_cast<time_t>(std::floor(ms / 1000.0));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    char buf[80];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. Zero padding makes names
    // sort by time. Two starts within one minute share a name, and the second appends to the first
    // one's file.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d.txt", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min);
    return buf;
}

}  // namespace

std::string LocalLogUtil::logRootDirectory() {
    return rt::Directories::current().applicationStorageDirectory() + "log/";
}

double LocalLogUtil::modificationDate(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(st.st_mtim.tv_sec) * 1000.0 + static_cast<double>(st.st_mtim.tv_nsec / 1000000);
}

double LocalLogUtil::creationDate(const std::string& file) {
    struct statx stx {};
    // A successful call is not enough: the mask tells whether the file system really supplied a
    // birth time.
    if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME, &stx) == 0 && (stx.stx_mask & STATX_BTIME))
        return static_cast<double>(stx.stx_btime.tv_sec) * 1000.0 + static_cast<double>(stx.stx_btime.tv_nsec / 1000000);
    return modificationDate(file);
}

const std::string& LocalLogUtil::file() { return state().file; }
bool LocalLogUtil::initialized() { return state().initialized; }
void LocalLogUtil::resetForTest() { state() = State{}; }

void LocalLogUtil::appendRecords(const std::vector<std::string>& texts) {
    rt::File::createDirectories(logRootDirectory());
    // Append mode keeps earlier records, and binary mode keeps the byte counts exact.
    std::ofstream out(state().file, std::ios::binary | std::ios::app);
    if (!out) throw rt::IOError("Error #2038: File I/O Error. " + state().file, 2038);
    for (const auto& text : texts) {
        std::string bytes = text;
        if (text.size() > MAX_RECORD_BYTES) {
            // A cut record keeps its closing line break, or the next one would join its line.
            const bool endsLine = text.back() == '\n';
            // One byte is set aside for the line break, so the record stays within 65535, the
            // largest value its two length bytes can hold.
            bytes = std::string(rt::utf8Truncate(text, MAX_RECORD_BYTES - (endsLine ? 1 : 0)));
            if (endsLine) bytes += '\n';
        }
        // High byte first: a length of 300 is written as 1 and 44.
        const unsigned char length[2] = {static_cast<unsigned char>(bytes.size() >> 8),
                                         static_cast<unsigned char>(bytes.size() & 0xFF)};
        out.write(reinterpret_cast<const char*>(length), 2);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Buffered output may fail only when flushed, so the check comes after this.
    out.flush();
    if (!out) throw rt::IOError("Error #2038: File I/O Error. " + state().file, 2038);
}

void LocalLogUtil::initialize() {
    State& s = state();
    try {
        s.enableDebugConsole = true;
        const double now = nowMs();
        // Set before the first append, which takes its path from the state.
        s.file = logRootDirectory() + fileNameOf(now);
        appendRecords({"boot " + DisplayStringUtil::date_YYYYMDHMM(now) + "\n", "=======================\n"});
        // If the append above throws, this is skipped and the log stays off.
        s.initialized = true;
        velvane::NativeUi::toast("開発ログ記録モードで起動", 5);
    } catch (const std::exception& e) {
        velvane::Console::warning("LocalLogUtil: " + std::string(e.what()));
    }
}

void LocalLogUtil::log(const std::string& message) {
    const State& s = state();
    if (!s.initialized || !s.enableDebugConsole) return;
    const std::string line = DisplayStringUtil::date_HMM(nowMs()) + "> " + message;
    try {
        appendRecords({line + "\n"});
    } catch (const std::exception& e) {
        velvane::Console::warning("LocalLogUtil: " + std::string(e.what()));
    }
    // Runs even when the file write failed, so the line still reaches the console.
    velvane::Console::log(line);
}

void LocalLogUtil::breakline() {
    const State& s = state();
    if (!s.initialized || !s.enableDebugConsole) return;
    try {
        appendRecords({"\n"});
    } catch (const std::exception& e) {
        velvane::Console::warning("LocalLogUtil: " + std::string(e.what()));
    }
}

std::vector<std::string> LocalLogUtil::readLog(const std::string& file) {
    std::vector<std::string> texts;
    try {
        const std::vector<uint8_t> bytes = rt::File::readBytes(file);
        size_t pos = 0;
        while (pos < bytes.size()) {
            // A header needs two bytes. A blank-line record is 0, 1 and 10, which moves the
            // position on by 3.
            if (bytes.size() - pos < 2) throw rt::Error("Error #2030: End of file was encountered.", 2030);
            const size_t length = (static_cast<size_t>(bytes[pos]) << 8) | bytes[pos + 1];
            // Checked before the text is copied, so a length running past the end is never read.
            if (bytes.size() - pos - 2 < length) throw rt::Error("Error #2030: End of file was encountered.", 2030);
            texts.emplace_back(reinterpret_cast<const char*>(bytes.data() + pos + 2), length);
            pos += 2 + length;
        }
    } catch (const std::exception& e) {
        // Texts gathered before the damage are still returned.
        velvane::Console::log(e.what());
    }
    return texts;
}

}  // namespace tovaro
