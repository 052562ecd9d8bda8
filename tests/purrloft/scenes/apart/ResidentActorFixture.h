#pragma once
// The frame loop with the character bundle of the first or the second game loaded and a player
// whose building the test lays out.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "purrloft/model/ModelTestData.h"
#include "purrloft/resources/AnimHolderFixture.h"
#include "runtime/anim/VectorAnimClip.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft::test {

class ResidentActorFixture : public AnimHolderFixture {
protected:
    void SetUp() override {
        AnimHolderFixture::SetUp();
        // The balloons' background.
        velvane::TextureManager::instance().prepareLoadByInfo(tovaro::Platform::tovaroFukidashiAtlasDefinition());
    }

    void TearDown() override {
        velvane::TextureManager::resetForTest();
        velvane::RandomUtil::resetRandomSource();
        GameService::resetForTest();
        AnimHolderFixture::TearDown();
    }

    void loadBundle(const std::vector<testdata::FloorSpec>& floors, bool second = false) {
        secondGame = second;
        testdata::installPlayer(floors, second);
        CharaAnimBundleHolder::startLoad();
        advance(1);
        ASSERT_TRUE(CharaAnimBundleHolder::charaBundle());
    }

    // The next draws of the random source, then 0.5 for ever.
    void drawNext(std::vector<double> values) {
        auto queue = std::make_shared<std::deque<double>>(values.begin(), values.end());
        velvane::RandomUtil::setRandomSource([queue] {
            if (queue->empty()) return 0.5;
            const double r = queue->front();
            queue->pop_front();
            return r;
        });
    }

    // The animation ids of the clips in the container, bottom first.
    static std::vector<std::string> clipIds(const rt::DisplayObjectContainer& container) {
        std::vector<std::string> ids;
        for (int i = 0; i < container.numChildren(); ++i)
            if (auto clip = std::dynamic_pointer_cast<rt::VectorAnimClip>(container.getChildAt(i)))
                ids.push_back(clip->animationId());
        return ids;
    }
};

}  // namespace purrloft::test
