/*
 * Drives the shared texture manager through its life cycle: a definition is registered, loading
 * builds an atlas from its sheet and XML factories, textures and sequences are looked up by id and
 * name, and unloading disposes what was handed out. In-memory definitions let a test vary the
 * sheet or the XML, while asset-based ones cover real files and frame clips. The fixture holds a
 * headless app for drawing and timing, and resets the manager after each test because the instance
 * outlives the fixture.
 */
#include "velvane/display/texture/TextureManager.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/Image.h"
#include "support/HeadlessApp.h"
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace velvane {
namespace {

// An atlas made in memory: a 40 x 20 pixel sheet, red on the left half, green on the right.
class MemoryAtlas : public TextureAtlasDefinition {
public:
    // Passing other XML makes a reload fail while the sheet stays valid.
    explicit MemoryAtlas(std::string id, std::string xml = defaultXml()) : id_(std::move(id)), xml_(std::move(xml)) {}
    static std::string defaultXml() {
        // green0001 is listed before green0000 and is twice as tall, so a height check tells name
        // order from document order.
        return R"(<TextureAtlas imagePath="memory.png">
  <SubTexture name="red0000" x="0" y="0" width="20" height="20"/>
  <SubTexture name="green0001" x="20" y="0" width="20" height="20"/>
  <SubTexture name="green0000" x="20" y="0" width="20" height="10"/>
</TextureAtlas>)";
    }
    std::string id() const override { return id_; }
    AssetClass spriteSheetClass() const override {
        return AssetClass("MemorySheet", [] {
            // Bitmap colours carry alpha in the top byte, unlike the plain RGB values that pixel()
            // is compared with.
            rt::Bitmap sheet(40, 20, 0xFFFF0000);
            sheet.fillRect(20, 0, 20, 20, 0xFF00FF00);
            return std::any(sheet);
        });
    }
    AssetClass atxlasXmlClass() const override {
        // The lambda captures its own copy of the XML, so the returned factory stays usable after
        // this definition is gone.
        return AssetClass("MemoryXml", [xml = xml_] { return std::any(xml); });
    }

private:
    std::string id_, xml_;
};

// A definition whose sheet factory makes something that is not a sheet.
class BrokenSheetAtlas : public MemoryAtlas {
public:
    BrokenSheetAtlas(std::string id, std::any sheet) : MemoryAtlas(std::move(id)), sheet_(std::move(sheet)) {}
    AssetClass spriteSheetClass() const override {
        // std::any lets one class deliver an empty value, a string or a number where a bitmap is
        // expected.
        return AssetClass("BrokenSheet", [sheet = sheet_] { return sheet; });
    }

private:
    std::any sheet_;
};

class TextureManagerTest : public ::testing::Test {
protected:
    // Without the reset, an atlas loaded as "mem" in one test would still be there in the next.
    // TearDown runs before the fixture's members are destroyed, so the app still exists at this
    // point.
    void TearDown() override { TextureManager::resetForTest(); }
    TextureManager& tm() { return TextureManager::instance(); }
    // Turns a call into its error message so that texts can be compared directly. Only rt::Error
    // is caught; another exception type escapes and fails the test.
    static std::string errorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const rt::Error& e) {
            return e.what();
        }
        return "no error";
    }
    rt::test::HeadlessApp h;
};

TEST_F(TextureManagerTest, DirectConstructionIsRefused) {
    EXPECT_EQ(errorOf([] { TextureManager manager; }), "TextureManagerはsingletonです");
    EXPECT_EQ(&TextureManager::instance(), &TextureManager::instance());
}

TEST_F(TextureManagerTest, GeneratedAtlasIsServedAtTextureScaleTwo) {
    for (auto kind : {AssetTextureAtlasDefinition::SheetKind::Picture, AssetTextureAtlasDefinition::SheetKind::Compressed}) {
        tm().prepareLoadByInfo(std::make_shared<AssetTextureAtlasDefinition>("test_atlas", kind));
        const rt::TexturePtr box = tm().getTexture("test_atlas", "red_box0000");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->width(), 40);  // 80 sheet pixels
        EXPECT_EQ(box->height(), 30);
        EXPECT_EQ(box->scale(), 2);
        const TextureList frames = tm().getTextures("test_atlas", "frame");
        ASSERT_EQ(frames->size(), 4u);
        EXPECT_EQ((*frames)[0]->width(), 32);  // the untrimmed frame
        EXPECT_EQ(tm().getFullTexture("test_atlas")->nativeWidth(), tm().getFullTextureAtlas("test_atlas")->texture()->nativeWidth());
        // Both rounds use the same id, so unloading here makes the second sheet kind start from an
        // empty manager.
        tm().unload("test_atlas");
    }
}

