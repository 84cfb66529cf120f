// The drawing behind the slate: the chart, fills and spills, moving, mirroring, halving.
#include "tests/rooms/slate/slate_game.h"

#include "engine/graphics/hot_image.h"
#include "tests/engine/test_library.h"

namespace slate_tests {
namespace {

// Each test starts inside the slate room, with its drawing set up by the fixture.
class SlateDrawingTest : public SlateGame {
protected:
    void SetUp() override { EnterSlate(); }

    // A point of the sticker's picture in ink (an outline), in slate coordinates.
    TPoint InkPoint(int n) {
        // Scans the sticker's picture row by row for the first outline-coloured pixel and shifts
        // it by the sticker's position into slate coordinates. The test fails if no outline pixel
        // is found.
        TSlateDrawingObject* sticker = Drawing().Sticker(n);
        TAC8ImageData& image = sticker->Image();
        for (std::int32_t y = 0; y < image.Height(); ++y)
            for (std::int32_t x = 0; x < image.Width(); ++x)
                if (image.GetPixel({x, y}) == kOutlineColour) return PointAdd(sticker->Position, TPoint{x, y});
        ADD_FAILURE() << "no outline";
        return {};
    }
};

TEST_F(SlateDrawingTest, TheChartNamesTheTopmostRegionAndNoneOnALine) {
    TSlateDrawing& drawing = Drawing();
    drawing.AddSticker(8, false, Game->Context().RandomNumbers());
    const TPoint onFirst = OnRegion(1);
    // ObjectAt gives the index of the topmost object at a point: 1 for the first sticker. A point
    // on an outline belongs to no object and gives -1.
    EXPECT_EQ(drawing.ObjectAt(onFirst), 1);
    EXPECT_EQ(drawing.ObjectAt(InkPoint(1)), -1) << "a line pixel belongs to nobody";
    EXPECT_EQ(drawing.ObjectAt({1, 1}), -1) << "the page's own border line";

    // The same sticker again, a little further on: where it covers the first, it wins.
    drawing.AddSticker(8, false, Game->Context().RandomNumbers());
    // A second sticker of the same kind lands 5 right and 3 down from the first. Where the two
    // overlap, the later sticker is found.
    EXPECT_EQ(drawing.Sticker(2)->Position, PointAdd(drawing.Sticker(1)->Position, TPoint{5, 3}));
    EXPECT_EQ(drawing.ObjectAt(OnRegion(2)), 2);

    // Gone, its area is the first sticker's or the page's again.
    const TPoint covered = OnRegion(2);
    drawing.DeleteSticker(2);
    EXPECT_NE(drawing.ObjectAt(covered), 2);
    EXPECT_EQ(drawing.ObjectAt(onFirst), 1);
    drawing.DeleteSticker(1);
    // With both stickers deleted, the point falls to the page or a line, and the cascade offset is
    // back to zero.
    EXPECT_LE(drawing.ObjectAt(onFirst), 0) << "only the page lies under where the sticker was";
    EXPECT_EQ(drawing.CascadeOffset(), (TPoint{0, 0}));
}

TEST_F(SlateDrawingTest, TheCascadeCountsReadStickersAndOutlivesClearing) {
    TSlateDrawing& drawing = Drawing();
    platform::RandomNumbers& random = Game->Context().RandomNumbers();
    drawing.AddSticker(8, false, random);
    const TPoint centre = drawing.Sticker(1)->Position;
    drawing.AddSticker(8, false, random);
    TMemoryStream saved;
    // The record is written while the drawing holds two stickers, at cascade steps 0 and 1.
    drawing.WriteToStream(saved);

    // Cleared, the next sticker still lands past the two that were there.
    drawing.Clear();
    drawing.AddSticker(8, false, random);
    // Clear does not reset the cascade. The next sticker takes step 2: centre + 2 × {5, 3} = {10,
    // 6}.
    EXPECT_EQ(drawing.Sticker(1)->Position, PointAdd(centre, TPoint{10, 6}));

    // Read back, the drawing goes on from its two stickers.
    TSlateDrawing read(drawing.SharedMap(), Game->World().GetImageLibrary());
    // The stream must be rewound before reading, or reading would start at its end.
    saved.Seek(0);
    read.ReadFromStream(saved);
    // The read drawing counts its two stickers as two cascade steps, so its third sticker also
    // lands at centre + {10, 6}.
    EXPECT_EQ(read.CascadeOffset(), (TPoint{10, 6}));
    read.AddSticker(8, false, random);
    EXPECT_EQ(read.Sticker(3)->Position, PointAdd(centre, TPoint{10, 6}));
}

TEST_F(SlateDrawingTest, AFillColoursTheRegionOnTheSlateAndInTheRecord) {
    TSlateDrawing& drawing = Drawing();
    const TSlateSeed seed = drawing.Background()->Record().Seeds[0];
    // Filling at the page's first seed changes both the pixel there and that seed's stored colour.
    drawing.Fill({seed.X, seed.Y}, 53);
    EXPECT_EQ(drawing.Background()->Record().Seeds[0].Colour, 53);
    EXPECT_EQ(SlatePixel({seed.X, seed.Y}), 53);
    // A point on a line does nothing.
    drawing.Fill({1, 1}, 16);
    EXPECT_EQ(SlatePixel({1, 1}), kOutlineColour);
}

TEST_F(SlateDrawingTest, AFillThatSpillsIntoANeighbourChangesBothStoredColours) {
    // Two regions touching without a line between them: 5 on the left, 6 on the right.
    auto picture = THotImage::CreateBlank(20, 10, Game->World().GetImageLibrary());
    TAC8ImageData& image = picture->Image();
    image.FillRect({0, 0, 10, 10}, 5);
    image.FillRect({10, 0, 20, 10}, 6);
    TSlateMapRecord record;
    record.Seeds = {{2, 2, 5}, {15, 2, 6}};
    TSlateDrawingObject object;
    object.Assign(std::move(picture), record);
    // The first fill turns the 5 region into 6, the same colour as its neighbour. The fill updates
    // every seed inside the changed area, so both seeds record 6.
    object.FillAt({3, 3}, 6);
    EXPECT_EQ(object.Record().Seeds[0].Colour, 6);
    EXPECT_EQ(object.Record().Seeds[1].Colour, 6);
    // With no line between them, the two regions are now one colour. The next fill floods all 20 x
    // 10 pixels and returns that rectangle.
    const TRect changed = object.FillAt({3, 3}, 7);
    EXPECT_EQ(changed, (TRect{0, 0, 20, 10})) << "one fill now covers both";
    EXPECT_EQ(object.Record().Seeds[0].Colour, 7);
    EXPECT_EQ(object.Record().Seeds[1].Colour, 7);
}

TEST_F(SlateDrawingTest, MovingStopsWithTenPixelsOnTheSlateAtBothEnds) {
    TSlateDrawing& drawing = Drawing();
    drawing.AddSticker(12, false, Game->Context().RandomNumbers());
    const std::int32_t w = drawing.Sticker(1)->Width(), h = drawing.Sticker(1)->Height();
    // The move is clamped so 10 pixels stay on the slate. Far to the top left, the position is 10
    // - w, 10 - h; far to the bottom right, it is {366, 215}.
    drawing.MoveSticker({-5000, -5000}, 1, true);
    EXPECT_EQ(drawing.Sticker(1)->Position, (TPoint{10 - w, 10 - h}));
    drawing.MoveSticker({5000, 5000}, 1, true);
    EXPECT_EQ(drawing.Sticker(1)->Position, (TPoint{366, 215}));
}

TEST_F(SlateDrawingTest, MirroringTurnsTheSeedsWithThePicture) {
    TSlateDrawing& drawing = Drawing();
    drawing.AddSticker(8, false, Game->Context().RandomNumbers());
    TSlateDrawingObject& sticker = *drawing.Sticker(1);
    const std::vector<TSlateSeed> before = sticker.Record().Seeds;
    drawing.Fill(OnRegion(1, 0), 47);
    drawing.ToggleMirror(1);
    EXPECT_TRUE(drawing.IsMirrored(1));
    for (std::size_t k = 0; k < before.size(); ++k) {
        // Mirroring moves each seed to width - X - 1 and keeps its Y. At width 100, X 10 becomes
        // 89, so every seed stays inside its region of the flipped picture.
        EXPECT_EQ(sticker.Record().Seeds[k].X, sticker.Width() - before[k].X - 1);
        EXPECT_EQ(sticker.Record().Seeds[k].Y, before[k].Y);
    }
    EXPECT_EQ(SlatePixel(OnRegion(1, 0)), 47) << "the coloured region went over with its seed";
    EXPECT_EQ(drawing.ObjectAt(OnRegion(1, 0)), 1);
    drawing.ToggleMirror(1);
    // A second toggle puts the seeds back where they were.
    EXPECT_EQ(sticker.Record().Seeds.front().X, before.front().X);
}

TEST_F(SlateDrawingTest, HalfAndBackKeepTheColoursAndTheMirror) {
    TSlateDrawing& drawing = Drawing();
    drawing.AddSticker(10, false, Game->Context().RandomNumbers());
    drawing.Fill(OnRegion(1, 0), 233);
    drawing.ToggleMirror(1);
    const std::int32_t fullWidth = drawing.Sticker(1)->Width();
    const TRect fullBounds = drawing.Sticker(1)->Bounds();
    const TSlateObjectState before = drawing.Sticker(1)->State();

    drawing.SetHalf(1, false);
    EXPECT_TRUE(drawing.IsHalf(1));
    EXPECT_TRUE(drawing.IsMirrored(1));
    // The halved width comes from the half source rectangle, and X shifts by half the width lost.
    // Going from 120 to 60 moves it 30 right, so the sticker stays centred.
    EXPECT_EQ(drawing.Sticker(1)->Width(), RectWidth(StickerSourceRect(10, true)));
    EXPECT_EQ(drawing.Sticker(1)->Position.X, fullBounds.Left + (fullWidth - drawing.Sticker(1)->Width()) / 2);
    EXPECT_EQ(drawing.Sticker(1)->State().Colours, before.Colours);
    EXPECT_EQ(SlatePixel(OnRegion(1, 0)), 233);

    // The same call made again restores full size. The state matches the one saved before halving
    // exactly, including position, colours and mirror.
    drawing.SetHalf(1, false);
    EXPECT_FALSE(drawing.IsHalf(1));
    EXPECT_TRUE(drawing.IsMirrored(1));
    EXPECT_EQ(drawing.Sticker(1)->State(), before) << "back at full size where it was, as it was";
    EXPECT_EQ(SlatePixel(OnRegion(1, 0)), 233);
}

// A sticker halved where it was dragged to an edge shrinks towards its middle, away from the
// slate: it is held where a drag could have put it, so it can still be seen and taken.
TEST_F(SlateDrawingTest, HalvingAtTheEdgesKeepsEveryStickerOnTheSlate) {
    TSlateDrawing& drawing = Drawing();
    // Every sticker kind is tried in all four corners: dragged as far as the clamp allows, then
    // halved.
    for (int index = kFirstSticker; index <= kLastSticker; ++index)
        for (const TPoint corner : {TPoint{-5000, -5000}, TPoint{5000, 5000}, TPoint{-5000, 5000}, TPoint{5000, -5000}}) {
            drawing.Clear();
            drawing.AddSticker(index, false, Game->Context().RandomNumbers());
            drawing.MoveSticker(corner, 1, true);
            drawing.SetHalf(1, false);
            const TSlateDrawingObject& halved = *drawing.Sticker(1);
            ASSERT_TRUE(halved.Half);
            const TPoint at = halved.Position;
            // The halved position must already be a fixed point of KeepOnSlate, and the drawing
            // must round-trip through its record.
            EXPECT_EQ(at, KeepOnSlate(at, halved.Width(), halved.Height()))
                << "sticker " << index << " halved at " << corner.X << ", " << corner.Y;

            TMemoryStream saved;
            drawing.WriteToStream(saved);
            saved.Seek(0);
            TSlateDrawing read(drawing.SharedMap(), Game->World().GetImageLibrary());
            read.ReadFromStream(saved);
            ASSERT_EQ(read.State(), drawing.State()) << "sticker " << index;
        }
}

TEST_F(SlateDrawingTest, ClearingColoursUsesThePagesAndTheStickersBlank) {
    TSlateDrawing& drawing = Drawing();
    drawing.SetBackground(2, false, Game->Context().RandomNumbers());
    drawing.AddSticker(9, true, Game->Context().RandomNumbers());
    // ClearColouring(1) resets the sticker's colours to the sticker blank and ClearColouring(0)
    // the page's to the unfilled colour.
    drawing.ClearColouring(1);
    for (std::uint8_t c : drawing.Sticker(1)->State().Colours) EXPECT_EQ(c, kUncolouredSticker);
    drawing.ClearColouring(0);
    for (std::uint8_t c : drawing.Background()->State().Colours) EXPECT_EQ(c, kUnfilledColour);
    // Page index 8 is refused here, as byte 0 set to 8 is refused when reading.
    EXPECT_THROW(drawing.SetBackground(8, true, Game->Context().RandomNumbers()), QEException);
}

TEST_F(SlateDrawingTest, TheRecordReadsBackExactlyAndRefusesDamage) {
    TSlateDrawing& drawing = Drawing();
    drawing.SetBackground(5, false, Game->Context().RandomNumbers());
    drawing.AddSticker(20, true, Game->Context().RandomNumbers());
    drawing.AddSticker(33, false, Game->Context().RandomNumbers());
    drawing.ToggleMirror(2);
    drawing.SetHalf(1, false);
    TMemoryStream first;
    drawing.WriteToStream(first);

    TSlateDrawing copy(drawing.SharedMap(), Game->World().GetImageLibrary());
    first.Seek(0);
    copy.ReadFromStream(first);
    // Reading consumes the whole record, and every pixel of the rebuilt sticker matches the
    // original.
    EXPECT_EQ(first.Position(), first.Size());
    EXPECT_EQ(copy.State(), drawing.State());
    // Built again from the record, the pictures are the same.
    TSlateDrawingObject* a = drawing.Sticker(1);
    TSlateDrawingObject* b = copy.Sticker(1);
    ASSERT_NE(b, nullptr);
    for (std::int32_t y = 0; y < a->Height(); ++y)
        for (std::int32_t x = 0; x < a->Width(); ++x) ASSERT_EQ(a->Image().GetPixel({x, y}), b->Image().GetPixel({x, y}));

    // Changes one byte and reads it into a new drawing. The lambda is true only for the
    // damaged-game message; a read that does not throw gives false.
    const auto damaged = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = first.Bytes();
        bytes[at] = value;
        TMemoryStream s(bytes);
        TSlateDrawing target(drawing.SharedMap(), Game->World().GetImageLibrary());
        try {
            target.ReadFromStream(s);
        } catch (const QEException& e) {
            return std::string(e.what()) == "Saved game is damaged.";
        }
        return false;
    };
    EXPECT_TRUE(damaged(0, 8)) << "page index";
    EXPECT_TRUE(damaged(1, 2)) << "uncoloured flag";
    EXPECT_TRUE(damaged(2, 13)) << "class id";
    EXPECT_TRUE(damaged(3, 1)) << "page moved";
    // The page's part of the record takes 2 + 11 bytes plus one per region of page 5. The next
    // byte is the sticker count and the one after it the first sticker's index.
    const std::size_t count = 2 + 11 + drawing.Map().RegionCount(5);
    EXPECT_TRUE(damaged(count, 16)) << "too many stickers";
    EXPECT_TRUE(damaged(count + 1, 7)) << "a page index as sticker";
    EXPECT_TRUE(damaged(count + 1, 40)) << "no such sticker";
    EXPECT_TRUE(damaged(11, 1)) << "page mirrored";
    EXPECT_TRUE(damaged(12, 1)) << "page halved";

