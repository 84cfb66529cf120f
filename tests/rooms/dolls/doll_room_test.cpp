// The doll theatre played through the headless game over the built content: the pickers, the
// wardrobe and its reveal, wearing and taking off, the curtains, the singing doll, leaving,
// the help page, the gift and the questions other rooms ask.
#include "tests/rooms/dolls/doll_game.h"

#include "rooms/questions/doll_parts.h"
#include "rooms/puzzle/puzzle_room.h"
#include "rooms/questions/gift_table.h"
#include "rooms/questions/puzzle_number.h"
#include "rooms/wrap/gift.h"
#include "rooms/wrap/wrap_room.h"
#include "shell/room_world.h"
#include "shell/world.h"
#include "shell/world_window.h"

namespace doll_tests {
namespace {

// Each kind of part has four pickers, named by the kind's letter and a digit 1 to 4, so "H3" is
// the third head.
constexpr int kPartPickers = 4;

// Puts the puzzle of this size (2 to 4) on the machine the way a child does, from a shelf in
// the puzzle room.
void PutOnMachine(testing_support::TGameHarness& game, TPuzzleRoom& puzzles, std::uint8_t size) {
    game.World().GoRoom("PUZZLE");
    game.Tick(1);
    // The button goes down to the machine before any shelf is clicked.
    game.Click("DOWN");
    // A swap happens only when the machine holds some other size. The left shelf is clicked if it
    // holds this size, and otherwise the right one.
    if (puzzles.Machine() != size) game.Click(puzzles.LeftShelf() == size ? "LPUZ" : "RPUZ");
    // The two ticks come before the caller reads the machine's number.
    game.Tick(2);
}

// ---- the pickers

using DollPickers = DollGame;

// Arms and legs are chosen as pairs: one click of "A2" sets both arm parts. The torso and head
// rows list their single part twice, so the same check simply runs twice for them.
TEST_F(DollPickers, EveryPickerChoosesItsPartAndFreesTheOneChosenBefore) {
    EnterDolls();
    const struct {
        char Kind;
        int Parts[2];
    } kinds[] = {{'T', {kDollTorso, kDollTorso}}, {'H', {kDollHead, kDollHead}},
                 {'A', {kDollArm1, kDollArm2}}, {'L', {kDollLeg1, kDollLeg2}}};
    for (const auto& kind : kinds) {
        for (int choice = 1; choice <= kPartPickers; ++choice) {
            // For example, 'L' with choice 3 gives the sender name "L3".
            const std::string name{kind.Kind, char('0' + choice)};
            Game->Click(name);
            for (const int part : kind.Parts) EXPECT_EQ(Doll().Part(part), choice) << name;
            EXPECT_EQ(Frame(name), 1) << name << " shows it is chosen";
            EXPECT_FALSE(Enabled(name)) << name << " cannot be chosen twice";
            // Choosing a new picker in a kind frees every other picker of that kind, so "H3" after
            // "H2" puts H2 back to frame 0 and enabled.
            for (int other = 1; other <= kPartPickers; ++other) {
                if (other == choice) continue;
                const std::string free{kind.Kind, char('0' + other)};
                EXPECT_EQ(Frame(free), 0) << free << " after " << name;
                EXPECT_TRUE(Enabled(free)) << free << " after " << name;
            }
        }
    }
    // An empty Shown() means no message box was raised during the whole run.
    EXPECT_EQ(Shown(), "");
}

// The doll is whole only when every one of the four kinds has a choice. Three kinds are not
// enough, and the fourth click turns on the doll button and both action slots at once.
TEST_F(DollPickers, TheLastMissingPartMakesTheDollWholeAndOffersItsPhotoAndGift) {
    EnterDolls();
    EXPECT_FALSE(Enabled("DOLL"));
    EXPECT_FALSE(SnapAndWrapEnabled());
    Game->Click("T2");
    Game->Click("H3");
    Game->Click("A1");
    EXPECT_FALSE(Doll().IsComplete());
    EXPECT_FALSE(Enabled("DOLL"));
    // Action slot 0 is the camera. It stays disabled while any part is missing.
    EXPECT_EQ(Game->Window().ActionStates[0], TActionState::Disabled);
    Game->Click("L4");
    EXPECT_TRUE(Doll().IsComplete());
    EXPECT_TRUE(Enabled("DOLL"));
    EXPECT_TRUE(SnapAndWrapEnabled());
    EXPECT_EQ(Game->Window().ActionCommands[0], TActionCommand::Snap);
    EXPECT_EQ(Game->Window().ActionStates[0], TActionState::Normal) << "the camera button lights at once";
    EXPECT_EQ(Game->Window().ActionStates[1], TActionState::Normal);
    // The positions follow the choices: the head sits on torso 2 as head 3 does.
    EXPECT_EQ(Doll().PartPosition(kDollTorso), (TPoint{26, 65}));
    EXPECT_EQ(Doll().PartPosition(kDollHead), (TPoint{28, 35}));
    EXPECT_EQ(Doll().PartPosition(kDollLeg2), (TPoint{56, 112}));
}

// Each sender is refused for a different reason: digit 5 or 0 lies outside 1 to 4, "T" has no
// digit, Q is no kind, "A12" is too long, and "" is empty. The item scripts also get an unknown
// letter and a picker's name, and X2 lies outside the bows, just as the stream test refuses bow 2.
TEST_F(DollPickers, PickerAndItemNamesOutsideTheirTablesAreIgnored) {
    EnterDolls();
    for (const char* sender : {"H5", "H0", "T", "Q1", "A12", ""}) Room().RunScript("DP", sender);
    for (const char* sender : {"R7", "R0", "X2", "C9", "C", "H1"}) {
        Room().RunScript("DR", sender);
        Room().RunScript("DX", sender);
        Room().RunScript("DH", sender);
    }
    // Every part stays at choice 0, so no refused name reached the doll.
    for (int part = 1; part <= kDollPartCount; ++part) EXPECT_EQ(Doll().Part(part), 0);
    EXPECT_EQ(Doll().AccessoryR(), 0);
    EXPECT_EQ(Doll().AccessoryX(), 0);
    EXPECT_EQ(Doll().AccessoryC(), 0);
    EXPECT_EQ(Shown(), "");
}

// ---- the wardrobe

using DollWardrobe = DollGame;

// While the wardrobe is shut, every item shows frame 1 and cannot be clicked.
TEST_F(DollWardrobe, OpeningRevealsEveryItemOneByOneInAShuffledOrder) {
    EnterDolls();
    for (int order = 1; order <= kDrawerItemCount; ++order) {
        EXPECT_EQ(Frame(DrawerItemName(order)), 1);
        EXPECT_FALSE(Enabled(DrawerItemName(order)));
    }
    Game->Click("DRAWER");
    EXPECT_TRUE(Room().DrawerOpen());
    EXPECT_EQ(Frame("DRAWER"), 1);
    auto order = Room().RevealOrder();
    // A sorted copy of the order reads 1, 2, ... kDrawerItemCount only if the order is a
    // permutation of the items.
    std::array<std::uint8_t, kDrawerItemCount> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kDrawerItemCount; ++i) EXPECT_EQ(sorted[std::size_t(i)], i + 1) << "each item once";
    // One tick comes before the first item appears, and then one item every three ticks, so the
    // whole reveal takes 1 + 3 × kDrawerItemCount ticks.
    Game->Tick(1);
    for (int shown = 1; shown <= kDrawerItemCount; ++shown) {
        Game->Tick(3);
        int visible = 0;
        for (int n = 1; n <= kDrawerItemCount; ++n) visible += Frame(DrawerItemName(n)) == 0 ? 1 : 0;
        EXPECT_EQ(visible, shown) << "one more every three ticks";
        // After the n-th step, the newest visible item is the n-th entry of the reveal order.
        const std::string newest = DrawerItemName(order[std::size_t(shown - 1)]);
        EXPECT_EQ(Frame(newest), 0) << "in the reveal order";
        EXPECT_TRUE(Enabled(newest));
    }
    EXPECT_EQ(Room().FindTimer(TTimerCode::Animate), nullptr) << "nothing left to reveal";
    // Another opening shuffles again.
    Game->Click("DRAWER");
    Game->Click("DRAWER");
    EXPECT_NE(Room().RevealOrder(), order);
}

// ChooseAll and OpenWardrobe are fixture helpers: the doll gets every part at choice 1, and the
// wardrobe is opened.
TEST_F(DollWardrobe, ARobeIsWornTakenOffAndSwappedForAnother) {
    EnterDolls();
    ChooseAll('1');
    OpenWardrobe();
    Game->Click("R2");
    EXPECT_EQ(Doll().AccessoryR(), 2);
    EXPECT_EQ(Frame("R2"), 2) << "its place shows the empty hanger";
    Game->Click("R5");
    EXPECT_EQ(Doll().AccessoryR(), 5) << "one robe at a time";
    EXPECT_EQ(Frame("R2"), 0) << "the first robe is back in the wardrobe";
    EXPECT_EQ(Frame("R5"), 2);
    Game->Click("R5");
    EXPECT_EQ(Doll().AccessoryR(), 0) << "a second click takes it off";
    EXPECT_EQ(Frame("R5"), 0);
    // The three kinds are worn together.
    Game->Click("R1");
    Game->Click("X1");
    Game->Click("C4");
    EXPECT_EQ(Doll().AccessoryR(), 1);
    EXPECT_EQ(Doll().AccessoryX(), 1);
    EXPECT_EQ(Doll().AccessoryC(), 4);
    // The cap sits on the head: head 1 on torso 1 is at (28, 33), cap 4 42 pixels above.
    EXPECT_EQ(Doll().AccessoryPosition(2), (TPoint{29, -9}));
    EXPECT_EQ(Shown(), "");
}

// Closing the wardrobe hides every item that is not worn (frame 1, disabled). Worn items keep
// frame 2 and stay clickable so they can be taken off.
TEST_F(DollWardrobe, WornItemsStayOnWhenItClosesAndAreSkippedWhenItOpensAgain) {
    EnterDolls();
    OpenWardrobe();
    Game->Click("C2");
    Game->Click("X1");
    Game->Click("DRAWER");
    EXPECT_FALSE(Room().DrawerOpen());
    EXPECT_EQ(Frame("DRAWER"), 0);
    for (int order = 1; order <= kDrawerItemCount; ++order) {
        const std::string name = DrawerItemName(order);
        const bool worn = name == "C2" || name == "X1";
        EXPECT_EQ(Frame(name), worn ? 2 : 1) << name;
        EXPECT_EQ(Enabled(name), worn) << name << ": a worn one can still be taken off";
    }
    EXPECT_EQ(Doll().AccessoryC(), 2);
    Game->Click("DRAWER");
    // 1 + 3 × 11 = 34 ticks covers a full reveal. Worn items keep their hanger frame throughout
    // rather than flipping to 0.
    Game->Tick(1 + 3 * 11);
    for (int order = 1; order <= kDrawerItemCount; ++order) {
        const std::string name = DrawerItemName(order);
        const bool worn = name == "C2" || name == "X1";
        EXPECT_EQ(Frame(name), worn ? 2 : 0) << name;
    }
    EXPECT_EQ(Room().FindTimer(TTimerCode::Animate), nullptr) << "eleven items, eleven steps";
    // Taken off while the wardrobe is shut, a piece goes back behind its doors.
    Game->Click("DRAWER");
    Game->Click("C2");
    EXPECT_EQ(Doll().AccessoryC(), 0);
    EXPECT_EQ(Frame("C2"), 1);
    EXPECT_FALSE(Enabled("C2"));
}

TEST_F(DollWardrobe, LeavingWithTheWardrobeOpenShutsItAndGoesTwentyTicksLater) {
    EnterDolls();
    // The doll room is entered through another room first, so it has a way back for EXIT to take.
    Game->World().GoRoom("TREE");
    Game->Tick(1);
    Game->World().GoRoom("DOLLS");
    Game->Tick(1);
    Game->Click("DRAWER");
    // Six ticks leave the reveal still running when the exit is clicked.
    Game->Tick(6);
    // The way out names the workshop.
    Game->Click("EXIT");
    EXPECT_FALSE(Room().DrawerOpen());
    EXPECT_EQ(Frame("DRAWER"), 0);
    Game->Tick(20);
    EXPECT_EQ(Game->RoomName(), "DOLLS");
    Game->Tick(1);
    EXPECT_EQ(Game->RoomName(), "WORKSHOP");
    EXPECT_EQ(Shown(), "");
    // With the wardrobe shut it leaves at once.
    Game->World().GoRoom("DOLLS");
    Game->Tick(1);
    // The script's first argument names the room to go to. With the doors shut there is no wait,
    // so the room changes in the same call.
    Room().RunScript("ALBUM", "EXIT");
    EXPECT_EQ(Game->RoomName(), "ALBUM");
}

TEST_F(DollWardrobe, AWardrobeLeftOpenGoesOnRevealingOnTheNextVisit) {
    EnterDolls();
    Game->Click("DRAWER");
    // Ten ticks show three items (1 + 3 × 3) before the help page is opened.
    Game->Tick(1 + 3 * 3);
    Game->PressTutor();
    ASSERT_EQ(Game->RoomName(), "DTEXT>");
    Game->Click("EXIT");
    ASSERT_EQ(Game->RoomName(), "DOLLS");
    ASSERT_TRUE(Room().DrawerOpen());
    // Back from help, the reveal picks up where it stopped and runs to the end.
    Game->Tick(1 + 3 * kDrawerItemCount);
    for (int order = 1; order <= kDrawerItemCount; ++order) {
        EXPECT_EQ(Frame(DrawerItemName(order)), 0) << DrawerItemName(order);
        EXPECT_TRUE(Enabled(DrawerItemName(order))) << DrawerItemName(order);
    }
    EXPECT_EQ(Room().FindTimer(TTimerCode::Animate), nullptr) << "nothing left to reveal";
    EXPECT_EQ(Shown(), "");
}

TEST_F(DollWardrobe, AWayOutToARoomTheHouseLacksShowsTheGamesErrorAndTheTheatreStays) {
    EnterDolls();
    // Not quietly back the way the child came: a way out to nowhere is a fault of the house,
    // and the game says so the way it does for every room.
    Room().RunScript("NOWHERE", "EXIT");
    EXPECT_EQ(Game->RoomName(), "DOLLS");
    EXPECT_EQ(Shown(), "GoRoom: exception A1 caught\nQuit game?\r\n\r\nNIL pointer detected\n");
    // Clearing the box log lets the second check see only the message from the delayed exit.
    Game->Boxes().ClearShown();
    // The same when the wardrobe was open and the way out waited for it to shut.
    Game->Click("DRAWER");
    Room().RunScript("NOWHERE", "EXIT");
    // 21 ticks is the delay an exit waits for the doors when the wardrobe is open.
    Game->Tick(21);
    EXPECT_EQ(Game->RoomName(), "DOLLS");
    EXPECT_EQ(Shown(), "GoRoom: exception A1 caught\nQuit game?\r\n\r\nNIL pointer detected\n");
    // After the failed move, the world's busy flag is cleared again, so the game is not left
    // blocked.
    EXPECT_FALSE(Game->World().GetFlags() & kWorldBusy);
}

// ---- the curtains and the song

using DollStage = DollGame;

TEST_F(DollStage, TheCurtainsOpenAfterFifteenTicksAndTenMore) {
    // The room is entered with GoRoom and no tick, so the curtain count starts from tick zero.
    StartGame();
    Game->World().GoRoom("DOLLS");
    EXPECT_EQ(Room().CurtainStep(), 0);
    // Fifteen ticks leave the curtains shut. The sixteenth moves them to step 1, and ten more
    // ticks reach step 2, after which the delay timer is gone.
    Game->Tick(15);
    EXPECT_EQ(Room().CurtainStep(), 0);
    Game->Tick(1);
    EXPECT_EQ(Room().CurtainStep(), 1);
    Game->Tick(9);
    EXPECT_EQ(Room().CurtainStep(), 1);
    Game->Tick(1);
    EXPECT_EQ(Room().CurtainStep(), 2);
    EXPECT_EQ(Room().FindTimer(TTimerCode::Delay), nullptr);
    // The open stage shows its backdrop where the closed curtains' velvet hung.
    EXPECT_EQ(Game->ViewPixel(235, 150), 115);
    // They close again for the next visit.
    Game->World().GoRoom("TREE");
    Game->World().GoRoom("DOLLS");
    EXPECT_EQ(Room().CurtainStep(), 0);
    EXPECT_EQ(Game->ViewPixel(235, 150), 18);
}

TEST_F(DollStage, TheCurtainsWaitWhileTheWardrobeIsBeingFilled) {
    StartGame();
    Game->World().GoRoom("DOLLS");
    Game->Tick(14);
    Game->Click("DRAWER");
    Game->Tick(1);
    EXPECT_EQ(Room().CurtainStep(), 0) << "the reveal is still running";
    // The curtains do not reach step 1 at tick 16 but only 3 × kDrawerItemCount + 10 ticks later,
    // which shows that the reveal held them back.
    Game->Tick(3 * kDrawerItemCount + 10);
    EXPECT_EQ(Room().CurtainStep(), 1);
    Game->Tick(10);
    EXPECT_EQ(Room().CurtainStep(), 2);
}

TEST_F(DollStage, AWholeDollSingsItsHeadsSongForTenTicks) {
    EnterDolls();
    for (const char head : {'1', '2', '3', '4'}) {
        // Each pass builds a whole doll whose every part, the head included, has the same choice.
        ChooseAll(head);
        const std::size_t before = Heard().size();
        Game->Click("DOLL");
        EXPECT_TRUE(Doll().Singing);
        const std::vector<int> heard = Heard();
        ASSERT_EQ(heard.size(), before + 1);
        // The sound id is 40 plus the head's choice: head 3 gives 43.
        EXPECT_EQ(heard.back(), 40 + (head - '0')) << "the song of head " << head;
        // The mouth is open: the singing head's picture stands on the stage.
        Room().RunScript("SING", "DOLL");
        EXPECT_EQ(Heard().size(), before + 1) << "one song at a time";
        // The song lasts ten ticks: the doll is still singing after 10 and has stopped after 11.
        Game->Tick(10);
        EXPECT_TRUE(Doll().Singing);
        Game->Tick(1);
        EXPECT_FALSE(Doll().Singing);
    }
    EXPECT_EQ(Shown(), "");
}

TEST_F(DollStage, TheSingingHeadIsDrawnWithItsMouthOpen) {
    EnterDolls();
    ChooseAll('1');
    const TPoint head = Doll().PartPosition(kDollHead);
    const TRect quiet = DollPartSource(kDollHead, 1);
    // The mouth's row, in the middle of the face.
    const std::int32_t x = kStageDollOrigin.X + head.X + RectWidth(quiet) / 2;
    std::vector<std::uint8_t> before, during;
    for (std::int32_t y = 0; y < RectHeight(quiet); ++y) before.push_back(Game->ViewPixel(x, kStageDollOrigin.Y + head.Y + y));
    Game->Click("DOLL");
    for (std::int32_t y = 0; y < RectHeight(quiet); ++y) during.push_back(Game->ViewPixel(x, kStageDollOrigin.Y + head.Y + y));
    EXPECT_NE(before, during);
    // Once the song ends after 11 ticks, the column is drawn exactly as before the click.
    Game->Tick(11);
    std::vector<std::uint8_t> after;
    for (std::int32_t y = 0; y < RectHeight(quiet); ++y) after.push_back(Game->ViewPixel(x, kStageDollOrigin.Y + head.Y + y));
    EXPECT_EQ(after, before);
}

// ---- the other rooms' questions and the gift

using DollHouse = DollGame;

TEST_F(DollHouse, TheWorkTableSeesTheDollsParts) {
    EnterDolls();
    EXPECT_EQ(CurrentDollParts(Game->World()), TDollPartChoices{});
    Game->Click("H2");
    Game->Click("A4");
    Game->Click("L3");
    // The values 2, 0, 4, 3 come from H2, the unchosen torso, A4 and L3.
    EXPECT_EQ(CurrentDollParts(Game->World()), (TDollPartChoices{2, 0, 4, 3}));
}

TEST_F(DollHouse, TheShelfShowsThePuzzleOnTheMachineWithItsProgressBar) {
    EnterDolls();
    auto& puzzles = Game->RoomAs<TPuzzleRoom>("PUZZLE");
    // The bar's height is the number of rows, from y = 257 down and at most 20, where both columns
    // 10 and 13 hold the value 181.
    const auto barHeight = [&] {
        int height = 0;
        while (height < 20 && Game->ViewPixel(10, 257 + height) == 181 && Game->ViewPixel(13, 257 + height) == 181) ++height;
        return height;
    };
    // The puzzle's size is its number; the bar marks the smaller two.
    const struct {
        std::uint8_t Size;
        int Bar;
    } cases[] = {{2, 11}, {3, 4}, {4, 0}};
    for (const auto& c : cases) {
        PutOnMachine(*Game, puzzles, c.Size);
        ASSERT_EQ(CurrentPuzzleNumber(Game->World()), c.Size);
        // Leaving and coming back makes the doll room redraw its shelf for the newly placed
        // puzzle.
        Game->World().GoRoom("TREE");
        Game->World().GoRoom("DOLLS");
        Game->Tick(1);
        EXPECT_EQ(Frame("PUZ"), 1) << "size " << int(c.Size);
        EXPECT_TRUE(Enabled("PUZ")) << "size " << int(c.Size);
        EXPECT_EQ(barHeight(), c.Bar) << "size " << int(c.Size);
    }
    // Clicking the shelf picture leads to the puzzle room.
    Game->Click("PUZ");
    EXPECT_EQ(Game->RoomName(), "PUZZLE");
    EXPECT_EQ(Shown(), "");
}

TEST_F(DollHouse, TheDollLastsUntilTheRoomIsTakenDown) {
    EnterDolls();
    ChooseAll('3');
    Game->World().GoRoom("BED");
    // Changing room keeps the doll. Only ReleaseGraphics(true) clears it.
    EXPECT_EQ(CurrentDollParts(Game->World()).Head, 3) << "leaving keeps the doll";
    Room().ReleaseGraphics(true);
    EXPECT_EQ(CurrentDollParts(Game->World()).Head, 0);
}

TEST_F(DollHouse, WrapGivesTheHeadAsTheGiftsDetailAndLeavesAnEmptyDoll) {
    EnterDolls();
    ChooseAll('3');
    OpenWardrobe();
    Game->Click("R4");
    // PressAction counts slots from 1, so slot 2 here is ActionStates[1], the wrap button.
    Game->PressAction(2);
    EXPECT_EQ(Game->RoomName(), "WRAP");
    const TGift* gift = Game->RoomAs<TWrapRoom>("WRAP").Gift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Kind, kDollGift);
    // The gift's detail is one less than the head's choice, so head 3 gives detail 2.
    EXPECT_EQ(gift->Detail, 2) << "head 3";
    // Back in the theatre: a new doll, nothing chosen, the wardrobe shut.
    EXPECT_FALSE(Room().Doll().IsComplete());
    EXPECT_EQ(Doll().Part(kDollHead), 0);
    EXPECT_EQ(Doll().AccessoryR(), 0);
    EXPECT_FALSE(SnapAndWrapEnabled());
    EXPECT_FALSE(Room().DrawerOpen());
    // The visit refreshes the action buttons and the pickers so they match the empty doll.
    Game->World().GoRoom("DOLLS");
    Game->Tick(1);
    EXPECT_EQ(Game->Window().ActionStates[0], TActionState::Disabled);
    EXPECT_EQ(Game->Window().ActionStates[1], TActionState::Disabled);
    EXPECT_EQ(Frame("H3"), 0);
    EXPECT_TRUE(Enabled("H3"));
    EXPECT_EQ(Frame("R4"), 1);
    EXPECT_FALSE(Enabled("R4"));
    EXPECT_FALSE(Enabled("DOLL"));
    EXPECT_EQ(Frame("DRAWER"), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(DollHouse, TheTutorButtonOpensTheHelpPagesAndBack) {
    EnterDolls();
    Game->PressTutor();
    // NEXT and PREV move between the two help pages, and EXIT returns to the theatre.
    EXPECT_EQ(Game->RoomName(), "DTEXT>");
    Game->Click("NEXT");
    EXPECT_EQ(Game->RoomName(), "DT2<");
    Game->Click("PREV");
    EXPECT_EQ(Game->RoomName(), "DTEXT>");
    Game->Click("EXIT");
    EXPECT_EQ(Game->RoomName(), "DOLLS");
    EXPECT_EQ(Shown(), "");
}

TEST_F(DollHouse, TheDollLastsForTheRunOnly) {
    EnterDolls();
    ChooseAll('4');
    OpenWardrobe();
    Game->Click("C5");
    // The doll and its accessories are not carried through a restart: the head, the cap and the
    // wardrobe all come back empty and shut.
    Game->Restart();
    Game->World().GoRoom("DOLLS");
    Game->Tick(1);
    EXPECT_EQ(Doll().Part(kDollHead), 0);
    EXPECT_EQ(Doll().AccessoryC(), 0);
    EXPECT_EQ(Frame("H4"), 0);
    EXPECT_EQ(Frame("C5"), 1);
    EXPECT_FALSE(Enabled("C5"));
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace doll_tests
