/*
 * Runs the puzzle room, which keeps one puzzle of each size 2, 3 and 4 and lets the child turn
 * cubes, close the frame, scramble with the lever and swap the machine's number with a shelf's.
 * Each action arrives in RunScript as a script word and a sender name. Each branch changes the
 * room's flags (covered, cover lock, scrambling) or the current puzzle, then calls RefreshBoxes,
 * often through UpdateKnobs, so that only the boxes and the snap and wrap buttons the new state
 * allows stay enabled, and redraws. DrawOverlays lays the machine, the cover or the puzzle, the
 * shelves and the size marks over the room.
 */
#include "rooms/puzzle/puzzle_room.h"

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/picture_handles.h"
#include "rooms/album/snapshot_kinds.h"
#include "shell/script_message.h"
#include "rooms/puzzle/puzzle_room_words.h"
#include "rooms/puzzle/puzzle_snapshot.h"
#include "rooms/questions/gift_table.h"
#include "shell/music_ended.h"
#include "shell/room_words.h"
#include "shell/room_world.h"
#include "shell/game_context.h"

namespace {

using namespace puzzle_room_words;

// Ticks for the Delay timer armed on entering, after a swap and on closing a solved puzzle;
// kCoverDownDelay is the wait between lowering the cover and leaving.
constexpr std::int32_t kShowSolvedDelay = 20;
constexpr std::int32_t kCoverDownDelay = 20;
// Sound numbers given to PlaySound.
constexpr std::int32_t kSoundClick = 59;
constexpr std::int32_t kSoundFrameShut = 60;
constexpr std::int32_t kSoundTurn = 61;
constexpr std::int32_t kSoundSolved = 62;
constexpr std::int32_t kScrambleSong = 2;
constexpr std::int16_t kTakeCursor = 4;
constexpr std::int16_t kActionCursor = 1;

// Where the "puzdown" or "puzbase" machine picture is laid.
constexpr TPoint kMachineAt{61, 0};
constexpr TPoint kCoverKnobAt{121, 184};
// The cover knob's open and shut looks in the aux sheet.
constexpr TRect kCoverKnobOpen{33, 262, 66, 295};
constexpr TRect kCoverKnobShut{0, 262, 33, 295};
constexpr TRect kLeftShelfSource{19, 0, 38, 253};
constexpr TRect kRightShelfSource{56, 0, 74, 255};
constexpr TPoint kRightShelfAt{494, 0};
// One size mark in the sheet, 9 x 9, drawn once for each unit of a number.
constexpr TRect kSizeMark{0, 253, 9, 262};

struct TFixedBox {
    std::string_view Name;
    TRect Rect;
    std::int16_t Cursor;
    std::string_view Script;
};
// Both knob boxes run the close script, which toggles the frame.
constexpr std::array<TFixedBox, 6> kFixedBoxes{{
    {kLeftShelfBox, {0, 0, 18, 253}, kTakeCursor, kSideScript},
    {kRightShelfBox, {495, 0, 512, 253}, kTakeCursor, kSideScript},
    {kOpenKnobBox, {11, 9, 62, 60}, kActionCursor, kCloseScript},
    {kShutKnobBox, {11, 242, 62, 293}, kActionCursor, kCloseScript},
    {kLeverBox, {449, 5, 500, 56}, kActionCursor, kLeverScript},
    {kCoverBox, {58, 182, 326, 300}, kTakeCursor, kDownScript},
}};

// Cube (3, 2) gives "32"; RunScript reads the digits back, and each is a single digit because
// neither passes 4.
std::string BlockBoxName(int c, int r) { return std::string{char('0' + c), char('0' + r)}; }

}  // namespace

TPuzzleRoom::TPuzzleRoom(std::string_view name) : TAuxGfxRoom(name) {
    SetAuxImageName("puzgfx");
    // Each puzzle is stored at index size - 2.
    for (int size = 2; size <= 4; ++size) FPuzzles[static_cast<std::size_t>(size - 2)] = std::make_unique<TPuzzle>(size);
    // The room's own boxes come first, before any the init script adds.
    for (int c = 1; c <= kMostBlocks; ++c)
        for (int r = 1; r <= kMostBlocks; ++r) {
            // Block boxes start disabled with empty rects; RefreshBoxes gives them the current
            // puzzle's rects and their enabled state.
            auto box = std::make_unique<TRoomScriptBox>(BlockBoxName(c, r), TRect{});
            box->SetScript(kBlockScript);
            box->Cursor = kActionCursor;
            box->SetEnabled(false);
            HitBoxes().AddLast(std::move(box));
        }
    for (const TFixedBox& fixed : kFixedBoxes) {
        auto box = std::make_unique<TRoomScriptBox>(fixed.Name, fixed.Rect);
        box->SetScript(fixed.Script);
        box->Cursor = fixed.Cursor;
        HitBoxes().AddLast(std::move(box));
    }
}

