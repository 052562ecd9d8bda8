/*
 * Shows one log file on a page that is reused for other files. initDisplay builds the fixed parts,
 * and each updateView call reads the file again and hands date, name and body to the three text
 * members.
 */
#include "tovaro/log/LogDetailScene.h"

#include <filesystem>

#include "runtime/display/Image.h"
#include "tovaro/display/TovaroDisplayHelper.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/infomation/DetailBg.h"
#include "tovaro/log/LocalLogUtil.h"
#include "tovaro/util/DisplayStringUtil.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro {

LogDetailScene::LogDetailScene() { setAutoDispose(false); }

void LogDetailScene::initDisplay() {
    addChild(std::make_shared<DetailBg>());
    TovaroDisplayHelper::addInfoTitle(*this);
    addChild(UiHelper::createReturnButton());
}

void LogDetailScene::updateView(const std::string& file) {
    std::string body;
    // Joined without separators, since the log's records carry their own line breaks. A damaged
    // file shows the records before the damage.
    for (const auto& text : LocalLogUtil::readLog(file)) body += text;
    velvane::XStaticStageText::showText(dateText_, *this, DisplayStringUtil::date_YYYYMDHMM(LocalLogUtil::modificationDate(file)), 12, 180, 30, 8,
            50, 0x666666);
    velvane::XStaticStageText::showText(nameText_, *this, std::filesystem::path(file).filename().string(), 18, 320, 35, 8, 66, 0x000000);
    velvane::XStaticStageText::showText(bodyText_, *this, body, 14, 308, 400, 8, 96, 0x000000);
}

}  // namespace tovaro
