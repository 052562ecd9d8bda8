#pragma once
// Fire-and-forget text reports to the log collector: one form post per report, nothing reported
// back, no queue or retry; and a trace buffer that can be filled step by step and sent as one.
#include <exception>
#include <string>

namespace velvane {

class CloudLogger {
public:
    CloudLogger() = delete;

    // The app setting that names the collector: scheme, host and optional port, such as
    // "https://logs.example.net"; reports go to its path "/log".
    static constexpr const char* URL_SETTING = "cloudlog.url";

    // Posts the text as the one form field "body"; returns at once. Without a collector address
    // or an HTTP client the report is dropped, as one made offline is.
    static void log(const std::string& text);
    static void logError(const std::exception& error);
    static void logError(const std::exception_ptr& error);

    // A line break, tabNum tabs and the text, appended to the trace.
    static void addState(const std::string& text);
    static void addTab();
    static void decTab();
    static void logState();
    static void clearState();
    static const std::string& state();
    static int tabNum();

    // Overrides the app setting (an empty address goes back to it).
    static void setCollectorUrl(const std::string& url);
    // The address in use: the override, else the setting of the current app, else empty.
    static std::string collectorUrl();

    // Tests: empty trace, no override.
    static void resetForTest();
};

}  // namespace velvane
