#include "purrloft/ui/GlobalHeader.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/base/Number.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"
#include "tovaro/level/UserLevel.h"

namespace purrloft {

GlobalHeader* GlobalHeader::instance = nullptr;

GlobalHeader::GlobalHeader() {
    addChild(std::make_shared<rt::Quad>(320, HEIGHT, 0x6B4F3A));
    text_ = std::make_shared<rt::TextField>(310, HEIGHT, "", tovaro::Platform::standardFontName(), 12, 0xFFFFFF);
    text_->setX(5);
    text_->setVAlign("center");
    addChild(text_);
    UserData& ud = $ud();
    connections_ += ud.apartment->sigChangeCurFloor().add([this](int32_t, int32_t) { refresh(); });
    connections_ += ud.apartment->sigChangeMaxFloor().add([this](int32_t, int32_t) { refresh(); });
    connections_ += ud.apartment->sigChangeRentPerSec().add([this](double) { refresh(); });
    if (ud.level) connections_ += ud.level->sigChangeGold().add([this](double) { refresh(); });
    refresh();
    instance = this;
}

GlobalHeader::~GlobalHeader() {
    if (instance == this) instance = nullptr;
}

std::string GlobalHeader::text() const { return text_->text(); }

void GlobalHeader::refresh() {
    const UserData& ud = $ud();
    const double gold = ud.level ? ud.level->gold() : 0;
    text_->setText(rt::numberToString(ud.apartment->curFloor()) + "/" + rt::numberToString(ud.apartment->maxFloor()) +
                   "階  家賃 " + GoldUtil::createGoldStrForRent(ud.apartment->rentPerSec()) + "G/秒  " +
                   GoldUtil::createGoldStr(gold) + "G");
}

}  // namespace purrloft
