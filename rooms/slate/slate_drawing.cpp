/*
 * Keeps a colouring slate: one background page with stickers stacked over it, each object holding
 * a record of seed points whose colours fill its regions. Pictures are built from the image
 * library only when something needs them, through BuildPictures, and are dropped when the library
 * changes. A chart maps each slate pixel to the object whose region lies on top, so clicks and
 * fills can find their object. The chart is rebuilt after pictures are built or after stickers
 * move, flip, resize, reorder or go. The drawing's state is read from and written to a stream in
 * one fixed layout.
 */
#include "rooms/slate/slate_drawing.h"

#include <algorithm>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/ac8_image_name.h"
#include "engine/graphics/clip_restore.h"
#include "engine/graphics/hot_image.h"
#include "foundation/stream_values.h"
#include "rooms/slate/slate_pieces.h"
#include "shell/qe_exception.h"
#include "shell/record_reading.h"

using namespace record_reading;

namespace {

// Stickers added one after another each land this far on from the last, so none hides another.
constexpr TPoint kCascadeStep{5, 3};

// The pixels of one region: the 4-connected area of the seed's colour, marked with `label`
// in `labels`; a seed off the picture marks nothing.
void MarkRegion(TAC8ImageData& image, std::vector<std::int16_t>& labels, const TSlateSeed& seed, std::int16_t label,
                std::vector<std::int32_t>& stack) {
    const std::int32_t w = image.Width(), h = image.Height();
    // An off-picture seed returns before the shared stack is touched.
    if (seed.X < 0 || seed.Y < 0 || seed.X >= w || seed.Y >= h) return;
    const auto pixel = [&](std::int32_t x, std::int32_t y) { return *image.StartLine(x, y); };
    const std::uint8_t colour = pixel(seed.X, seed.Y);
    stack.clear();
    stack.push_back(seed.Y * w + seed.X);
    // The seed is labelled before it is pushed, and visit labels before pushing, so no pixel
    // enters the stack twice for one label.
    labels[static_cast<std::size_t>(seed.Y * w + seed.X)] = label;
    while (!stack.empty()) {
        const std::int32_t at = stack.back();
        stack.pop_back();
        // The stack holds y * w + x; with w = 100, an entry of 250 decodes to x = 50, y = 2.
        const std::int32_t x = at % w, y = at / w;
        const std::uint8_t* row = image.StartLine(0, y);
        const auto visit = [&](std::int32_t nx, std::int32_t ny, const std::uint8_t* nrow) {
            const auto i = static_cast<std::size_t>(ny * w + nx);
            // Only pixels already carrying this label are skipped. A pixel an earlier seed
            // labelled is taken over, which is how the last seed wins.
            if (labels[i] == label || nrow[nx] != colour) return;
            labels[i] = label;
            stack.push_back(ny * w + nx);
        };
        if (x > 0) visit(x - 1, y, row);
        if (x + 1 < w) visit(x + 1, y, row);
        if (y > 0) visit(x, y - 1, image.StartLine(0, y - 1));
        if (y + 1 < h) visit(x, y + 1, image.StartLine(0, y + 1));
    }
}

// Per pixel the last seed whose region holds it, -1 for pixels of no region.
std::vector<std::int16_t> RegionLabels(TAC8ImageData& image, const std::vector<TSlateSeed>& seeds) {
    // -1 marks pixels that belong to no region.
    std::vector<std::int16_t> labels(static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()),
                                     -1);
    std::vector<std::int32_t> stack;
    for (std::size_t k = 0; k < seeds.size(); ++k)
        MarkRegion(image, labels, seeds[k], static_cast<std::int16_t>(k), stack);
    return labels;
}

