/*
 * Offers parts of the gold in hand for repayment and passes the chosen amount on through a signal;
 * the payment itself is the listener's work. The picker's amounts are fixed when it is built, so
 * refresh must follow each change of the gold.
 */
#include "purrloft/scenes/debt/UiContainer.h"

#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/display/Quad.h"
#include "tovaro/level/UserLevel.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/native_stage/NativeUi.h"

namespace purrloft {

std::vector<UiContainer::Entry> UiContainer::entriesFor(double gold) {
    std::vector<Entry> entries;
    for (int percent : {20, 40, 60, 80, 100}) {
        const double amount = std::floor(gold * percent / 100);
        // With 3 gold the floors are 0, 1, 1, 2, 3 and the list becomes 1, 2, 3. Amounts never
        // fall from one step to the next, so comparing with the last entry finds every repeat.
        if (!(amount > 0) || (!entries.empty() && entries.back().gold == amount)) continue;
        entries.push_back({GoldUtil::createGoldStr(amount) + "G", amount});
    }
    return entries;
}

UiContainer::UiContainer() {
    auto box = std::make_shared<rt::Quad>(280, 110, 0x000000);
    box->setAlpha(0.6);
    addChild(box);
    addChild(velvane::TextFieldBuilder::build("返済額", 60, 20)
                 .fontName(BF_standard_font::name())
                 .fontSize(14)
                 .color(0xFFFFFF)
                 .pos(14, 21)
                 .toTextField());
    refresh();
    button_ = std::make_shared<GameButton>("返済する", 14, 160, 40);
    button_->setPosition(60, 56);
    button_->sigPush().add([this](const auto&) { onPush(); });
    addChild(button_);
}

void UiContainer::refresh() {
    if (pickerList_) {
        pickerList_->removeFromParent();
        pickerList_->dispose();
    }
    std::vector<rt::controls::ListItem> items;
    for (const Entry& e : entriesFor($ud().level->gold())) items.push_back({e.text, rt::Value(e.gold), nullptr});
    pickerList_ = std::make_shared<rt::controls::PickerList>();
    pickerList_->setSize(200, 30);
    pickerList_->setPosition(66, 15);
    pickerList_->setPrompt("お金がありません");
    pickerList_->setDataProvider(std::make_shared<rt::controls::ListCollection>(std::move(items)));
    // The smallest amount is preselected. Without gold the list is empty, nothing is selected and
    // the picker is disabled.
    if (pickerList_->dataProvider()->length() > 0) pickerList_->setSelectedIndex(0);
    else pickerList_->setEnabled(false);
    // Index 2 is just above box and label, and keeps a rebuilt picker below the button.
    addChildAt(pickerList_, 2);
}

void UiContainer::onPush() {
    const rt::controls::ListItem* chosen = pickerList_->selectedItem();
    if ($ud().level->gold() <= 0 || !chosen) {
        velvane::NativeUi::showConfirmDialog("所持金不足", "お金がありません。", std::string("OK"));
        return;
    }
    // The number is read before the dispatch, since DebtScene's listener calls refresh, which
    // disposes the picker that chosen came from.
    sigPush_.dispatch(chosen->data.asNumber());
}

}  // namespace purrloft
