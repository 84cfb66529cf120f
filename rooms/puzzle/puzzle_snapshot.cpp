/*
 * Builds and stores the picture a snapshot keeps of a picture-cube puzzle. The constructor copies
 * a live puzzle's size, block states and solved flag, and shifts every odd block state to a random
 * neighbouring value as it copies. Read and Write move the record through a stream in a single
 * fixed order. Draw rebuilds the picture from the stored states, and RegisterPuzzleSnapshotKind
 * hands the snapshot system the sizes and the three functions that serve this kind.
 */
#include "rooms/puzzle/puzzle_snapshot.h"

#include <string>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/hot_image.h"
#include "foundation/stream_values.h"
#include "platform/random.h"
#include "shell/record_reading.h"

namespace {

constexpr std::uint8_t kFormatMarker = 0;
constexpr std::int32_t kPictureSize = 240;

// These free functions adapt the snapshot system's untyped calls, each casting the snapshot to
// TPuzzleInfo.
void DrawPuzzleKind(TSnapshot& snapshot, TAC8ImageData& surface, const TRect& rect, TAC8Library& library) {
    static_cast<const TPuzzleInfo&>(snapshot).Draw(surface, rect, library);
}

std::unique_ptr<TSnapshot> ReadPuzzleKind(TStream& s) { return TPuzzleInfo::Read(s); }

void WritePuzzleKind(const TSnapshot& snapshot, TStream& s) { static_cast<const TPuzzleInfo&>(snapshot).Write(s); }

}  // namespace

TPuzzleInfo::TPuzzleInfo(TPuzzle& puzzle, platform::RandomNumbers& random)
    : Size(static_cast<std::uint8_t>(puzzle.Size())), States(puzzle.States()), Solved(puzzle.IsSolved()) {
    for (int c = 0; c < Size; ++c)
        for (int r = 0; r < Size; ++r) {
            // Loops run over 0 to Size - 1 only, so entries of States beyond the puzzle's size
            // keep whatever the copy from puzzle.States() put there.
            std::uint8_t& state = States[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            // Only odd states change: each moves by 7 or by 1 with even odds, wrapped into 0 to
            // kPuzzleStates - 1. Even states are copied unchanged.
            if (state % 2 != 0) state = static_cast<std::uint8_t>((state + (random.Next(100) < 50 ? 7 : 1)) % kPuzzleStates);
        }
}

std::unique_ptr<TPuzzleInfo> TPuzzleInfo::Read(TStream& s) {
    using namespace record_reading;
    ReadMarker(s, kFormatMarker);
    auto info = std::make_unique<TPuzzleInfo>();
    // Size is limited to kFewestBlocks to kMostBlocks, and each state to 0 to kPuzzleStates - 1,
    // before anything indexes with them.
    info->Size = ReadU8In(s, kFewestBlocks, kMostBlocks);
    // Every entry of States is read, not just Size by Size, because Write writes them all.
    for (auto& column : info->States)
        for (std::uint8_t& state : column) state = ReadU8In(s, 0, kPuzzleStates - 1);
    info->Solved = ReadFlag(s);
    return info;
}

void TPuzzleInfo::Write(TStream& s) const {
    // The layout is the marker, the size byte, every state column by column, then the solved flag.
    WriteByte(s, kFormatMarker);
    WriteByte(s, Size);
    for (const auto& column : States)
        for (const std::uint8_t state : column) WriteByte(s, state);
    WriteByte(s, Solved);
}

void TPuzzleInfo::Draw(TAC8ImageData& target, const TRect& rect, TAC8Library& library) const {
    const auto canvas = THotImage::CreateBlank(kPictureSize, kPictureSize, &library);
    THotImage faces("puzzle" + std::to_string(Size), false, &library);
    THotImage border(std::to_string(Size) + "border", false, &library);
    TAC8ImageData& picture = canvas->Image();
    TAC8ImageData& pieces = faces.Image();
    // Each block gets an equal square of the 240-pixel picture: 120 for size 2, 80 for size 3, 60
    // for size 4.
    const std::int32_t cell = kPictureSize / Size;
    for (int c = 1; c <= Size; ++c)
        for (int r = 1; r <= Size; ++r) {
            // Block numbers run from 1 here, so the top-left corner of block (c, r) lies at cell *
            // (c - 1), cell * (r - 1).
            const TPoint at{cell * (c - 1), cell * (r - 1)};
            const std::uint8_t state = States[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)];
            picture.Blit(at, pieces, SnapshotBlockSource(Size, state, c, r));
            // An unsolved puzzle gets the border image over every block; a solved one shows its
            // faces bare.
            if (!Solved) picture.Blit(at, border.Image(), border.Image().GetBounds());
        }
    // The fixed 240 by 240 picture is scaled to whatever rect the caller asks for.
    target.StretchBlit(rect, picture, picture.GetBounds());
}

void RegisterPuzzleSnapshotKind() {
    TSnapshotKind kind;
    kind.Kind = kPuzzleSnapshotKind;
    kind.Thumbnail = {142, 142};
    kind.Full = {kPictureSize, kPictureSize};
    kind.Hung = {71, 71};
    kind.Draw = &DrawPuzzleKind;
    kind.Read = &ReadPuzzleKind;
    kind.Write = &WritePuzzleKind;
    RegisterSnapshotKind(kind);
}
