#pragma once
// The "other" menu: a list of entries; under the developer switch its first entry is "デバッグ",
// which opens the developer menu; "お知らせ" opens the notice list with the tab bar hidden.
#include <memory>
#include <string>

#include "purrloft/scenes/MyBaseScene.h"

namespace rt {
class Sprite;
}

namespace purrloft {

class EtcScene : public MyBaseScene {
public:
    EtcScene() = default;

    // The list; each entry is a button named after it.
    const std::shared_ptr<rt::Sprite>& list() const { return list_; }

protected:
    void initDisplay() override;

private:
    void onSelect(const std::string& name);
    std::shared_ptr<rt::Sprite> list_;
};

}  // namespace purrloft
