/*
 * Pins down the byte layout and cursor rules of ByteArray. Reads and writes share one position,
 * which moves on by the size of each item, so the tests write, move the position back and read in
 * the same order. A read that fails must leave the position where it was, letting a caller try
 * again once more data has arrived. Ranges outside a source array and strings too long for their
 * length prefix throw RangeError.
 */
#include "runtime/data/ByteArray.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/data/Value.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteArrayTest, WritesBigEndian) {
    rt::ByteArray b;
    b.writeBoolean(true);
    b.writeByte(-1);
    b.writeShort(0x1234);
    b.writeInt(-2);
    b.writeUnsignedInt(0xDEADBEEF);
    b.writeFloat(1.5);
    b.writeDouble(-0.5);
    // The sizes are 1 + 1 + 2 + 4 + 4 + 4 + 8 = 24 bytes. The floats are IEEE 754 with the sign
    // byte first: 1.5 is 3F C0 00 00, and -0.5 as a double starts with BF E0.
    EXPECT_EQ(b.data(), (Bytes{0x01, 0xFF, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFE, 0xDE, 0xAD, 0xBE, 0xEF, 0x3F, 0xC0,
                               0x00, 0x00, 0xBF, 0xE0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(b.position(), b.length());

    b.setPosition(0);
    EXPECT_TRUE(b.readBoolean());
    EXPECT_EQ(b.readByte(), -1);
    EXPECT_EQ(b.readShort(), 0x1234);
    EXPECT_EQ(b.readInt(), -2);
    EXPECT_EQ(b.readUnsignedInt(), 0xDEADBEEFu);
    EXPECT_EQ(b.readFloat(), 1.5);
    EXPECT_EQ(b.readDouble(), -0.5);
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteArrayTest, SignedAndUnsignedReadsOfTheSameBytes) {
    // The same bytes are read under both interpretations: FF FE is 65534 unsigned and -2 signed,
    // while 80 00 00 00 is the lowest int.
    rt::ByteArray b(Bytes{0xFF, 0xFE, 0x80, 0x00, 0x00, 0x00});
    EXPECT_EQ(b.readUnsignedByte(), 255u);
    b.setPosition(0);
    EXPECT_EQ(b.readUnsignedShort(), 0xFFFEu);
    b.setPosition(0);
    EXPECT_EQ(b.readShort(), -2);
    b.setPosition(2);
    EXPECT_EQ(b.readInt(), INT32_MIN);
}

TEST(ByteArrayTest, UtfWithLengthAndWithout) {
    rt::ByteArray b;
    b.writeUTF("もこぴ");
    b.writeUTFBytes("ab");
    EXPECT_EQ(b.data()[0], 0);
    // The prefix counts UTF-8 bytes and not characters: three kana of three bytes each give 9,
    // stored in two bytes. writeUTFBytes adds no prefix, so its reader has to be told the length.
    EXPECT_EQ(b.data()[1], 9);
    b.setPosition(0);
    EXPECT_EQ(b.readUTF(), "もこぴ");
    EXPECT_EQ(b.readUTFBytes(2), "ab");
    // The 16-bit prefix can express at most 65535, so one byte more is refused.
    EXPECT_THROW(b.writeUTF(std::string(65536, 'x')), rt::RangeError);
}

TEST(ByteArrayTest, ReadsPastTheEndThrowEndOfFileAndKeepThePosition) {
    struct Case {
        const char* name;
        size_t available;
        // The call under test, wrapped so that one loop can check the error and the position for
        // every kind of read.
        std::function<void(rt::ByteArray&)> read;
    };
    const Case cases[] = {
        {"boolean", 0, [](rt::ByteArray& b) { b.readBoolean(); }},
        {"short", 1, [](rt::ByteArray& b) { b.readShort(); }},
        {"int", 3, [](rt::ByteArray& b) { b.readInt(); }},
        {"unsigned int", 3, [](rt::ByteArray& b) { b.readUnsignedInt(); }},
        {"float", 3, [](rt::ByteArray& b) { b.readFloat(); }},
        {"double", 7, [](rt::ByteArray& b) { b.readDouble(); }},
        {"utf length", 1, [](rt::ByteArray& b) { b.readUTF(); }},
        {"utf body", 3, [](rt::ByteArray& b) { b.readUTF(); }},  // length 0x0101 but 1 byte follows
        {"utf bytes", 2, [](rt::ByteArray& b) { b.readUTFBytes(3); }},
        {"bytes", 2, [](rt::ByteArray& b) { b.readBytes(3); }},
        {"object", 0, [](rt::ByteArray& b) { b.readObject(); }},
    };
    for (const auto& c : cases) {
        // One extra byte lets the read start at position 1, so a position wrongly reset to 0 would
        // be noticed. Exactly c.available bytes then remain.
        rt::ByteArray b(Bytes(c.available + 1, 0x01));
        b.setPosition(1);
        try {
            c.read(b);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.errorID(), 2030) << c.name;
            EXPECT_STREQ(e.what(), "Error #2030: End of file was encountered.") << c.name;
        }
        // This matters most for "utf body", where the two-byte length can be read but the text
        // cannot: the position must go back to before the length.
        EXPECT_EQ(b.position(), 1u) << c.name;
    }
}

TEST(ByteArrayTest, PositionLengthAndOverwriting) {
    rt::ByteArray b;
    // Moving past the end is allowed and does not change the length by itself; the array grows
    // with the next write.
    b.setPosition(3);
    b.writeByte(7);  // a write past the end fills the gap with zeros
    EXPECT_EQ(b.data(), (Bytes{0, 0, 0, 7}));
    b.setPosition(1);
    b.writeShort(0x0102);
    EXPECT_EQ(b.data(), (Bytes{0, 1, 2, 7}));
    // Shrinking pulls the position from 3 back to the new end. Growing again then shows a zero,
    // not the 2 that was cut off.
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
    b.setLength(3);
    EXPECT_EQ(b.data(), (Bytes{0, 1, 0}));
    b.clear();
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
}

TEST(ByteArrayTest, CopiesBetweenByteArrays) {
    rt::ByteArray source(Bytes{1, 2, 3, 4});
    rt::ByteArray target;
    target.writeBytes(source, 1, 2);
    EXPECT_EQ(target.data(), (Bytes{2, 3}));
    // Source and target share one buffer that grows during the copy, so the bytes to append must
    // be those present before the call.
    target.writeBytes(target);  // appending itself
    EXPECT_EQ(target.data(), (Bytes{2, 3, 2, 3}));
    EXPECT_THROW(target.writeBytes(source, 5), rt::RangeError);
    // Offset 2 plus length 3 reaches 5 in a source of 4 bytes; the range is refused, not
    // shortened.
    EXPECT_THROW(target.writeBytes(source, 2, 3), rt::RangeError);

    source.setPosition(2);
    rt::ByteArray into(Bytes{9});
    // The 2 is an offset into the destination. It holds one byte, so index 1 is filled with zero
    // before the remaining bytes 3 and 4 are placed.
    source.readBytes(into, 2);
    EXPECT_EQ(into.data(), (Bytes{9, 0, 3, 4}));
}

TEST(ByteArrayTest, OldSixteenByteRecordReadsBack) {
    // Three unsigned ints and a float, the form of a stored user level.
    rt::ByteArray b;
    b.writeUnsignedInt(12);
    // The value is above the signed maximum, so it survives only if it is stored and read as
    // unsigned.
    b.writeUnsignedInt(4000000000u);
    b.writeUnsignedInt(7);
    b.writeFloat(1234.5);
    ASSERT_EQ(b.length(), 16u);
    b.setPosition(0);
    EXPECT_EQ(b.readUnsignedInt(), 12u);
    EXPECT_EQ(b.readUnsignedInt(), 4000000000u);
    EXPECT_EQ(b.readUnsignedInt(), 7u);
    EXPECT_EQ(b.readFloat(), 1234.5);
}

TEST(ByteArrayTest, ObjectsRoundTripAtThePosition) {
    rt::ByteArray b;
    // A leading byte makes the first object start at position 1, so reading has to work from the
    // cursor and stop exactly where the next object begins.
    b.writeByte(0x55);
    rt::Value o = rt::Value::object();
    o.asObject().set("a", 1);
    b.writeObject(o);
    b.writeObject(rt::Value("x"));
    b.setPosition(1);
    EXPECT_EQ(b.readObject(), o);
    EXPECT_EQ(b.readObject(), rt::Value("x"));
    EXPECT_EQ(b.bytesAvailable(), 0u);

    rt::ByteArray broken(Bytes{0x0A, 0x0B});
    EXPECT_THROW(broken.readObject(), rt::Error);
    // A failed object read restores the position too, even when some of its bytes had already been
    // available.
    EXPECT_EQ(broken.position(), 0u);
}

}  // namespace
