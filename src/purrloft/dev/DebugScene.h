#pragma once
// The developer menu: a list of four entries (time screen, interstitial advert, rewarded video,
// development log) under a dark strip. An entry acts when the selection changes to it; the
// selection is never cleared.
#include <memory>
#include <string>
#include <vector>

#include "purrloft/scenes/MyBaseScene.h"

namespace rt {
class Sprite;
}

namespace purrloft {

class DebugScene : public MyBaseScene {
public:
    struct Entry {
        std::string label;
        std::string name;
    };
    static const std::vector<Entry>& entries();

    DebugScene() = default;

    // Selects the entry of that name, as a tap on its row does.
    void select(const std::string& name);
    // The selected entry's name ("" before the first choice).
    const std::string& selectedName() const { return selected_; }
    const std::shared_ptr<rt::Sprite>& list() const { return list_; }

protected:
    void initDisplay() override;

private:
    void act(const std::string& name);
    std::shared_ptr<rt::Sprite> list_;
    std::string selected_;
};

}  // namespace purrloft