void TPuzzleRoom::WorldTaken() {
    // Each puzzle starts from random states in a newly taken world.
    for (const auto& puzzle : FPuzzles) puzzle->Reset(Context().RandomNumbers());
}

TPuzzleRoom::~TPuzzleRoom() = default;

void TPuzzleRoom::Enter(const std::string& fromRoom) {
    TAuxGfxRoom::Enter(fromRoom);
    // The library comes from the room's graphics, which exist only after the base Enter.
    for (const auto& puzzle : FPuzzles) puzzle->SetLibrary(&Library());
    FScrambling = false;
    // The room always opens with the cover down, and the child lifts it.
    FCovered = true;
    // The lever's rest frames; starting a scramble swaps them and its end swaps them back.
    StoreFrame(kLeverBottom, 0);
    StoreFrame(kLeverTop, 1);
    UpdateKnobs();
    AddTimer(TTimerCode::Delay, kShowSolvedDelay);
}

void TPuzzleRoom::Leave() {
    // The scramble's tune belongs to this room: it stops when the child goes elsewhere.
    if (FScrambling) StopScrambling();
    // Snap and wrap stay off while away; RefreshBoxes sets them again.
    Flags &= static_cast<std::uint16_t>(~(kRoomSnapEnabled | kRoomWrapEnabled));
    // Releases the lock set when leaving through the exit.
    FCoverLock = false;
    TAuxGfxRoom::Leave();
}

void TPuzzleRoom::StopScrambling() {
    FScrambling = false;
    RemoveTimer(TTimerCode::Animate);
    MusicEnded(World(), 0);
}

void TPuzzleRoom::RefreshBoxes() {
    TPuzzle& puzzle = Current();
    const int size = puzzle.Size();
    for (int c = 1; c <= kMostBlocks; ++c)
        for (int r = 1; r <= kMostBlocks; ++r) {
            THitBox& box = FindNodeOrFail<THitBox>(HitBoxes(), BlockBoxName(c, r));
            if (c > size || r > size) {
                box.SetEnabled(false);
                box.Rect = TRect{};
                continue;
            }
            // A closed puzzle has nothing to turn, so its boxes get empty rects.
            box.Rect = puzzle.Closed() ? TRect{} : puzzle.BlockRect(c, r);
            box.SetEnabled(!puzzle.Closed() && !FCovered && !FScrambling);
        }
    FindNodeOrFail<THitBox>(HitBoxes(), kLeftShelfBox).SetEnabled(!FScrambling);
    FindNodeOrFail<THitBox>(HitBoxes(), kRightShelfBox).SetEnabled(!FScrambling);
    // Free means nothing is scrambling and the cover is up.
    const bool free = !FScrambling && !FCovered;
    FindNodeOrFail<THitBox>(HitBoxes(), kOpenKnobBox).SetEnabled(!puzzle.Closed() && free);
    FindNodeOrFail<THitBox>(HitBoxes(), kLeverBox).SetEnabled(!puzzle.Closed() && free);
    FindNodeOrFail<THitBox>(HitBoxes(), kShutKnobBox).SetEnabled(puzzle.Closed() && free);
    // The cover lock keeps the cover box disabled while a delayed exit runs.
    FindNodeOrFail<THitBox>(HitBoxes(), kCoverBox).SetEnabled(FCovered && !FCoverLock);

    const std::uint16_t before = Flags;
    // Snap needs the cover up. Wrap does too, but it is left alone while scrambling, as the lever
    // script has cleared it.
    Flags = static_cast<std::uint16_t>(FCovered ? Flags & ~kRoomSnapEnabled : Flags | kRoomSnapEnabled);
    if (!FScrambling) Flags = static_cast<std::uint16_t>(FCovered ? Flags & ~kRoomWrapEnabled : Flags | kRoomWrapEnabled);
    if (IsOnScreen()) {
        // Action buttons are updated only when the flags changed; the cursor is refreshed because
        // box enables may have changed under it.
        if (Flags != before) World().UpdateActionButtons(*this);
        World().RequestCursorRefresh();
    }
}

