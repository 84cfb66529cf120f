/*
 * Runs the train table room by turning clicks on the shelf, the speed knobs, the palette and the
 * table into changes of the TTrainLayout model. It also redraws and plays sounds for what the
 * model reports through the TTrainLayoutEvents callbacks, which the room implements. Box and timer
 * words reach RunScript, which dispatches them by sender; mouse events on the palette and the
 * table come through ControlEvent. Each running engine has its own animate timer, and Animate
 * erases, steps, draws, checks for a crash, flips freed switches and then requeues itself.
 * FPlacing holds the engine in hand and FCursor the tile under the mouse, and every tile redraw
 * goes through RedrawTile, which clips to the tile before DrawCell.
 */
#include "rooms/train/train_room.h"

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/ac8_image_data.h"
#include "foundation/stream.h"
#include "rooms/album/snapshot_kinds.h"
#include "rooms/questions/gift_table.h"
#include "rooms/train/train_pictures.h"
#include "rooms/train/train_set.h"
#include "shell/room_world.h"
#include "shell/game_context.h"
#include "rooms/train/train_room_words.h"
#include "shell/room_words.h"
#include "shell/script_message.h"
#include "shell/timer_codes.h"

namespace {

using namespace train_room_words;

// The palette: three columns by six rows of 32-px cells, at the room's top right.
constexpr TPoint kPaletteOrigin{405, 1};
constexpr std::int32_t kPaletteCell = 32;
constexpr TRect kPageOne{0, 0, 98, 194};
constexpr TRect kPageTwo{98, 0, 196, 194};
constexpr TRect kSceneryWell{471, 163, 501, 193};
constexpr TRect kEmptyWellOne{66, 162, 96, 192};
constexpr TRect kEmptyWellTwo{164, 162, 194, 192};
constexpr std::uint8_t kSelectionColour = 227;
constexpr std::uint8_t kPaletteColour = 38;
// The outline on a switch lever while the mouse is on it.
constexpr std::uint8_t kSpringOutline = 57;
constexpr std::uint8_t kLeverOutline = 10;
constexpr TRect kCursorFrame{150, 375, 225, 450};

constexpr std::int32_t kBlinkTicks = 10;
constexpr std::int32_t kFirstAnimateTicks = 10;
constexpr std::int32_t kWhistleSounds[2] = {16, 74};
// The step an engine in hand is shown at on the tile under the mouse.
constexpr std::int32_t kPlacingStep = 5;

// Wave play: the load flag and the play modes of the running loop, the whistles and the crash.
constexpr std::uint8_t kLoadOnce = 1;
constexpr std::uint32_t kRunningMode = 15;
constexpr std::uint32_t kWhistleMode = 2;
constexpr std::uint32_t kCrashMode = 24;

// Engine frame sets: on the shelf, blinking while placed, on the table, in the workshop.
constexpr std::int16_t kEngineOnShelf = 0;
constexpr std::int16_t kEngineBlink = 1;
constexpr std::int16_t kEngineOnTable = 2;
constexpr std::int16_t kEngineAway = 3;
constexpr std::int16_t kKnobOff = 5;

// A speed knob's half by its sign and engine: "+1KNB", "-2KNB".
std::string KnobBox(char sign, int engine) {
    // For sign '+' and engine 1 this gives "+1" followed by kKnobBoxEnd. The engine must be one
    // digit.
    return std::string{sign, static_cast<char>('0' + engine)} + std::string(kKnobBoxEnd);
}

// The engine number at the end of a box's name ("ENG1", "CAR2"), -1 for any other.
int EngineNumberOf(const std::string& sender, std::string_view prefix) {
    // Only a name exactly one character longer than the prefix, and starting with it, passes.
    // DigitAt then reads that last character, limited to 1..2.
    if (sender.size() != prefix.size() + 1 || sender.compare(0, prefix.size(), prefix) != 0) return -1;
    return DigitAt(sender, prefix.size(), 1, 2);
}

// Rounds toward minus infinity. FloorDiv(-1, 75) = -((1 + 74) / 75) = -1, where -1 / 75 would give
// 0, so a point just left of or above the table maps to tile -1 and not to tile 0.
std::int32_t FloorDiv(std::int32_t a, std::int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

// A new room is the emptied table as ResetLayout leaves it; its frame sets come later, from
// the init script.
TTrainRoom::TTrainRoom(std::string_view name) : TRoom(name) {
    Flags |= kRoomSnapEnabled | kRoomWrapEnabled;
    // The room itself receives the model's erase, draw, speed and crash news.
    FLayout.SetEvents(this);
}

TTrainRoom::~TTrainRoom() = default;

// --- Saved game ---

void TTrainRoom::ReadData(TStream& s) {
    // Read whole before anything changes, so a damaged record leaves the table as it was.
    TTrainCells cells{};
    for (auto& column : cells)
        for (TTrainCell& cell : column) cell = ReadTrainCell(s);
    // The whole array is assigned in one go, after every cell has been read.
    FLayout.Cells() = cells;
    // Engines, cars and pending flips are not kept: after loading both engines are on the shelf.
    // A saved game is read at the start, before the room is first shown, while the shelf
    // frames still show what the init script gives them (both engines on the shelf).
    for (int engine = 1; engine <= 2; ++engine) FLayout.SendTrain(engine, kOnShelf, true);
}

// Written column by column, in the same order ReadData reads them back.
void TTrainRoom::WriteData(TStream& s) {
    for (const auto& column : FLayout.Cells())
        for (const TTrainCell& cell : column) WriteTrainCell(s, cell);
}

// --- Entering and leaving ---

void TTrainRoom::Enter(const std::string& fromRoom) {
    TRoom::Enter(fromRoom);
    // Paired with Leave, which turns this hover off again.
    FindNodeOrFail<THitBox>(HitBoxes(), kLayoutBox).Hover = true;
    Pictures();
    // The cursor starts off the table, so no tile shows the cursor frame until the mouse moves
    // onto one.
    FCursor = TPoint{-1, -1};
    FLeverHover = false;
    for (int engine = 1; engine <= 2; ++engine) {
        const TTrainEngine& e = FLayout.Record(engine);
        // Speeds -2..2 map to knob frames 0..4, so speed -1 shows frame 1. An engine not on the
        // table shows kKnobOff.
        FindFrameSetOrFail(FrameSets(), Numbered(kKnobPrefix, engine)).CurrentFrame =
            static_cast<std::int16_t>(e.State == kOnLayout ? e.Speed + 2 : kKnobOff);
        // An engine that was moving when the room was left starts stepping again after
        // kFirstAnimateTicks.
        if (e.Speed != 0) AddTimer(AnimateTimerValue(engine), kFirstAnimateTicks);
    }
    UpdateRunningSound();
    // Each whistle gets its own random first delay, and Whistle re-arms its timer every time it
    // fires.
    AddTimer(TTimerCode::Whistle1, Random(300) + 100);
    AddTimer(TTimerCode::Whistle2, Random(300) + 100);
    UpdateBoxes();
}

void TTrainRoom::Leave() {
    StopCurrentSound();
    UnloadAllSounds();
    if (THitBox* layout = FindHitBox(kLayoutBox)) layout->Hover = false;
    TRoom::Leave();
    // Off screen now, so the shelf's frames change without drawing: a crashed engine goes to
    // the workshop. An engine being placed stays in hand for the next visit.
    for (int engine = 1; engine <= 2; ++engine)
        if (FLayout.Record(engine).State == kCrashed) SendTrain(engine, kInWorkshop, false);
    // Crashed engines have just gone to the workshop. With none crashed, the latch clears, so a
    // collision on the next visit crashes again.
    FLayout.ForgetCrashWhenNoneCrashed();
}

// A final release drops the whole picture holder. Otherwise only the surfaces go, and Pictures()
// keeps the same holder.
void TTrainRoom::ReleaseGraphics(bool final) {
    if (FPictures) {
        if (final)
            FPictures.reset();
        else
            FPictures->Release();
    }
    TRoom::ReleaseGraphics(final);
}

TTrainPictures& TTrainRoom::Pictures() {
    // The pictures are not private, so their flip flags are shared; this is why the draw functions
    // clear the flags after each blit.
    if (!FPictures) FPictures = std::make_unique<TTrainPictures>(GetWorld()->GetImageLibrary(), false);
    return *FPictures;
}

// --- The workshop's questions ---

std::uint8_t TTrainRoom::TerrainOfFirstCell() const { return FLayout.Cell(0, 0).Terrain; }

int TTrainRoom::EngineInWorkshop() const {
    if (FLayout.Record(1).State == kInWorkshop) return 1;
    if (FLayout.Record(2).State == kInWorkshop) return 2;
    return 0;
}

void TTrainRoom::ReturnEngine(int engine) {
    // An engine number other than 1 or 2, or an engine that is not in the workshop, falls back to
    // whichever engine is there, engine 1 first. Zero means none, and nothing happens.
    if ((engine != 1 && engine != 2) || FLayout.Record(engine).State != kInWorkshop) engine = EngineInWorkshop();
    if (engine == 0) return;
    SendTrain(engine, kOnShelf, true);
    // UpdateBoxes finds each box with FindNodeOrFail, so it runs only once engine 1's box can be
    // found.
    if (FindHitBox(Numbered(kEnginePrefix, 1)) != nullptr) UpdateBoxes();
}

// --- Reset ---

void TTrainRoom::ResetLayout() {
    FPage = 1;
    for (auto& column : FLayout.Cells()) column.fill(TTrainCell{});
    // FScenery holds the chosen scenery item for each page: item 1 for page 1 and item 2 for page
    // 2.
    FScenery = {1, 2};
    // An engine away in the workshop exists once: it stays there.
    for (int engine = 1; engine <= 2; ++engine)
        SendTrain(engine, FLayout.Record(engine).State == kInWorkshop ? kInWorkshop : kOnShelf, true);
    FLayout.ForgetCrashWhenNoneCrashed();
    FPlacing = 0;
    UpdateRunningSound();
    // Frame 0 of the palette switch goes with page 1; SwitchPage reads frame 1 as the last page.
    StoreFrame(kPaletteSwitch, 0);
    FSelected = TPoint{0, 0};
}

// --- Helpers ---

void TTrainRoom::ShowShelfFrame(std::string_view frameSet, std::int16_t frame) {
    // The frame is shown only when it differs from the current one.
    if (FrameOf(frameSet) != frame) ShowFrameOnTop(frameSet, frame);
}

void TTrainRoom::SendTrain(int engine, std::uint8_t state, bool offTable) {
    FLayout.SendTrain(engine, state, offTable);
    ShowShelfFrame(Numbered(kEnginePrefix, engine), state == kInWorkshop ? kEngineAway : kEngineOnShelf);
    // The car's shelf frame goes back to 0 only when the train really leaves the table.
    if (offTable) ShowShelfFrame(Numbered(kCarPrefix, engine), 0);
}

void TTrainRoom::UpdateBoxes() {
    for (int engine = 1; engine <= 2; ++engine) {
        const TTrainEngine& e = FLayout.Record(engine);
        const bool onTable = e.State == kOnLayout;
        // '+' works below speed 2 and '-' above speed -2, matching the clamp in KnobClicked.
        FindNodeOrFail<THitBox>(HitBoxes(), KnobBox('+', engine)).SetEnabled(onTable && e.Speed < 2);
        FindNodeOrFail<THitBox>(HitBoxes(), KnobBox('-', engine)).SetEnabled(onTable && e.Speed >= -1);
        // An engine box can be clicked except while the engine is in the workshop. A car box can
        // be clicked only while its engine is on the table.
        FindNodeOrFail<THitBox>(HitBoxes(), Numbered(kEnginePrefix, engine)).SetEnabled(e.State != kInWorkshop);
        FindNodeOrFail<THitBox>(HitBoxes(), Numbered(kCarPrefix, engine)).SetEnabled(onTable);
    }
    // Which boxes are enabled has just changed, so the cursor is asked to refresh.
    if (GetWorld() != nullptr) GetWorld()->RequestCursorRefresh();
}

void TTrainRoom::UpdateRunningSound() {
    const std::int32_t sound = FLayout.RunningSound();
    if (sound == 0)
        StopCurrentSound();
    else
        PlaySoundEx(sound, kLoadOnce, kRunningMode, true);
}

void TTrainRoom::QueueAnimate(int engine) {
    // Any pending timer is removed first so an engine never has two. Speed ±1 then waits 2 ticks
    // and speed ±2 waits 1, so faster engines step more often.
    RemoveTimer(AnimateTimerValue(engine));
    const int speed = std::abs(FLayout.Record(engine).Speed);
    if (speed != 0) AddTimer(AnimateTimerValue(engine), 3 - speed);
}

// --- Events of the model ---

void TTrainRoom::SpeedChanged(int engine) {
    const TTrainEngine& e = FLayout.Record(engine);
    // The same frame mapping as in Enter, here shown and drawn at once.
    ShowFrameOnTop(Numbered(kKnobPrefix, engine), static_cast<std::int16_t>(e.State == kOnLayout ? e.Speed + 2 : kKnobOff));
    UpdateBoxes();
}

void TTrainRoom::Crashed(int) {
    // The running loop is worked out again before the crash sound plays, since a crashed engine
    // changes it.
    UpdateRunningSound();
    PlaySoundEx(kCrashSound, kLoadOnce, kCrashMode, false);
    UpdateBoxes();
}

void TTrainRoom::EraseEngine(int engine) {
    TAC8ImageData* view = ShownView();
    TTrainEngine& e = FLayout.Record(engine);
    if (view == nullptr || !e.OnTable()) return;
    TRect area = FLayout.EngineBounds(engine);
    // When the car is coupled and on the table, the erased area covers the car's bounds as well.
    if (e.CarAttached && FLayout.Record(engine + 2).OnTable())
        area = UnionRects(area, FLayout.EngineBounds(engine + 2));
    // While the overlays under the area are redrawn, Erasing makes DrawCell skip this engine so it
    // is not drawn back. The flag is also reset on a throw, so a failed redraw cannot hide the
    // engine for good.
    e.Erasing = true;
    try {
        RedrawOverlaysRect(view, area);
    } catch (...) {
        e.Erasing = false;
        throw;
    }
    e.Erasing = false;
}

void TTrainRoom::DrawEngine(int engine) {
    if (TAC8ImageData* view = ShownView()) DrawEngineOn(*view, engine);
}

void TTrainRoom::DrawEngineOn(TAC8ImageData& view, int engine) {
    const TTrainEngine& e = FLayout.Record(engine);
    if (!e.OnTable()) return;
    // A shelf or workshop engine is never drawn, even with a tile still set.
    if (e.State != kBeingPlaced && e.State != kOnLayout && e.State != kCrashed) return;
    const int car = engine + 2;
    // The car is drawn first, so the engine lies on top where their sprites overlap.
    if (e.CarAttached && FLayout.Record(car).OnTable())
        DrawTrainSprite(view, Pictures(), car, FLayout.EnginePosition(car), FLayout.EngineDirection(car));
    DrawTrainSprite(view, Pictures(), engine, FLayout.EnginePosition(engine), FLayout.EngineDirection(engine));
}

// --- Words ---

void TTrainRoom::RunScript(const std::string& script, const std::string& sender) {
    if (sender == kSwitchPage) {
        SwitchPage();
    } else if (script == kEngineScript && EngineNumberOf(sender, kEnginePrefix) > 0) {
        EngineClicked(EngineNumberOf(sender, kEnginePrefix));
    } else if (sender == kPlacingTimer) {
        Blink();
    } else if (sender == kWhistle1Timer) {
        Whistle(1);
    } else if (sender == kWhistle2Timer) {
        Whistle(2);
    } else if (script == kCarScript && EngineNumberOf(sender, kCarPrefix) > 0) {
        CarClicked(EngineNumberOf(sender, kCarPrefix));
    } else if (script == kKnobScript && sender.size() == 2 + kKnobBoxEnd.size() &&
               (sender[0] == '+' || sender[0] == '-') &&
               DigitAt(sender, 1, 1, 2) > 0 && sender.compare(2, kKnobBoxEnd.size(), kKnobBoxEnd) == 0) {
        KnobClicked(sender);
    } else if (script == kAnimateScript && DigitOf(sender, 1, 2) > 0) {
        Animate(DigitOf(sender, 1, 2));
    } else if (sender == kWrap) {
        Wrap();
    } else if (sender == kSnap) {
        Snap();
        // After the snapshot, the snap-flash word is dispatched through this same method with an
        // empty script.
        RunScript("", std::string(room_words::kSnapFlash));
    } else if (script == room_words::kFocus && sender == kFocusGained) {
        // Getting focus back starts the running loop again.
        UpdateRunningSound();
    } else if (sender == room_words::kTutor) {
        World().GoRoom(kHelpPage);
    } else {
        TRoom::RunScript(script, sender);
    }
}

void TTrainRoom::SwitchPage() {
    // An engine in hand goes back to the shelf before the page changes.
    CancelPlacing(true);
    TFrameSet& palette = FindFrameSetOrFail(FrameSets(), kPaletteSwitch);
    // The switch frame toggles between 0 and 1, and the new frame is then read: 1 means page
    // kPalettePages and 0 means page 1.
    ShowFrameOnTop(kPaletteSwitch, static_cast<std::int16_t>(palette.CurrentFrame == 1 ? 0 : 1));
    FPage = palette.CurrentFrame == 1 ? kPalettePages : 1;
    if (TAC8ImageData* view = ShownView()) DrawPalette(*view);
}

void TTrainRoom::EngineClicked(int engine) {
    TTrainEngine& e = FLayout.Record(engine);
    switch (e.State) {
        case kOnShelf:
            CancelPlacing(true);
            e.State = kBeingPlaced;
            FPlacing = engine;
            // With no tile, the engine in hand is not drawn until LayoutEvent finds it a place.
            e.TileX = e.TileY = -1;
            ShowFrameOnTop(Numbered(kEnginePrefix, engine), kEngineBlink);
            AddTimer(TTimerCode::Placing, kBlinkTicks);
            break;
        case kBeingPlaced:
            // Clicking the engine in hand again puts it back on the shelf.
            CancelPlacing(true);
            break;
        case kOnLayout:
            TakeOffLayout(engine);
            break;
        case kCrashed:
            EraseEngine(engine);
            // offTable is false, so the record keeps its tile, but DrawEngineOn never draws a
            // workshop engine.
            SendTrain(engine, kInWorkshop, false);
            FLayout.ForgetCrashWhenNoneCrashed();
            UpdateBoxes();
            break;
        default:
            break;
    }
}

void TTrainRoom::Blink() {
    if (FPlacing == 0) return;
    TFrameSet& set = FindFrameSetOrFail(FrameSets(), Numbered(kEnginePrefix, FPlacing));
    // 3 - frame swaps between the blink frame 1 and the on-table frame 2.
    ShowFrameOnTop(set.GetID(), static_cast<std::int16_t>(3 - set.CurrentFrame));
    AddTimer(TTimerCode::Placing, kBlinkTicks);
}

void TTrainRoom::Whistle(int engine) {
    // The whistle sounds only while the engine moves, but the timer is re-armed either way, for
    // Random(300) + 300 ticks.
    if (FLayout.Record(engine).Speed != 0) PlaySoundEx(kWhistleSounds[engine - 1], kLoadOnce, kWhistleMode, false);
    AddTimer(engine == 1 ? TTimerCode::Whistle1 : TTimerCode::Whistle2, Random(300) + 300);
}

void TTrainRoom::CancelPlacing(bool removeEngine) {
    // removeEngine is false only when the engine has just been set down, so it stays on its tile.
    if (FPlacing != 0 && removeEngine) TakeOffLayout(FPlacing);
    RemoveTimer(TTimerCode::Placing);
    FPlacing = 0;
}

void TTrainRoom::TakeOffLayout(int engine) {
    TTrainEngine& e = FLayout.Record(engine);
    if (e.State != kBeingPlaced && e.State != kOnLayout) return;
    EraseEngine(engine);
    // The speed is read before SendTrain, and SetSpeed(0) then runs SpeedChanged, which shows the
    // knob as off.
    const bool moving = e.Speed != 0;
    SendTrain(engine, kOnShelf, true);
    if (moving) {
        FLayout.SetSpeed(engine, 0);
        UpdateRunningSound();
    }
    UpdateBoxes();
}

void TTrainRoom::CarClicked(int engine) {
    TTrainEngine& e = FLayout.Record(engine);
    TFrameSet& carSet = FindFrameSetOrFail(FrameSets(), Numbered(kCarPrefix, engine));
    // A car frame other than 0 means the car is coupled. The engine and car are erased together,
    // and the engine is then drawn alone.
    if (carSet.CurrentFrame != 0) {
        EraseEngine(engine);
        e.CarAttached = false;
        DrawEngine(engine);
    } else if (e.State == kOnLayout) {
        e.CarAttached = true;
        TTrainEngine& car = FLayout.Record(engine + 2);
        // The car starts as a copy of the engine on its tile and is moved six steps with speed -1.
        // It takes the engine's speed only if every step was taken.
        car = e;
        car.CarAttached = false;
        car.IsCar = true;
        car.Speed = -1;
        const std::int8_t speed = e.Speed;
        if (FLayout.MoveEngine(engine + 2, 6)) {
            car.Speed = speed;
            DrawEngine(engine);
        } else {
            // No room behind the engine: the car stays off, and the engine, turned back by
            // the car's refusal, must move at the speed its knob now shows.
            e.CarAttached = false;
            car.TileX = car.TileY = -1;
            // The refusal may have changed the engine's speed. If it moves and has no animate
            // timer, one is queued.
            if (e.Speed != 0 && FindTimer(AnimateTimerValue(engine)) == nullptr) QueueAnimate(engine);
            UpdateRunningSound();
        }
    }
    // The car frame follows CarAttached: 1 when coupled, 0 when not.
    ShowFrameOnTop(carSet.GetID(), static_cast<std::int16_t>(e.CarAttached ? 1 : 0));
}

void TTrainRoom::KnobClicked(const std::string& sender) {
    CancelPlacing(true);
    const int delta = sender[0] == '+' ? 1 : -1;
    const int engine = DigitAt(sender, 1, 1, 2);
    const int other = 3 - engine;
    const int before = FLayout.Record(engine).Speed;
    // At speed 2 a '+' keeps 2, and at speed -2 a '-' keeps -2.
    const int speed = std::clamp(before + delta, -2, 2);
    FLayout.SetSpeed(engine, static_cast<std::int8_t>(speed));
    QueueAnimate(engine);
    // Shift drives both engines together only while both run on the table: an engine on the
    // shelf, crashed or in the workshop stands at speed 0 and must stay there.
    const TTrainEngine& otherEngine = FLayout.Record(other);
    if ((World().GetFlags() & kWorldShiftDown) != 0 && otherEngine.State == kOnLayout &&
        otherEngine.Speed + delta == speed && speed != before) {
        FLayout.SetSpeed(other, static_cast<std::int8_t>(speed));
        QueueAnimate(other);
    }
    UpdateRunningSound();
}

void TTrainRoom::Animate(int engine) {
    if ((World().GetFlags() & kWorldIdle) == 0) {
        // While the world is not idle the step is put off by one tick, not skipped.
        AddTimer(AnimateTimerValue(engine), 1);
        return;
    }
    // An engine that left the table since its timer was set just lets the timer lapse.
    if (FLayout.Record(engine).State != kOnLayout) return;
    EraseEngine(engine);
    FLayout.StepTrain(engine);
    DrawEngine(engine);
    FLayout.CheckCollision(Context().RandomNumbers());
    // Switches that the trains have just left flip and are redrawn.
    RedrawPendingFlips();
    // The chain of timers goes on only while the engine stays on the table and moves; a crash or a
    // stop ends it.
    if (FLayout.Record(engine).State == kOnLayout && FLayout.Record(engine).Speed != 0) QueueAnimate(engine);
}

void TTrainRoom::RedrawPendingFlips() {
    for (std::int32_t x = 0; x < kLayoutColumns; ++x)
        for (std::int32_t y = 0; y < kLayoutRows; ++y) {
            if (FLayout.CompleteFlip(x, y)) RedrawTile(x, y);
        }
}

void TTrainRoom::Wrap() {
    CancelPlacing(true);
    // The table is emptied only when wrapping it as a gift succeeded.
    if (WrapAsGift(World(), kTrainGift, 0)) ResetLayout();
}

void TTrainRoom::Snap() { HandSnapshotToAlbum(World(), MakeTrainSet(FLayout), kTrainSnapshotKind); }

// --- Mouse ---

bool TTrainRoom::ControlEvent(TControlBox& box, TControlEventKind kind) {
    if (kind == TControlEventKind::Tick) return false;
    if (box.GetID() == kPaletteBox) return PaletteEvent(box, kind);
    if (box.GetID() == kLayoutBox) return LayoutEvent(box, kind);
    return false;
}

bool TTrainRoom::PaletteEvent(TControlBox& box, TControlEventKind kind) {
    // Any palette event, not only a click, puts an engine in hand back on the shelf.
    CancelPlacing(true);
    if (kind != TControlEventKind::Down) return false;
    const TPoint p = box.EventPoint;
    const TPoint cell{FloorDiv(p.X, kPaletteCell), FloorDiv(p.Y, kPaletteCell)};
    TAC8ImageData* view = ShownView();
    // A click in the three columns, above the last piece row, on a cell other than the selected
    // one moves the selection. The old frame is painted over in the palette colour and the new one
    // drawn.
    if (p.X >= 0 && p.X < 3 * kPaletteCell && p.Y >= 0 && cell.Y < kPieceRows && !(cell == FSelected)) {
        if (view != nullptr) DrawSelection(*view, kPaletteColour);
        FSelected = cell;
        if (view != nullptr) DrawSelection(*view, kSelectionColour);
    } else if (cell == FSelected && cell == TPoint{kGroundColumn, kGroundRow}) {
        std::uint8_t& item = FScenery[FPage == 2 ? 1 : 0];
        item = static_cast<std::uint8_t>((item + 1) % (kSceneryItems + 1));
        if (view != nullptr) {
            DrawSceneryWell(*view);
            DrawSelection(*view, kSelectionColour);
        }
    }
    return false;
}

bool TTrainRoom::LeverUnder(TPoint inTile) const {
    // True only when the cursor tile is on the table, holds a switch, and the point lies on its
    // lever.
    return OnLayout(FCursor.X, FCursor.Y) && FLayout.Cell(FCursor.X, FCursor.Y).IsSwitch() && OnLever(inTile);
}

bool TTrainRoom::LayoutEvent(TControlBox& box, TControlEventKind kind) {
    const TPoint p = box.EventPoint;
    const TPoint previous = FCursor;
    // Floor division keeps points left of or above the table off it.
    FCursor = TPoint{FloorDiv(p.X, kTileSize), FloorDiv(p.Y, kTileSize)};
    const bool onTable = OnLayout(FCursor.X, FCursor.Y);
    // The point inside the cursor tile, 0..kTileSize - 1 on each axis while it is on the table.
    const TPoint inTile{p.X - kTileSize * FCursor.X, p.Y - kTileSize * FCursor.Y};
    FLeverHover = LeverUnder(inTile);
    const bool moved = !(previous == FCursor);

    if ((kind == TControlEventKind::Enter || kind == TControlEventKind::Drag) && FPlacing != 0) {
        TTrainEngine& e = FLayout.Record(FPlacing);
        EraseEngine(FPlacing);
        // The half of the tile is chosen by the point being past 36 pixels, to the right or below.
        const auto shape = onTable ? FLayout.PlacingShape(FCursor.X, FCursor.Y, inTile.X > 36, inTile.Y > 36)
                                   : std::nullopt;
        if (shape) {
            e.Shape = *shape;
            // The engine in hand runs over the whole shape, steps 1..Count, and is shown at
            // kPlacingStep.
            e.Step = kPlacingStep;
            e.FirstStep = 1;
            e.LastStep = Shape(*shape).Count;
            e.TileX = FCursor.X;
            e.TileY = FCursor.Y;
            e.CarAttached = false;
        } else {
            // Only TileX is cleared, which is enough to make OnTable false so that the engine is
            // not drawn.
            e.TileX = -1;
        }
    }
    // The cursor frame leaves the tile the mouse left.
    if (moved) RedrawTile(previous.X, previous.Y);

    if (kind == TControlEventKind::Down && onTable) {
        if (FPlacing != 0) {
            const int engine = FPlacing;
            TTrainEngine& e = FLayout.Record(engine);
            // The engine is set down only by a click on the tile it is shown on; a click elsewhere
            // on the table sends it back to the shelf.
            if (e.TileX == FCursor.X && e.TileY == FCursor.Y) {
                // The state is set before SetSpeed, so SpeedChanged shows knob frame 2 and not
                // kKnobOff.
                e.State = kOnLayout;
                FLayout.SetSpeed(engine, 0);
                ShowFrameOnTop(Numbered(kEnginePrefix, engine), kEngineOnTable);
                CancelPlacing(false);
                UpdateBoxes();
            } else {
                CancelPlacing(true);
            }
        } else if (FLayout.EnginesOnTile(FCursor.X, FCursor.Y) == 0) {
            TTrainCell& target = FLayout.Cell(FCursor.X, FCursor.Y);
            if (target.IsSwitch() && FLeverHover) {
                // Shift toggles whether the switch springs back; a plain click throws it.
                if ((World().GetFlags() & kWorldShiftDown) != 0)
                    target.Spring = !target.Spring;
                else
                    target.Throw();
            } else {
                // The tile takes the page as terrain and the selected palette cell as its piece. A
                // switch starts as a spring switch, and only ground gets the page's scenery item.
                target.Terrain = static_cast<std::uint8_t>(FPage);
                target.Column = static_cast<std::uint8_t>(FSelected.X);
                target.Row = static_cast<std::uint8_t>(FSelected.Y);
                target.Spring = target.IsSwitch();
                target.FlipPending = false;
                target.Setting = target.IsGround() ? SceneryItem(FPage) : 0;
            }
            // A ground tile's borders follow its neighbours.
            for (std::int32_t dx = -1; dx <= 1; ++dx)
                for (std::int32_t dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) RedrawTile(FCursor.X + dx, FCursor.Y + dy);
        }
    }
    // The tile is redrawn on every event so that the cursor frame or lever outline follows the
    // mouse.
    RedrawTile(FCursor.X, FCursor.Y);
    // Only events on the table are reported as handled.
    return onTable && p.X >= 0 && p.Y >= 0;
}

// --- Drawing ---

void TTrainRoom::DrawOverlays(TAC8ImageData* view) {
    TRoom::DrawOverlays(view);
    if (view == nullptr) return;
    DrawPalette(*view);
    for (std::int32_t x = 0; x < kLayoutColumns; ++x)
        for (std::int32_t y = 0; y < kLayoutRows; ++y) DrawCell(*view, x, y);
}

void TTrainRoom::DrawPalette(TAC8ImageData& view) {
    view.Blit(kPaletteOrigin, Pictures().Palette(), FPage == 2 ? kPageTwo : kPageOne);
    // The scenery well is drawn only while the page has a scenery item chosen.
    if (SceneryItem(FPage) != 0) DrawSceneryWell(view);
    DrawSelection(view, kSelectionColour);
}

void TTrainRoom::DrawSceneryWell(TAC8ImageData& view) {
    const std::uint8_t item = SceneryItem(FPage);
    const TPoint at{kSceneryWell.Left, kSceneryWell.Top};
    // The empty well is laid first when there is no item, and always on page 2. The chosen item is
    // then shrunk from a whole tile into the small well.
    if (item == 0 || FPage == 2) view.Blit(at, Pictures().Palette(), FPage == 2 ? kEmptyWellTwo : kEmptyWellOne);
    if (item != 0)
        view.StretchBlit(kSceneryWell, Pictures().Scenery(FPage), MakeBounds(0, kTileSize * (item - 1), kTileSize, kTileSize));
}

void TTrainRoom::DrawSelection(TAC8ImageData& view, std::uint8_t colour) {
    const std::int32_t x = kPaletteOrigin.X + kPaletteCell * FSelected.X;
    const std::int32_t y = kPaletteOrigin.Y + kPaletteCell * FSelected.Y;
    // Two nested frames, offset by one pixel, make an outline two pixels wide.
    view.FrameRect(MakeBounds(x, y, kPaletteCell + 2, kPaletteCell + 2), colour);
    view.FrameRect(MakeBounds(x + 1, y + 1, kPaletteCell, kPaletteCell), colour);
}

void TTrainRoom::DrawCell(TAC8ImageData& view, std::int32_t x, std::int32_t y) {
    if (!OnLayout(x, y)) return;
    const TRect tile = TileRect(x, y);
    if (IsRectEmpty(IntersectRects(tile, view.ClipRect()))) return;
    // Whatever took a train off the tile, its spring switch flips before the tile is drawn.
    FLayout.CompleteFlip(x, y);
    const TTrainCell& cell = FLayout.Cell(x, y);
    DrawTrainCell(view, Pictures(), FLayout.Cells(), x, y);
    if (FCursor == TPoint{x, y}) {
        if (FLeverHover)
            view.FrameRect(MakeBounds(tile.Left + kLeverInset, tile.Top + kLeverInset, kLeverSize, kLeverSize),
                           cell.Spring ? kSpringOutline : kLeverOutline);
        else
            view.Blit(TPoint{tile.Left, tile.Top}, Pictures().Track(), kCursorFrame);
    }
    for (int engine = 1; engine <= 2; ++engine) {
        if (FLayout.Record(engine).Erasing) continue;
        // Engine numbers 1 and 2 are also the tile-mask bits that EnginesOnTile returns, so one
        // test serves both engines.
        if ((FLayout.EnginesOnTile(x, y) & engine) != 0) DrawEngineOn(view, engine);
    }
}

void TTrainRoom::RedrawTile(std::int32_t x, std::int32_t y) {
    TAC8ImageData* view = ShownView();
    if (view == nullptr || !OnLayout(x, y)) return;
    const TRect before = view->ClipRect();
    // The clip is narrowed to the tile for DrawCell and then put back, on a throw as well. When
    // SetClipRect returns false, nothing is drawn.
    if (view->SetClipRect(IntersectRects(before, TileRect(x, y)))) {
        try {
            DrawCell(*view, x, y);
        } catch (...) {
            view->SetClipRect(before);
            throw;
        }
    }
    view->SetClipRect(before);
}