// The map's record for a saved object: its seeds placed as they lie in the object's picture,
// and the object's colours.
TSlateMapRecord PlacedRecord(const TSlateMap& map, const TSlateObjectState& state) {
    // Starting from the map's own record, only the seed positions and the colours the state
    // carries are changed.
    TSlateMapRecord record = map.Record(state.MapIndex);
    for (std::size_t k = 0; k < record.Seeds.size(); ++k) {
        record.Seeds[k] = PlaceSeed(record.Seeds[k], state.MapIndex, state.Half, state.Mirrored);
        // Seeds past the state's colour count keep the map's colour, so a state with no colours
        // leaves the map's colours whole.
        if (k < state.Colours.size()) record.Seeds[k].Colour = state.Colours[k];
    }
    return record;
}

void MirrorRows(TAC8ImageData& image) {
    for (std::int32_t y = 0; y < image.Height(); ++y) {
        std::uint8_t* row = image.StartLine(0, y);
        // Reversing each row mirrors the picture left to right.
        std::reverse(row, row + image.Width());
    }
}

// The unpainted picture of a page or of a sticker's cut at its size, mirrored or not.
std::unique_ptr<THotImage> SlateObjectPicture(int index, bool half, bool mirrored, bool unfilledPage,
                                              TAC8Library* library) {
    std::unique_ptr<THotImage> picture;
    if (IsStickerIndex(index)) {
        THotImage sheet(AC8ImageName(StickerSheetName(index, half)), false, library);
        TAC8ImageData& source = sheet.Image();
        const TRect cut = IntersectRects(StickerSourceRect(index, half), source.GetBounds());
        // An empty cut means the sheet does not hold the sticker, and that is thrown rather than
        // drawn.
        if (IsRectEmpty(cut)) throw QEException("Slate sticker picture missing from its sheet");
        picture = THotImage::CreateCopyRect(source, cut, library);
        // The sticker's kStickerClear colour is made see-through so the cut's background does not
        // cover the slate. A page's transparency is switched off instead.
        picture->Image().SetTransparency(kStickerClear, true);
    } else {
        if (!IsBackgroundIndex(index)) throw QEException("Slate background range error");
        picture = std::make_unique<THotImage>(AC8ImageName(SlatePageName(index, unfilledPage)), true, library);
        picture->Image().SetTransparency(0, false);
    }
    // Mirroring happens after the cut, which is why PlacedRecord passes Mirrored to PlaceSeed.
    if (mirrored) MirrorRows(picture->Image());
    return picture;
}

}  // namespace

// ---- the saved record

TSlateObjectState ReadSlateObjectStream(TStream& s, const TSlateMap& map, std::uint8_t index) {
    // The layout is the marker, X, Y, the mirrored flag, the half flag, then one byte per region.
    // The map index is not in this record, and the number of colour bytes comes from the map, not
    // from the stream.
    ReadMarker(s, kSlateObjectClassId);
    TSlateObjectState object;
    object.MapIndex = index;
    object.Position.X = ReadI32(s);
    object.Position.Y = ReadI32(s);
    object.Mirrored = ReadFlag(s);
    object.Half = ReadFlag(s);
    object.Colours.resize(map.RegionCount(index));
    // This guard keeps ReadExact from being called with an empty vector's data.
    if (!object.Colours.empty()) s.ReadExact(object.Colours.data(), object.Colours.size());
    return object;
}

void WriteSlateObjectStream(TStream& s, const TSlateObjectState& object) {
    WriteByte(s, kSlateObjectClassId);
    WriteInteger(s, object.Position.X);
    WriteInteger(s, object.Position.Y);
    WriteByte(s, object.Mirrored);
    WriteByte(s, object.Half);
    if (!object.Colours.empty()) s.Write(object.Colours.data(), object.Colours.size());
}

TSlateDrawingState ReadSlateDrawingState(TStream& s, const TSlateMap& map) {
    TSlateDrawingState state;
    // The page index comes before the object record, and it is read as a number below
    // kFirstSticker.
    const std::uint8_t page = ReadU8In(s, 0, kFirstSticker - 1);
    state.Uncoloured = ReadFlag(s);
    state.Background = ReadSlateObjectStream(s, map, page);
    // Require checks that the background lies as a plain page and that every sticker's position is
    // within reach.
    Require(IsPlainPage(state.Background.Position, state.Background.Mirrored, state.Background.Half));
    const std::uint8_t count = ReadU8In(s, 0, kMaxStickers);
    for (std::uint8_t i = 0; i < count; ++i) {
        state.Stickers.push_back(ReadSlateObjectStream(s, map, ReadU8In(s, kFirstSticker, kLastSticker)));
        Require(IsWithinReach(state.Stickers.back().Position));
    }
    return state;
}

