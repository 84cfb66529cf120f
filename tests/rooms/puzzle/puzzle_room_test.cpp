// The puzzle room played through the headless game over the built content: the cover, the
// cubes, the frame, the lever and its tune, the shelves, leaving, the help pages, the camera,
// the present, and a saved game that keeps no puzzles.
#include "tests/rooms/puzzle/puzzle_game.h"

#include <fstream>
#include <set>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/hot_image.h"
#include "foundation/stream.h"
#include "foundation/vek_exception.h"
#include "rooms/album/album_room.h"
#include "rooms/album/snapshot_kinds.h"
#include "rooms/puzzle/puzzle_snapshot.h"
#include "rooms/questions/gift_table.h"
#include "rooms/wrap/gift.h"
#include "rooms/wrap/wrap_room.h"
#include "rooms/questions/puzzle_number.h"
#include "shell/room.h"
#include "shell/saved_game.h"
#include "shell/songs.h"
#include "shell/timer_codes.h"
#include "shell/world.h"
#include "tests/support/record_framing.h"

namespace puzzle_tests {
namespace {

using PuzzleRoomPlay = PuzzleGame;

// Writes the room's saved-game record into a fresh memory stream and returns its bytes. The puzzle
// room's record is expected to be empty, and other rooms' records are measured to find where a
// puzzle record once sat.
std::vector<std::uint8_t> RecordOf(TRoom& room) {
    TMemoryStream s;
    room.WriteData(s);
    return s.Bytes();
}

// A first entry puts the 2 x 2 puzzle on the machine and the 3 x 3 and 4 x 4 on the left and right
// shelves. While the cover is down, no cube answers a click; only the shelves and DOWN do, and the
// room's snap and wrap flags are off.
TEST_F(PuzzleRoomPlay, EachVisitStartsCoveredAndTheCoverLiftsOnAClick) {
    EnterPuzzles();
    EXPECT_TRUE(Room().Covered());
    EXPECT_EQ(Room().Machine(), 2);
    EXPECT_EQ(Room().LeftShelf(), 3);
    EXPECT_EQ(Room().RightShelf(), 4);
    EXPECT_EQ(CurrentPuzzleNumber(Game->World()), 2);
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) EXPECT_FALSE(Enabled(Block(c, r)));
    for (const char* box : {"FCLS", "TCLS", "LEVER"}) EXPECT_FALSE(Enabled(box)) << box;
    for (const char* box : {"LPUZ", "RPUZ", "DOWN"}) EXPECT_TRUE(Enabled(box)) << box;
    EXPECT_FALSE(RoomFlag(kRoomSnapEnabled));
    EXPECT_FALSE(RoomFlag(kRoomWrapEnabled));

