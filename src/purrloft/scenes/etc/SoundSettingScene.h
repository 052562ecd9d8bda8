#pragma once
// The sound screen: switches for the music ("BGM") and the effects ("SE"). The music switch also
// mutes the video adverts. The switches reach the save file with the game's next save.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"
#include "runtime/controls/List.h"
#include "runtime/controls/ToggleSwitch.h"

namespace purrloft {

class SoundSettingScene : public MyBaseScene {
public:
    SoundSettingScene();

    const rt::controls::ListPtr& list() const { return list_; }
    const rt::controls::ToggleSwitchPtr& toggleBgm() const { return toggleBgm_; }
    const rt::controls::ToggleSwitchPtr& toggleSe() const { return toggleSe_; }

protected:
    void initDisplay() override;

private:
    void onBgm();
    void onSe();

    rt::controls::ListPtr list_;
    rt::controls::ToggleSwitchPtr toggleBgm_, toggleSe_;
};

}  // namespace purrloft
