/*
 * Keeps one decorated tree (top choice, light strings, tinsel strings, per-bulb twinkle counters
 * and a list of baubles) and draws it from two pictures loaded on first use. Draw paints the tree
 * picture, then tinsel, bulbs, top and baubles in list order, so a later bauble covers an earlier
 * one; BaubleAt searches from the end for the same reason. Dragging, twinkling and adding repaint
 * only small rectangles through RedrawClipped, which relies on Draw skipping bulbs and baubles
 * outside the surface's clip. Draw remembers its surface and origin so AddBauble can erase an
 * evicted bauble. Reading fills locals first and only then replaces the tree's state.
 */
#include "rooms/tree/tree.h"

#include <algorithm>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/ac8_library.h"
#include "engine/graphics/clip_restore.h"
#include "engine/graphics/hot_image.h"
#include "foundation/stream_values.h"
#include "platform/random.h"
#include "rooms/tree/tree_pictures.h"
#include "shell/record_reading.h"

using namespace record_reading;

namespace {

// Behind a bauble being dragged, and its outline.
constexpr std::uint8_t kSelectedFill = 40;
constexpr std::uint8_t kSelectedOutline = 11;

}  // namespace

// The library may be null here; nothing is loaded until a picture is first asked for.
TTree::TTree(TAC8Library* library) : FLibrary(library) {}

TTree::~TTree() = default;

TAC8Library* TTree::Library() const { return FLibrary; }

void TTree::SetLibrary(TAC8Library* library) {
    // Pictures made from the old library are dropped so the next use reloads them from the new
    // one; the same library keeps what is loaded.
    if (library == FLibrary) return;
    // Also drops the held surface, so AddBauble draws nothing until the next Draw.
    FreePictures();
    FLibrary = library;
}

TAC8ImageData& TTree::TreeImage() {
    // Loaded on first call from whatever Library() is then; FreePictures resets the holder, so the
    // following call loads again.
    if (!FTreePicture) FTreePicture = std::make_unique<THotImage>(AC8ImageName("tree"), false, Library());
    return FTreePicture->Image();
}

TAC8ImageData& TTree::DecorationImage() {
    if (!FDecorationPicture) FDecorationPicture = std::make_unique<THotImage>(AC8ImageName("treegfx"), false, Library());
    return FDecorationPicture->Image();
}

// Either size loads the tree picture if it is not yet held.
std::int32_t TTree::PictureWidth() { return TreeImage().Width(); }
std::int32_t TTree::PictureHeight() { return TreeImage().Height(); }

// Unlike FreePictures this keeps both holders and only asks them to release their images. Both
// drop the held surface, so an eviction in AddBauble draws nothing until Draw runs again.
void TTree::ReleasePictures() {
    FLastSurface.Reset();
    if (FTreePicture) FTreePicture->Release();
    if (FDecorationPicture) FDecorationPicture->Release();
}

void TTree::FreePictures() {
    FLastSurface.Reset();
    FTreePicture.reset();
    FDecorationPicture.reset();
}

// Only the decoration state and each bauble's kind and position are copied. Selection and OffTree
// flags, the pictures, the held surface, the grab offset and the next-bauble offset all start
// fresh; the copy shares the library pointer.
std::unique_ptr<TTree> TTree::Clone() const {
    auto copy = std::make_unique<TTree>(FLibrary);
    copy->FTopChoice = FTopChoice;
    copy->FLights = FLights;
    copy->FTinsel = FTinsel;
    copy->FBulbCounters = FBulbCounters;
    for (const TBauble* bauble : FBaubles)
        copy->FBaubles.Append(std::make_unique<TBauble>(bauble->Kind, bauble->Position));
    return copy;
}

// ---- decorations

void TTree::SetTopChoice(std::uint8_t choice) {
    // 0 is accepted and means no top, since Draw paints only choices 1 to kTreeTopChoiceCount;
    // larger values leave the choice unchanged.
    if (choice <= kTreeTopChoiceCount) FTopChoice = choice;
}

void TTree::SetLightString(int number, bool on) {
    // Strings are numbered from 1; a number outside 1..kTreeStringCount is ignored here and reads
    // as off in the getters below.
    if (number >= 1 && number <= kTreeStringCount) FLights[static_cast<std::size_t>(number - 1)] = on;
}

void TTree::SetTinsel(int number, bool on) {
    if (number >= 1 && number <= kTreeStringCount) FTinsel[static_cast<std::size_t>(number - 1)] = on;
}