TEST_F(TextureManagerTest, EveryCallerGetsTheSameObjects) {
    tm().prepareLoadByInfo(std::make_shared<MemoryAtlas>("mem"));
    const auto red = tm().getTexture("mem", "red0000");
    EXPECT_EQ(tm().getTexture("mem", "red0000"), red);

    const TextureList greens = tm().getTextures("mem", "green");
    ASSERT_EQ(greens->size(), 2u);
    // Sizes are in points at scale 2: the 10-pixel-high green0000 measures 5, and the
    // 20-pixel-high green0001 measures 10.
    EXPECT_EQ((*greens)[0]->height(), 5);  // green0000 comes first by name
    EXPECT_EQ((*greens)[1]->height(), 10);
    EXPECT_EQ(tm().getTextures("mem", "green"), greens);
    // One image is one object, whether it is asked for by name or within any sequence.
    EXPECT_EQ(tm().getTexture("mem", "green0000"), (*greens)[0]);
    EXPECT_EQ((*tm().getTextures("mem", "gr"))[1], (*greens)[1]);
    // Names are matched from their start. If "r" could match anywhere in a name, the green entries
    // would match too and, sorted first, take index 0.
    EXPECT_EQ((*tm().getTextures("mem", "r"))[0], red);

    // A prefix without matches gives an empty list, and that list is cached like a filled one. A
    // single missing name gives nullptr instead, so callers of getTexture must check for it.
    const TextureList none = tm().getTextures("mem", "blue");
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(tm().getTextures("mem", "blue"), none);

    EXPECT_EQ(tm().getTexture("mem", "blue0000"), nullptr);
    EXPECT_EQ(tm().getTexture("mem", "blue0000"), nullptr);
}

// Unloading disposes textures even while callers still hold shared pointers to them: the objects
// survive, but their pixels are gone. The definition is dropped as well, so loading by id needs a
// new registration first.
TEST_F(TextureManagerTest, UnloadReleasesEverythingHandedOut) {
    tm().prepareLoadByInfo(std::make_shared<MemoryAtlas>("mem"));
    const auto red = tm().getTexture("mem", "red0000");
    const auto greens = tm().getTextures("mem", "green");
    auto image = std::make_shared<rt::Image>(red);
    image->setPosition(100, 100);
    h.stage().addChild(image);
    EXPECT_EQ(h.pixel(105, 105), 0xFF0000u);

    tm().unload("mem");
    EXPECT_TRUE(red->isDisposed());
    EXPECT_TRUE((*greens)[1]->isDisposed());
    EXPECT_FALSE(tm().hasDefinition("mem"));
    // The image left on the stage draws nothing instead of reading freed pixels.
    EXPECT_EQ(h.pixel(105, 105), h.pixel(5, 5));

    const std::string notLoaded = "指定したID:memのテクスチャアトラスはnullです";
    EXPECT_EQ(errorOf([&] { tm().getTexture("mem", "red0000"); }), notLoaded);
    EXPECT_EQ(errorOf([&] { tm().getTextures("mem", "green"); }), notLoaded);
    EXPECT_EQ(errorOf([&] { tm().getFrameClip("mem", "green", 12); }), notLoaded);
    EXPECT_EQ(errorOf([&] { tm().getFullTextureAtlas("mem"); }), notLoaded);
    EXPECT_EQ(errorOf([&] { tm().getFullTexture("mem"); }), "指定したID:memのテクスチャはnullです");
    // Unloading an unknown id does nothing, whereas the lookups above throw for one.
    EXPECT_EQ(errorOf([&] { tm().unload("never_loaded"); }), "no error");
}

// Registering and loading are separate steps: adding a definition loads nothing, and removing it
// leaves the loaded atlas in use. Only a later load by id misses the definition.
TEST_F(TextureManagerTest, ForgottenDefinitionKeepsTheAtlasLoaded) {
    tm().addTextureAtlasInfo(std::make_shared<MemoryAtlas>("mem"));
    EXPECT_FALSE(tm().isLoaded("mem"));
    tm().prepareLoadById("mem");
    tm().removeTextureAtlasInfo("mem");

    const auto red = tm().getTexture("mem", "red0000");
    EXPECT_NE(red, nullptr);
    EXPECT_EQ(errorOf([&] { tm().prepareLoadById("mem"); }), "指定したID:memの定義がありません");
    tm().unload("mem");
    EXPECT_TRUE(red->isDisposed());
    EXPECT_FALSE(tm().isLoaded("mem"));
}

