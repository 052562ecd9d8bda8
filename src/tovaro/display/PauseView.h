#pragma once
// The full-screen pause overlay on the system-top layer, with a resume button and a button back
// to the title scene. Made only by Director::pauseGame; Director::resumeGame takes it away.
// It loads the atlas "TovaroSleep" and unloads it when disposed.
#include <memory>

#include "velvane/display/SceneClass.h"
#include "velvane/display/VelvaneSprite.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/texture/XFrameClip.h"

namespace tovaro {

class PauseView : public velvane::VelvaneSprite {
public:
    explicit PauseView(velvane::SceneClass titleSceneClass);

    const velvane::SceneClass& titleSceneClass() const { return titleSceneClass_; }
    const velvane::ImageButtonPtr& resumeButton() const { return resume_; }
    const velvane::ImageButtonPtr& titleButton() const { return title_; }

    // Removes the clip, then unloads "TovaroSleep".
    void dispose() override;
    const char* className() const override { return "PauseView"; }

private:
    void backToTitle();

    velvane::SceneClass titleSceneClass_;
    velvane::XFrameClipPtr lie_;
    velvane::ImageButtonPtr resume_, title_;
    bool disposed_ = false;
};

using PauseViewPtr = std::shared_ptr<PauseView>;

}  // namespace tovaro