bool TTree::LightString(int number) const {
    return number >= 1 && number <= kTreeStringCount && FLights[static_cast<std::size_t>(number - 1)];
}

bool TTree::Tinsel(int number) const {
    return number >= 1 && number <= kTreeStringCount && FTinsel[static_cast<std::size_t>(number - 1)];
}

// A bulb exists only when TreeBulbPoint knows a place for it and its light string is switched on;
// the point itself is thrown away.
bool TTree::BulbExists(int bulb) const {
    TPoint at;
    return TreeBulbPoint(bulb, at) && LightString(TreeBulbString(bulb));
}

std::uint8_t TTree::BulbCounter(int bulb) const {
    // 0 for a bulb number out of range; a counter of 0 also means the bulb shows unlit.
    return bulb >= 1 && bulb <= kTreeBulbCount ? FBulbCounters[static_cast<std::size_t>(bulb - 1)] : 0;
}

bool TTree::BulbLit(int bulb) const { return BulbExists(bulb) && BulbCounter(bulb) > 0; }

void TTree::SetBulbCounter(int bulb, std::uint8_t ticks) {
    // Bulb 27 never takes a counter through this setter, and Twinkle likewise never redraws it
    // when its count runs out.
    if (bulb >= 1 && bulb <= kTreeBulbCount && bulb != 27) FBulbCounters[static_cast<std::size_t>(bulb - 1)] = ticks;
}

// ---- drawing

void TTree::Draw(TAC8ImageData& surface, TPoint origin) {
    TAC8ImageData& tree = TreeImage();
    TAC8ImageData& decoration = DecorationImage();
    // Read before any blitting: the bulb and bauble culling below compares against this rectangle.
    const TRect clip = surface.ClipRect();
    surface.Blit(origin, tree, tree.GetBounds());
    for (int garland = 1; garland <= kTreeStringCount; ++garland) {
        if (!Tinsel(garland)) continue;
        const TTreePiece& piece = TreeTinselPiece(garland);
        surface.Blit(PointAdd(origin, piece.At), decoration, piece.Source);
    }
    for (int bulb = 1; bulb <= kTreeBulbCount; ++bulb) {
        TPoint at;
        if (!BulbExists(bulb) || !TreeBulbPoint(bulb, at)) continue;
        at = PointAdd(origin, at);
        // Each bulb is a kTreeBulbSize square at its point plus the origin; squares wholly outside
        // the clip are not blitted.
        if (!RectsIntersect(MakeBounds(at.X, at.Y, kTreeBulbSize, kTreeBulbSize), clip)) continue;
        // The counter picks the lit or unlit picture of the bulb.
        surface.Blit(at, decoration, TreeBulbSource(bulb, BulbCounter(bulb) > 0));
    }
    // A top choice of 0 draws nothing.
    if (FTopChoice >= 1 && FTopChoice <= kTreeTopChoiceCount) {
        const TTreePiece& piece = TreeTopPiece(FTopChoice);
        surface.Blit(PointAdd(origin, piece.At), decoration, piece.Source);
    }
    for (const TBauble* bauble : FBaubles) {
        // A drag step redraws two small rectangles over a full tree: skip what lies outside.
        if (RectsIntersect(OffsetRectBy(bauble->Bounds(), origin), clip)) DrawBauble(surface, origin, *bauble);
    }
    // Held, so the oldest bauble's going can be drawn on it while it is shown.
    if (FLastSurface.Get() != &surface) FLastSurface = TPictureHandle::OfSurface(surface);
    FLastOrigin = origin;
}

// A selected bauble gets a filled background and an outline; a bauble whose last drop left it off
// the branches shows only those, without its picture.
void TTree::DrawBauble(TAC8ImageData& surface, TPoint origin, const TBauble& bauble) {
    const TRect rect = OffsetRectBy(bauble.Bounds(), origin);
    if (bauble.Selected) surface.FillRect(rect, kSelectedFill);
    if (!bauble.OffTree) surface.Blit(TPoint{rect.Left, rect.Top}, DecorationImage(), BaubleSourceRect(bauble.Kind));
    if (bauble.Selected) surface.FrameRect(rect, kSelectedOutline);
}

void TTree::RedrawClipped(TAC8ImageData& surface, TPoint origin, const TRect& treeRect) {
    // treeRect is in tree coordinates and is shifted by origin. The clip stays set after drawing,
    // so callers wrap this in a TClipRestore.
    if (surface.SetClipRect(OffsetRectBy(treeRect, origin))) Draw(surface, origin);
}

