// The fill map: the built one parses, damaged ones are refused whole, and one it accepts
// never gives a photo the album refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/stream.h"
#include "rooms/slate/slate_map.h"
#include "rooms/slate/slate_pieces.h"
#include "shell/qe_exception.h"
#include "tests/support/slate_photos.h"
#include "tests/support/temp_folder.h"

namespace {

// The map as shipped in the game's data folder; every test below reads it, or damages or extends a
// copy of its bytes.
const std::filesystem::path kMap = std::filesystem::path(ZORVIK_GAME_DIR) / "dat" / "slatemap.dat";

std::vector<std::uint8_t> BuiltMap() { return ReadWholeFile(kMap); }

// Writes v little-endian, lowest byte first: 0x00000010 at 156 sets b[156] to 0x10 and b[157] to
// b[159] to 0. Nothing checks that at + 3 lies inside b.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Same as Put32 but for 16 bits, so 0x02FF is stored as FF then 02.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Reads a record's little-endian 32-bit header entry at byte 4 * record. The tests multiply it by
// 5 and add kSlateMapHeaderSize to reach the record, so an entry of 10 places the record at header
// size + 50.
std::uint32_t Start(const std::vector<std::uint8_t>& b, int record) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[static_cast<std::size_t>(4 * record + i)];
    return v;
}

// Each record must report its own index and at least one seed. Its size is a 5-byte head plus 5
// bytes per seed, so 3 seeds give 20. Every seed must lie inside its object's picture and must not
// be the outline colour.
TEST(SlateMap, TheBuiltMapHasEveryRecordWithSeedsInsideItsPicture) {
    const auto map = TSlateMap::Parse(BuiltMap());
    for (int i = 0; i < kSlateMapRecords; ++i) {
        const TSlateMapRecord record = map->Record(i);
        EXPECT_EQ(record.Index, i);
        ASSERT_GE(record.Seeds.size(), 1u) << "record " << i;
        EXPECT_EQ(record.ByteSize(), 5 + 5 * record.Seeds.size());
        for (const TSlateSeed& seed : record.Seeds) {
            EXPECT_LT(seed.X, SlateObjectWidth(i));
            EXPECT_LT(seed.Y, SlateObjectHeight(i));
            EXPECT_NE(seed.Colour, kOutlineColour);
        }
    }
    EXPECT_THROW(map->Record(40), std::out_of_range);
}

TEST(SlateMap, ShortAndInconsistentFilesAreRefused) {
    const std::vector<std::uint8_t> good = BuiltMap();
    ASSERT_EQ(good.size(), kSlateMapFileSize);
    // Counts as refused only when Parse throws a QEException whose message names slatemap.dat. A
    // Parse that returns counts as accepted, and any other exception escapes and fails the test.
    const auto refused = [](const std::vector<std::uint8_t>& bytes) {
        try {
            TSlateMap::Parse(bytes);
        } catch (const QEException& e) {
            return std::string(e.what()).find("slatemap.dat") != std::string::npos;
        }
        return false;
    };
    std::vector<std::uint8_t> shorter(good.begin(), good.end() - 1);
    EXPECT_TRUE(refused(shorter));
    EXPECT_TRUE(refused({}));

    std::vector<std::uint8_t> outside = good;
    // Header entry 39 now says kSlateMapBodySize / 5 units, which this case expects to be a record
    // start past the body.
    Put32(outside, 4 * 39, static_cast<std::uint32_t>(kSlateMapBodySize / 5));
    EXPECT_TRUE(refused(outside)) << "a record starting past the body";
    // Multiplied by 5, 0xFFFFFFFF no longer fits in 32 bits; the map must still be refused.
    Put32(outside, 4 * 39, 0xFFFFFFFFu);
    EXPECT_TRUE(refused(outside)) << "an offset that overflows";

    std::vector<std::uint8_t> empty = good;
    // Byte offset of record 3. Its bytes at + 2 and at + 3 hold the 16-bit region count that the
    // next two cases damage.
    const std::size_t at = kSlateMapHeaderSize + 5 * Start(good, 3);
    empty[at + 2] = 0;
    empty[at + 3] = 0;
    EXPECT_TRUE(refused(empty)) << "a record without regions";

    std::vector<std::uint8_t> overrun = good;
    overrun[at + 2] = 0xFF;
    // With the region count at 0x02FF, that is 767 regions, which is more than the rest of the
    // body can hold.
    overrun[at + 3] = 0x02;
    EXPECT_TRUE(refused(overrun)) << "a region count running past the body";

    std::vector<std::uint8_t> seedOff = good;
    // Sets the first seed's X, which starts just past the 5-byte head, to 0xFFFF.
    seedOff[at + 5] = 0xFF;
    seedOff[at + 6] = 0xFF;
    EXPECT_TRUE(refused(seedOff)) << "a seed outside its picture";
}

