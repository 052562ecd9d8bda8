#pragma once
// The platform client's directories, per operating system, under the runtime's user directory
// and application storage directory. Each ends in "/"; nothing here creates a folder.
#include <string>

namespace tovaro {

class Directories {
public:
    // Construction fails: the class has static members only.
    Directories();

    // "jp.co.orvel/" + the application id + "/": the application's folder outside iOS.
    static std::string APPLICATION_ROOT_DIR();

    static std::string documentsDirectory();
    static std::string oldDocumentsDirectory();
    static std::string cachesDirectory();
    static std::string tmpDirectory();
};

}  // namespace tovaro
