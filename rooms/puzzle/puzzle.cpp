/*
 * Keeps the cube states of one puzzle and paints it in three sizes from a per-size table of
 * measures. Every state change goes through SetState, which folds the value into 0 to 7 and drops
 * that cube's cached picture. The next drawing rebuilds the picture in ComposeBlock from the face,
 * half-turn, border and side sheets, which Picture loads on first use from the library given by
 * SetLibrary. Draw paints the whole machine, open or closed. DrawBlock repaints one cube: it
 * clears the cube's area, then redraws the background strips, the mechanism and every cube picture
 * that overlaps the area, in the same order Draw uses. Closed drawing packs the faces edge to edge
 * and frees the cached open pictures.
 */
#include "rooms/puzzle/puzzle.h"

#include <algorithm>
#include <string>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/clip_restore.h"
#include "engine/graphics/hot_image.h"
#include "foundation/vek_exception.h"
#include "platform/random.h"

namespace {

// Each face is a 240-pixel square in the "puzzle" sheet, and the four faces sit two by two; a
// cube's piece of a face is 240 / size across, so 120, 80 or 60.
constexpr std::int32_t kFaceSize = 240;
// The x of the first column's square, open or closed; closed rows start at kClosedTop and lie edge
// to edge without the open gaps.
constexpr std::int32_t kBlocksLeft = 136;
constexpr std::int32_t kClosedTop = 40;
// The scratch holds one half of a half-turned cube, so it must be at least Side wide and half of
// Side + 2 * Step tall in every size: 120 x 74 for size 2.
constexpr std::int32_t kScratchWidth = 134;
constexpr std::int32_t kScratchHeight = 140;

// A mechanism piece: where it goes and its source in the size's "mech" sheet, open and closed.
struct TMechPiece {
    TPoint At;
    TRect Open;
    TRect Closed;
};

// The drawing of each size. The cubes of a column stand apart by more than their side: the
// gap shows a strip of a cube's top (row 1 of the bigger puzzles shows the face after its own,
// the others the face before it) and leaves room for a cube half-turned, which stands taller
// than its square by a step above and below. In the bigger puzzles the outer columns also show
// the cube's outer side, a piece of "puzsides" beside the face.
struct TSizeTable {
    std::int32_t Side;
    // Top of each row's square in the open view; entries past the size are unused.
    std::array<std::int32_t, kMostBlocks> RowTop;
    std::int32_t Step;   // a half-turned cube reaches this far above and below its square
    std::int32_t Strip;  // height of the strip shown above the face of a flagged row
    // In every size Strip is shorter than Step, so a flagged row's strip stays inside BlockArea.
    std::array<bool, kMostBlocks> RowStrip;
    std::int32_t SideWidth;  // the outer side of the first and last columns; 0 for none
    TPoint LeftSide;         // where the pieces lie in "puzsides", each SideWidth x (Side + Strip)
    TPoint RightSide;
    // How many entries of Mech are used: 3 for size 2, 2 for the others.
    int MechPieces;
    std::array<TMechPiece, 3> Mech;
};

// Indexed by size - 2, so size must be 2 to 4; the constructor's clamp keeps FSize there.
const TSizeTable& Table(int size) {
    static const std::array<TSizeTable, 3> tables{{
        {120, {19, 168, 0, 0}, 14, 11, {false, true, false, false}, 0, {}, {}, 3,
         {{{{94, 67}, {0, 0, 42, 170}, {42, 0, 84, 170}},
           {{376, 27}, {0, 170, 51, 284}, {51, 170, 102, 284}},
           {{376, 171}, {0, 284, 52, 388}, {52, 284, 104, 388}}}}},
        {80, {20, 120, 220, 0}, 10, 8, {true, true, true, false}, 6, {0, 0}, {6, 0}, 2,
         {{{{97, 52}, {0, 0, 39, 213}, {39, 0, 78, 213}}, {{376, 23}, {0, 213, 45, 486}, {45, 213, 90, 486}}, {}}}},
        {60, {16, 91, 166, 243}, 7, 6, {true, true, true, true}, 5, {12, 0}, {17, 0}, 2,
         {{{{96, 41}, {0, 0, 40, 243}, {40, 0, 80, 243}}, {{376, 25}, {0, 243, 41, 518}, {41, 243, 82, 518}}, {}}}},
    }};
    return tables[static_cast<std::size_t>(size - 2)];
}

// Rows are counted from 1.
bool HasStrip(const TSizeTable& t, int r) { return t.RowStrip[static_cast<std::size_t>(r - 1)]; }

// How far the cube's picture reaches left and right of its square for its outer side.
std::int32_t SideLeft(const TSizeTable& t, int c) { return c == 1 ? t.SideWidth : 0; }
std::int32_t SideRight(const TSizeTable& t, int size, int c) { return c == size ? t.SideWidth : 0; }

// For size 3: 80 + 2 * 10 = 100, the height of one cube's cell in the "distort" sheet.
std::int32_t HalfTurnHeight(const TSizeTable& t) { return t.Side + 2 * t.Step; }

// The background strips of the open machine: source in "puzbg_h" or "puzbg_v", and place.
struct TStripPiece {
    bool Vertical;
    TRect Source;
    TPoint At;
};
// Two horizontal strips above and below the cubes and two vertical ones beside them; Draw lays all
// four, DrawBlock only those touching its area.
constexpr std::array<TStripPiece, 4> kStrips{{
    {false, {0, 0, 268, 7}, {122, 17}},
    {false, {0, 7, 268, 48}, {122, 264}},
    {true, {0, 0, 13, 240}, {122, 24}},
    {true, {13, 0, 26, 240}, {377, 24}},
}};

// The default takes state 6 and every other value, which SnapshotBlockSource relies on for odd
// states.
TPoint FaceCorner(int state) {
    switch (state) {
        case 0: return {0, 0};
        case 2: return {kFaceSize, 0};
        case 4: return {0, kFaceSize};
        default: return {kFaceSize, kFaceSize};
    }
}

// Works for negative input too: -1 gives ((-1 % 8) + 8) % 8 = 7, and 9 gives 1.
std::uint8_t Wrap(int state) { return static_cast<std::uint8_t>(((state % kPuzzleStates) + kPuzzleStates) % kPuzzleStates); }

std::string SizeName(int size, const char* what) { return std::to_string(size) + what; }

}  // namespace