TEST(SlateMap, EveryMapItAcceptsGivesPhotosThatReadBack) {
    EXPECT_EQ(testing_support::CheckSlatePhotosReadBack(TSlateMap::Parse(BuiltMap())), "");
    // One seed of a sticker moved to the far corner of its picture: where the map is still
    // accepted, every photo it gives reads back.
    const std::vector<std::uint8_t> good = BuiltMap();
    int accepted = 0;
    for (int index = kFirstSticker; index <= kLastSticker; ++index) {
        std::vector<std::uint8_t> bytes = good;
        // Skips the 5-byte head to reach the first seed: X is at seed and Y at seed + 2. They are
        // set to the last column and row, so a 40 by 30 picture gets (39, 29).
        const std::size_t seed = kSlateMapHeaderSize + 5 * Start(good, index) + 5;
        Put16(bytes, seed, static_cast<std::uint16_t>(SlateObjectWidth(index) - 1));
        Put16(bytes, seed + 2, static_cast<std::uint16_t>(SlateObjectHeight(index) - 1));
        std::shared_ptr<const TSlateMap> map;
        try {
            map = TSlateMap::Parse(bytes);
        } catch (const QEException&) {
            continue;
        }
        ++accepted;
        EXPECT_EQ(testing_support::CheckSlatePhotosReadBack(map), "") << "a corner seed of sticker " << index;
    }
    // Fails if every corner variant was refused, since then the loop would have checked nothing.
    EXPECT_GT(accepted, 0);
}

TEST(SlateMap, ALongerFileIsReadAsItsFirstMapsWorthOfBytes) {
    testing_support::TempFolder folder;
    std::vector<std::uint8_t> longer = BuiltMap();
    // Bytes after the map that would be a damaged map if they were read as one.
    longer.insert(longer.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    const auto built = TSlateMap::Load(kMap);
    // This file carries one byte past the map and the next one carries all five. Both must read
    // exactly like the built map, because only the first map's worth of bytes is read.
    const auto map = TSlateMap::Load(folder.Write("slatemap.dat", std::vector<std::uint8_t>(longer.begin(), longer.end() - 4)));
    const auto much = TSlateMap::Load(folder.Write("slatemap.dat", longer));
    for (int i = 0; i < kSlateMapRecords; ++i) {
        EXPECT_EQ(map->Record(i), built->Record(i)) << "record " << i;
        EXPECT_EQ(much->Record(i), built->Record(i)) << "record " << i;
    }
    // A 3389-byte prefix is expected to be too short, so Load must throw.
    EXPECT_THROW(TSlateMap::Load(folder.Write("slatemap.dat", std::vector<std::uint8_t>(longer.begin(), longer.begin() + 3389))),
                 QEException);
}

TEST(SlateMap, AMissingFileFailsWithTheFilesName) {
    try {
        // The error must name slatemap.dat even though the path asked for is no-such-map.dat.
        TSlateMap::Load(kMap.parent_path() / "no-such-map.dat");
        FAIL() << "loaded a missing map";
    } catch (const QEException& e) {
        EXPECT_NE(std::string(e.what()).find("slatemap.dat"), std::string::npos);
    }
}

}  // namespace
