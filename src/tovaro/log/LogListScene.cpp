/*
 * Builds a screen with one button row for each .txt file in the log folder and a single detail
 * scene that the rows share. initDisplay gathers the paths with their creation dates, sorts them
 * and lays out the rows from the top. Tapping a row points the detail scene at that row's file and
 * then pushes it with a slide. The detail scene lives as long as this scene and is disposed with
 * it.
 */
#include "tovaro/log/LogListScene.h"

#include <algorithm>
#include <filesystem>

#include "runtime/display/Image.h"
#include "runtime/storage/File.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/TovaroDisplayHelper.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/log/LocalLogUtil.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace tovaro {

void LogListScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    TovaroDisplayHelper::addInfoTitle(*this);
    detailScene_ = velvane::make<LogDetailScene>();

    const std::string dir = LocalLogUtil::logRootDirectory();
    struct Entry {
        std::string path;
        double created;
    };
    std::vector<Entry> entries;
    // A missing folder is not listed, so it gives no entries and leads to the same text as an
    // empty one.
    if (rt::File::isDirectory(dir))
        for (const auto& name : rt::File::list(dir)) entries.push_back({dir + name, LocalLogUtil::creationDate(dir + name)});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.created > b.created; });

    if (!entries.empty()) {
        for (const auto& entry : entries) {
            if (std::filesystem::path(entry.path).extension() != ".txt") continue;
            auto row = std::make_shared<LogListComponent>(entry.path);
            // Counting rows rather than entries leaves no gap for skipped files: the third row
            // lands at 48 + 54 * 2 = 156.
            row->setPosition(0, 48 + 54.0 * static_cast<double>(rows_.size()));
            // The path is captured by value because entries is gone by the time a row is tapped.
            row->sigPush().add([this, file = entry.path](const velvane::SpriteButtonPtr&) {
                detailScene_->updateView(file);
                velvane::Director::instance().pushScene(detailScene_,
                                                        velvane::SceneTransitionFactory::createSlideToLeft(0.2));
            });
            addChild(row);
            rows_.push_back(row);
        }
    } else {
        auto none = velvane::TextFieldBuilder::build("ログはありません", 320, 25)
                        .center()
                        .bold(true)
                        .fontSize(18)
                        .color(0x000000)
                        .pos(0, 130)
                        .toTextField();
        none->setName("noLog");
        addChild(none);
    }
    addChild(UiHelper::createReturnButton());
}

void LogListScene::disposeScene() {
    AdScene::disposeScene();
    // Null until initDisplay has run.
    if (detailScene_) {
        detailScene_->dispose();
        detailScene_->disposeScene();
    }
}

}  // namespace tovaro
