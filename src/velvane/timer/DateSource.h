#pragma once
// "Now" for the game's rules: the device clock plus an offset measured once per launch against
// the trusted time service. Times are milliseconds since the epoch.
namespace velvane {

class DateSource {
public:
    DateSource() = delete;

    // The device clock plus dateOffsetMills, read anew on every call.
    static double currentDate();
    // Sets the offset so that currentDate() reads date now and runs on with the device clock.
    static void initDate(double date);
    // The same; the developer time screen moves the clock with it.
    static void setDebugDate(double date);

    static double dateOffsetMills();
    // The device's wall clock: the running app's, else the system's.
    static double deviceMs();

    // Tests: offset 0.
    static void resetForTest();
};

}  // namespace velvane
