#pragma once
// The development log's detail page: one log file's dates, name and whole text in native
// read-only texts. One detail scene serves every row of the list and lives as long as the list
// scene (autoDispose false).
#include <memory>
#include <string>

#include "tovaro/ad/AdScene.h"

namespace velvane {
class XStaticStageText;
}

namespace tovaro {

class LogDetailScene : public AdScene {
public:
    LogDetailScene();

    // Shows the file: its modification date, its name and the texts of all its records.
    void updateView(const std::string& file);

    const std::shared_ptr<velvane::XStaticStageText>& dateText() const { return dateText_; }
    const std::shared_ptr<velvane::XStaticStageText>& nameText() const { return nameText_; }
    const std::shared_ptr<velvane::XStaticStageText>& bodyText() const { return bodyText_; }

protected:
    void initDisplay() override;

private:
    std::shared_ptr<velvane::XStaticStageText> dateText_, nameText_, bodyText_;
};

using LogDetailScenePtr = std::shared_ptr<LogDetailScene>;

}  // namespace tovaro
