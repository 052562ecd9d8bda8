// Contact sheets of the generated art: every atlas image, every resident clip, the fever
// announcement, the fonts, the particle effects and the interface controls drawn headless, with the checks that no image is blank and no two
// images of an atlas are the same picture. With PURRLOFT_CONTACT_SHEETS=1 in the environment the
// sheets are also written as PNGs under <build>/contact_sheets, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/BF_keiyakusho_font.h"
#include "purrloft/resources/BF_level_font.h"
#include "purrloft/resources/BF_slump.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/BF_ui_font.h"
#include "purrloft/resources/EmbedAnim.h"
#include "purrloft/resources/ParticleImageHolder.h"
#include "runtime/anim/VectorAnimArchive.h"
#include "runtime/render/Renderer.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Callout.h"
#include "runtime/controls/Label.h"
#include "runtime/controls/List.h"
#include "runtime/controls/PickerList.h"
#include "runtime/controls/Scale3Image.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/Theme.h"
#include "runtime/controls/TiledImage.h"
#include "runtime/controls/TiledRowsLayout.h"
#include "runtime/controls/ToggleSwitch.h"
#include "runtime/controls/VerticalLayout.h"
#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/anim/VectorAnimClip.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/particles/ParticleSystem.h"
#include "support/HeadlessApp.h"
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft {
namespace {

namespace fs = std::filesystem;

constexpr int SHEET_WIDTH = 1280;
constexpr int SHEET_HEIGHT = 1600;

// Goes two levels up from the built assets folder, so b/assets/generated leads to
// b/contact_sheets. The sheet methods call it only when PNGs are wanted, so an ordinary run
// creates no folder.
fs::path sheetDir() {
    const fs::path dir = fs::path(PURRLOFT_BUILD_ASSET_DIR).parent_path().parent_path() / "contact_sheets";
    fs::create_directories(dir);
    return dir;
}

class ContactSheetTest : public ::testing::Test {
protected:
    ContactSheetTest() : h(options()) {}
    // Runs after each test, whether or not it loaded the fonts, so destory has to accept a font
    // that was not loaded.
    void TearDown() override {
        velvane::TextureManager::resetForTest();
        BF_slump::destory();
        BF_standard_font::destory();
        BF_level_font::destory();
        BF_ui_font::destory();
        BF_keiyakusho_font::destory();
    }
    static rt::AppOptions options() {
        rt::AppOptions o;
        o.windowWidth = SHEET_WIDTH;
        o.windowHeight = SHEET_HEIGHT;
        return o;
    }

    // Draws the stage; keeps it as a PNG when asked to.
    void sheet(const std::string& name) {
        const rt::Bitmap frame = h.frame();
        EXPECT_EQ(frame.width(), SHEET_WIDTH);
        const char* wanted = std::getenv("PURRLOFT_CONTACT_SHEETS");
        if (wanted && std::string(wanted) == "1") frame.writePng((sheetDir() / (name + ".png")).string());
    }

    // A checkerboard, so that white and clear parts of the art can be told apart.
    void background() {
        // Clears what the previous sheet left on the stage, which lets one test draw several
        // sheets in turn.
        h.stage().removeChildren();
        for (int y = 0; y < SHEET_HEIGHT; y += 32)
            for (int x = 0; x < SHEET_WIDTH; x += 32) {
                auto q = std::make_shared<rt::Quad>(32, 32, ((x + y) / 32) % 2 ? 0x9A98AC : 0x86849A);
                q->setPosition(x, y);
                h.stage().addChild(q);
            }
    }

    // Lays the objects out in rows, each under its name.
    void layOut(const std::vector<std::pair<std::string, rt::DisplayObjectPtr>>& items, double maxCell) {
        double x = 8, y = 8, rowHeight = 0;
        for (const auto& [name, object] : items) {
            const double w = object->width(), hgt = object->height();
            // Enlarges by 2 at most and otherwise fits both sides into maxCell: a 240 by 90
            // picture with maxCell 300 gets min(2, 1.25, 3.33), so 1.25, and becomes 300 by 112.5.
            const double s = std::min({2.0, maxCell / w, maxCell / hgt});
            object->setScaleX(object->scaleX() * s);
            object->setScaleY(object->scaleY() * s);
            const double cw = std::max(object->width(), 90.0), ch = object->height() + 18;
            // A row breaks before the object that would cross the right margin. rowHeight is the
            // tallest cell so far, and must be added to y before it is cleared.
            if (x + cw > SHEET_WIDTH - 8) {
                x = 8;
                y += rowHeight + 8;
                rowHeight = 0;
            }
            // Bounds are read after scaling, and the difference from the position is taken off, so
            // an object drawn left of its own origin still starts at the cell's corner: with x 0
            // and bounds from -10, a cell at 8 puts x at 18.
            const rt::Rectangle b = object->bounds();
            object->setX(object->x() + x - b.x);
            object->setY(object->y() + y - b.y);
            h.stage().addChild(object);
            auto label = std::make_shared<rt::TextField>(cw, 16, name, rt::TextField::DEFAULT_FONT, 11, 0xFFFFFF);
            label->setPosition(x, y + object->height() + 1);
            h.stage().addChild(label);
            x += cw + 10;
            rowHeight = std::max(rowHeight, ch);
        }
        EXPECT_LE(y + rowHeight, SHEET_HEIGHT) << "the sheet overflows";
    }

    rt::test::HeadlessApp h;
};

// Opaque pixel count and a hash of the pixels of one image.
std::pair<int, uint64_t> inspect(const rt::TexturePtr& t) {
    const rt::Rectangle& r = t->region();
    int opaque = 0;
    uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        for (int x = 0; x < static_cast<int>(r.width); ++x) {
            const uint32_t p = t->base()->pixelAt(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
            // The top byte is read as opacity; values of 16 and below count as clear, so faint
            // edges do not pass for drawing.
            if ((p >> 24) > 16) ++opaque;
            // Each step depends on the one before, so the order of pixels matters as well as their
            // values. The unsigned product wraps on overflow, as the language defines.
            hash = (hash ^ p) * 1099511628211ull;
        }
    // Shifts bind tighter than exclusive or, so the width goes to the upper half and the height to
    // the lower. This keeps a 2 by 8 and a 4 by 4 image with equal pixel runs apart.
    return {opaque, hash ^ static_cast<uint64_t>(r.width) << 32 ^ static_cast<uint64_t>(r.height)};
}

#define PURRLOFT_ATLAS_ID_TEXT(id) #id,
const std::vector<std::string> ATLASES{PURRLOFT_ATLAS_IDS(PURRLOFT_ATLAS_ID_TEXT)};

TEST_F(ContactSheetTest, EveryAtlasImageIsDrawnDistinctAndNotBlank) {
    auto& manager = velvane::TextureManager::instance();
    for (const auto& id : ATLASES) {
        SCOPED_TRACE(id);
        manager.prepareLoadByInfo(std::make_shared<velvane::AssetTextureAtlasDefinition>(id));
        background();
        std::vector<std::pair<std::string, rt::DisplayObjectPtr>> items;
        // Starts empty for each atlas: two atlases may hold the same picture, but one atlas may
        // not hold it twice.
        std::map<uint64_t, std::string> seen;
        for (const auto& name : manager.getFullTextureAtlas(id)->getNames()) {
            const rt::TexturePtr texture = manager.getTexture(id, name);
            const auto [opaque, hash] = inspect(texture);
            // The count must pass 8 percent of the area, so a 100 by 100 image needs more than 800
            // opaque pixels.
            const double area = texture->region().width * texture->region().height;
            // The banner's close mark is a thin white cross; everything else covers more.
            EXPECT_GT(opaque, area * 0.08) << name << " is nearly blank";
            // emplace leaves an existing entry alone, so on a repeat the iterator points to the
            // earlier image and the message can name both.
            const auto [it, fresh] = seen.emplace(hash, name);
            EXPECT_TRUE(fresh) << name << " is the same picture as " << it->second;
            items.emplace_back(name, std::make_shared<rt::Image>(texture));
        }
        layOut(items, id == "opening" || id == "debt" ? 420 : 300);
        sheet(id);
    }
}

TEST_F(ContactSheetTest, EveryResidentClipAndTheFeverAnnouncementAreDrawn) {
    // An asset's create returns a std::any; the cast throws if it holds something other than the
    // byte vector, so a wrong kind of asset ends the test here.
    const auto decode = [](const velvane::AssetClass& item) {
        return rt::VectorAnimArchive::decode(std::any_cast<std::vector<uint8_t>>(item.create()), item.name());
    };
    const auto bundle = std::make_shared<rt::VectorAnimBundle>(decode(EmbedAnim::chara_extra_budles()));
    for (int page = 0; page < 2; ++page) {
        background();
        std::vector<std::pair<std::string, rt::DisplayObjectPtr>> items;
        for (const auto& id : bundle->ids()) {
            // rfind with position 0 tests for a prefix. Page 0 takes the names that are neither
            // appear_ nor talk_, page 1 takes the rest, so a clip lands on exactly one page.
            if ((id.rfind("appear_", 0) == 0 || id.rfind("talk_", 0) == 0) != (page == 1)) continue;
            auto clip = bundle->createClip(id);
            // A telling frame: mid-appearance, mouth open, mid-stride.
            clip->gotoFrame(id.rfind("appear_", 0) == 0 ? 5 : id.rfind("walk_", 0) == 0 ? 2 : 0);
            items.emplace_back(id, clip);
        }
        layOut(items, 96);
        sheet(page == 0 ? "clips_standing_walking" : "clips_appear_talk");
    }
    const auto fever = std::make_shared<rt::VectorAnimBundle>(decode(EmbedAnim::baito_fever()));
    ASSERT_NE(fever->first(), nullptr);
    background();
    std::vector<std::pair<std::string, rt::DisplayObjectPtr>> frames;
    for (int f : {0, 3, 6, 12, 30, 47}) {
        auto clip = fever->first()->createClip();
        clip->gotoFrame(f);
        frames.emplace_back("frame " + std::to_string(f), clip);
    }
    layOut(frames, 600);
    sheet("fever");
}

// The tower of the apartment scene, laid out as it lays out its pieces (each enlarged by 1.333):
// the pieces' heights give exactly the advances of the layout, and residents stand on the floor.
TEST_F(ContactSheetTest, TheTowerPiecesStackAsTheApartmentSceneStacksThem) {
    auto& manager = velvane::TextureManager::instance();
    for (const char* id : {"room", "room2"})
        manager.prepareLoadByInfo(std::make_shared<velvane::AssetTextureAtlasDefinition>(id));
    const auto bundle = std::make_shared<rt::VectorAnimBundle>(
        rt::VectorAnimArchive::decode(std::any_cast<std::vector<uint8_t>>(EmbedAnim::chara_budles().create()), "chara"));
    background();
    auto tower = std::make_shared<rt::Sprite>();
    double cursor = 0;
    // Draws a piece at the cursor, then moves the cursor by advance. A negative offset lifts the
    // piece over the one above without changing the advance: the border moves on by 10 but starts
    // 1 higher, so it is expected to be 11 tall, and 8 times 1.333, about 10.66, is within the
    // 1-point tolerance.
    const auto piece = [&](const std::string& atlas, const std::string& name, double advance, double offset = 0) {
        auto image = std::make_shared<rt::Image>(manager.getTexture(atlas, name));
        image->setScale(1.333);
        image->setY(cursor + offset);
        tower->addChild(image);
        EXPECT_NEAR(image->height(), advance - offset, 1.0) << name;
        cursor += advance;
        return image;
    };
    // Goes into the tower first, so the building is drawn over it. Scaling the group scales the
    // positions too, which puts the cloud at (99, 24) near (132, 32).
    auto sky = std::make_shared<rt::Sprite>();
    for (const auto& [name, x, y] : {std::tuple{"sun0000", 6.0, 15.0}, {"cloud10000", -8.0, 91.0}, {"cloud20000", 99.0, 24.0}}) {
        auto image = std::make_shared<rt::Image>(manager.getTexture("room2", name));
        image->setPosition(x, y);
        sky->addChild(image);
    }
    sky->setScale(1.333);
    tower->addChild(sky);
    // The roof begins at 213, below the open sky. Roof 76 and border 10 lead to 299, three floors
    // of 130 to 689, the entrance to 809 and the ground to 837, which is the sum checked at the
    // end.
    cursor = 213;
    piece("room2", "apart_top0000", 76);
    piece("room", "border0000", 10, -1);
    const struct {
        const char* picture;
        const char* clip;
        double x;
    } floors[] = {{"11luxury0000", "stop_hige", 60}, {"05wood0000", "walk_mokopi_right", 150}, {"01simple0000", "stop_daruma", 220}};
    for (const auto& f : floors) {
        const double slotY = cursor;
        piece("room", f.picture, 120);
        piece("room", "border0000", 10, -1);
        auto clip = bundle->createClip(f.clip);
        clip->setScale(0.5);
        // Sets the feet 118 points below the room's top, just above its lower edge at 120: a clip
        // 54 points tall goes to slotY + 64. It is added after the room and its border, so it
        // stands in front.
        clip->setPosition(f.x, slotY + 118 - clip->height());
        tower->addChild(clip);
    }
    piece("room2", "entrance0000", 120);
    piece("room2", "ground0000", 28);
    EXPECT_DOUBLE_EQ(cursor, 419 + 130 * 3 + 28);
    tower->setScale(1.5);
    tower->setPosition(160, 20);
    h.stage().addChild(tower);
    sheet("tower");
}

TEST_F(ContactSheetTest, EveryFontDrawsTheGamesTexts) {
    BF_slump::load();
    BF_standard_font::load();
    BF_level_font::load();
    BF_ui_font::load();
    BF_keiyakusho_font::load();
    background();
    const std::pair<std::string, std::string> rows[] = {
        {BF_slump::name(), "家賃集金箱 レベルアップ 123/456 9999垓"},
        {BF_standard_font::name(), "家賃を受け取る これ以上、ためられないよ！ 鬱蒼 麒麟 ABC xyz"},
        {BF_level_font::name(), "123万4567G 9999垓G 0123456789"},
        {BF_ui_font::name(), "その他 住人図鑑 サウンド設定"},
        {BF_keiyakusho_font::name(), "クラゲもこぴ（以下「甲」という。）と売買契約を締結する。"},
    };
    double y = 20;
    for (const auto& [font, text] : rows) {
        auto field = std::make_shared<rt::TextField>(1240, 70, text, font, 40, 0xFFFFFF);
        field->setHAlign("left");
        field->setPosition(20, y);
        // Catches a text field that quietly used another font than the one asked for.
        EXPECT_EQ(field->font()->name(), font);
        h.stage().addChild(field);
        y += 80;
    }
    sheet("fonts");
}

// The four particle effects over stand-ins of the screens they play on, each 1.5 times enlarged,
// caught at a telling moment of one run of the manual clock: the collection's coins in the air,
// the fever start's burst at its fullest, the fever background after it has filled the screen and
// a newcomer's sparkles. Each effect's scale and position are those the game gives it.
TEST_F(ContactSheetTest, TheFourParticleEffectsPlayOnTheAnimationClock) {
    auto& manager = velvane::TextureManager::instance();
    for (const char* id : {"money_scene", "room"})
        manager.prepareLoadByInfo(std::make_shared<velvane::AssetTextureAtlasDefinition>(id));
    const auto texture = [](const std::shared_ptr<rt::Bitmap>& bitmap) { return rt::Texture::fromBitmap(*bitmap, 1); };
    const rt::TexturePtr star = texture(ParticleImageHolder::createStarBitmap());
    const rt::TexturePtr coin = texture(std::make_shared<rt::Bitmap>(
        std::any_cast<rt::Bitmap>(velvane::AssetClass::picture(PURRLOFT_PARTICLE_COIN_FILE).create())));
    const auto config = [](const std::string& name) {
        return rt::ParticleConfig::fromFile(velvane::AssetClass::assetPath("particles/" + name + ".pex"));
    };
    // startAt and emission are in seconds. Since the clock stops at 7, get_rent started at 6.7 is
    // seen 0.3 seconds in, after its 0.1 seconds of emission, while occur_fever from 6.1 is still
    // emitting.
    struct Effect {
        std::string name;
        rt::TexturePtr texture;
        double scale, x, y, startAt, emission;
    };
    // The sheet is taken at 7 s.
    const Effect effects[] = {
        {"get_rent", coin, 0.8, 160, 142, 6.7, 0.1},
        {"occur_fever", star, 0.8, 160, 200, 6.1, 2.5},
        {"fever_background", star, 1, 160, 0, 0, -1},
        {"add_resident", star, 0.8, 160, 230, 6.75, 0.3},
    };
    background();
    std::vector<rt::ParticleSystemPtr> systems;
    for (size_t i = 0; i < std::size(effects); ++i) {
        const Effect& e = effects[i];
        auto panel = std::make_shared<rt::Sprite>();
        panel->setScale(1.5);
        // Two columns and two rows: index 3 goes to (670, 790). A panel is 480 by 720 once
        // enlarged, so the last row ends at 1510, with room for the label.
        panel->setPosition(130 + (i % 2) * 540.0, 20 + (i / 2) * 770.0);
        const bool work = e.name == "fever_background";
        auto screen = std::make_shared<rt::Quad>(320, 480);
        for (int v = 0; v < 4; ++v) screen->setVertexColor(v, work ? (v < 2 ? 0xFFF3D6 : 0xFFD9C2) : (v < 2 ? 0xBFE6FF : 0xEAF6FF));
        panel->addChild(screen);
        if (e.name == "get_rent" || e.name == "occur_fever") {
            auto box = std::make_shared<rt::Image>(manager.getTexture("money_scene", "box0000"));
            box->setPosition(120, 100);
            panel->addChild(box);
        }
        // Order decides depth: the dark overlay covers the box, and the system added later draws
        // its particles above both.
        if (e.name == "occur_fever") {
            auto overlay = std::make_shared<rt::Quad>(320, 357, 0x000000);
            overlay->setY(28);
            overlay->setAlpha(0.7);
            panel->addChild(overlay);
        }
        if (e.name == "add_resident") {
            auto room = std::make_shared<rt::Image>(manager.getTexture("room", "01simple0000"));
            room->setScale(1.333);
            room->setPosition(0, 150);
            panel->addChild(room);
        }
        auto system = std::make_shared<rt::ParticleSystem>(config(e.name), e.texture);
        // A fixed seed per effect makes the particle counts and the picture repeat from run to
        // run.
        system->setRandomSeed(static_cast<uint32_t>(11 + i));
        system->setScale(e.scale);
        // The emitter position lies inside the scaled system, so it is divided by the scale first:
        // 160 / 0.8 is 200, which is drawn at 160 again.
        system->setEmitterPosition(e.x / e.scale, e.y / e.scale);
        panel->addChild(system);
        // The juggler advances the system with the clock. The delayed call holds its own copy of
        // the pointer and the emission time, so it does not depend on the loop's variables.
        h.app().juggler().add(system);
        h.app().juggler().delayCall([system, emission = e.emission] { system->start(emission); }, e.startAt);
        systems.push_back(system);
        h.stage().addChild(panel);
        auto label = std::make_shared<rt::TextField>(480, 20, e.name, rt::TextField::DEFAULT_FONT, 14, 0xFFFFFF);
        label->setPosition(panel->x(), panel->y() + 722);
        h.stage().addChild(label);
    }
    h.advanceSeconds(7);
    const int least[] = {15, 60, 60, 20};
    for (size_t i = 0; i < systems.size(); ++i) EXPECT_GE(systems[i]->numParticles(), least[i]) << effects[i].name;
    // Drawn: each effect changes many pixels of its panel.
    const rt::Bitmap with = h.frame();
    // The clock stands still between the two frames, so hiding the systems is the only difference.
    // They are shown again for the sheet.
    for (auto& system : systems) system->setVisible(false);
    const rt::Bitmap without = h.frame();
    for (auto& system : systems) system->setVisible(true);
    for (size_t i = 0; i < std::size(effects); ++i) {
        // Repeats the panel positions set above and must change with them. Every second pixel each
        // way gives 240 by 360 samples, 86400 in a panel, of which more than 1500 must differ.
        const int x0 = 130 + static_cast<int>(i % 2) * 540, y0 = 20 + static_cast<int>(i / 2) * 770;
        int changed = 0;
        for (int y = y0; y < y0 + 720; y += 2)
            for (int x = x0; x < x0 + 480; x += 2) changed += with.getPixel(x, y) != without.getPixel(x, y);
        EXPECT_GT(changed, 1500) << effects[i].name;
    }
    sheet("particles");
}

// The interface controls in the game's standard font, on two phone screens (the 320 x 480 stage
// drawn at scale 2, popups included): buttons in their states, switches, a closed and an open
// picker, a list with switch rows and a selection, a scrolled view with its scroll bar, a
// tiled-rows grid, a callout, and the game's own nine-slice, three-slice and tiled pictures.
class ControlsSheetTest : public ::testing::Test {
protected:
    // The stage and the renderer need the same 320 by 480 size; in the 640 by 960 window this
    // gives scale 2. The font is loaded before the theme is applied with its name.
    ControlsSheetTest() : h(options()) {
        h.stage().setStageSize(320, 480);
        h.app().renderer()->setStageSize(320, 480);
        auto& manager = velvane::TextureManager::instance();
        for (const char* id : {"common", "money_scene"})
            manager.prepareLoadByInfo(std::make_shared<velvane::AssetTextureAtlasDefinition>(id));
        BF_standard_font::load();
        rt::controls::Theme::apply(BF_standard_font::name());
        auto bg = std::make_shared<rt::Quad>(320, 480);
        for (int v = 0; v < 4; ++v) bg->setVertexColor(v, v < 2 ? 0xFFFFFF : 0xC1D2D4);
        h.stage().addChild(bg);
    }
    ~ControlsSheetTest() override {
        rt::controls::Theme::resetForTest();
        velvane::TextureManager::resetForTest();
        BF_standard_font::destory();
    }
    static rt::AppOptions options() {
        rt::AppOptions o;
        o.windowWidth = 640;
        o.windowHeight = 960;
        return o;
    }
    // Returns the object it was given, with its own type, so a call can go on to set its state.
    // Later objects are drawn over earlier ones.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> o, double x, double y) {
        o->setPosition(x, y);
        h.stage().addChild(o);
        return o;
    }
    rt::TexturePtr common(const std::string& name) {
        return velvane::TextureManager::instance().getTexture("common", name + "0000");
    }
    void sheet(const std::string& name) {
        const rt::Bitmap frame = h.frame();
        EXPECT_EQ(frame.width(), 640);
        const char* wanted = std::getenv("PURRLOFT_CONTACT_SHEETS");
        if (wanted && std::string(wanted) == "1") frame.writePng((sheetDir() / (name + ".png")).string());
    }
    rt::test::HeadlessApp h;
};

TEST_F(ControlsSheetTest, ButtonsSwitchesAPickerAListAndAScrolledView) {
    using namespace rt::controls;
    auto title = std::make_shared<Label>("インターフェース部品");
    title->setFontSize(18);
    place(title, 10, 8);
    place(std::make_shared<Button>("端末に保存"), 10, 40);
    auto pressed = place(std::make_shared<Button>("シェアする"), 120, 40);
    place(std::make_shared<Button>("無効"), 230, 40)->setEnabled(false);
    place(std::make_shared<ToggleSwitch>(), 10, 88)->setIsSelected(true);
    place(std::make_shared<ToggleSwitch>(), 100, 88);
    auto picker = place(std::make_shared<PickerList>(), 190, 89);
    picker->setWidth(120);
    picker->setPrompt("お金がありません");

    auto list = place(std::make_shared<List>(320, 180), 0, 132);
    auto bgm = std::make_shared<ToggleSwitch>();
    bgm->setIsSelected(true);
    list->setDataProvider(std::make_shared<ListCollection>(std::vector<ListItem>{
        {"住人図鑑", rt::Value("zukan"), nullptr},
        {"BGM", rt::Value(), bgm},
        {"SE", rt::Value(), std::make_shared<ToggleSwitch>()},
        {"マンション名の変更", rt::Value("apart_name"), nullptr},
        {"ヘルプ", rt::Value("help"), nullptr},
    }));
    list->setSelectedIndex(3);

    place(std::make_shared<rt::Quad>(304, 144, 0x3B3350), 8, 326);
    place(std::make_shared<rt::Quad>(300, 140, 0xFFFBF0), 10, 328);
    auto view = place(std::make_shared<ScrollContainer>(300, 140), 10, 328);
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 6;
    column->setPadding(6);
    view->setLayout(column);
    for (int i = 0; i < 12; ++i) view->addChild(std::make_shared<Label>("スクロール行 " + std::to_string(i + 1)));
    h.stepFrame();
    view->scrollToPosition(NAN, 60);
    h.stepFrame();

    // The touch is held while the sheet is drawn, so the button appears pressed, and is lifted
    // only at the end. The bounds give the point in stage coordinates.
    const rt::Rectangle p = pressed->getBounds(nullptr);
    h.touchBegan(p.x + 10, p.y + 10);
    EXPECT_TRUE(pressed->isDown());
    EXPECT_EQ(list->numItemRenderers(), 5);
    EXPECT_EQ(picker->labelField()->text(), "お金がありません");
    // The scrolled view's rows stay inside it: the frame around it keeps its colour.
    const rt::Bitmap shot = h.frame();
    // Both points lie in the 2-point frame left between the dark and the light rectangle. The
    // bitmap has two pixels to a point, so stage (9, 327) is read at (18, 654), and the mask drops
    // the top byte.
    for (int y : {327, 469}) EXPECT_EQ(shot.getPixel(2 * 9, 2 * y) & 0xFFFFFF, 0x3B3350u) << y;
    sheet("controls");
    h.touchEnded(p.x + 10, p.y + 10);
}

TEST_F(ControlsSheetTest, SlicedPicturesAGridAnOpenPickerAndACallout) {
    using namespace rt::controls;
    auto& manager = velvane::TextureManager::instance();
    // The rectangle is the stretching middle of a 96 by 46 picture and leaves 11 points on every
    // side. The three sizes cover widening, shrinking and a 20 by 16 box, which is smaller than
    // the two 11-point borders together.
    const Scale9Textures buttonBg(common("button_bg"), {11, 11, 74, 24});
    place(std::make_shared<Scale9Image>(buttonBg, 160, 46), 10, 10);
    place(std::make_shared<Scale9Image>(buttonBg, 60, 30), 180, 10);
    place(std::make_shared<Scale9Image>(buttonBg, 20, 16), 250, 10);
    const Scale3Textures box(manager.getTexture("money_scene", "box0000"), 47, 14);
    // A rent box 60 points full, laid out as the money screen lays out its coin pile.
    place(std::make_shared<TiledImage>(manager.getTexture("money_scene", "coin_top0000")), 14, 64 - 5 + 45)
        ->setSize(232, 34);
    // The fill starts where the coin tops end: 64 - 5 + 45 is 104, plus 34 is 138, the same as 64
    // - 5 + 79. Together 34 and 26 make the 60 points.
    place(std::make_shared<TiledImage>(manager.getTexture("money_scene", "coin_fill0000")), 14, 64 - 5 + 79)
        ->setSize(232, 26);
    // Placed after the coins so that the box is drawn in front of them. At 240 points wide the
    // sides keep 47 and 19, and the middle grows from 14 to 174.
    place(std::make_shared<Scale3Image>(box, 240, box.texture()->height()), 10, 64);

    auto grid = place(std::make_shared<ScrollContainer>(320, 170), 0, 216);
    auto tiles = std::make_shared<TiledRowsLayout>();
    tiles->setGap(18);
    tiles->paddingTop = 10;
    grid->setLayout(tiles);
    const Scale9Textures panel(common("panel"), {7, 5, 49, 61});
    // Three tiles of 80 with gaps of 18 take 276 of the 320 points and a fourth would not fit, so
    // eight tiles need three rows and overrun the 170-point view, which gives the scroll something
    // to move.
    for (int i = 0; i < 8; ++i) grid->addChild(std::make_shared<Scale9Image>(panel, 80, 80));

    // At 436 the picker leaves 44 points below it on the 480-point stage, which forces the list to
    // open upwards.
    auto picker = place(std::make_shared<PickerList>(), 66, 436);
    picker->setWidth(200);
    std::vector<ListItem> amounts;
    for (const char* g : {"1G", "2G", "4G", "5G", "7G"}) amounts.push_back({g, rt::Value(), nullptr});
    picker->setDataProvider(std::make_shared<ListCollection>(amounts));
    picker->setSelectedIndex(0);
    h.stepFrame();
    grid->scrollToPosition(NAN, 40);
    h.tap(100, 446);
    auto info = place(std::make_shared<rt::Image>(common("icon_info")), 280, 150);
    auto callout = Callout::show(std::make_shared<Label>("No.3 ひみつ"), *info, Callout::Direction::LEFT);
    h.stepFrame();
    // Stops here if the tap did not open the list, because the next line reads the popup.
    ASSERT_TRUE(picker->isOpen());
    EXPECT_LT(picker->popupList()->getBounds(nullptr).bottom(), 436);  // no room below: above
    ASSERT_TRUE(callout);
    EXPECT_EQ(callout->direction(), Callout::Direction::LEFT);
    sheet("controls_sliced");
    callout->close();
    picker->closeList();
}

}  // namespace
}  // namespace purrloft