void WriteSlateDrawingState(TStream& s, const TSlateDrawingState& state) {
    // Each index is written just before its record, matching ReadSlateDrawingState.
    WriteByte(s, state.Background.MapIndex);
    WriteByte(s, state.Uncoloured);
    WriteSlateObjectStream(s, state.Background);
    // The reader accepts at most kMaxStickers.
    WriteByte(s, static_cast<std::uint8_t>(state.Stickers.size()));
    for (const TSlateObjectState& sticker : state.Stickers) {
        WriteByte(s, sticker.MapIndex);
        WriteSlateObjectStream(s, sticker);
    }
}

// ---- objects

TSlateDrawingObject::TSlateDrawingObject() { ClassId = kSlateObjectClassId; }

TSlateDrawingObject::TSlateDrawingObject(TSlateMapRecord record, TPoint position, bool mirrored, bool half)
    : TSlateDrawingObject() {
    // Delegating to the default constructor sets ClassId first.
    FRecord = std::move(record);
    Position = position;
    Mirrored = mirrored;
    Half = half;
}

TSlateDrawingObject::TSlateDrawingObject(const TSlateMap& map, const TSlateObjectState& state)
    : TSlateDrawingObject(PlacedRecord(map, state), state.Position, state.Mirrored, state.Half) {}

TSlateDrawingObject::~TSlateDrawingObject() = default;

void TSlateDrawingObject::SetPicture(std::unique_ptr<THotImage> picture) {
    FPicture = std::move(picture);
    // Width and height are cached, and they are 0 with no picture. FillAt, ReadColoursBack and
    // PaintRegions bound their loops by these values.
    FWidth = FPicture ? FPicture->Image().Width() : 0;
    FHeight = FPicture ? FPicture->Image().Height() : 0;
}

void TSlateDrawingObject::Assign(std::unique_ptr<THotImage> picture, TSlateMapRecord record) {
    FRecord = std::move(record);
    SetPicture(std::move(picture));
}

void TSlateDrawingObject::BuildPicture(TAC8Library* library, bool unfilledPage) {
    // The picture starts unpainted, and PaintRegions then lays the record's seed colours over it.
    SetPicture(SlateObjectPicture(FRecord.Index, Half, Mirrored, unfilledPage, library));
    PaintRegions();
}

void TSlateDrawingObject::FreePicture() { SetPicture(nullptr); }

void TSlateDrawingObject::Reshape(TSlateMapRecord record, TPoint position, bool half, TAC8Library* library) {
    // The new picture keeps the sticker's current mirroring. The record passed in must already be
    // placed for the new size and mirroring.
    std::unique_ptr<THotImage> picture = SlateObjectPicture(record.Index, half, Mirrored, false, library);
    Assign(std::move(picture), std::move(record));
    Position = position;
    Half = half;
    PaintRegions();
}

TAC8ImageData& TSlateDrawingObject::Image() { return FPicture->Image(); }

void TSlateDrawingObject::Draw(TAC8ImageData& surface, TPoint origin) {
    if (!FPicture) return;
    TAC8ImageData& image = Image();
    surface.Blit(PointAdd(origin, Position), image, image.GetBounds());
    // The selection frame is drawn over the picture, at the object's bounds moved by origin.
    if (Selected) surface.FrameRect(OffsetRectBy(Bounds(), origin), kSelectionFrame);
}

