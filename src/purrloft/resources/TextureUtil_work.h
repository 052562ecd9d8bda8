#pragma once
// The atlas "work": the work screen's job level-up button.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_work.h"

namespace purrloft {

class TextureUtil_work : public AtlasAccessor<AtlasDefinition_work> {
public:
    PURRLOFT_IMAGES_work(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
