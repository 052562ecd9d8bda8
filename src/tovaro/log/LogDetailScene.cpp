#include "tovaro/log/LogDetailScene.h"

#include <filesystem>

#include "runtime/display/Image.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/infomation/DetailBg.h"
#include "tovaro/log/LocalLogUtil.h"
#include "tovaro/util/DisplayStringUtil.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro {

namespace {

// Makes the text on first use and replaces its text afterwards.
void setText(std::shared_ptr<velvane::XStaticStageText>& field, velvane::Scene& scene, const std::string& text,
             uint32_t fontSize, uint32_t width, uint32_t height, double x, double y, uint32_t color) {
    if (!field) {
        field = std::make_shared<velvane::XStaticStageText>(text, fontSize, width, height);
        field->setColor(color);
        field->setPosition(x, y);
        scene.addChild(field);
    } else {
        field->setText(text);
    }
}

}  // namespace

LogDetailScene::LogDetailScene() { setAutoDispose(false); }

void LogDetailScene::initDisplay() {
    addChild(std::make_shared<DetailBg>());
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleInfo());
    title->setPosition(80, 12);
    addChild(title);
    addChild(UiHelper::createReturnButton());
}

void LogDetailScene::updateView(const std::string& file) {
    std::string body;
    for (const auto& text : LocalLogUtil::readLog(file)) body += text;
    setText(dateText_, *this, DisplayStringUtil::date_YYYYMDHMM(LocalLogUtil::modificationDate(file)), 12, 180, 30, 8,
            50, 0x666666);
    setText(nameText_, *this, std::filesystem::path(file).filename().string(), 18, 320, 35, 8, 66, 0x000000);
    setText(bodyText_, *this, body, 14, 308, 400, 8, 96, 0x000000);
}

}  // namespace tovaro