TRect TSlateDrawingObject::FillAt(TPoint slatePoint, std::uint8_t colour) {
    if (!FPicture) return TRect{};
    const TPoint p = PointSub(slatePoint, Position);
    // The slate point is turned into picture coordinates, and a point off the picture changes
    // nothing.
    if (p.X < 0 || p.Y < 0 || p.X >= FWidth || p.Y >= FHeight) return TRect{};
    TAC8ImageData& image = Image();
    // The clip is reset so a clip left from an earlier draw cannot cut the fill short.
    image.ResetClipRect();
    const TRect changed = image.FloodFill(p, colour);
    // Seeds are read back even if nothing changed, so the record always matches the painted
    // picture.
    ReadColoursBack();
    // The changed area is returned in slate coordinates, ready for RedrawRect.
    if (IsRectEmpty(changed)) return TRect{};
    return OffsetRectBy(changed, Position);
}

void TSlateDrawingObject::ReadColoursBack() {
    if (!FPicture) return;
    TAC8ImageData& image = Image();
    // A seed off the picture keeps its recorded colour.
    for (TSlateSeed& seed : FRecord.Seeds)
        if (seed.X >= 0 && seed.Y >= 0 && seed.X < FWidth && seed.Y < FHeight)
            seed.Colour = *image.StartLine(seed.X, seed.Y);
}

void TSlateDrawingObject::PaintRegions() {
    if (!FPicture) return;
    TAC8ImageData& image = Image();
    // Regions are found before any is painted: painting one the colour of its neighbour must
    // not make the neighbour's painting spread into it.
    const std::vector<std::int16_t> labels = RegionLabels(image, FRecord.Seeds);
    for (std::int32_t y = 0; y < FHeight; ++y) {
        std::uint8_t* row = image.StartLine(0, y);
        // The labels are laid out at the picture's width, which SetPicture cached as FWidth, so
        // each row starts at y * FWidth.
        const std::int16_t* label = &labels[static_cast<std::size_t>(y * FWidth)];
        for (std::int32_t x = 0; x < FWidth; ++x)
            if (label[x] >= 0) row[x] = FRecord.Seeds[static_cast<std::size_t>(label[x])].Colour;
    }
}

// The mask is true on region pixels. With no picture it is sized width times height and all false.
std::vector<bool> TSlateDrawingObject::RegionMask() {
    std::vector<bool> mask(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight), false);
    if (!FPicture) return mask;
    const std::vector<std::int16_t> labels = RegionLabels(Image(), FRecord.Seeds);
    for (std::size_t i = 0; i < labels.size(); ++i) mask[i] = labels[i] >= 0;
    return mask;
}

void TSlateDrawingObject::SetMirror(bool value) {
    if (value == Mirrored) return;
    if (FPicture) MirrorRows(Image());
    // Seeds mirror with the picture: with a width of 100, x = 10 becomes 89.
    for (TSlateSeed& seed : FRecord.Seeds) seed.X = FWidth - seed.X - 1;
    Mirrored = value;
}

void TSlateDrawingObject::SaveToStream(TStream& s) const { WriteSlateObjectStream(s, State()); }

TSlateObjectState TSlateDrawingObject::State() const {
    TSlateObjectState state;
    state.MapIndex = FRecord.Index;
    state.Position = Position;
    state.Mirrored = Mirrored;
    state.Half = Half;
    // Colours are saved in seed order, which ReadSlateObjectStream's colour bytes and PlacedRecord
    // rely on.
    for (const TSlateSeed& seed : FRecord.Seeds) state.Colours.push_back(seed.Colour);
    return state;
}

// ---- chart

TSlateDrawingChart::TSlateDrawingChart() : FPixels(static_cast<std::size_t>(kSlateWidth * kSlateHeight), 255) {
    // A pixel value of 255 means no slot, and a slot holding 255 is free.
    FSlots.fill(255);
}

void TSlateDrawingChart::Clear() {
    std::fill(FPixels.begin(), FPixels.end(), std::uint8_t{255});
    FSlots.fill(255);
}

