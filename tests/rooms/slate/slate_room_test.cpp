// The slate room played through its boxes: panel, wells, icons, the eraser, the saved record.
#include "tests/rooms/slate/slate_game.h"

#include "tests/shell/test_world.h"
#include "tests/support/record_framing.h"

namespace slate_tests {
namespace {

using platform::MessageAnswer;

// SetUp puts every test inside the slate room, using the SlateGame helpers.
class SlateRoomTest : public SlateGame {
protected:
    void SetUp() override { EnterSlate(); }

    // Copies the room's icon slots as ints so that failures print numbers. As the expectations
    // below show, each slot holds a drawing object number, or 255 when it is empty.
    std::vector<int> Slots() {
        std::vector<int> out;
        for (std::uint8_t s : Room().IconSlots()) out.push_back(s);
        return out;
    }

    // Clicks the icon strip at slot a.
    void ClickIcon(int a) {
        // Slot cells sit 19 pixels apart starting at x 108, on the row at y 252. The click lands 9
        // pixels into the cell, so slot 3 is clicked at (155, 261). The tick lets the room act on
        // the press and release.
        const TPoint at{108 + 19 * (a - 1) + 9, 252 + 9};
        Game->MouseDown(at);
        Game->MouseUp(at);
        Game->Tick(1);
    }

