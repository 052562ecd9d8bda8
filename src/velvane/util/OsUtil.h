#pragma once
// Which operating system the app runs on, from the runtime's operating-system description
// (rt::App::os(), "Desktop" unless set): it names the kernel on Android and the system and the
// device model on iOS; anything else is the desktop simulator.
#include <string>

namespace velvane {

class OsUtil {
public:
    // Construction fails: the class has static members only.
    OsUtil();

    static bool isAndroid();    // contains "Linux"
    static bool isIos();        // isIphone, isIpod or isIpad
    static bool isIPhone3GS();  // contains "iPhone2"
    static bool isIPhone4();    // contains "iPhone3"
    static bool isIpod3G();     // contains "iPod touch 3G"
    static bool isIpod4G();     // contains "iPod touch 4G"
    static bool isIphone();     // contains "iPhone"
    static bool isIpod();       // contains "iPod"
    static bool isIpad();       // contains "iPad"
    static bool isEmulator();   // neither Android nor iOS

    // The description the tests read; "Desktop" without a running app.
    static std::string os();
};

}  // namespace velvane