// The first free slot is taken. When none is free the object is silently left out of the chart.
void TSlateDrawingChart::Add(TSlateDrawingObject& object, int number) {
    std::size_t slot = 0;
    while (slot < FSlots.size() && FSlots[slot] != 255) ++slot;
    if (slot == FSlots.size()) return;
    FSlots[slot] = static_cast<std::uint8_t>(number);
    // Region pixels carry the slot; the object's other opaque pixels (its outlines) cover what
    // lies below and belong to nobody.
    const std::vector<bool> mask = object.RegionMask();
    TAC8ImageData& image = object.Image();
    const std::int32_t clear = image.TransparentColour();
    // Only the part of the object lying on the slate is charted.
    const TRect on = IntersectRects(object.Bounds(), TRect{0, 0, kSlateWidth, kSlateHeight});
    for (std::int32_t y = on.Top; y < on.Bottom; ++y) {
        const std::int32_t oy = y - object.Position.Y;
        const std::uint8_t* row = image.StartLine(0, oy);
        for (std::int32_t x = on.Left; x < on.Right; ++x) {
            const std::int32_t ox = x - object.Position.X;
            const bool region = mask[static_cast<std::size_t>(oy * object.Width() + ox)];
            // Transparent pixels outside regions leave what lies below, and opaque outline pixels
            // set 255.
            if (!region && row[ox] == clear) continue;
            FPixels[static_cast<std::size_t>(y * kSlateWidth + x)] = region ? static_cast<std::uint8_t>(slot) : 255;
        }
    }
}

std::uint8_t TSlateDrawingChart::SlotAt(TPoint p) const {
    if (p.X < 0 || p.Y < 0 || p.X >= kSlateWidth || p.Y >= kSlateHeight) return 255;
    return FPixels[static_cast<std::size_t>(p.Y * kSlateWidth + p.X)];
}

int TSlateDrawingChart::ObjectAt(TPoint p) const {
    const std::uint8_t v = SlotAt(p);
    // Any value above 15, 255 included, means no object.
    if (v > 15) return -1;
    const std::uint8_t number = FSlots[v];
    return number == 255 ? -1 : number;
}

// ---- the drawing

TSlateDrawing::TSlateDrawing(TAC8Library* library) : TSlateDrawing(TSlateMap::LoadFromDataFolder(), library) {}

TSlateDrawing::TSlateDrawing(std::shared_ptr<const TSlateMap> map, TAC8Library* library)
    : FMap(std::move(map)), FLibrary(library) {
    Reset();
}

TSlateDrawing::~TSlateDrawing() = default;

void TSlateDrawing::Reset() {
    TSlateDrawingState state;
    // A fresh drawing is page 0 with every region the unfilled colour and no stickers.
    state.Background.Colours.assign(FMap->RegionCount(0), kUnfilledColour);
    TakeState(state);
}

void TSlateDrawing::TakeState(const TSlateDrawingState& state) {
    // No pictures are built here. The next Draw, ObjectAt or object lookup builds them and charts
    // again.
    FChart.Clear();
    FBackground = std::make_unique<TSlateBG>(*FMap, state.Background);
    FUncoloured = state.Uncoloured;
    FStickers.Clear();
    for (const TSlateObjectState& sticker : state.Stickers) FStickers.Append(std::make_unique<TSlateDrawingObject>(*FMap, sticker));
    // Each sticker read counts as one added: the next one lands a step further on.
    FCascade = TPoint{kCascadeStep.X * static_cast<std::int32_t>(state.Stickers.size()),
                      kCascadeStep.Y * static_cast<std::int32_t>(state.Stickers.size())};
}

void TSlateDrawing::SetLibrary(TAC8Library* library) {
    if (library == FLibrary) return;
    // Pictures from the old library are dropped so they will be rebuilt from the new one.
    FreePictures();
    FLibrary = library;
}

void TSlateDrawing::SetSurface(TAC8ImageData* surface, TPoint origin) {
    FSurface = surface;
    FOrigin = origin;
}

void TSlateDrawing::FreePictures() {
    FBackground->FreePicture();
    for (TSlateDrawingObject* sticker : FStickers) {
        sticker->FreePicture();
        // Selection is cleared along with the pictures.
        sticker->Selected = false;
    }
    FChart.Clear();
}

