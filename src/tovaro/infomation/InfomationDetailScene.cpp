/*
 * Lays out the fixed parts of the page once in initDisplay, then fills in whichever notice
 * updateView is given.
 */
#include "tovaro/infomation/InfomationDetailScene.h"

#include "runtime/display/Image.h"
#include "tovaro/display/TovaroDisplayHelper.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/infomation/DetailBg.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro {

InfomationDetailScene::InfomationDetailScene() { setAutoDispose(false); }

void InfomationDetailScene::initDisplay() {
    // Added first so that the title and the return button lie above it.
    addChild(std::make_shared<DetailBg>());
    TovaroDisplayHelper::addInfoTitle(*this);
    addChild(UiHelper::createReturnButton());
}

void InfomationDetailScene::updateView(const Infomation& info) {
    // The three holders persist between calls, so each notice replaces the texts of the one
    // before.
    velvane::XStaticStageText::showText(dateText_, *this, info.formattedPublicDate, 12, 180, 30, 8, 50, 0x666666);
    velvane::XStaticStageText::showText(titleText_, *this, info.title, 18, 320, 35, 8, 66, 0x000000);
    velvane::XStaticStageText::showText(contentText_, *this, info.content, 14, 308, 400, 8, 96, 0x000000);
}

}  // namespace tovaro
