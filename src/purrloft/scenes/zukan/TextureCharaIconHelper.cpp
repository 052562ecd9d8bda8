/*
 * Forwards loading, release and lookup of the resident icons to one of two atlas classes, so that
 * callers need not know which game is running.
 */
#include "purrloft/scenes/zukan/TextureCharaIconHelper.h"

#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/TextureUtil_chara_icon.h"
#include "purrloft/resources/TextureUtil_chara_icon_extra.h"

namespace purrloft {

void TextureCharaIconHelper::load() {
    if (GameVariant::isSecondGame()) TextureUtil_chara_icon_extra::load();
    else TextureUtil_chara_icon::load();
}

// Asks again which game is running, so the answer must be the same as at load() for the loaded
// atlas to be the one released.
void TextureCharaIconHelper::destroy() {
    if (GameVariant::isSecondGame()) TextureUtil_chara_icon_extra::destroy();
    else TextureUtil_chara_icon::destroy();
}

rt::TexturePtr TextureCharaIconHelper::getTexture(const std::string& name) {
    return GameVariant::isSecondGame() ? TextureUtil_chara_icon_extra::getTexture(name)
                                       : TextureUtil_chara_icon::getTexture(name);
}

// The name constant comes from the first atlas class in both games, so the extra atlas must use
// the same name.
rt::TexturePtr TextureCharaIconHelper::TX_border() { return getTexture(TextureUtil_chara_icon::name_border0000); }

rt::TexturePtr TextureCharaIconHelper::TX_00blank() { return getTexture(TextureUtil_chara_icon::name_00blank0000); }

}  // namespace purrloft