void TSlateDrawing::BuildPictures() {
    bool built = false;
    // Only missing pictures are built, and the chart is redone only if something was built.
    if (!FBackground->HasPicture()) {
        FBackground->BuildPicture(Library(), FUncoloured);
        built = true;
    }
    for (TSlateDrawingObject* sticker : FStickers) {
        if (sticker->HasPicture()) continue;
        sticker->BuildPicture(Library());
        built = true;
    }
    if (built) ChartObjects();
}

void TSlateDrawing::Draw() {
    if (FSurface == nullptr) return;
    BuildPictures();
    TAC8ImageData& surface = *FSurface;
    // The keeper puts the surface's clip back when Draw returns.
    const TClipRestore keeper(surface);
    // Intersecting with the current clip is what lets RedrawRect limit drawing to its rect.
    const TRect area = IntersectRects(MakeBounds(FOrigin.X, FOrigin.Y, kSlateWidth, kSlateHeight), surface.ClipRect());
    if (!surface.SetClipRect(area)) return;
    FBackground->Draw(surface, FOrigin);
    for (TSlateDrawingObject* sticker : FStickers) sticker->Draw(surface, FOrigin);
}

void TSlateDrawing::RedrawRect(const TRect& slateRect) {
    if (FSurface == nullptr || IsRectEmpty(slateRect)) return;
    const TClipRestore keeper(*FSurface);
    // The slate rect is turned into surface coordinates with FOrigin before Draw narrows the clip
    // further.
    if (FSurface->SetClipRect(OffsetRectBy(slateRect, FOrigin))) Draw();
}

void TSlateDrawing::SetBackground(int index, bool uncoloured, platform::RandomNumbers& random) {
    if (!IsBackgroundIndex(index)) throw QEException("Slate background range error");
    TSlateObjectState state;
    state.MapIndex = static_cast<std::uint8_t>(index);
    const std::size_t regions = FMap->RegionCount(index);
    // Each region gets the unfilled colour or its own random colour.
    for (std::size_t k = 0; k < regions; ++k) state.Colours.push_back(uncoloured ? kUnfilledColour : RandomSlateColour(random));
    auto background = std::make_unique<TSlateBG>(*FMap, state);
    background->BuildPicture(Library(), uncoloured);
    // Random colours given to neighbouring regions alike may have run together.
    background->ReadColoursBack();
    FBackground = std::move(background);
    FUncoloured = uncoloured;
    RebuildChart();
    Draw();
}

void TSlateDrawing::Clear() {
    // The cascade is left as it is, as AddSticker's comment describes.
    FStickers.Clear();
    RebuildChart();
}

void TSlateDrawing::AddSticker(int index, bool randomColours, platform::RandomNumbers& random) {
    if (!IsStickerIndex(index)) return;
    BuildPictures();
    const TRect cut = StickerSourceRect(index, false);
    const std::int32_t w = RectWidth(cut), h = RectHeight(cut);
    TSlateObjectState state;
    state.MapIndex = static_cast<std::uint8_t>(index);
    // On a slate 400 wide, a cut 100 wide starts at X = 150, before the cascade is added.
    const TPoint centred{(kSlateWidth - w) / 2, (kSlateHeight - h) / 2};
    // Clearing the slate keeps the cascade going; once it would carry a sticker off the slate
    // it starts again from the middle.
    state.Position = PointAdd(centred, FCascade);
    // If KeepOnSlate had to move the position, the cascade has reached an edge.
    if (KeepOnSlate(state.Position, w, h) != state.Position) {
        FCascade = TPoint{0, 0};
        state.Position = centred;
    }
    // Without colours of its own the sticker keeps the map's.
    if (randomColours)
        for (std::size_t k = 0; k < FMap->RegionCount(index); ++k) state.Colours.push_back(RandomSlateColour(random));
    auto sticker = std::make_unique<TSlateDrawingObject>(*FMap, state);
    sticker->BuildPicture(Library());
    if (randomColours) sticker->ReadColoursBack();
    // Each sticker added pushes the next one by (5, 3).
    FCascade = PointAdd(FCascade, kCascadeStep);
    TSlateDrawingObject* added = FStickers.Append(std::move(sticker));
    // The new sticker is last in the list and on top, so it is charted alone with the new count as
    // its number, with no full rebuild.
    FChart.Add(*added, FStickers.CachedCount());
    Draw();
}