// For size 3, state 2, cube (2, 3): cell 80, corner (240, 0), so x = 320, y = 160 and the rect is
// {320, 160, 400, 240}.
TRect SnapshotBlockSource(int size, int state, int c, int r) {
    const std::int32_t cell = kFaceSize / size;
    const TPoint corner = FaceCorner(state);
    const std::int32_t x = corner.X + cell * (c - 1);
    const std::int32_t y = corner.Y + cell * (r - 1);
    return TRect{x, y, x + cell, y + cell};
}

TRect BlockSource(int size, int state, int c, int r) {
    // A half-turned cube has no single face piece; the callers pass only even states, such as the
    // Wrap of an odd state plus or minus 1.
    if (state < 0 || state >= kPuzzleStates || state % 2 != 0) throw VekException("rcBlockSource: Invalid picture state");
    return SnapshotBlockSource(size, state, c, r);
}

// A size of 1 becomes 2 and 5 becomes 4, keeping Table's index in range.
TPuzzle::TPuzzle(int size) : FSize(std::clamp(size, kFewestBlocks, kMostBlocks)) {}

TPuzzle::~TPuzzle() = default;

void TPuzzle::Reset(platform::RandomNumbers& random) {
    for (int c = 1; c <= FSize; ++c)
        for (int r = 1; r <= FSize; ++r) {
            FStates[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)] =
                static_cast<std::uint8_t>(random.Next(kPuzzleStates));
            // The cached picture shows the old state, so it is dropped and the next drawing
            // composes it again.
            FreeBlockPicture(c, r);
        }
    FClosed = false;
}

void TPuzzle::SetState(int c, int r, std::uint8_t state) {
    // Checked against kMostBlocks rather than the size, so cubes beyond the current size can still
    // be set; Wrap folds any byte into 0 to 7.
    if (c < 1 || c > kMostBlocks || r < 1 || r > kMostBlocks) return;
    FStates[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)] = Wrap(state);
    FreeBlockPicture(c, r);
}

void TPuzzle::TurnBlock(int c, int r, bool backwards) {
    if (c < 1 || c > FSize || r < 1 || r > FSize) return;
    // Adding 7 is one step down modulo 8: backwards from 0 gives 7, and forwards from 7 gives 8,
    // folded to 0.
    SetState(c, r, static_cast<std::uint8_t>(State(c, r) + (backwards ? kPuzzleStates - 1 : 1)));
}

void TPuzzle::SetClosed(bool closed, platform::RandomNumbers& random) {
    if (!closed) {
        FClosed = false;
        // Cleared so that the next time the frame closes on a solved picture, the room shows it
        // again.
        FSolvedShown = false;
        return;
    }
    for (int c = 1; c <= FSize; ++c)
        for (int r = 1; r <= FSize; ++r)
            if (State(c, r) % 2 != 0) SetState(c, r, static_cast<std::uint8_t>(State(c, r) + (random.Next(100) < 50 ? 7 : 1)));
    FClosed = true;
}