    // Returns the map index drawn for object n. The test fails when GetMapIndex reports that there
    // is none.
    std::uint8_t MapIndexOf(int n) {
        std::uint8_t index = 0;
        EXPECT_TRUE(Drawing().GetMapIndex(n, index));
        return index;
    }
};

// A fresh room is on page 1 with well 1, background button 1 lit, Shift wanted and snapping on.
// The background's first seed is still unfilled, and the eraser is off with nothing to erase.
TEST_F(SlateRoomTest, ItStartsOnAnUnfilledFirstPageWithTheFirstButtonLit) {
    EXPECT_EQ(Room().Page(), 1);
    EXPECT_EQ(Room().Colour(), 1);
    EXPECT_EQ(Room().BackgroundButton(), 1);
    EXPECT_TRUE(Room().Lit(1));
    EXPECT_NE(Room().Flags & kRoomWantsShift, 0);
    EXPECT_NE(Room().Flags & kRoomSnapEnabled, 0);
    EXPECT_EQ(Room().Flags & kRoomWrapEnabled, 0) << "the slate offers no WRAP";
    const TSlateSeed seed = Drawing().Background()->Record().Seeds[0];
    EXPECT_EQ(SlatePixel({seed.X, seed.Y}), kUnfilledColour);
    EXPECT_FALSE(Game->Room()->FindHitBox("ERASER")->IsEnabled());
}

TEST_F(SlateRoomTest, TheWorkshopLeadsHereAndTheTutorToTheHelpPages) {
    Game->World().GoRoom("WORKSHOP");
    Game->Tick(1);
    Game->Click("GO_R_END");
    Game->Tick(10);
    Game->Click("#566SLT");
    Game->Tick(1);
    ASSERT_EQ(Game->RoomName(), "SLATE");
    // Entering from the workshop sets the window's home index to 2. The tutor then opens the help
    // text, and NEXT goes to its second page without showing a message.
    EXPECT_EQ(Game->Window().HomeIndex, 2);
    Game->PressTutor();
    Game->Tick();
    EXPECT_EQ(Game->RoomName(), "MSTEXT>");
    Game->Click("NEXT");
    EXPECT_EQ(Game->RoomName(), "MS2<");
    EXPECT_EQ(Shown(), "");
}

TEST_F(SlateRoomTest, WellsAndBrightnessChooseTheFillColour) {
    Game->Click("3W");
    EXPECT_EQ(Room().Colour(), 3);
    // Well 3 gives 241 normally and 10 once BRIGHT is on.
    EXPECT_EQ(Room().WellColour(3), 241);
    Game->Click("BRIGHT");
    EXPECT_TRUE(Room().Bright());
    EXPECT_EQ(Room().WellColour(3), 10);
    const TSlateSeed seed = Drawing().Background()->Record().Seeds[0];
    // Slate points appear 15 pixels further on in the view. So filling at the background's seed
    // plus 15 must paint colour 10 at that view point.
    const TPoint view{seed.X + 15, seed.Y + 15};
    Game->MouseDown(view);
    Game->MouseUp(view);
    Game->Tick(1);
    EXPECT_EQ(Game->ViewPixel(view.X, view.Y), 10);
    // A digit outside the wells changes nothing.
    Room().RunScript("COLOR", "9W");
    EXPECT_EQ(Room().Colour(), 3);
}

TEST_F(SlateRoomTest, BackgroundButtonsPickThePagesAndKeepTheStickers) {
    AddSticker(5);
    Game->Click("XPANEL2");
    EXPECT_EQ(Room().Page(), 2);
    // On page 2, button 4 is background button 8 and background 3. Choosing it colours the
    // background and leaves the one sticker in place.
    Game->Click("4");
    EXPECT_EQ(Drawing().BackgroundIndex(), 3);
    EXPECT_FALSE(Drawing().Uncoloured());
    EXPECT_EQ(Room().BackgroundButton(), 8);
    EXPECT_TRUE(Room().Lit(4));
    EXPECT_EQ(Drawing().StickerCount(), 1) << "choosing a page keeps the stickers";
    Game->Click("XPANEL1");
    EXPECT_FALSE(Room().Lit(1)) << "the lit page button is on page 2";
    Room().RunScript("BG", "7");
    EXPECT_EQ(Drawing().BackgroundIndex(), 3) << "no such button";
}

TEST_F(SlateRoomTest, AStickerButtonAddsOnceWhileLitAndFifteenFillTheSlate) {
    Game->Click("5");
    EXPECT_EQ(Room().StickerCount(), 1);
    EXPECT_EQ(MapIndexOf(1), 8);
    EXPECT_TRUE(Room().Lit(5));
    Game->Click("5");  // still lit: only lets it go
    EXPECT_EQ(Room().StickerCount(), 1);
    EXPECT_FALSE(Room().Lit(5));
    EXPECT_EQ(Room().SelectedIcon(), 0) << "any panel press deselects first";
    Game->Tick(6);
    // Presses buttons 6 to 12 in turn, twice over (6 + i % 7). With button 5's sticker that makes
    // 15, after which the sticker buttons are disabled and a scripted press adds nothing.
    for (int i = 0; i < 14; ++i) AddSticker(6 + i % 7);
    EXPECT_EQ(Room().StickerCount(), 15);
    EXPECT_FALSE(Game->Room()->FindHitBox("5")->IsEnabled());
    EXPECT_FALSE(Game->Room()->FindHitBox("12")->IsEnabled());
    Room().RunScript("BTN", "6");
    EXPECT_EQ(Room().StickerCount(), 15) << "a full slate takes no more";
    EXPECT_EQ(Drawing().StickerCount(), 15);
    // Deleting one brings the buttons back.
    EXPECT_EQ(Room().SelectedIcon(), 0);
    // With slot 3 selected, the eraser deletes only that sticker; once 14 remain, the buttons come
    // back.
    ClickIcon(3);
    Game->Click("ERASER");
    EXPECT_EQ(Room().StickerCount(), 14);
    EXPECT_TRUE(Game->Room()->FindHitBox("5")->IsEnabled());
}

TEST_F(SlateRoomTest, RaisingFromTheIconsRenumbersTheSlotsButKeepsTheirOrder) {
    AddSticker(5);
    AddSticker(6);
    AddSticker(7);
    // Three adds fill slots 1 to 3 with objects 1 to 3, in order; the other slots stay 255.
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    // Clicking icon 1 selects its sticker and raises it to the top, so it becomes object 3. The
    // two stickers that were above it move down one, and the slots read {3, 1, 2}.
    ClickIcon(1);
    EXPECT_EQ(Room().SelectedIcon(), 1);
    EXPECT_EQ(MapIndexOf(3), 8) << "the first sticker is now on top";
    EXPECT_EQ(Slots(), (std::vector<int>{3, 1, 2, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_TRUE(Game->Room()->FindHitBox("ERASER")->IsEnabled());
    EXPECT_TRUE(Game->Room()->FindHitBox("FLOP")->IsEnabled());

    // Slot 2 (index 9) raised too; deleting it moves the later slots down.
    ClickIcon(2);
    // Raising slot 2's sticker makes it object 3. The eraser then removes object 3 and slot 3
    // closes up onto slot 2. That leaves button 7's sticker as object 1 with index 10 and button
    // 5's as object 2 with index 8.
    EXPECT_EQ(Slots(), (std::vector<int>{2, 3, 1, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    Game->Click("ERASER");
    EXPECT_EQ(Room().StickerCount(), 2);
    EXPECT_EQ(Slots(), (std::vector<int>{2, 1, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(MapIndexOf(1), 10);
    EXPECT_EQ(MapIndexOf(2), 8);
    EXPECT_EQ(Room().SelectedIcon(), 0);
    EXPECT_FALSE(Game->Room()->FindHitBox("ERASER")->IsEnabled());
}

TEST_F(SlateRoomTest, ASelectedStickerDragsMirrorsAndHalves) {
    AddSticker(5);
    EXPECT_EQ(Room().SelectedIcon(), 1);
    EXPECT_EQ(Room().MirrorState(), 1);
    const TPoint start = Drawing().Sticker(1)->Position;
    // The grab point is 20 pixels into the sticker plus the 15-pixel view offset. Dragging by (30,
    // 10) must move the sticker's position by the same amount.
    const TPoint grab{start.X + 20 + 15, start.Y + 20 + 15};
    Game->MouseDown(grab);
    Game->MouseMove({grab.X + 30, grab.Y + 10});
    Game->MouseUp({grab.X + 30, grab.Y + 10});
    Game->Tick(1);
    EXPECT_EQ(Drawing().Sticker(1)->Position, (TPoint{start.X + 30, start.Y + 10}));
    EXPECT_EQ(Drawing().ObjectAt(OnRegion(1)), 1) << "the chart follows the drop";
    // FLOP and HALF act on the selected sticker and move their button states from 1 to 2.
    Game->Click("FLOP");
    EXPECT_TRUE(Drawing().IsMirrored(1));
    EXPECT_EQ(Room().MirrorState(), 2);
    Game->Click("HALF");
    EXPECT_TRUE(Drawing().IsHalf(1));
    EXPECT_EQ(Room().HalfState(), 2);
    // Hovering over the slate shows the hand on the sticker and never takes the mouse.
    Game->MouseMove({OnRegion(1).X + 15, OnRegion(1).Y + 15});
    Game->Tick(1);
    EXPECT_EQ(Game->Room()->FindHitBox("SLATE")->Cursor, 4);
    // Slate point (3, 3) is away from the sticker and gives cursor 21. Clicking a well afterwards
    // still works, so hovering never took hold of the mouse.
    Game->MouseMove({3 + 15, 3 + 15});
    Game->Tick(1);
    EXPECT_EQ(Game->Room()->FindHitBox("SLATE")->Cursor, 21);
    Game->Click("1W");
    EXPECT_EQ(Room().Colour(), 1);
}

TEST_F(SlateRoomTest, ShiftEraserAsksAndNoLeavesTheSlate) {
    AddSticker(5);
    AddSticker(6);
    Game->Room()->RunScript("BG", "2");
    // Shift is held, and the tick lets the room re-enable the eraser.
    Game->SetKeys(true, false);
    Game->Tick(1);
    EXPECT_TRUE(Game->Room()->FindHitBox("ERASER")->IsEnabled()) << "Shift with stickers enables the eraser";
    // The No answer is queued before the click. The question is shown and both stickers stay.
    Game->Boxes().QueueAnswer(MessageAnswer::No);
    Game->Click("ERASER");
    EXPECT_EQ(Shown(), "Delete all objects in scene?\n");
    EXPECT_EQ(Room().StickerCount(), 2);
    Game->Boxes().ClearShown();

    // Shift and Ctrl uncolour everything after asking.
    Game->SetKeys(true, true);
    Game->Tick(1);
    Game->Boxes().QueueAnswer(MessageAnswer::Yes);
    Game->Click("ERASER");
    EXPECT_EQ(Shown(), "Remove all coloring in scene?\n");
    // Every region of sticker 2 returns to the uncoloured sticker value, and every background
    // region returns to the unfilled colour.
    for (std::uint8_t c : Drawing().Sticker(2)->State().Colours) EXPECT_EQ(c, kUncolouredSticker);
    for (std::uint8_t c : Drawing().Background()->State().Colours) EXPECT_EQ(c, kUnfilledColour);
    Game->Boxes().ClearShown();

    // Shift alone and Yes: everything goes, the selection with it.
    ClickIcon(1);
    Game->SetKeys(true, false);
    Game->Tick(1);
    Game->Boxes().QueueAnswer(MessageAnswer::Yes);
    Game->Click("ERASER");
    EXPECT_EQ(Room().StickerCount(), 0);
    EXPECT_EQ(Drawing().StickerCount(), 0);
    EXPECT_EQ(Room().SelectedIcon(), 0);
    EXPECT_EQ(Slots(), std::vector<int>(15, 255));
    EXPECT_FALSE(Game->Room()->FindHitBox("ERASER")->IsEnabled());
}

TEST_F(SlateRoomTest, CtrlEraserUncoloursOnlyTheSelectedSticker) {
    AddSticker(5);
    AddSticker(6);
    // Ctrl alone asks nothing and uncolours only the selected sticker. Here that is object 2, the
    // last one added, while object 1 keeps its colours.
    Game->SetKeys(false, true);
    Game->Tick(1);
    Game->Click("ERASER");
    for (std::uint8_t c : Drawing().Sticker(2)->State().Colours) EXPECT_EQ(c, kUncolouredSticker);
    EXPECT_NE(Drawing().Sticker(1)->State().Colours, std::vector<std::uint8_t>(Drawing().Sticker(1)->State().Colours.size(), kUncolouredSticker));
    EXPECT_EQ(Room().StickerCount(), 2);
}

TEST_F(SlateRoomTest, TheRecordRoundTripsExactlyAndSurvivesARestart) {
    AddSticker(5);
    // Two presses of XPANEL2 go from page 1 to page 3, where buttons 9 and 2 are pressed below.
    Game->Click("XPANEL2");
    Game->Click("XPANEL2");
    AddSticker(9);
    Game->Click("FLOP");
    Game->Click("HALF");
    Game->Click("2");
    Game->Click("6W");
    // Raising icon 1 changes the stacking order, which is why the check below accepts either
    // object as the halved one.
    ClickIcon(1);
    const std::vector<std::uint8_t> record = Record();

    auto fresh = CreateRoomOfKind("SLATE", "COPY");
    ASSERT_NE(fresh, nullptr);
    // A fresh room of the same kind must read this record with the framing that the check expects.
    EXPECT_EQ(testing_support::CheckRoomRecordFraming(Room(), *fresh), "");

    Game->Restart();
    EXPECT_EQ(Shown(), "");
    // The saved bytes must survive the restart unchanged, and entering the room and ticking must
    // not change them either.
    EXPECT_EQ(Record(), record);
    Game->World().GoRoom("SLATE");
    Game->Tick(1);
    EXPECT_EQ(Room().Page(), 3);
    EXPECT_EQ(Room().Colour(), 6);
    EXPECT_EQ(Drawing().StickerCount(), 2);
    EXPECT_TRUE(Drawing().IsHalf(1) || Drawing().IsHalf(2));
    EXPECT_EQ(Record(), record);
}

TEST_F(SlateRoomTest, StickersAddedBetweenClearingsStayOnTheSlateAndTheGameReadsThemBack) {
    // Clearing the whole slate keeps the cascade going, so each sticker lands further on than
    // the last, until the next would leave the slate and the cascade starts again. Each one
    // keeps ten pixels on the slate, and the saved game reads back. (Off screen: nothing is drawn.)
    Game->SetKeys(true, false);
    Game->Tick(1);
    Game->World().GoRoom("WORKSHOP");
    Room().RunScript("XPANEL2", "XPANEL2");
    Room().RunScript("XPANEL2", "XPANEL2");
    ASSERT_EQ(Room().Page(), 3);
    const TRect slate{0, 0, kSlateWidth, kSlateHeight};
    // Tracks the largest X of any sticker added. If the last sticker starts left of it, the
    // cascade has started again.
    std::int32_t farthest = INT32_MIN;
    for (int i = 0; i < 45; ++i) {
        // At kMaxStickers the slate is cleared so that adding can go on. The clearing does not
        // reset the cascade position.
        if (Room().StickerCount() == kMaxStickers) {
            Game->Boxes().QueueAnswer(MessageAnswer::Yes);
            Room().RunScript("ERASER", "ERASER");
            ASSERT_EQ(Drawing().StickerCount(), 0);
        }
        // Two small stickers of the third page whose cascade soon meets the slate's edge, turn
        // about: neither button is still lit.
        Room().RunScript("BTN", i % 2 == 0 ? "12" : "6");
        // The newest sticker is the top object, so its number equals the sticker count.
        const TSlateDrawingObject* added = Drawing().Sticker(Room().StickerCount());
        ASSERT_NE(added, nullptr);
        const TRect on = IntersectRects(added->Bounds(), slate);
        ASSERT_TRUE(RectWidth(on) >= 10 && RectHeight(on) >= 10) << "sticker " << i + 1 << " left the slate";
        farthest = std::max(farthest, added->Position.X);
    }
    EXPECT_LT(Drawing().Sticker(Room().StickerCount())->Position.X, farthest) << "the cascade started again";
    const std::vector<std::uint8_t> record = Record();
    Game->SetKeys(false, false);
    Game->Restart();
    EXPECT_EQ(Record(), record);
}

TEST_F(SlateRoomTest, TheDrawingOutlivesLeavingAndGoesWhenTheRoomIsTakenDown) {
    // A room of its own: the game's slate room must keep its drawing for the game's last save.
    TTestWorld world;
    auto* room = world.AddRoom(std::make_unique<TSlateRoom>("SLATE"));
    // Passing false only lets the pictures go; passing true takes the room down and drops the
    // drawing.
    room->ReleaseGraphics(false);
    EXPECT_TRUE(room->HasDrawing()) << "letting the pictures go keeps the drawing";
    room->ReleaseGraphics(true);
    EXPECT_FALSE(room->HasDrawing());
    room->Leave();  // whatever the house still asks of the room finds nothing to do
}

TEST_F(SlateRoomTest, DamagedRecordsAreRefused) {
    AddSticker(5);
    AddSticker(6);
    const std::vector<std::uint8_t> good = Record();
    // The last 20 bytes hold one byte each for bright, button, page, colour and count, then the 15
    // slots.
    const std::size_t tail = good.size() - 20;  // bright, button, page, colour, count, slots
    // Counts as refused only when ReadData throws a QEException with exactly this message. A read
    // that succeeds counts as accepted.
    const auto refused = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] = value;
        TMemoryStream s(bytes);
        auto room = CreateRoomOfKind("SLATE", "DAMAGED");
        try {
            room->ReadData(s);
        } catch (const QEException& e) {
            return std::string(e.what()) == "Saved game is damaged.";
        }
        return false;
    };
    // Out-of-range values are tried one at a time: bright 2, button 0 or 17, page 5, colour 9.
    EXPECT_TRUE(refused(tail, 2));
    EXPECT_TRUE(refused(tail + 1, 0));
    EXPECT_TRUE(refused(tail + 1, 17));
    EXPECT_TRUE(refused(tail + 2, 5));
    EXPECT_TRUE(refused(tail + 3, 9));
    EXPECT_TRUE(refused(tail + 4, 3)) << "count differs from the drawing's";
    EXPECT_TRUE(refused(tail + 5, 2)) << "a sticker shown twice";
    EXPECT_TRUE(refused(tail + 5, 3)) << "a slot beyond the count";
    // Byte tail + 7 is slot 3, which is empty when there are two stickers.
    EXPECT_TRUE(refused(tail + 7, 1)) << "an empty slot that is not 255";
}

}  // namespace
}  // namespace slate_tests
