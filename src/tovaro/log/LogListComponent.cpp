/*
 * Builds one list row for a log file. The whole face, with background, arrow, date and file name,
 * is drawn up first and handed to the button base class; the row then keeps the path so that its
 * user knows which file it stands for.
 */
#include "tovaro/log/LogListComponent.h"

#include <filesystem>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "tovaro/infomation/ComponentBg.h"
#include "tovaro/log/LocalLogUtil.h"
#include "tovaro/util/DisplayStringUtil.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace tovaro {

namespace {

rt::DisplayObjectPtr makeFace(const std::string& file) {
    auto face = std::make_shared<rt::Sprite>();
    face->addChild(std::make_shared<ComponentBg>());
    auto arrow = std::make_shared<rt::Image>(TovaroResourcesUtil::arrowRight());
    arrow->setPosition(297, 19);
    face->addChild(arrow);
    face->addChild(velvane::TextFieldBuilder::build(DisplayStringUtil::date_YYYYMDHMM(
                                                        LocalLogUtil::modificationDate(file)),
                                                    300, 20)
                       .fontSize(12)
                       .color(0x666666)
                       .pos(8, 5)
                       .toTextField());
    // Only the last part of the path is shown; the full path stays in the file member.
    face->addChild(velvane::TextFieldBuilder::build(std::filesystem::path(file).filename().string(), 320, 30)
                       .fontSize(18)
                       .color(0x000000)
                       .pos(8, 21)
                       .toTextField());
    // Comes last, once all children are in place.
    face->flatten();
    return face;
}

}  // namespace

// The base class is initialized before the member, so makeFace reads the path before it is moved
// away.
LogListComponent::LogListComponent(std::string logFile) : SpriteButton(makeFace(logFile)), file(std::move(logFile)) {
    ComponentBg::darkenWhilePressed(*this);
}

}  // namespace tovaro
