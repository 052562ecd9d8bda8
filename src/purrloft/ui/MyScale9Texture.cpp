/*
 * Keeps four optional texture sets in one static cache, and each getter passes its own slot,
 * texture source and grid to cut(), which fills the slot if it is empty.
 */
#include "purrloft/ui/MyScale9Texture.h"

#include <functional>
#include <optional>

#include "purrloft/resources/TextureCommonHelper.h"

namespace purrloft {

namespace {

struct Cache {
    std::optional<rt::controls::Scale9Textures> button, panel, field, ui;
};

Cache& cache() {
    static Cache c;
    return c;
}

// The texture comes as a function so that it is fetched only when the slot is empty. The result is
// a reference into the cache.
const rt::controls::Scale9Textures& cut(std::optional<rt::controls::Scale9Textures>& slot,
                                        const std::function<rt::TexturePtr()>& texture, rt::Rectangle grid) {
    if (!slot) slot.emplace(texture(), grid);
    return *slot;
}

}  // namespace

const rt::controls::Scale9Textures& MyScale9Texture::buttonBgTexture() {
    return cut(cache().button, TextureCommonHelper::TX_button_bg, {11, 11, 74, 24});
}

const rt::controls::Scale9Textures& MyScale9Texture::panelBgTexture() {
    return cut(cache().panel, TextureCommonHelper::TX_panel, {7, 5, 49, 61});
}

const rt::controls::Scale9Textures& MyScale9Texture::fieldBgTexture() {
    return cut(cache().field, TextureCommonHelper::TX_field_bg, {4, 4, 20, 14});
}

const rt::controls::Scale9Textures& MyScale9Texture::uiBgTexture() {
    return cut(cache().ui, TextureCommonHelper::TX_ui_background, {30, 30, 30, 30});
}

// Empties all four slots, so references handed out earlier must not be used after this.
void MyScale9Texture::reset() { cache() = Cache{}; }

}  // namespace purrloft
