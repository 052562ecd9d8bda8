/*
 * Loads a notice's picture and then hands it to a link dialog, reporting the outcome through one
 * of two signals. start() puts up the loading indicator, and onImage and onFail each take it down
 * before doing anything else, so a new way out of loading must do so too. The callbacks hold a
 * shared pointer to the popup, which keeps it alive while it waits.
 */
#include "purrloft/ui/popup/PopupWithImage.h"

#include "purrloft/util/image/ImageLoader.h"
#include "runtime/base/Number.h"
#include "tovaro/display/LoadingIcon.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace purrloft {

PopupWithImage::PopupWithImage(std::shared_ptr<tovaro::Infomation> infomation) : infomation_(std::move(infomation)) {}

std::string PopupWithImage::imageName(const tovaro::Infomation& infomation) {
    // The name rests on the publication instant alone, so notices with the same instant share one.
    return "bnr_" + rt::numberToString(infomation.publicDate);
}

void PopupWithImage::start() {
    tovaro::LoadingIcon::show();
    auto self = shared_from_this();
    const std::string url = infomation_->hasImage() ? infomation_->imageUrls->front() : std::string();
    ImageLoader::getImage(
        imageName(*infomation_), url, [self](const std::shared_ptr<rt::Bitmap>& bitmap) { self->onImage(bitmap); },
        [self](const rt::net::IOErrorEvent&) { self->onFail(); });
}

void PopupWithImage::onImage(const std::shared_ptr<rt::Bitmap>& bitmap) {
    tovaro::LoadingIcon::hide();
    // An answer without a bitmap counts as a failed load.
    if (!bitmap) {
        sigFail_.dispatch();
        return;
    }
    // Two picture pixels to one point.
    rt::TexturePtr texture = rt::Texture::fromBitmap(*bitmap, 2);
    auto self = shared_from_this();
    // Serves as both of the dialog's callbacks. The dialog draws the texture while it is open, so
    // it is disposed of only here, before listeners hear of the end.
    const auto done = [self, texture] {
        texture->dispose();
        self->sigComplete_.dispatch();
    };
    const std::string link = infomation_->hasLink() ? infomation_->relations->front() : std::string();
    velvane::DialogUtil::navigate(infomation_->title, infomation_->content, link, texture, done, done);
}

void PopupWithImage::onFail() {
    tovaro::LoadingIcon::hide();
    sigFail_.dispatch();
}

}  // namespace purrloft