    // A sticker may lie partly off the slate, never so far that its bounds could overflow.
    const auto readWithX = [&](std::int32_t x) {
        std::vector<std::uint8_t> bytes = first.Bytes();
        for (std::size_t i = 0; i < 4; ++i)
            bytes[count + 3 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(x) >> (8 * i));
        TMemoryStream s(bytes);
        TSlateDrawing target(drawing.SharedMap(), Game->World().GetImageLibrary());
        target.ReadFromStream(s);
        return target.State().Stickers.at(0).Position.X;
    };
    // X from -2048 to 2048 is kept as read; 2049 and INT32_MIN are refused.
    EXPECT_EQ(readWithX(-2048), -2048);
    EXPECT_EQ(readWithX(2048), 2048);
    EXPECT_THROW(readWithX(2049), QEException);
    EXPECT_THROW(readWithX(INT32_MIN), QEException);
}

// A library that holds the first page alone: choosing a page it lacks fails and leaves the
// drawing as it was, so the slate still draws and its record still reads back.
TEST(SlateDrawingPictures, APageTheLibraryLacksLeavesTheDrawingAsItWas) {
    // The test library holds only page 1's picture, as a solid picture of slate size in the
    // unfilled colour.
    TTestLibrary pictures({SolidPicture("sltbg1m", kSlateWidth, kSlateHeight, kUnfilledColour)});
    const auto map = TSlateMap::Load(kDat / "slatemap.dat");
    TSlateDrawing drawing(map, &pictures.Library);
    ASSERT_NE(drawing.Background(), nullptr);
    const TSlateDrawingState before = drawing.State();
    platform::RandomNumbers random;
    // Page 2's picture is missing, so the library throws. The drawing's state is unchanged and
    // still writes and reads back as before.
    EXPECT_THROW(drawing.SetBackground(2, false, random), VekException);
    EXPECT_EQ(drawing.State(), before);
    TMemoryStream saved;
    drawing.WriteToStream(saved);
    saved.Seek(0);
    TSlateDrawing read(map, &pictures.Library);
    read.ReadFromStream(saved);
    EXPECT_EQ(read.State(), before);
}

}  // namespace
}  // namespace slate_tests
