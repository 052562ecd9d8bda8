#pragma once
// The popup of a notice with a link and a picture: the modal loading indicator while the
// picture comes through the game's image cache, then the framework's link dialog with the
// picture, the title, the body and the button that opens the first link. sigComplete once the
// dialog has closed; sigFail, and nothing shown, when the picture cannot be had.
#include <memory>

#include "runtime/display/Texture.h"
#include "runtime/signals/Signal.h"
#include "tovaro/infomation/Infomation.h"

namespace purrloft {

class PopupWithImage : public std::enable_shared_from_this<PopupWithImage> {
public:
    explicit PopupWithImage(std::shared_ptr<tovaro::Infomation> infomation);

    // The picture's cache name: "bnr_" and the notice's publication instant in milliseconds.
    static std::string imageName(const tovaro::Infomation& infomation);

    // Make the popup with std::make_shared first; it keeps itself alive until it reports back.
    void start();

    rt::Signal<>& sigComplete() { return sigComplete_; }
    rt::Signal<>& sigFail() { return sigFail_; }
    const std::shared_ptr<tovaro::Infomation>& infomation() const { return infomation_; }

private:
    void onImage(const std::shared_ptr<rt::Bitmap>& bitmap);
    void onFail();

    std::shared_ptr<tovaro::Infomation> infomation_;
    rt::Signal<> sigComplete_;
    rt::Signal<> sigFail_;
};

using PopupWithImagePtr = std::shared_ptr<PopupWithImage>;

}  // namespace purrloft
