/*
 * Sends each call to the atlas of the game in progress, asking GameVariant at that moment and
 * keeping no state of its own. Call reload() once the second game has begun, to swap the atlases.
 */
#include "purrloft/resources/TextureCommonHelper.h"

#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/TextureUtil_common.h"
#include "purrloft/resources/TextureUtil_common_extra.h"

namespace purrloft {

void TextureCommonHelper::load() {
    if (GameVariant::isSecondGame()) TextureUtil_common_extra::load();
    else TextureUtil_common::load();
}

void TextureCommonHelper::destroy() {
    if (GameVariant::isSecondGame()) TextureUtil_common_extra::destroy();
    else TextureUtil_common::destroy();
}

void TextureCommonHelper::reload() {
    if (!GameVariant::isSecondGame()) return;
    // Named directly because the variant already says second game here: destroy() would release
    // "common_extra" and leave "common" loaded.
    TextureUtil_common::destroy();
    TextureUtil_common_extra::load();
}

rt::TexturePtr TextureCommonHelper::getTexture(const std::string& name) {
    return GameVariant::isSecondGame() ? TextureUtil_common_extra::getTexture(name)
                                       : TextureUtil_common::getTexture(name);
}

}  // namespace purrloft
