/*
 * Turns the train table's layout into a snapshot for the album and back. MakeTrainSet copies the
 * cells and the place, turn and tile of the four engine and car records out of a TTrainLayout.
 * ReadTrainSet and WriteTrainSet stream the snapshot in one fixed order, and DrawTrainSet paints
 * it from its own pictures. RegisterTrainSnapshotKind hands the three adapters and the picture
 * sizes to the snapshot registry, which sees them only as a TSnapshot.
 */
#include "rooms/train/train_set.h"

#include "engine/graphics/ac8_image_data.h"
#include "foundation/stream_values.h"
#include "rooms/train/train_layout.h"
#include "rooms/train/train_pictures.h"
#include "shell/record_reading.h"

using namespace record_reading;

namespace {

// The largest Setting a cell may hold: a switch has positions 0 and 1, plain ground a scenery item
// up to kSceneryItems, and any other track piece only 0.
std::uint8_t HighestSetting(const TTrainCell& cell) {
    if (cell.IsSwitch()) return 1;
    if (cell.IsGround()) return kSceneryItems;
    return 0;
}

// Adapters for the snapshot registry; the casts count on every snapshot of this kind being a
// TTrainSet, which is what ReadKind and MakeTrainSet make.
void DrawKind(TSnapshot& snapshot, TAC8ImageData& surface, const TRect& rect, TAC8Library& library) {
    DrawTrainSet(static_cast<const TTrainSet&>(snapshot), surface, rect, &library);
}
std::unique_ptr<TSnapshot> ReadKind(TStream& s) { return ReadTrainSet(s); }
void WriteKind(const TSnapshot& snapshot, TStream& s) { WriteTrainSet(static_cast<const TTrainSet&>(snapshot), s); }

}  // namespace

std::unique_ptr<TTrainSet> MakeTrainSet(const TTrainLayout& layout) {
    auto set = std::make_unique<TTrainSet>();
    set->Cells = layout.Cells();
    // Record n gives the position, while EngineOf(n) names the engine whose state decides
    // presence. Entries 1 and 2 show whenever that engine is on the table or crashed; entries 3
    // and 4 also need that engine's car hooked on.
    for (int n = 1; n <= 4; ++n) {
        const TTrainEngine& engine = layout.Record(TTrainLayout::EngineOf(n));
        const TTrainEngine& r = layout.Record(n);
        TTrainSetEntry& entry = set->Entries[static_cast<std::size_t>(n - 1)];
        const bool enginePresent = engine.State == kOnLayout || engine.State == kCrashed;
        entry.Present = enginePresent && (n <= 2 || engine.CarAttached);
        const TPathStep& step = ShapeStep(r.Shape, r.Step);
        entry.X = step.X;
        entry.Y = step.Y;
        entry.Direction = layout.EngineDirection(n);
        entry.TileX = r.TileX;
        entry.TileY = r.TileY;
    }
    return set;
}

TTrainCell ReadTrainCell(TStream& s) {
    TTrainCell cell;
    cell.Column = ReadU8(s);
    cell.Row = ReadU8(s);
    cell.Setting = ReadU8(s);
    cell.Terrain = ReadU8(s);
    cell.Spring = ReadFlag(s);
    // Every field is checked once read, so a damaged save is refused by Require rather than giving
    // a piece outside the palette, a terrain past page 2 or a setting the piece cannot hold.
    // FlipPending is not stored and comes back false.
    Require(cell.Column < kPieceColumns && cell.Row < kPieceRows && cell.Terrain <= kPalettePages);
    Require(cell.Setting <= HighestSetting(cell));
    return cell;
}

// The same five bytes, in the order ReadTrainCell reads them.
void WriteTrainCell(TStream& s, const TTrainCell& cell) {
    WriteByte(s, cell.Column);
    WriteByte(s, cell.Row);
    WriteByte(s, cell.Setting);
    WriteByte(s, cell.Terrain);
    WriteByte(s, cell.Spring);
}

std::unique_ptr<TTrainSet> ReadTrainSet(TStream& s) {
    ReadMarker(s, kTrainSetClassId);
    auto set = std::make_unique<TTrainSet>();
    // Cells go column by column, [x][y], as WriteTrainSet writes them; both must keep this order
    // and the entry field order.
    for (auto& column : set->Cells)
        for (TTrainCell& cell : column) cell = ReadTrainCell(s);
    for (TTrainSetEntry& entry : set->Entries) {
        // X and Y are signed offsets stored as bytes, so they are cast back to int8; a step can
        // lie left of or above its tile, as -16.
        entry.X = static_cast<std::int8_t>(ReadU8(s));
        entry.Y = static_cast<std::int8_t>(ReadU8(s));
        entry.Direction = ReadU8In(s, 0, kTrainDirections - 1);
        entry.TileX = ReadI32(s);
        entry.TileY = ReadI32(s);
        entry.Present = ReadFlag(s);
    }
    return set;
}

void WriteTrainSet(const TTrainSet& set, TStream& s) {
    WriteByte(s, kTrainSetClassId);
    for (const auto& column : set.Cells)
        for (const TTrainCell& cell : column) WriteTrainCell(s, cell);
    for (const TTrainSetEntry& entry : set.Entries) {
        WriteByte(s, entry.X);
        WriteByte(s, entry.Y);
        WriteByte(s, entry.Direction);
        WriteInteger(s, entry.TileX);
        WriteInteger(s, entry.TileY);
        WriteByte(s, entry.Present);
    }
}

void DrawTrainSet(const TTrainSet& set, TAC8ImageData& image, const TRect& rect, TAC8Library* library) {
    // The pictures, the work picture among them, are the drawing's own copies and go with it,
    // also when a drawing fails.
    TTrainPictures pictures(library, true);
    TAC8ImageData& trains = pictures.Snapshot();
    for (std::int32_t x = 0; x < kLayoutColumns; ++x)
        for (std::int32_t y = 0; y < kLayoutRows; ++y) DrawTrainCell(trains, pictures, set.Cells, x, y);
    // Drawn from entry 4 down to 1, so entries 1 and 2 land over 3 and 4; entries off the table
    // are skipped.
    for (int n = 4; n >= 1; --n) {
        const TTrainSetEntry& entry = set.Entries[static_cast<std::size_t>(n - 1)];
        if (!entry.Present || !OnLayout(entry.TileX, entry.TileY)) continue;
        const TPoint origin = TileOrigin(entry.TileX, entry.TileY);
        DrawTrainSprite(trains, pictures, n, TPoint{origin.X + entry.X, origin.Y + entry.Y}, entry.Direction);
    }
    // The whole work picture, at full size, is scaled into the given rect.
    image.StretchBlit(rect, trains, MakeBounds(0, 0, kTrainFullSize.Width, kTrainFullSize.Height));
}

void RegisterTrainSnapshotKind() {
    TSnapshotKind kind;
    kind.Kind = kTrainSnapshotKind;
    kind.Thumbnail = kTrainThumbnailSize;
    kind.Full = kTrainFullSize;
    kind.Hung = kTrainHungSize;
    kind.Draw = &DrawKind;
    kind.Read = &ReadKind;
    kind.Write = &WriteKind;
    RegisterSnapshotKind(kind);
}