    Game->Click("DOWN");
    EXPECT_FALSE(Room().Covered());
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(Enabled(Block(c, r)), c <= 2 && r <= 2) << Block(c, r);
    // Columns start at x 136 and, for size 2, are 120 wide. Column 2 therefore begins at 136 + 120
    // = 256 and ends at 376.
    EXPECT_EQ(Room().FindHitBox("21")->Rect, (TRect{256, 19, 376, 139}));
    EXPECT_EQ(Room().FindHitBox("12")->Rect, (TRect{136, 168, 256, 288}));
    EXPECT_TRUE(Enabled("FCLS"));
    EXPECT_TRUE(Enabled("LEVER"));
    EXPECT_FALSE(Enabled("TCLS"));
    EXPECT_FALSE(Enabled("DOWN"));
    EXPECT_TRUE(RoomFlag(kRoomSnapEnabled));
    EXPECT_TRUE(RoomFlag(kRoomWrapEnabled));
    EXPECT_EQ(Shown(), "");
}

TEST_F(PuzzleRoomPlay, AClickTurnsACubeBackOneStateAndRedrawsIt) {
    Uncover();
    NewSounds();
    Current().SetState(2, 1, 0);
    Game->Click("21");
    // States count down and wrap, so a click on state 0 gives 7 and the next click gives 6. The
    // click also plays one sound.
    EXPECT_EQ(Current().State(2, 1), 7);
    EXPECT_EQ(NewSounds(), std::vector<int>{Wave(61)});
    // Half-turned the cube reaches above its square; a whole face again and it does not.
    Game->Tick();
    // State 7 is odd, a half-turn, so the cube is drawn reaching 10 pixels above its square's top
    // at y 19. The pixel read there is compared after the next click.
    const std::uint8_t above = Game->ViewPixel(316, 19 - 10);
    Game->Click("21");
    Game->Tick();
    EXPECT_EQ(Current().State(2, 1), 6);
    EXPECT_NE(Game->ViewPixel(316, 19 - 10), above);
    // At state 6, an even state showing a whole face, that pixel is back to the plain fill of the
    // puzzle area.
    EXPECT_EQ(Game->ViewPixel(316, 19 - 10), kPuzzleAreaFill);
    EXPECT_EQ(Shown(), "");
}

// The pixel of the face picture that should show at a point of the closed frame.
std::uint8_t FacePixel(TAC8Library& library, int size, int state, TPoint at) {
    THotImage faces("puzzle" + std::to_string(size), false, &library);
    const TRect piece = BlockSource(size, state, 1, 1);
    // The closed frame's top-left corner is at (136, 40). The point is moved by that corner's
    // offset into cube (1, 1)'s source piece of the face picture for the given state.
    return faces.Image().GetPixel(TPoint{piece.Left + at.X - 136, piece.Top + at.Y - 40});
}

TEST_F(PuzzleRoomPlay, HalfTurnedCubesShowTheirFacesWhereTheKeyColourWasAndFacesNeverUseTheKeys) {
    Uncover();
    TAC8Library& library = *Game->World().GetImageLibrary();
    for (int size = 2; size <= 4; ++size) {
        THotImage faces("puzzle" + std::to_string(size), false, &library);
        int keys = 0;
        // Scans the whole 480 x 480 face picture of each size. Neither key colour may appear in
        // it, so any key pixel later found on screen must come from drawing.
        for (std::int32_t y = 0; y < 480; ++y)
            for (std::int32_t x = 0; x < 480; ++x) {
                const std::uint8_t p = faces.Image().GetPixel(TPoint{x, y});
                if (p == kPuzzleFaceKey || p == kPuzzleTransparent) ++keys;
            }
        EXPECT_EQ(keys, 0) << "puzzle" << size;
    }
    for (const char* shelf : {"", "LPUZ", "RPUZ"}) {
        if (*shelf != 0) Game->Click(shelf);
        // Every other cube half-turned, in all odd states.
        for (int c = 1; c <= Current().Size(); ++c)
            for (int r = 1; r <= Current().Size(); ++r) Current().SetState(c, r, static_cast<std::uint8_t>((c + r) % 8));
        Room().Draw(&Game->View());
        int keys = 0;
        // The band x 122 to 389, y 0 to 319 takes in the cubes from 136 to 376 and a margin on
        // each side where sides and half-turns are drawn.
        for (std::int32_t y = 0; y < 320; ++y)
            for (std::int32_t x = 122; x < 390; ++x)
                if (Game->ViewPixel(x, y) == kPuzzleFaceKey || Game->ViewPixel(x, y) == kPuzzleTransparent) ++keys;
        EXPECT_EQ(keys, 0) << "size " << Current().Size();
    }
    EXPECT_EQ(Shown(), "");
}

// The colours of one face's piece of a cube.
std::set<std::uint8_t> PieceColours(TAC8Library& library, int size, int state, int c, int r) {
    THotImage faces("puzzle" + std::to_string(size), false, &library);
    const TRect piece = BlockSource(size, state, c, r);
    std::set<std::uint8_t> colours;
    for (std::int32_t y = piece.Top; y < piece.Bottom; ++y)
        for (std::int32_t x = piece.Left; x < piece.Right; ++x) colours.insert(faces.Image().GetPixel({x, y}));
    return colours;
}

// The 3 x 3 and 4 x 4 cubes show their outer sides beside the first and last columns, and above
// each row a strip of the cube's top: the face after its own in row 1, the one before in others.
TEST_F(PuzzleRoomPlay, TheBiggerPuzzlesShowTheOuterSidesAndTopsOfTheirCubes) {
    Uncover();
    TAC8Library& library = *Game->World().GetImageLibrary();
    THotImage sides("puzsides", false, &library);
    struct TLook {
        int Size;
        std::int32_t Side, Strip, SideWidth;
        std::array<std::int32_t, 2> RowTop;  // rows 1 and 2
        TPoint Left, Right;                  // the pieces in "puzsides"
    };
    // Each size fills the same 240 pixels from 136 to 376: three cubes of 80 or four of 60. The
    // strip and side widths, row tops and source points in "puzsides" are fixed numbers checked
    // against the drawing.
    const std::array<TLook, 2> looks{{{3, 80, 8, 6, {20, 120}, {0, 0}, {6, 0}}, {4, 60, 6, 5, {16, 91}, {12, 0}, {17, 0}}}};
    for (const TLook& look : looks) {
        SCOPED_TRACE(look.Size);
        Game->Click(look.Size == 3 ? "LPUZ" : "RPUZ");
        ASSERT_EQ(Current().Size(), look.Size);
        for (int c = 1; c <= look.Size; ++c)
            for (int r = 1; r <= look.Size; ++r) Current().SetState(c, r, 0);
        Room().Draw(&Game->View());
        // Samples the vertical middle of row 2. For size 3, that is y 120 + 40 = 160 on screen and
        // 8 + 40 = 48 down into the side pieces, below their top strip.
        const std::int32_t y = look.RowTop[1] + look.Side / 2;
        const std::int32_t within = look.Strip + look.Side / 2;
        const std::uint8_t left = sides.Image().GetPixel({look.Left.X + look.SideWidth / 2, look.Left.Y + within});
        const std::uint8_t right = sides.Image().GetPixel({look.Right.X + look.SideWidth / 2, look.Right.Y + within});
        EXPECT_NE(left, kPuzzleTransparent);
        // The left side is drawn just left of x 136. For size 3, its middle column is 136 - 6 + 3
        // = 133; the right side's middle is 376 + 3 = 379.
        EXPECT_EQ(Game->ViewPixel(136 - look.SideWidth + look.SideWidth / 2, y), left) << "the first column's side";
        EXPECT_EQ(Game->ViewPixel(376 + look.SideWidth / 2, y), right) << "the last column's side";

        // Whose colours show in the strip above the cube in column 2 of a row.
        const auto strip = [&](int r, int face, int other) {
            const std::set<std::uint8_t> mine = PieceColours(library, look.Size, face, 2, r);
            const std::set<std::uint8_t> theirs = PieceColours(library, look.Size, other, 2, r);
            int seen = 0, wrong = 0;
            // The strip sits directly above the row's top. For size 3, row 1 gives 20 - 8 = 12, so
            // y 13 to 18 is scanned, leaving one pixel at each end.
            const std::int32_t top = look.RowTop[static_cast<std::size_t>(r - 1)] - look.Strip;
            for (std::int32_t sy = top + 1; sy < top + look.Strip - 1; ++sy)
                for (std::int32_t sx = 136 + look.Side + 4; sx < 136 + 2 * look.Side - 4; ++sx) {
                    const std::uint8_t p = Game->ViewPixel(sx, sy);
                    // A colour that both faces use proves nothing, so only colours unique to one
                    // face are counted for it.
                    seen += mine.count(p) != 0 && theirs.count(p) == 0;
                    wrong += theirs.count(p) != 0 && mine.count(p) == 0;
                }
            return seen > wrong;
        };
        // Every cube is at state 0 and a face is two states apart: 0 + 2 = 2 is the next face and
        // 0 - 2 wraps to 6, the face before.
        EXPECT_TRUE(strip(1, 2, 6)) << "row 1 shows the next face";
        EXPECT_TRUE(strip(2, 6, 2)) << "row 2 shows the face before";
    }
    EXPECT_EQ(Shown(), "");
}

TEST_F(PuzzleRoomPlay, EachPuzzleScrambledTurnedToSolvedAndClosedShowsItsPictureWhole) {
    Uncover();
    TAC8Library& library = *Game->World().GetImageLibrary();
    for (const char* shelf : {"", "LPUZ", "RPUZ"}) {
        if (*shelf != 0) {
            Game->Click(shelf);
            // After a shelf swap, two ticks pass before the lever is tried on the new puzzle.
            Game->Tick(2);
        }
        const int size = Room().Machine();
        NewSounds();
        // The lever: the tune plays and the cubes turn a tick at a time; nothing else works.
        const TPuzzleStates before = Current().States();
        Game->Click("LEVER");
        EXPECT_TRUE(Room().Scrambling());
        EXPECT_EQ(Game->SongLog().back(), std::string(SongFileName(2)));
        EXPECT_EQ(Room().FrameOf("K2T"), 0);
        EXPECT_EQ(Room().FrameOf("K2B"), 1);
        EXPECT_FALSE(RoomFlag(kRoomWrapEnabled));
        // While the tune plays, the frame, the lever, both shelves and the cubes all refuse
        // clicks.
        for (const char* box : {"FCLS", "LEVER", "LPUZ", "RPUZ", "11"}) EXPECT_FALSE(Enabled(box)) << box;
        Game->Tick(30);
        EXPECT_NE(Current().States(), before) << "size " << size;
        // Ending the tune ends the scramble two ticks later. The Animate timer goes, the lever
        // piece returns to frame 1, and wrapping and the cubes work again.
        ASSERT_TRUE(Game->EndSong());
        Game->Tick(2);
        EXPECT_FALSE(Room().Scrambling());
        EXPECT_EQ(Room().FindTimer(TTimerCode::Animate), nullptr);
        EXPECT_EQ(Room().FrameOf("K2T"), 1);
        EXPECT_TRUE(RoomFlag(kRoomWrapEnabled));
        EXPECT_TRUE(Enabled("11"));
        EXPECT_EQ(NewSounds().front(), Wave(59));

        // Every cube turned to the third picture, and the frame closed.
        TurnAllTo(4);
        ASSERT_TRUE(Current().IsSolved());
        NewSounds();
        Game->Click("FCLS");
        EXPECT_TRUE(Current().Closed());
        EXPECT_EQ(NewSounds(), (std::vector<int>{Wave(59), Wave(60)}));
        EXPECT_EQ(Room().FrameOf("K1T"), 2);
        EXPECT_EQ(Room().FrameOf("K1B"), 1);
        EXPECT_TRUE(Enabled("TCLS"));
        EXPECT_FALSE(Enabled("11"));
        // While the frame is closed, cube "11" is disabled and its hit box is emptied to a zero
        // rectangle.
        EXPECT_EQ(Room().FindHitBox("11")->Rect, TRect{});
        // The frame still shows each cube's border until the solved picture is shown.
        Game->Tick(2);
        // Two ticks after closing, pixel (136, 40) still shows the cube border's colour 0. Twenty
        // more ticks later, the solved picture's own pixel shows there, with a new sound.
        EXPECT_EQ(Game->ViewPixel(136, 40), 0) << "a cube's dark border";
        Game->Tick(20);
        EXPECT_TRUE(Current().SolvedShown());
        EXPECT_EQ(NewSounds(), std::vector<int>{Wave(62)});
        EXPECT_EQ(Game->ViewPixel(136, 40), FacePixel(library, size, 4, {136, 40})) << "the picture whole";
        Game->Click("TCLS");
        EXPECT_FALSE(Current().Closed());
        EXPECT_FALSE(Current().SolvedShown());
        // The current puzzle number follows the size of the puzzle on the machine.
        EXPECT_EQ(CurrentPuzzleNumber(Game->World()), size);
    }
    EXPECT_EQ(Shown(), "");
}

TEST_F(PuzzleRoomPlay, ClosedAgainSolvedItIsShownAgainAndAnUnsolvedPuzzleNever) {
    Uncover();
    TurnAllTo(0);
    Game->Click("FCLS");
    // Closing a solved puzzle takes 22 ticks to show the picture. The second closing checks that
    // it is still hidden after 20 ticks and shown after 2 more.
    Game->Tick(22);
    ASSERT_TRUE(Current().SolvedShown());
    Game->Click("TCLS");
    NewSounds();
    Game->Click("FCLS");
    Game->Tick(20);
    EXPECT_FALSE(Current().SolvedShown());
    Game->Tick(2);
    EXPECT_TRUE(Current().SolvedShown());
    EXPECT_EQ(NewSounds(), (std::vector<int>{Wave(59), Wave(60), Wave(62)}));

    Game->Click("TCLS");
    // Two clicks turn cube (1, 1) from 0 to 7 to 6, so the puzzle is no longer solved. Closing
    // then plays only the two closing sounds, and the picture stays hidden for 30 ticks.
    Game->Click("11");
    Game->Click("11");
    NewSounds();
    Game->Click("FCLS");
    Game->Tick(30);
    EXPECT_FALSE(Current().SolvedShown());
    EXPECT_EQ(NewSounds(), (std::vector<int>{Wave(59), Wave(60)}));
    EXPECT_EQ(Shown(), "");
}

TEST_F(PuzzleRoomPlay, TheShelvesSwapTheirPuzzleOntoTheMachine) {
    EnterPuzzles();
    // A shelf swaps its puzzle with the machine's. The left shelf takes the 2 and the machine the
    // 3; then the right shelf takes that 3 and the machine gets the 4.
    Game->Click("LPUZ");
    EXPECT_EQ(Room().Machine(), 3);
    EXPECT_EQ(Room().LeftShelf(), 2);
    EXPECT_FALSE(Room().Covered()) << "a shelf lifts the cover too";
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(Enabled(Block(c, r)), c <= 3 && r <= 3) << Block(c, r);
    Game->Click("RPUZ");
    EXPECT_EQ(Room().Machine(), 4);
    EXPECT_EQ(Room().RightShelf(), 3);
    EXPECT_EQ(CurrentPuzzleNumber(Game->World()), 4);
    EXPECT_TRUE(Enabled("44"));
    // For size 4, columns are 60 wide, so column 4 starts at 136 + 3 × 60 = 316.
    EXPECT_EQ(Room().FindHitBox("44")->Rect, (TRect{316, 243, 376, 303}));
    EXPECT_EQ(Game->Window().BusyCursor, false) << "the hourglass is over";
    EXPECT_EQ(Shown(), "");
}

TEST_F(PuzzleRoomPlay, LeavingLowersTheCoverFirstAndStopsTheTune) {
    Uncover();
    Game->Click("LEVER");
    ASSERT_TRUE(Room().Scrambling());
    // Leaving by script lowers and locks the cover, stops the scramble and the tune, and disables
    // DOWN and the cubes.
    Room().RunScript("TITLE", "EXIT");
    EXPECT_TRUE(Room().Covered());
    EXPECT_TRUE(Room().CoverLock());
    EXPECT_FALSE(Room().Scrambling());
    EXPECT_FALSE(Enabled("DOWN")) << "the cover stays down while it leaves";
    EXPECT_FALSE(Enabled("11"));
    EXPECT_EQ(Game->SongEndTime(), 0) << "the tune stopped";
    // The room change waits: still the puzzle room after 20 ticks, the title room on the 21st. The
    // cover lock is released by then.
    Game->Tick(20);
    EXPECT_EQ(Game->RoomName(), "PUZZLE");
    Game->Tick(1);
    EXPECT_EQ(Game->RoomName(), "TITLE");
    EXPECT_FALSE(Room().CoverLock());

    // Straight out through the world (a room button) while scrambling: the tune stops too.
    Game->World().GoRoom("PUZZLE");
    Game->Tick();
    Game->Click("DOWN");
    Game->Click("LEVER");
    Game->World().GoRoom("TITLE");
    Game->Tick();
    EXPECT_FALSE(Room().Scrambling());
    EXPECT_EQ(Game->SongEndTime(), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(PuzzleRoomPlay, TheTutorButtonOpensTheHelpPages) {
    EnterPuzzles();
    // The tutor opens "PTEXT>", and its NEXT button leads on to "P2<".
    Game->PressTutor();
    Game->Tick();
    EXPECT_EQ(Game->RoomName(), "PTEXT>");
    Game->Click("NEXT");
    Game->Tick();
    EXPECT_EQ(Game->RoomName(), "P2<");
    EXPECT_EQ(Shown(), "");
}

TEST_F(PuzzleRoomPlay, WrappingGivesThePuzzleAndLeavesAFreshOpenOneOfTheSameSize) {
    Uncover();
    Game->Click("RPUZ");
    TurnAllTo(2);
    Game->Click("FCLS");
    // Action 2 with the solved 4 x 4 puzzle closed in the frame moves to the wrap room with a
    // puzzle gift.
    Game->PressAction(2);
    Game->Tick();
    ASSERT_EQ(Game->RoomName(), "WRAP");
    const TGift* gift = Game->RoomAs<TWrapRoom>("WRAP").Gift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Kind, kPuzzleGift);
    EXPECT_EQ(gift->Detail, 2) << "the 4 x 4 puzzle";
    EXPECT_FALSE(Current().Closed());
    EXPECT_EQ(Current().Size(), 4);
    // The puzzle left behind is fresh: it is not the solved state-2 arrangement that was wrapped.
    EXPECT_FALSE(Current().IsSolved() && Current().State(1, 1) == 2 && Current().State(4, 4) == 2) << "scrambled";
    // The frame's K1T piece is back at frame 1 after being 2 while closed.
    EXPECT_EQ(Room().FrameOf("K1T"), 1);
    EXPECT_EQ(Shown(), "");
}

class PuzzlesInTheAlbum : public PuzzleGame {};

TEST_F(PuzzlesInTheAlbum, ASnapOfThePuzzleIsAnAlbumPictureThatDrawsPrintsAndStays) {
    Uncover();
    Game->Click("LPUZ");
    TurnAllTo(6);
    // Action 1 takes a snapshot; after 12 ticks the album holds one entry of the puzzle snapshot
    // kind.
    Game->PressAction(1);
    Game->Tick(12);
    ASSERT_EQ(Album().Count(), 1);
    EXPECT_EQ(Album().Entry(1)->Kind, kPuzzleSnapshotKind);
    const auto snapped = AlbumEntryStream(1);
    // The snapshot's stream is 19 bytes. Index 1 holds the size 3, index 2 a cube state of 6, and
    // the last byte is 1 for solved.
    ASSERT_EQ(snapped.size(), 19u);
    EXPECT_EQ(snapped[1], 3);
    EXPECT_EQ(snapped[2], 6);
    EXPECT_EQ(snapped[18], 1) << "solved";

    // The page shows the fourth picture of the 3 x 3 puzzle: its background colour.
    Game->World().GoRoom("ALBUM");
    Game->Tick(21);
    ASSERT_FALSE(Album().CoverShown());
    TAC8Library& library = *Game->World().GetImageLibrary();
    THotImage faces("puzzle3", false, &library);
    const std::uint8_t sky = faces.Image().GetPixel(TPoint{242, 242});
    const int count = Game->CountViewPixels(sky);
    // More than 1000 view pixels in the sky colour show the picture drawn large on the page.
    EXPECT_GT(count, 1000);

    Game->PressAction(2);
    Game->Tick(2);
    ASSERT_EQ(Printers.Jobs.size(), 1u);
    EXPECT_TRUE(Printers.Jobs[0].Ended);
    // After a print ends and the game restarts, the album entry reads back to the same bytes.
    Game->Restart();
    ASSERT_EQ(Album().Count(), 1);
    EXPECT_EQ(AlbumEntryStream(1), snapped);
    EXPECT_EQ(Shown(), "");
}

using PuzzleRecord = PuzzleGame;

TEST_F(PuzzleRecord, ThePuzzlesAreNotInTheSavedGameAndStartScrambledAnew) {
    Uncover();
    Game->Click("RPUZ");
    Game->Click("11");
    Game->Click("FCLS");
    // The puzzle room writes nothing, even with a turned cube and a closed frame.
    EXPECT_TRUE(RecordOf(Room()).empty());
    const TPuzzleStates turned = Room().Puzzle(4).States();
    Game->Close();

    // The file is the header and every other room's record, in room order.
    const std::vector<std::uint8_t> saved = ReadWholeFile(Game->SavedGameFile());
    Game->Start();
    TMemoryStream expected;
    WriteSavedGameHeader(expected, 1);
    for (auto* room : NodesOf<TRoom>(Game->World().Rooms())) room->WriteData(expected);
    EXPECT_EQ(saved, expected.Bytes());

    // With no record to restore, the restart shows the first-start arrangement again: an open
    // frame and newly scrambled states.
    EXPECT_EQ(Room().Machine(), 2) << "the shelves as at a first start";
    EXPECT_EQ(Room().RightShelf(), 4);
    EXPECT_FALSE(Room().Puzzle(4).Closed());
    EXPECT_NE(Room().Puzzle(4).States(), turned) << "scrambled again";
    EXPECT_EQ(Shown(), "");
}

// A saved game written while the puzzles still had a record holds 57 bytes more before the
// doll theatre's: it is kept aside whole, the game says where, and plays and saves afresh.
TEST_F(PuzzleRecord, ASavedGameWithAPuzzleRecordIsKeptAsideAndTheGameSavesAfresh) {
    StartGame();
    Game->Close();
    std::vector<std::uint8_t> bytes = ReadWholeFile(Game->SavedGameFile());
    // Counts the bytes of the header and of every room before PUZZLE, giving the offset where an
    // old puzzle record would have been read.
    std::size_t at = std::size_t(kSavedGameHeaderSize);
    Game->Start();
    for (auto* room : NodesOf<TRoom>(Game->World().Rooms())) {
        if (room->GetID() == "PUZZLE") break;
        at += RecordOf(*room).size();
    }
    Game->Close();
    std::vector<std::uint8_t> old;
    for (int size = 2; size <= 4; ++size) {
        // Each old puzzle took 16 state bytes plus two flags, 18 bytes. Three sizes make 54, and
        // the three shelf places make 57.
        for (int i = 0; i < 16; ++i) old.push_back(std::uint8_t((i + size) % 8));
        old.push_back(0);  // closed
        old.push_back(0);  // solved shown
    }
    for (std::uint8_t place : {3, 4, 2}) old.push_back(place);
    ASSERT_EQ(old.size(), 57u);
    // Splices the old record in at that offset and overwrites the saved file with the result.
    bytes.insert(bytes.begin() + std::ptrdiff_t(at), old.begin(), old.end());
    const std::filesystem::path file = Game->SavedGameFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    // The kitchen, the last room with a record, takes the first puzzle bytes for its hoppers
    // and the rest is left over: the file belongs to a game this one cannot load whole.
    Game->Start();
    // Loading gives one message, the damaged-game text. The unreadable file is copied unchanged to
    // the same name with ".damaged" added.
    ASSERT_EQ(Game->Messages().size(), 1u);
    EXPECT_NE(Game->MessageTexts().find("because it is damaged"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(file.string() + ".damaged"), bytes) << "never written over";
    Game->Boxes().ClearShown();
    // Closing saves a new file, which the next start reads without any message.
    Game->Close();
    EXPECT_TRUE(Game->Messages().empty());
    Game->Start();
    EXPECT_TRUE(Game->Messages().empty()) << "the game saved at its end reads whole";
}

// A room is made before a world holds it: its puzzles are scrambled once the world takes
// it, from the game's own random numbers, sizes 2 to 4 in turn.
TEST_F(PuzzleRecord, ThePuzzlesAreScrambledFromTheGamesNumbersWhenTheWorldTakesTheRoom) {
    StartGame();
    auto fresh = std::make_unique<TPuzzleRoom>("PUZZLE2");
    // A room built outside a world holds only default-constructed states for every size.
    for (int size = 2; size <= 4; ++size) EXPECT_EQ(fresh->Puzzle(size).States(), TPuzzleStates{}) << size;
    Game->Context().RandomNumbers().Seed(41);
    auto* taken = static_cast<TPuzzleRoom*>(Game->World().AddRoom(std::move(fresh)));
    // A second generator with the same seed 41 resets sizes 2, 3 and 4 in that order. Both the
    // order and the shared stream of numbers must match for the states to agree.
    platform::RandomNumbers same(41);
    for (int size = 2; size <= 4; ++size) {
        TPuzzle expected(size);
        expected.Reset(same);
        EXPECT_EQ(taken->Puzzle(size).States(), expected.States()) << size;
    }
}

}  // namespace
}  // namespace puzzle_tests