void TPuzzleRoom::UpdateKnobs() {
    const bool closed = Current().Closed();
    // Closed sets the top frame to 2 and the bottom to 1; open sets them to 1 and 0. DrawOverlays
    // reads a top frame of 1 as the open knob on the cover.
    StoreFrame(kKnobTop, closed ? 2 : 1);
    StoreFrame(kKnobBottom, closed ? 1 : 0);
    RefreshBoxes();
}

void TPuzzleRoom::DrawWhole() {
    if (TAC8ImageData* view = ShownView()) Draw(view);
}

void TPuzzleRoom::RedrawBlock(int c, int r) {
    TAC8ImageData* view = ShownView();
    // While covered no cube is visible, so nothing is drawn.
    if (view == nullptr || FCovered) return;
    Current().DrawBlock(*view, TPoint{0, 0}, c, r);
}

void TPuzzleRoom::Swap(bool left) {
    std::uint8_t& shelf = left ? FLeftShelf : FRightShelf;
    // The shelf's number and the machine's trade places: a left shelf of 4 and a machine of 2
    // become 2 and 4. The marks are drawn from these counts.
    std::swap(shelf, FMachine);
    FCovered = false;
    // The swapped-in puzzle may be open or closed, so the knobs and boxes follow it.
    UpdateKnobs();
    AddTimer(TTimerCode::Delay, kShowSolvedDelay);
    THourglass hourglass(World());
    DrawWhole();
}

void TPuzzleRoom::RunScript(const std::string& script, const std::string& sender) {
    // Matched by sender, so the cover box's own script word is never looked at.
    if (sender == kCoverBox) {
        FCovered = false;
        DrawWhole();
        RefreshBoxes();
    } else if (script == kSideScript) {
        Swap(sender == kLeftShelfBox);
    } else if (script == kCloseScript) {
        TPuzzle& puzzle = Current();
        // Closing settles every half-turned cube at random on a neighbouring face.
        puzzle.SetClosed(!puzzle.Closed(), Context().RandomNumbers());
        PlaySound(kSoundClick);
        if (puzzle.Closed()) {
            PlaySound(kSoundFrameShut);
            if (puzzle.IsSolved()) AddTimer(TTimerCode::Delay, kShowSolvedDelay);
        }
        UpdateKnobs();
        DrawWhole();
    } else if (script == kBlockScript) {
        // The sender is a block box name such as "32". Any other length gives r = -1 and, like a
        // cube beyond the current size, goes to the base handling.
        const int c = DigitOf(sender.substr(0, 1), 1, kMostBlocks);
        const int r = sender.size() == 2 ? DigitOf(sender.substr(1, 1), 1, kMostBlocks) : -1;
        if (c < 1 || r < 1 || c > Current().Size() || r > Current().Size()) {
            TAuxGfxRoom::RunScript(script, sender);
            return;
        }
        // Each click turns one step backwards: state 2 becomes 1, half-turned, and then 0.
        Current().TurnBlock(c, r, true);
        RedrawBlock(c, r);
        PlaySound(kSoundTurn);
    } else if (sender == kSolvedTimer) {
        TPuzzle& puzzle = Current();
        // Shown once only; SolvedShown stays until IsSolved fails or the frame opens, so later
        // timers do nothing.
        if (puzzle.Closed() && puzzle.IsSolved() && !puzzle.SolvedShown()) {
            puzzle.SetSolvedShown(true);
            // The redraw drops the borders from the closed faces.
            DrawWhole();
            PlaySound(kSoundSolved);
        }
    } else if (script == kLeverScript) {
        MusicEnded(World(), 0);
        FScrambling = true;
        // Wrap goes off at once; RefreshBoxes leaves it off while scrambling.
        Flags &= static_cast<std::uint16_t>(~kRoomWrapEnabled);
        if (IsOnScreen()) World().UpdateActionButtons(*this);
        RefreshBoxes();
        // The scramble-timer branch re-arms this each tick until the scramble ends.
        AddTimer(TTimerCode::Animate, 1);
        PlaySound(kSoundClick);
        World().PlayMusic(kScrambleSong);
        ShowFrameFromBackground(kLeverTop, 0);
        ShowFrameFromBackground(kLeverBottom, 1);
    } else if (sender == kScrambleEnded) {
        RemoveTimer(TTimerCode::Animate);
        FScrambling = false;
        RefreshBoxes();
        Flags |= kRoomWrapEnabled;
        if (IsOnScreen()) World().UpdateActionButtons(*this);
        ShowFrameFromBackground(kLeverTop, 1);
        ShowFrameFromBackground(kLeverBottom, 0);
        PlaySound(kSoundClick);
    } else if (sender == kScrambleTimer) {
        // Cubes turn only while the world is idle, but the timer is re-armed either way, so the
        // scramble keeps going.
        if ((World().GetFlags() & kWorldIdle) != 0) {
            const int size = Current().Size();
            const int c = Random(size) + 1;
            const int r = Random(size) + 1;
            Current().TurnBlock(c, r, true);
            RedrawBlock(c, r);
        }
        AddTimer(TTimerCode::Animate, 1);
    } else if (sender == kWrap) {
        // The machine's number minus 2: 3 gives 1.
        const auto detail = static_cast<std::uint8_t>(FMachine - 2);
        if (WrapAsGift(World(), kPuzzleGift, detail)) {
            // The gift goes; a fresh puzzle of the same size stands open on the machine.
            TPuzzle& puzzle = Current();
            // Opening first lets UpdateKnobs show the open knobs; Reset then gives the fresh
            // puzzle random states and drops its cached pictures.
            puzzle.SetClosed(false, Context().RandomNumbers());
            UpdateKnobs();
            puzzle.Reset(Context().RandomNumbers());
            RefreshBoxes();
        }
    } else if (sender == kSnap) {
        HandSnapshotToAlbum(World(), std::make_unique<TPuzzleInfo>(Current(), Context().RandomNumbers()), kPuzzleSnapshotKind);
        // Runs the flash by re-entering RunScript with the flash word as sender.
        RunScript("", std::string(room_words::kSnapFlash));
    } else if (sender == room_words::kTutor) {
        World().GoRoom(kHelpPage);
    } else if (sender == room_words::kExit && !FCovered) {
        AddTimer(TTimerCode::DelayedExit, kCoverDownDelay);
        // Kept for the delayed exit timer to use.
        DelayedExitRoom = script;
        FCovered = true;
        // The lock keeps the cover box disabled until Leave, so the cover cannot be lifted during
        // the wait.
        FCoverLock = true;
        if (FScrambling) StopScrambling();
        DrawWhole();
        RefreshBoxes();
    } else {
        TAuxGfxRoom::RunScript(script, sender);
    }
}