bool TPuzzle::IsSolved() {
    const std::uint8_t first = State(1, 1);
    // A half-turned first cube rules out a solve even if every cube matches it.
    bool solved = first % 2 == 0;
    for (int c = 1; c <= FSize && solved; ++c)
        for (int r = 1; r <= FSize && solved; ++r) solved = State(c, r) == first;
    // Forgetting here lets the room's solved check fire again once the puzzle is solved anew.
    if (!solved) FSolvedShown = false;
    return solved;
}

TRect TPuzzle::BlockRect(int c, int r) const {
    const TSizeTable& t = Table(FSize);
    // For size 3, cube (2, 2): x = 136 + 80 = 216 and y = RowTop[1] = 120, giving {216, 120, 296,
    // 200}.
    const std::int32_t x = kBlocksLeft + t.Side * (c - 1);
    const std::int32_t y = t.RowTop[static_cast<std::size_t>(r - 1)];
    return TRect{x, y, x + t.Side, y + t.Side};
}

TRect TPuzzle::BlockPictureRect(int c, int r) const {
    const TSizeTable& t = Table(FSize);
    TRect rect = BlockRect(c, r);
    // A half-turned cube is drawn Side wide and Step taller above and below, with no strip and no
    // outer side.
    if (State(c, r) % 2 != 0) {
        rect.Top -= t.Step;
        rect.Bottom += t.Step;
        return rect;
    }
    // For size 3, cube (1, 1) on a face: the top goes 20 - 8 = 12 and the left 136 - 6 = 130,
    // giving {130, 12, 216, 100}.
    if (HasStrip(t, r)) rect.Top -= t.Strip;
    rect.Left -= SideLeft(t, c);
    rect.Right += SideRight(t, FSize, c);
    return rect;
}

// Covers every shape the cube's picture can take, because Strip is less than Step; DrawBlock
// clears and repaints exactly this.
TRect TPuzzle::BlockArea(int c, int r) const {
    const TSizeTable& t = Table(FSize);
    TRect rect = BlockRect(c, r);
    rect.Top -= t.Step;
    rect.Bottom += t.Step;
    rect.Left -= SideLeft(t, c);
    rect.Right += SideRight(t, FSize, c);
    return rect;
}

TAC8Library& TPuzzle::Library() const {
    // Reached only when a sheet is first loaded, so SetLibrary must come before the first drawing.
    if (FLibrary == nullptr) throw VekException("TPuzzle: no image library");
    return *FLibrary;
}

TAC8ImageData& TPuzzle::Picture(TPictureHandle& handle, const char* name) {
    // The name counts only on the first load; later calls return the loaded sheet whatever name
    // they pass.
    if (!handle) handle = TPictureHandle(Library(), name);
    return *handle;
}

void TPuzzle::FreeBlockPicture(int c, int r) {
    // Positions outside the grid are ignored.
    if (c >= 1 && c <= kMostBlocks && r >= 1 && r <= kMostBlocks)
        FBlockPictures[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)].reset();
}

void TPuzzle::ReleasePictures() {
    for (auto& column : FBlockPictures)
        for (auto& picture : column) picture.reset();
    FScratch.reset();
    FFaces.Reset();
    FHalfTurn.Reset();
    FBorder.Reset();
    FBackgroundH.Reset();
    FBackgroundV.Reset();
    FMechanism.Reset();
    FSides.Reset();
}