// First every running counter counts down by one, and one reaching 0 has its square repainted to
// show it unlit (bulb 27 excepted). Then two random bulbs are picked; an existing, unlit one gets
// a fresh count from Next(8) + 5 and is repainted lit. Two picks may land on the same bulb, and
// the second then skips it because its counter is already set.
void TTree::Twinkle(TAC8ImageData& surface, TPoint origin, platform::RandomNumbers& random) {
    const TClipRestore keeper(surface);
    // Squares are in tree coordinates; RedrawClipped adds the origin.
    const auto bulbSquare = [](int bulb) {
        TPoint at;
        TreeBulbPoint(bulb, at);
        return MakeBounds(at.X, at.Y, kTreeBulbSize, kTreeBulbSize);
    };
    for (int bulb = 1; bulb <= kTreeBulbCount; ++bulb) {
        std::uint8_t& counter = FBulbCounters[static_cast<std::size_t>(bulb - 1)];
        if (counter == 0) continue;
        if (--counter == 0 && bulb != 27) RedrawClipped(surface, origin, bulbSquare(bulb));
    }
    for (int pick = 0; pick < 2; ++pick) {
        const int bulb = random.Next(kTreeBulbCount) + 1;
        std::uint8_t& counter = FBulbCounters[static_cast<std::size_t>(bulb - 1)];
        if (counter != 0 || !BulbExists(bulb)) continue;
        counter = static_cast<std::uint8_t>(random.Next(8) + 5);
        RedrawClipped(surface, origin, bulbSquare(bulb));
    }
}

// ---- baubles

TBauble* TTree::FirstSelected() const {
    // The first selected bauble in list order; ClearSelection clears only this one.
    return FBaubles.Find([](const TBauble& bauble) { return bauble.Selected; });
}

void TTree::ClearSelection() {
    if (TBauble* selected = FirstSelected()) selected->Selected = false;
}

TBauble* TTree::BaubleAt(TPoint point) const {
    // Searches from the last bauble, the one drawn on top, so an overlap picks what the player
    // sees; the point is in tree coordinates.
    for (TBauble* bauble = FBaubles.Last(); bauble != nullptr; bauble = FBaubles.Prev(bauble))
        if (PtInRect(bauble->Bounds(), point)) return bauble;
    return nullptr;
}

// A kind outside 1 to kBaubleKindCount is ignored. The new bauble is appended selected, so it
// draws on top, but it is not drawn here: the caller draws afterwards.
void TTree::AddBauble(std::uint8_t kind) {
    if (kind < 1 || kind > kBaubleKindCount) return;
    ClearSelection();
    // A full list drops its oldest bauble, and its rectangle is repainted on the last surface
    // drawn at the last origin so it vanishes at once.
    if (FBaubles.CachedCount() >= kTreeMaxBaubles) {
        const std::unique_ptr<TBauble> oldest = FBaubles.RemoveFirst();
        const TRect gone = oldest->Bounds();
        if (TAC8ImageData* surface = LastSurface()) {
            const TClipRestore keeper(*surface);
            RedrawClipped(*surface, FLastOrigin, gone);
        }
    }
    // Starts at the tree picture's centre plus a drifting offset, so baubles added in a row do not
    // stack exactly.
    const TPoint position{PictureWidth() / 2 + FNextOffset.X, PictureHeight() / 2 + FNextOffset.Y};
    // The offset grows by (2, 2) per bauble. From (0, 0) it reaches (52, 52) on the 26th add and
    // steps back to (2, -8); it keeps climbing and stepping back, down to (2, -58), where y below
    // -50 resets it to (0, 0).
    FNextOffset = PointAdd(FNextOffset, TPoint{2, 2});
    if (FNextOffset.X > 50) FNextOffset = PointSub(FNextOffset, TPoint{50, 60});
    if (FNextOffset.Y < -50) FNextOffset = TPoint{0, 0};
    auto bauble = std::make_unique<TBauble>(kind, position);
    bauble->Selected = true;
    FBaubles.Append(std::move(bauble));
}

