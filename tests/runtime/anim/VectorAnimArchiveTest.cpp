/*
 * Decodes zip archives built in memory into an atlas, parts and animations, and checks the result
 * field by field. A second test damages an archive in one way at a time and expects an rt::Error
 * whose text names both the source passed to decode and what is wrong. The damaged archives come
 * from a description edited as JSON before it is packed, or from a zip put together entry by
 * entry.
 */
#include "runtime/anim/VectorAnimArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AnimArchiveFixture.h"
#include "runtime/base/Error.h"

namespace {

using animtest::archiveOf;
using animtest::twoPartDescription;
using Json = nlohmann::json;

TEST(VectorAnimArchiveTest, DecodesPartsAnimationsAndKeysWithTheirDefaults) {
    const auto archive = rt::VectorAnimArchive::decode(animtest::twoAnimationArchive(), "two.zip");
    EXPECT_EQ(archive.atlas.width(), 12);
    // ASSERT and not EXPECT: the lines below index into the vector, so a wrong size has to end the
    // test here.
    ASSERT_EQ(archive.parts.size(), 2u);
    EXPECT_EQ(archive.parts[0].name, "red");
    EXPECT_EQ(archive.parts[0].region, (rt::Rectangle{0, 0, 8, 6}));
    EXPECT_EQ(archive.parts[0].pivotY, 6);
    EXPECT_EQ(archive.parts[1].pivotX, 0);

    ASSERT_EQ(archive.animations.size(), 2u);
    const auto& slide = archive.animations[0];
    EXPECT_EQ(slide.id, "slide");
    EXPECT_EQ(slide.frameRate, 12);
    EXPECT_TRUE(slide.loop);
    EXPECT_EQ(slide.frames, 5);
    ASSERT_EQ(slide.layers.size(), 2u);
    EXPECT_EQ(slide.layers[1].part, 1);
    const auto& key = slide.layers[0].keys[0];
    EXPECT_EQ(key.scaleX, 1);
    EXPECT_EQ(key.alpha, 1);
    EXPECT_TRUE(key.visible);
    EXPECT_TRUE(key.tween);
    // Tweening is set on the single key: the first key of layer 0 has it on, the first key of
    // layer 1 has it off.
    EXPECT_FALSE(slide.layers[1].keys[0].tween);
    const auto& still = archive.animations[1];
    EXPECT_EQ(still.frameRate, 24);
    EXPECT_FALSE(still.loop);
}

TEST(VectorAnimArchiveTest, RefusesDamagedArchivesNamingTheSourceAndTheFault) {
    struct Case {
        const char* what;
        // A function and not finished bytes, so an archive is built when its case is reached,
        // inside the trace that names it.
        std::function<std::vector<uint8_t>()> bytes;
        const char* message;
    };
    // Returns a builder that fetches the description anew, applies one edit and packs it, so no
    // damage carries over to the next case. edit is captured by value because the argument is gone
    // by the time the builder runs.
    auto edited = [](std::function<void(Json&)> edit) {
        return [edit] {
            Json d = twoPartDescription();
            edit(d);
            return archiveOf(d);
        };
    };
    // Zero bytes count as an archive without entries and not as a bad zip, hence the complaint
    // about animation.json. In "key after the end" frame 5 is the nearest wrong value: five frames
    // are numbered 0 to 4.
    const Case cases[] = {
        {"no zip", [] { return animtest::bytesOf("PK? not really"); }, "is not a zip archive"},
        {"empty", [] { return std::vector<uint8_t>{}; }, "lacks animation.json"},
        {"no description", [] { return animtest::zipOf({{"atlas.png", animtest::twoPartAtlas()}}); },
         "lacks animation.json"},
        {"malformed json",
         [] { return animtest::zipOf({{"animation.json", animtest::bytesOf("{\"format\":")}}); },
         "malformed animation.json"},
        {"no atlas",
         [] { return animtest::zipOf({{"animation.json", animtest::bytesOf(twoPartDescription().dump())}}); },
         "lacks atlas.png"},
        {"atlas no picture",
         [] {
             return animtest::zipOf({{"animation.json", animtest::bytesOf(twoPartDescription().dump())},
                                     {"atlas.png", animtest::bytesOf("not a png")}});
         },
         "atlas.png"},
        {"other format", edited([](Json& d) { d["format"] = "something"; }), "is not an animation description"},
        {"other version", edited([](Json& d) { d["version"] = 2; }), "unknown version"},
        {"unknown part", edited([](Json& d) { d["animations"][0]["layers"][0]["part"] = "green"; }),
         "unknown part green"},
        {"key after the end", edited([](Json& d) { d["animations"][0]["layers"][0]["keys"][1]["frame"] = 5; }),
         "key after its last frame"},
        {"keys out of order", edited([](Json& d) { d["animations"][0]["layers"][0]["keys"][1]["frame"] = 0; }),
         "keys out of order"},
        {"part outside", edited([](Json& d) { d["parts"][1]["width"] = 5; }), "part blue lies outside the atlas"},
        {"twice", edited([](Json& d) { d["animations"][1]["id"] = "slide"; }), "animation slide twice"},
        {"no keys", edited([](Json& d) { d["animations"][1]["layers"][0]["keys"] = Json::array(); }),
         "layer without keys"},
        {"no frames", edited([](Json& d) { d["animations"][0]["frames"] = 0; }), "no size, frames"},
        {"text as number", edited([](Json& d) { d["parts"][0]["x"] = "0"; }), "\"x\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // A decode that succeeds falls through to ADD_FAILURE. An exception that is not an
            // rt::Error passes the handler below and fails the test in GoogleTest itself.
            rt::VectorAnimArchive::decode(c.bytes(), "bad.zip");
            ADD_FAILURE() << "decoded";
        } catch (const rt::Error& e) {
            const std::string message = e.what();
            SCOPED_TRACE(message);
            // Source and fault are looked for separately, so the words between them may change
            // without touching the table.
            EXPECT_NE(message.find("bad.zip"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

}  // namespace