// Builds and caches the picture of cube (c, r) at its state, sized to BlockPictureRect; callers
// compose only when the cache slot is empty.
void TPuzzle::ComposeBlock(int c, int r) {
    const TSizeTable& t = Table(FSize);
    const std::string faceName = "puzzle" + std::to_string(FSize);
    TAC8ImageData& faces = Picture(FFaces, faceName.c_str());
    TAC8ImageData& halfTurn = Picture(FHalfTurn, SizeName(FSize, "distort").c_str());
    TAC8ImageData& border = Picture(FBorder, SizeName(FSize, "border").c_str());
    const int state = State(c, r);
    const TRect place = BlockPictureRect(c, r);
    const std::int32_t width = RectWidth(place);
    const std::int32_t height = RectHeight(place);
    std::unique_ptr<THotImage> picture;
    if (state % 2 == 0) {
        picture = THotImage::CreateBlank(width, height, &Library());
        TAC8ImageData& canvas = picture->Image();
        // Starts wholly transparent, so whatever the face, strip and sides leave uncovered shows
        // what lies behind.
        canvas.FillRect(canvas.GetBounds(), kPuzzleTransparent);
        // This is t.Strip on flagged rows and 0 elsewhere, because BlockPictureRect adds the strip
        // only on those rows.
        const std::int32_t strip = height - t.Side;
        const std::int32_t left = SideLeft(t, c);
        canvas.Blit(TPoint{left, strip}, faces, BlockSource(FSize, state, c, r));
        canvas.Blit(TPoint{left, strip}, border, border.GetBounds());
        if (strip > 0) {
            // The top of the cube, with the face next to this one on it.
            const std::int32_t stripTop = FSize * HalfTurnHeight(t);
            // Row 1 shows the face after this one and other rows the face before it; Wrap folds 6
            // + 2 to 0 and 0 - 2 to 6.
            const int topFace = r == 1 ? state + 2 : state - 2;
            canvas.Blit(TPoint{left, 0}, halfTurn, TRect{t.Side * (c - 1), stripTop, t.Side * c, stripTop + strip});
            canvas.StretchIntoKeySpan(TRect{left, 0, left + t.Side, strip}, faces, kPuzzleFaceKey,
                                      BlockSource(FSize, Wrap(topFace), c, r));
        }
        // With a size of at least 2, column 1 and column FSize are never the same column.
        if (t.SideWidth > 0 && (c == 1 || c == FSize)) {
            TAC8ImageData& sides = Picture(FSides, "puzsides");
            const TPoint piece = c == 1 ? t.LeftSide : t.RightSide;
            const std::int32_t pieceHeight = t.Side + t.Strip;
            // Taken from the bottom of the piece: without a strip the height is Side, so the
            // piece's top Strip rows are skipped.
            const TRect source{piece.X, piece.Y + pieceHeight - height, piece.X + t.SideWidth, piece.Y + pieceHeight};
            // The left side goes at x 0, before the face, which sits at SideWidth; the right side
            // goes at x Side, after the face, which sits at 0.
            canvas.Blit(TPoint{c == 1 ? 0 : t.Side, 0}, sides, source);
        }
    } else {
        const std::int32_t cellHeight = HalfTurnHeight(t);
        // For size 3, cube (2, 3): cellHeight 100, so the cell is {80, 200, 160, 300}.
        const TRect cell{t.Side * (c - 1), cellHeight * (r - 1), t.Side * c, cellHeight * r};
        picture = THotImage::CreateCopyRect(halfTurn, cell, &Library());
        TAC8ImageData& canvas = picture->Image();
        // Created once and reused by every half-turned cube.
        if (!FScratch) FScratch = THotImage::CreateBlank(kScratchWidth, kScratchHeight, &Library());
        TAC8ImageData& scratch = FScratch->Image();
        scratch.SetTransparency(kPuzzleTransparent, true);
        // The upper part shows the face coming round (one state down), the lower the face
        // going away (one state up).
        const std::int32_t half = cellHeight / 2;
        // State 3 gives the faces 2 and 4; state 7 gives 6 and Wrap(8) = 0. Both are always even,
        // so BlockSource accepts them.
        const std::array<std::pair<TRect, int>, 2> parts{{{TRect{0, 0, width, half}, Wrap(state - 1)},
                                                          {TRect{0, half, width, cellHeight}, Wrap(state + 1)}}};
        for (const auto& [part, face] : parts) {
            const std::int32_t partHeight = RectHeight(part);
            const TRect scratchPart{0, 0, width, partHeight};
            // Cleared for each part so nothing of the last part or the last cube remains.
            scratch.FillRect(scratch.GetBounds(), kPuzzleTransparent);
            scratch.Blit(TPoint{0, 0}, halfTurn, OffsetRectBy(part, TPoint{cell.Left, cell.Top}));
            scratch.StretchIntoKeySpan(scratchPart, border, kPuzzleFaceKey, border.GetBounds());
            // The face goes into the key span on the canvas first, then the scratch, with the
            // border bent into the same span, is laid over it through its transparent colour.
            canvas.StretchIntoKeySpan(part, faces, kPuzzleFaceKey, BlockSource(FSize, face, c, r));
            canvas.Blit(TPoint{part.Left, part.Top}, scratch, scratchPart);
        }
    }
    picture->Image().SetTransparency(kPuzzleTransparent, true);
    // Replaces any earlier picture of the cube.
    FBlockPictures[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)] = std::move(picture);
}