// Only Down, Drag and Up are handled; any other kind returns false. Down deselects and repaints
// the old selection, then picks the topmost bauble under the point, remembers where in it the
// point grabbed, resets the next-bauble offset and returns true. Drag and Up move the first
// selected bauble.
bool TTree::MouseEvent(TAC8ImageData& surface, TPoint point, TControlEventKind kind, TPoint origin) {
    if (kind != TControlEventKind::Down && kind != TControlEventKind::Drag && kind != TControlEventKind::Up)
        return false;
    const TClipRestore keeper(surface);
    if (kind == TControlEventKind::Down) {
        if (TBauble* selected = FirstSelected()) {
            selected->Selected = false;
            RedrawClipped(surface, origin, selected->Bounds());
        }
        TBauble* picked = BaubleAt(point);
        if (picked == nullptr) return false;
        FGrabOffset = PointSub(point, picked->Position);
        FNextOffset = TPoint{0, 0};
        picked->Selected = true;
        RedrawClipped(surface, origin, picked->Bounds());
        return true;
    }

    TBauble* bauble = FirstSelected();
    if (bauble == nullptr) return false;
    // Out of the way while its old place is drawn again without it.
    const TRect old = bauble->Bounds();
    // Parks the bauble at the surface's bottom-right corner in tree coordinates, so its picture
    // falls past the surface while its old rectangle is repainted.
    bauble->Position = TPoint{surface.Width() - origin.X, surface.Height() - origin.Y};
    RedrawClipped(surface, origin, old);

    // Left and top are clamped to 0 and the right edge to the tree picture's width; downwards the
    // position follows the pointer unclamped. Grab offset (5, 5) and pointer (3, 100) give (-2,
    // 95), clamped to (0, 95).
    TPoint position = PointSub(point, FGrabOffset);
    position.X = std::max(position.X, 0);
    position.Y = std::max(position.Y, 0);
    position.X = std::min(position.X, PictureWidth() - RectWidth(BaubleSourceRect(bauble->Kind)));
    bauble->Position = position;
    // Drag keeps the bauble selected and Up lets go; OffTree is decided from the new top-left by
    // IsOnBranches.
    bauble->Selected = kind == TControlEventKind::Drag;
    bauble->OffTree = !IsOnBranches(position);
    // Taken before Remove frees the bauble, so the repaint below erases a dropped-off bauble or
    // shows a kept one at its new place.
    const TRect now = bauble->Bounds();
    if (kind == TControlEventKind::Up && bauble->OffTree) FBaubles.Remove(bauble);  // freed here
    RedrawClipped(surface, origin, now);
    // True only while dragging.
    return kind == TControlEventKind::Drag;
}

// ---- stream

void TTree::WriteToStream(TStream& s) const {
    // Layout: top choice byte, one 0/1 byte per light string, one per tinsel string, a word count,
    // then each bauble's record.
    WriteByte(s, FTopChoice);
    for (const bool on : FLights) WriteByte(s, static_cast<std::uint8_t>(on ? 1 : 0));
    for (const bool on : FTinsel) WriteByte(s, static_cast<std::uint8_t>(on ? 1 : 0));
    // The node stream: a count, then each bauble's class id and fields.
    const std::int32_t count = FBaubles.CachedCount();
    // AddBauble and ReadFromStream keep the count at most kTreeMaxBaubles, so it fits the word.
    WriteWord(s, static_cast<std::uint16_t>(count));
    for (const TBauble* bauble : FBaubles) bauble->SaveToStream(s);
}

void TTree::ReadFromStream(TStream& s) {
    // Everything is read into locals first and assigned only afterwards, so a check that stops the
    // read partway leaves the tree as it was.
    const std::uint8_t top = ReadU8In(s, 0, kTreeTopChoiceCount);
    std::array<bool, kTreeStringCount> lights{}, tinsel{};
    for (bool& on : lights) on = ReadFlag(s);
    for (bool& on : tinsel) on = ReadFlag(s);
    // Only baubles may stand in this list, and never more than the tree can hold.
    const std::uint16_t count = ReadU16In(s, 0, kTreeMaxBaubles);
    TTypedNodeList<TBauble> baubles;
    for (std::uint16_t i = 0; i < count; ++i) {
        // Each bauble's record begins with its class id.
        ReadMarker(s, kBaubleClassId);
        auto bauble = std::make_unique<TBauble>();
        bauble->LoadFromStream(s);
        baubles.Append(std::move(bauble));
    }

    FTopChoice = top;
    FLights = lights;
    FTinsel = tinsel;
    // New baubles arrive unselected; the held surface is kept, and the next-bauble offset restarts
    // at the centre.
    FBaubles.Clear();
    while (!baubles.IsEmpty()) FBaubles.Append(baubles.RemoveFirst());
    FNextOffset = TPoint{0, 0};
}
