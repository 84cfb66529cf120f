/*
 * Parses and checks the slate's fill map from its raw bytes, loads it from a file or the data
 * folder, and hands out per-record copies. Parse walks the 40 little-endian record starts in the
 * header and bounds each record against the body. It rejects a record with no seeds, or with a
 * seed that leaves its picture under any placing the slate allows, and turns every fault into a
 * QEException naming the file. LoadFromDataFolder keeps the last map through a weak pointer, so
 * every holder shares one parse.
 */
#include "rooms/slate/slate_map.h"

#include <stdexcept>

#include "foundation/file_lookup.h"
#include "foundation/folders.h"
#include "foundation/stream.h"
#include "foundation/vek_exception.h"
#include "rooms/slate/slate_pieces.h"
#include "shell/qe_exception.h"

namespace {

[[noreturn]] void MapDamaged(const std::string& why) {
    throw QEException(std::string("The slate map \"") + kSlateMapFileName + "\" is damaged: " + why + ".");
}

// Little-endian: the low byte comes first; the caller has already bounded at + 1 against the
// buffer.
std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A photo keeps its seeds as they lie in its pictures and its reader checks them there, so a
// seed is sound only when it fits every way the slate may place it.
bool FitsEveryPlacing(const TSlateSeed& seed, int index) {
    // Pages are checked only plain and at full size, since a page is only ever placed that way;
    // stickers are checked in all four combinations of half and mirrored.
    const bool sticker = IsStickerIndex(index);
    for (const bool half : {false, true})
        for (const bool mirrored : {false, true})
            if ((sticker || (!half && !mirrored)) && !SeedInPicture(PlaceSeed(seed, index, half, mirrored), index, half))
                return false;
    return true;
}

}  // namespace

TSlateSeed PlaceSeed(TSlateSeed seed, int index, bool half, bool mirrored) {
    // Halving truncates, so x 7 becomes 3, and it comes before mirroring so that the mirror uses
    // the half width.
    if (half) seed = TSlateSeed{seed.X / 2, seed.Y / 2, seed.Colour};
    // With a picture 40 wide, x 0 becomes 39 and x 39 becomes 0, so a seed inside the picture
    // stays inside it.
    if (mirrored) seed.X = SlateObjectWidth(index, half) - seed.X - 1;
    return seed;
}

bool SeedInPicture(const TSlateSeed& seed, int index, bool half) {
    return seed.X >= 0 && seed.Y >= 0 && seed.X < SlateObjectWidth(index, half) && seed.Y < SlateObjectHeight(index, half);
}

std::vector<std::uint8_t> TSlateMapRecord::Bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(ByteSize());
    // Low byte first, the same order U16At reads back.
    const auto put16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    };
    put16(Unused);
    put16(static_cast<std::uint32_t>(Seeds.size()));
    out.push_back(Index);
    for (const TSlateSeed& seed : Seeds) {
        put16(static_cast<std::uint32_t>(seed.X));
        put16(static_cast<std::uint32_t>(seed.Y));
        out.push_back(seed.Colour);
    }
    return out;
}

std::shared_ptr<const TSlateMap> TSlateMap::Parse(const std::vector<std::uint8_t>& bytes) {
    // Only the map's own bytes are read; whatever follows them is not the map's.
    if (bytes.size() < kSlateMapFileSize)
        MapDamaged("it is " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(kSlateMapFileSize));
    auto map = std::make_shared<TSlateMap>();
    map->FRecords.reserve(kSlateMapRecords);
    for (int i = 0; i < kSlateMapRecords; ++i) {
        // The header counts in 5-byte units, so a start of 3 means body byte 15. The product is
        // taken in 64 bits so that a start near 0xFFFFFFFF cannot wrap.
        const std::uint64_t start = static_cast<std::uint64_t>(U32At(bytes, 4 * static_cast<std::size_t>(i))) * 5;
        // The record's 5-byte head must fit in the body before its count is read.
        if (start + 5 > kSlateMapBodySize) MapDamaged("record " + std::to_string(i) + " starts outside the map");
        const std::size_t at = kSlateMapHeaderSize + static_cast<std::size_t>(start);
        const std::uint16_t count = U16At(bytes, at + 2);
        if (count == 0) MapDamaged("record " + std::to_string(i) + " has no regions");
        // For a start of 3225 with one region, 3225 + 5 + 5 = 3235 is over 3230, so the record is
        // damaged.
        if (start + 5 + 5 * static_cast<std::uint64_t>(count) > kSlateMapBodySize)
            MapDamaged("record " + std::to_string(i) + " runs past the end of the map");
        TSlateMapRecord record;
        record.Unused = U16At(bytes, at);
        // The stored index byte is kept as read; Record() replaces it with the record's position.
        record.Index = bytes[at + 4];
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t p = at + 5 + 5 * k;
            // Coordinates are unsigned 16-bit values, so a seed is never negative and only the
            // upper bounds can fail.
            const TSlateSeed seed{U16At(bytes, p), U16At(bytes, p + 2), bytes[p + 4]};
            if (!FitsEveryPlacing(seed, i))
                MapDamaged("a seed of record " + std::to_string(i) + " lies outside its picture");
            record.Seeds.push_back(seed);
        }
        map->FRecords.push_back(std::move(record));
    }
    return map;
}

std::shared_ptr<const TSlateMap> TSlateMap::Load(const std::filesystem::path& file) {
    // The buffer holds exactly the map's size, so any later bytes stay unread; a short read
    // shrinks the buffer, and Parse then rejects it.
    std::vector<std::uint8_t> bytes(kSlateMapFileSize);
    std::size_t read = 0;
    try {
        TFileStream stream(file, TFileStream::Mode::ReadOnly);
        read = stream.Read(bytes.data(), bytes.size());
    } catch (const VekException&) {
        throw QEException(std::string("Sorry! We cannot find the needed file \"") + kSlateMapFileName + "\".");
    }
    bytes.resize(read);
    return Parse(bytes);
}

std::shared_ptr<const TSlateMap> TSlateMap::LoadFromDataFolder() {
    // Read once and kept while anything holds it: the slate and every slate photo the album
    // reads share one map, rather than reading and checking the file again for each photo.
    static std::filesystem::path keptPath;
    static std::weak_ptr<const TSlateMap> kept;
    const std::filesystem::path path = DataFilePath(Folders().DataFolder, kSlateMapFileName);
    // A different data folder forces a fresh read; lock() yields null once every holder has let
    // the map go.
    if (path == keptPath)
        if (std::shared_ptr<const TSlateMap> map = kept.lock()) return map;
    std::shared_ptr<const TSlateMap> map = Load(path);
    keptPath = path;
    kept = map;
    return map;
}

TSlateMapRecord TSlateMap::Record(int index) const {
    if (index < 0 || index >= kSlateMapRecords) throw std::out_of_range("slate map record");
    TSlateMapRecord record = FRecords[static_cast<std::size_t>(index)];
    // The copy an object keeps says which record it is.
    record.Index = static_cast<std::uint8_t>(index);
    return record;
}

std::size_t TSlateMap::RegionCount(int index) const {
    // Unlike Record, an index out of range gives 0 here rather than throwing.
    if (index < 0 || index >= kSlateMapRecords) return 0;
    return FRecords[static_cast<std::size_t>(index)].Seeds.size();
}