void TPuzzleRoom::DrawOverlays(TAC8ImageData* view) {
    if (view == nullptr || AuxImage() == nullptr) return;
    TAC8ImageData& sheet = *AuxImage();
    {
        // The machine picture is fetched on each call and let go at the end of this block.
        const TPictureHandle machine(Library(), FCovered ? "puzdown" : "puzbase");
        view->Blit(kMachineAt, *machine, machine->GetBounds());
    }
    if (FCovered) {
        // The knob on the cover follows the top knob frame, where 1 means open.
        view->Blit(kCoverKnobAt, sheet, FrameOf(kKnobTop) == 1 ? kCoverKnobOpen : kCoverKnobShut);
    } else {
        TPuzzle& puzzle = Current();
        // Set again before Draw, which may fetch sheets from the library.
        puzzle.SetLibrary(&Library());
        puzzle.Draw(*view, TPoint{0, 0});
    }
    view->Blit(TPoint{0, 0}, sheet, kLeftShelfSource);
    view->Blit(kRightShelfAt, sheet, kRightShelfSource);
    // One mark per unit of each shelf's number, 21 pixels apart going up: a 3 puts marks at y 233,
    // 212 and 191.
    for (int k = 0; k < FLeftShelf; ++k) view->Blit(TPoint{1, 233 - 21 * k}, sheet, kSizeMark);
    for (int k = 0; k < FRightShelf; ++k) view->Blit(TPoint{501, 233 - 21 * k}, sheet, kSizeMark);
    if (!FCovered) {
        // The machine's marks go on both sides, 25 pixels apart: a 2 puts them at y 306 and 281.
        for (int k = 0; k < FMachine; ++k) {
            view->Blit(TPoint{64, 306 - 25 * k}, sheet, kSizeMark);
            view->Blit(TPoint{439, 306 - 25 * k}, sheet, kSizeMark);
        }
        DrawFrameSets(view);
    }
}

void TPuzzleRoom::ReleaseGraphics(bool final) {
    // The puzzles are not kept in the saved game, so the room's end is theirs too.
    for (auto& puzzle : FPuzzles) {
        // A puzzle is null after an earlier final release.
        if (!puzzle) continue;
        if (final)
            puzzle.reset();
        else
            puzzle->ReleasePictures();
    }
    TAuxGfxRoom::ReleaseGraphics(final);
}
