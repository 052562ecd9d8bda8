#pragma once
// The developer tools' singleton: applies one preset at start-up and then runs what it switches
// on (the play log, the switches for fresh save data, the keyboard shortcuts, the statistics
// overlay).
#include <cstdint>
#include <optional>
#include <string>

#include "purrloft/dev/DebugSetting.h"
#include "runtime/signals/Signal.h"

namespace rt {
class KeyboardEvent;
}

namespace purrloft {

class DebugService {
public:
    // The first line of a new play log.
    static constexpr const char* PLAY_LOG_HEADER =
        "日時,部屋種類,住人種類,箱LV,バイトLV,部屋数,家賃,給与,稼いだバイト代,受取り家賃,集金箱MAX,借金";
    static constexpr const char* PLAY_LOG_FILE_NAME = "play_log.csv";

    // Created on first access.
    static DebugService& instance();
    // Tests: forget the singleton and its subscriptions.
    static void resetForTest();

    // Direct construction fails; use instance().
    DebugService();
    ~DebugService();
    DebugService(const DebugService&) = delete;
    DebugService& operator=(const DebugService&) = delete;

    // Applies the preset; must run before the rules service makes or loads the save data. Later
    // calls change nothing: the preset holds for the whole run.
    void initialize(const DebugSetting& setting);
    // Throws before initialize.
    const DebugSetting& setting() const;

    // The play-log counters since the last line: whole gold, 32-bit, wrapping.
    int32_t salaryCount() const { return salaryCount_; }
    int32_t rentCount() const { return rentCount_; }
    // "play_log.csv" in the platform's temporary directory.
    static std::string playLogPath();
    // The line the next play-log entry would get (without its line break).
    std::string playLogLine() const;

private:
    void writePlayLog();
    void onKeyDown(rt::KeyboardEvent& event);

    std::optional<DebugSetting> setting_;
    int32_t salaryCount_ = 0;
    int32_t rentCount_ = 0;
    rt::ConnectionList connections_;
};

}  // namespace purrloft
