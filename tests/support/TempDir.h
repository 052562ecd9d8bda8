#pragma once
// A fresh, empty folder under the system's temporary directory, removed with everything in it
// when the object goes.
#include <string>

namespace rt::test {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "purrloft-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative
    std::string file(const std::string& relative) const;

private:
    std::string path_;
};

}  // namespace rt::test
