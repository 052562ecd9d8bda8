#pragma once
// The development log's list: one row per log file, newest first, each opening the shared
// detail scene; "ログはありません" when the log folder is empty.
#include <memory>
#include <vector>

#include "tovaro/ad/AdScene.h"
#include "tovaro/log/LogDetailScene.h"
#include "tovaro/log/LogListComponent.h"

namespace tovaro {

class LogListScene : public AdScene {
public:
    LogListScene() = default;

    // Disposes the detail scene too.
    void disposeScene() override;

    const LogDetailScenePtr& detailScene() const { return detailScene_; }
    const std::vector<LogListComponentPtr>& rows() const { return rows_; }

protected:
    void initDisplay() override;

private:
    LogDetailScenePtr detailScene_;
    std::vector<LogListComponentPtr> rows_;
};

}  // namespace tovaro
