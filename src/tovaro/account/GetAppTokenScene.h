#pragma once
// The scene the custom-URL command "login" opens: it shows the loading indicator, asks the
// account service for the app tokens once it is active, and then replaces itself with the
// settings record's title scene (it stays when the record names none).
#include "velvane/display/Scene.h"

namespace tovaro {

class GetAppTokenScene : public velvane::Scene {
public:
    GetAppTokenScene();

protected:
    void initDisplay() override {}

private:
    void fetch();
    void finish();

    bool fetching_ = false;
    bool iconShown_ = false;
};

}  // namespace tovaro