void TPuzzle::DrawMechanism(TAC8ImageData& view, TPoint origin) {
    const TSizeTable& t = Table(FSize);
    TAC8ImageData& mechanism = Picture(FMechanism, SizeName(FSize, "mech").c_str());
    for (int i = 0; i < t.MechPieces; ++i) {
        const TMechPiece& piece = t.Mech[static_cast<std::size_t>(i)];
        // The sheet holds both looks, and FClosed picks the open or the closed rect.
        view.Blit(TPoint{piece.At.X + origin.X, piece.At.Y + origin.Y}, mechanism, FClosed ? piece.Closed : piece.Open);
    }
}

void TPuzzle::Draw(TAC8ImageData& view, TPoint origin) {
    if (!FClosed) {
        // Below the mechanism, as each cube's own repaint draws them.
        TAC8ImageData& stripsH = Picture(FBackgroundH, "puzbg_h");
        TAC8ImageData& stripsV = Picture(FBackgroundV, "puzbg_v");
        for (const TStripPiece& strip : kStrips)
            view.Blit(TPoint{strip.At.X + origin.X, strip.At.Y + origin.Y}, strip.Vertical ? stripsV : stripsH, strip.Source);
    }
    DrawMechanism(view, origin);
    if (!FClosed) {
        // Composed before any cube is drawn, because each DrawBlock below also paints the
        // neighbours that reach into its area.
        for (int c = 1; c <= FSize; ++c)
            for (int r = 1; r <= FSize; ++r)
                if (!FBlockPictures[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)]) ComposeBlock(c, r);
    }
    // Closed, this lays the packed faces. Open, each call repaints its own area and the cubes that
    // overlap it.
    for (int c = 1; c <= FSize; ++c)
        for (int r = 1; r <= FSize; ++r) DrawBlock(view, origin, c, r);
}

void TPuzzle::DrawBlock(TAC8ImageData& view, TPoint origin, int c, int r) {
    if (c < 1 || c > FSize || r < 1 || r > FSize) return;
    const TSizeTable& t = Table(FSize);
    TAC8ImageData& faces = Picture(FFaces, ("puzzle" + std::to_string(FSize)).c_str());
    // Closed cubes lie edge to edge from (136, 40): for size 3, cube (2, 2) goes at (216, 120).
    if (FClosed) {
        const TPoint at{kBlocksLeft + t.Side * (c - 1) + origin.X, kClosedTop + t.Side * (r - 1) + origin.Y};
        view.Blit(at, faces, BlockSource(FSize, State(c, r), c, r));
        const bool solved = IsSolved();
        // Each face keeps its border until the puzzle is solved and the room has set SolvedShown;
        // then the picture shows whole.
        if (!(solved && FSolvedShown)) {
            TAC8ImageData& border = Picture(FBorder, SizeName(FSize, "border").c_str());
            view.Blit(at, border, border.GetBounds());
        }
        // The open picture is not needed while closed; reopening composes it again.
        FreeBlockPicture(c, r);
        return;
    }
    if (!FBlockPictures[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)]) ComposeBlock(c, r);
    const TRect area = OffsetRectBy(BlockArea(c, r), origin);
    // Restores the view's clip when the method returns.
    TClipRestore restore(view);
    view.SetClipRect(area);
    view.FillRect(area, kPuzzleAreaFill);
    TAC8ImageData& stripsH = Picture(FBackgroundH, "puzbg_h");
    TAC8ImageData& stripsV = Picture(FBackgroundV, "puzbg_v");
    for (const TStripPiece& strip : kStrips) {
        // The strip's place in the view, so that only strips touching the area are redrawn.
        const TRect placed{strip.At.X, strip.At.Y, strip.At.X + RectWidth(strip.Source), strip.At.Y + RectHeight(strip.Source)};
        if (RectsIntersect(OffsetRectBy(placed, origin), area))
            view.Blit(TPoint{strip.At.X + origin.X, strip.At.Y + origin.Y}, strip.Vertical ? stripsV : stripsH, strip.Source);
    }
    DrawMechanism(view, origin);
    // Every cube whose picture reaches into the area is redrawn in the same column-by-column order
    // as Draw, so a half-turned neighbour that lay over this cube stays on top.
    for (int oc = 1; oc <= FSize; ++oc)
        for (int orow = 1; orow <= FSize; ++orow) {
            const TRect placed = OffsetRectBy(BlockPictureRect(oc, orow), origin);
            if (!RectsIntersect(placed, area)) continue;
            auto& picture = FBlockPictures[static_cast<std::size_t>(oc - 1)][static_cast<std::size_t>(orow - 1)];
            // picture refers into the array, so it sees the picture that ComposeBlock stores
            // there.
            if (!picture) ComposeBlock(oc, orow);
            TAC8ImageData& image = picture->Image();
            view.Blit(TPoint{placed.Left, placed.Top}, image, image.GetBounds());
        }
}