int TSlateDrawing::ObjectAt(TPoint point) {
    BuildPictures();
    return FChart.ObjectAt(point);
}

void TSlateDrawing::Fill(TPoint point, std::uint8_t colour) {
    const int number = ObjectAt(point);
    if (number < 0) return;
    TSlateDrawingObject* object = Object(number);
    // A chart left behind by a drag whose release was lost may name an object that has moved
    // away: only a point on the object itself colours it.
    if (object == nullptr || !PtInRect(object->Bounds(), point)) return;
    const TRect changed = object->FillAt(point, colour);
    RedrawRect(changed);
    // Filling restarts the cascade from the middle.
    FCascade = TPoint{0, 0};
}

// Number 0 is the background, and stickers run from 1 in drawing order.
TSlateDrawingObject* TSlateDrawing::Object(int n) { return n == 0 ? Background() : Sticker(n); }

TSlateDrawingObject* TSlateDrawing::Sticker(int n) {
    if (n < 1 || n > StickerCount()) return nullptr;
    // Pictures are built before a sticker is returned, so its size and bounds are real.
    BuildPictures();
    return FStickers.GetNode(n);
}

TSlateBG* TSlateDrawing::Background() {
    BuildPictures();
    return FBackground.get();
}

int TSlateDrawing::StickerCount() const { return FStickers.CachedCount(); }
std::uint8_t TSlateDrawing::BackgroundIndex() const { return FBackground->Record().Index; }
bool TSlateDrawing::Uncoloured() const { return FUncoloured; }

bool TSlateDrawing::HitSticker(TPoint point, int n, TPoint* offset) {
    TSlateDrawingObject* sticker = Sticker(n);
    if (sticker == nullptr || !PtInRect(sticker->Bounds(), point)) return false;
    if (offset != nullptr) *offset = PointSub(point, sticker->Position);
    return true;
}

void TSlateDrawing::MoveSticker(TPoint topLeft, int n, bool final) {
    TSlateDrawingObject* sticker = Sticker(n);
    if (sticker == nullptr) return;
    const std::int32_t w = sticker->Width(), h = sticker->Height();
    const TPoint at = KeepOnSlate(topLeft, w, h);
    const TRect old = sticker->Bounds();
    sticker->Position = at;
    const TRect now = sticker->Bounds();
    // Overlapping old and new bounds are redrawn as one rect, and apart ones as two.
    if (!IsRectEmpty(IntersectRects(old, now))) {
        RedrawRect(UnionRects(old, now));
    } else {
        RedrawRect(old);
        RedrawRect(now);
    }
    // During a drag the chart keeps the old positions until the final call.
    if (final) RebuildChart();
    FCascade = TPoint{0, 0};
}

void TSlateDrawing::ClearColouring(int n) {
    TSlateDrawingObject* object = Object(n);
    if (object == nullptr) return;
    // The background is reset to kUnfilledColour and a sticker to kUncolouredSticker.
    const std::uint8_t colour = n == 0 ? kUnfilledColour : kUncolouredSticker;
    for (TSlateSeed& seed : object->Record().Seeds) seed.Colour = colour;
    object->PaintRegions();
    RedrawRect(object->Bounds());
}

void TSlateDrawing::ToggleMirror(int n) {
    TSlateDrawingObject* sticker = Sticker(n);
    if (sticker == nullptr) return;
    sticker->SetMirror(!sticker->Mirrored);
    RedrawRect(sticker->Bounds());
    RebuildChart();
}