TEST_F(TextureManagerTest, LoadingAgainReplacesAndReleasesTheFirstCopy) {
    tm().prepareLoadByInfo(std::make_shared<MemoryAtlas>("mem"));
    const auto first = tm().getTexture("mem", "red0000");
    tm().prepareLoadById("mem");
    const auto second = tm().getTexture("mem", "red0000");
    // first is still held here, so its address cannot be reused and the pointer comparison proves
    // that a new object was made.
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(second->isDisposed());
    EXPECT_EQ(tm().getTexture("mem", "red0000"), second);
}

TEST_F(TextureManagerTest, SheetThatIsNotASheetStoresNothing) {
    struct Case {
        std::any sheet;
        std::string expected;
    };
    const Case cases[] = {
        {std::any(), "illegal sprite sheet class : null ,[class BrokenSheet]"},
        {std::any(std::string("abc")), "illegal sprite sheet class : abc ,[class BrokenSheet]"},
        {std::any(42), "illegal sprite sheet class : [object int] ,[class BrokenSheet]"},
    };
    for (const Case& c : cases) {
        // The id "bad" is registered anew in each round, and the changing message shows that the
        // latest definition is the one loaded. The message spells out an empty value as null, a
        // string as itself and an int as [object int].
        EXPECT_EQ(errorOf([&] { tm().prepareLoadByInfo(std::make_shared<BrokenSheetAtlas>("bad", c.sheet)); }),
                  c.expected);
        EXPECT_FALSE(tm().isLoaded("bad"));
        EXPECT_TRUE(tm().hasDefinition("bad"));  // registered before the load
    }
}

// The old atlas may be released only once its replacement has been built. Disposing it first would
// leave users of red with dead pixels after a failed parse.
TEST_F(TextureManagerTest, FailedReloadKeepsTheLoadedCopy) {
    tm().prepareLoadByInfo(std::make_shared<MemoryAtlas>("mem"));
    const auto red = tm().getTexture("mem", "red0000");
    EXPECT_NE(errorOf([&] { tm().prepareLoadByInfo(std::make_shared<MemoryAtlas>("mem", "<TextureAtlas><oops")); }),
              "no error");
    EXPECT_EQ(tm().getTexture("mem", "red0000"), red);
    EXPECT_FALSE(red->isDisposed());
}

TEST_F(TextureManagerTest, MissingAssetFileIsAnErrorNotACrash) {
    EXPECT_NE(errorOf([&] { tm().prepareLoadByInfo(std::make_shared<AssetTextureAtlasDefinition>("no_such_atlas")); }),
              "no error");
    EXPECT_FALSE(tm().isLoaded("no_such_atlas"));
}

TEST_F(TextureManagerTest, FrameClipRunsOnlyOnTheStage) {
    tm().prepareLoadByInfo(std::make_shared<AssetTextureAtlasDefinition>("test_atlas"));
    const XFrameClipPtr clip = tm().getFrameClip("test_atlas", "frame", 10);
    const XFrameClipPtr other = tm().getFrameClip("test_atlas", "frame", 10);
    EXPECT_NE(clip, other);
    EXPECT_EQ(clip->numFrames(), 4);
    EXPECT_EQ(clip->fps(), 10);
    EXPECT_EQ(clip->texture(), other->texture());  // one cached sequence

    // At 10 fps a frame lasts 0.1 s. The 0.35 s spent off the stage count for nothing, 0.25 s on
    // it reach frame 2, the 0.5 s after removal change nothing, and 0.1 s more gives frame 3.
    // Returning to the stage resumes, it does not restart.
    h.advanceSeconds(0.35);
    EXPECT_EQ(clip->currentFrame(), 0);

    h.stage().addChild(clip);
    h.advanceSeconds(0.25);
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->removeFromParent();
    h.advanceSeconds(0.5);
    EXPECT_EQ(clip->currentFrame(), 2);

    h.stage().addChild(clip);
    h.advanceSeconds(0.1);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->removeFromParent();
}

TEST_F(TextureManagerTest, FrameClipInsideAContainerFollowsItsContainer) {
    tm().prepareLoadByInfo(std::make_shared<AssetTextureAtlasDefinition>("test_atlas"));
    auto holder = std::make_shared<rt::Sprite>();
    const XFrameClipPtr clip = tm().getFrameClip("test_atlas", "frame", 10);
    // Having a parent is not enough to run: time counts only once the holder itself is on the
    // stage.
    holder->addChild(clip);
    h.advanceSeconds(0.25);
    EXPECT_EQ(clip->currentFrame(), 0);
    h.stage().addChild(holder);
    h.advanceSeconds(0.15);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(h.app().juggler().contains(clip.get()));
    holder->removeFromParent();
    // Removing the holder must also take the clip out of the juggler, although the clip's own
    // parent has not changed.
    EXPECT_FALSE(h.app().juggler().contains(clip.get()));
}

}  // namespace
}  // namespace velvane