void TSlateDrawing::SetHalf(int n, bool keepPlace) {
    TSlateDrawingObject* sticker = Sticker(n);
    if (sticker == nullptr) return;
    // Without keepPlace the half size toggles; with keepPlace the sticker is made half and keeps
    // its position.
    const bool half = !sticker->Half || keepPlace;
    const TRect old = sticker->Bounds();
    TSlateObjectState state = sticker->State();
    state.Half = half;
    const TRect cut = StickerSourceRect(state.MapIndex, half);
    // Centred on its old bounds, a sticker halved at an edge would shrink wholly off the
    // slate; it is held where a drag could have put it.
    if (!keepPlace)
        state.Position = KeepOnSlate(TPoint{old.Left + (RectWidth(old) - RectWidth(cut)) / 2,
                                            old.Top + (RectHeight(old) - RectHeight(cut)) / 2},
                                     RectWidth(cut), RectHeight(cut));
    sticker->Reshape(PlacedRecord(*FMap, state), state.Position, half, Library());
    const TRect now = sticker->Bounds();
    // Whichever bounds are wider is redrawn, so a shrink also clears what the old size covered.
    RedrawRect(RectWidth(now) < RectWidth(old) ? old : now);
    RebuildChart();
}

void TSlateDrawing::BringToFront(int n) {
    TSlateDrawingObject* sticker = Sticker(n);
    if (sticker == nullptr) return;
    // Moving the sticker to the end draws it last, on top, and renumbers the stickers after it.
    FStickers.Append(FStickers.Remove(sticker));
    RedrawRect(sticker->Bounds());
    RebuildChart();
}

void TSlateDrawing::DeleteSticker(int n) {
    TSlateDrawingObject* sticker = Sticker(n);
    if (sticker == nullptr) return;
    const TRect old = sticker->Bounds();
    // The removed sticker lives until the method ends.
    const std::unique_ptr<TSlateDrawingObject> gone = FStickers.Remove(sticker);
    RedrawRect(old);
    RebuildChart();
    FCascade = TPoint{0, 0};
}

bool TSlateDrawing::GetMapIndex(int n, std::uint8_t& index) const {
    if (n < 1 || n > StickerCount()) return false;
    // The const queries read the list directly and build no pictures.
    index = FStickers.GetNode(n)->Record().Index;
    return true;
}

bool TSlateDrawing::IsMirrored(int n) const { return n >= 1 && n <= StickerCount() && FStickers.GetNode(n)->Mirrored; }
bool TSlateDrawing::IsHalf(int n) const { return n >= 1 && n <= StickerCount() && FStickers.GetNode(n)->Half; }

void TSlateDrawing::SetSelected(int n, bool value) {
    TSlateDrawingObject* sticker = Sticker(n);
    if (sticker == nullptr) return;
    sticker->Selected = value;
    RedrawRect(sticker->Bounds());
}

void TSlateDrawing::RebuildChart() {
    BuildPictures();
    ChartObjects();
}

void TSlateDrawing::ChartObjects() {
    FChart.Clear();
    // The background is charted first, then each sticker in list order, so higher stickers cover
    // lower ones.
    FChart.Add(*FBackground, 0);
    int number = 0;
    for (TSlateDrawingObject* sticker : FStickers) FChart.Add(*sticker, ++number);
}

std::vector<const TSlateDrawingObject*> TSlateDrawing::Objects() const {
    std::vector<const TSlateDrawingObject*> objects{FBackground.get()};
    for (const TSlateDrawingObject* sticker : FStickers) objects.push_back(sticker);
    return objects;
}

TSlateDrawingState TSlateDrawing::State() const {
    TSlateDrawingState state;
    state.Uncoloured = FUncoloured;
    state.Background = FBackground->State();
    for (const TSlateDrawingObject* sticker : FStickers) state.Stickers.push_back(sticker->State());
    return state;
}

void TSlateDrawing::ReadFromStream(TStream& s) { SetState(ReadSlateDrawingState(s, *FMap)); }

void TSlateDrawing::SetState(TSlateDrawingState state) {
    // The surface is dropped, so Draw does nothing until SetSurface is called again.
    FSurface = nullptr;
    TakeState(state);
}

void TSlateDrawing::WriteToStream(TStream& s) const { WriteSlateDrawingState(s, State()); }
