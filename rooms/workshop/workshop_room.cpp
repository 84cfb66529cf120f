/*
 * Runs a wide, scrolling workshop where broken toys stand on five shelf places, and the child
 * takes tools from four drawers and mends a toy by clicking it with the tool its facts name. Once
 * mended, a toy plays its song, flashes, animates or opens another room. The state is the shelf
 * (toy per place), a record per toy (frame set, box, mended and winding-down flags), the held
 * tool, the playing toy, the complaining toy and the drawer hints. Enter must run first: it binds
 * each toy to its frame set and box, and timer handlers check FToysInitialised before touching
 * those records. Animations, blinks, flashes and complaints run on room timers that re-arm
 * themselves.
 */
#include "workshop_room.h"

#include <algorithm>
#include <bitset>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/hot_image.h"
#include "rooms/questions/jukebox_idle.h"
#include "rooms/questions/train_engines.h"
#include "shell/hit_box.h"
#include "shell/music_ended.h"
#include "shell/room_words.h"
#include "shell/room_world.h"
#include "shell/script_message.h"
#include "shell/game_context.h"
#include "shell/timer_codes.h"
#include "work_table.h"
#include "workshop_words.h"

namespace {

// The room's width in pixels, wider than one screen, so every drawn position subtracts
// ScrollOffset.
constexpr std::int32_t kWorkshopWidth = 912;

// What each toy is and does, by toy number - 1.
enum class TToyPlay : std::uint8_t { Song, Radio, Jukebox, Once, Slate, Engine };
// Place is the shelf place (1 to 5) the toy stands on. FrameLimit is the frame shown while broken:
// frames below it are its mended animation, and the one above is its complaint. Tool is the tool
// (1 to 4) that mends it. AnimationTicks is the delay between animation steps.
struct TToyFacts {
    std::uint8_t Place;
    std::int16_t FrameLimit;
    std::uint8_t Tool;
    std::int32_t AnimationTicks;
    TToyPlay Play;
    std::int32_t Song;    // the song of a singing toy, else 0
    std::int32_t Engine;  // the train engine (1 or 2) a mended engine toy goes back as, else 0
};
constexpr std::array<TToyFacts, kWorkshopToys> kToyFacts{{
    {1, 8, 2, 4, TToyPlay::Song, 10, 0},
    {1, 2, 3, 8, TToyPlay::Song, 17, 0},
    {2, 3, 4, 3, TToyPlay::Song, 11, 0},
    {2, 2, 2, 5, TToyPlay::Radio, 0, 0},
    {3, 1, 3, 10, TToyPlay::Jukebox, 0, 0},
    {3, 2, 2, 10, TToyPlay::Song, 4, 0},
    {3, 3, 1, 6, TToyPlay::Once, 0, 0},
    {5, 1, 1, 10, TToyPlay::Slate, 0, 0},
    {5, 3, 4, 10, TToyPlay::Song, 12, 0},
    {4, 3, 3, 10, TToyPlay::Engine, 0, 1},
    {4, 2, 1, 10, TToyPlay::Engine, 0, 2},
}};
// No range check: callers pass toys 1 to kWorkshopToys.
const TToyFacts& Facts(int toy) { return kToyFacts[static_cast<std::size_t>(toy - 1)]; }

constexpr int kRadio = 4;
constexpr int kJukebox = 5;
constexpr int kClock = 7;
constexpr int kSlate = 8;
constexpr int kEngine1 = 10;
constexpr int kEngine2 = 11;
constexpr int kFirstEngineToy = 9;  // engine n is toy n + 9

// A wrong tool makes a toy show its complaint, the frame after its frame limit; the slate toy
// only makes its sound. The radio and engine 1 keep complaining until mended; every other
// toy takes its complaint back a moment later.
bool ShowsComplaint(int toy) { return toy != kSlate; }
bool TakesComplaintBack(int toy) { return toy != kRadio && toy != kEngine1; }

// Sounds.
constexpr std::int32_t kRepairedSound = 75;
constexpr std::int32_t kRadioSound = 24;
constexpr std::int32_t kRadioSoundEnd = 25;  // the radio's sound as its end is reported
constexpr std::int32_t kClockSound = 15;
constexpr std::int32_t kEngine1Whistle = 16;
constexpr std::int32_t kEngine2Whistle = 74;
// Toy 3 complains with sound 65.
constexpr std::int32_t kComplaintSoundBase = 62;  // toy k complains with sound k + 62

// Timer delays, in ticks.
constexpr std::int32_t kSlateBlink = 3;
constexpr std::int32_t kComplaintLasts = 6;
constexpr std::int32_t kRadioFirstFlash = 8;
constexpr std::int32_t kRadioFlash = 7;
constexpr std::int32_t kRadioTune = 5;

// Cursors: tool n shows cursor n + 21; a toy box shows the hand without a tool.
constexpr std::int16_t kToolCursorBase = 21;
// Tool 2 shows cursor 23.
constexpr std::int16_t kActionCursor = 1;

// Frames of a tool: not shown (in the hand), lying in its open drawer, highlighted.
constexpr std::int16_t kToolInHand = 0;
constexpr std::int16_t kToolInDrawer = 1;
constexpr std::int16_t kToolHinted = 2;

// The closed drawers, drawn from "wsgfx" over the drawer frame sets: where, and the
// rectangles of the normal and the hinted look.
struct TDrawerFront {
    TPoint At;
    TRect Normal;
    TRect Hinted;
};
constexpr std::array<TDrawerFront, kWorkshopTools> kDrawerFronts{{
    {{563, 108}, {0, 0, 29, 27}, {0, 39, 29, 66}},
    {{664, 107}, {29, 0, 64, 33}, {29, 39, 64, 72}},
    {{562, 162}, {64, 0, 94, 25}, {64, 39, 94, 64}},
    {{660, 172}, {94, 0, 134, 39}, {94, 39, 134, 78}},
}};

// The number 1..last that the last character of a word stands for, else -1.
int LastDigit(const std::string& word, int last) { return word.empty() ? -1 : DigitAt(word, word.size() - 1, 1, last); }

// A toy box is named with "R" as its fifth character and the toy's number as its sixth and
// (for toys from 10 on) seventh; 0 for any other name or a number outside 1..11.
int ToyOfBoxName(const std::string& id) {
    if (id.size() <= 4 || id[4] != workshop_words::kToyStem[0]) return 0;
    return std::max(NumberAt(id, 5, 1, kWorkshopToys), 0);
}

}  // namespace

TWorkshopRoom::TWorkshopRoom(std::string_view name) : TWideRoom(name) {
    // The aux image supplies the closed drawer fronts drawn by DrawDrawerHint.
    SetAuxImageName("wsgfx");
    Width = kWorkshopWidth;
}

TWorkshopRoom::~TWorkshopRoom() = default;

// These lookups return 0 for a toy outside 1 to kWorkshopToys.
int TWorkshopRoom::ToolOf(int toy) { return toy >= 1 && toy <= kWorkshopToys ? Facts(toy).Tool : 0; }
int TWorkshopRoom::PlaceOf(int toy) { return toy >= 1 && toy <= kWorkshopToys ? Facts(toy).Place : 0; }
std::int16_t TWorkshopRoom::FrameLimitOf(int toy) {
    return toy >= 1 && toy <= kWorkshopToys ? Facts(toy).FrameLimit : 0;
}

int TWorkshopRoom::ShelfToy(int place) const {
    return place >= 1 && place <= kShelfPlaces ? FShelf[static_cast<std::size_t>(place - 1)] : 0;
}

bool TWorkshopRoom::ToyRepaired(int toy) const { return toy >= 1 && toy <= kWorkshopToys && Toy(toy).Repaired; }

bool TWorkshopRoom::ToyWindingDown(int toy) const {
    return toy >= 1 && toy <= kWorkshopToys && Toy(toy).WindingDown;
}

bool TWorkshopRoom::DrawerHinted(int tool) const {
    return tool >= 1 && tool <= kWorkshopTools && FDrawerHint[static_cast<std::size_t>(tool - 1)];
}

bool TWorkshopRoom::ToyWaitingBroken(int toy) const {
    // False before Enter has bound the toys; true only for a toy standing unmended on its own
    // place.
    if (!FToysInitialised || toy < 1 || toy > kWorkshopToys) return false;
    return ShelfToy(Facts(toy).Place) == toy && !Toy(toy).Repaired;
}

// --- Entering and leaving ---

void TWorkshopRoom::Enter(const std::string& fromRoom) {
    // Toys are bound once, stale complaints are taken back before the shelves are filled, and any
    // held tool goes back to its drawer on every visit. The layout frame follows the terrain of
    // the first cell, with 0 for a terrain it has no frame for. The scroll buttons come last
    // because they depend on the held tool and on drawer frames.
    TWideRoom::Enter(fromRoom);
    if (!FToysInitialised) InitialiseToys();
    TakeBackComplaints();
    FillShelves();
    CreateHeldPictures();
    PutToolBack();
    TFrameSet& layout = FindFrameSetOrFail(FrameSets(), workshop_words::kLayout);
    const std::uint8_t terrain = TerrainOfFirstCell(World());
    layout.SetFrame(nullptr, terrain < layout.GetFrameCount() ? terrain : 0, false);
    UpdateScrollButtons();
}

// Each toy's frame set is found by stem and number and hidden; its box is disabled until the toy
// is put on a shelf.
void TWorkshopRoom::InitialiseToys() {
    for (int toy = 1; toy <= kWorkshopToys; ++toy) {
        TToy& record = Toy(toy);
        record.FrameSet = &FindFrameSetOrFail(FrameSets(), Numbered(workshop_words::kToyStem, toy));
        record.FrameSet->Visible = false;
        record.Repaired = false;
        record.WindingDown = false;
    }
    for (THitBox* box : HitBoxes()) {
        const int toy = ToyOfBoxName(box->GetID());
        auto* control = dynamic_cast<TControlBox*>(box);
        if (toy == 0 || control == nullptr) continue;
        Toy(toy).Box = control;
        control->SetEnabled(false);
        control->Hover = true;
    }
    // Every toy needs its box: one missing from the script is the "NIL pointer" fault here,
    // not a dereference of nothing later.
    for (const TToy& record : FToys)
        if (record.Box == nullptr) RaiseGameError(GameStringNilPointer);
    FToysInitialised = true;
}

void TWorkshopRoom::CreateHeldPictures() {
    TAC8Library* library = World().GetImageLibrary();
    // Each sheet is loaded once; later visits keep the holders already made.
    auto hold = [library](std::unique_ptr<THotImage>& picture, const char* name) {
        if (!picture) picture = std::make_unique<THotImage>(AC8ImageName(name), false, library);
    };
    hold(FPuzzlePicture, "wpuzgfx");
    hold(FDollPicture, "wdollgfx");
    hold(FCardGamePicture, "wconcgfx");
    hold(FCardPicture, "wcardgfx");
}

void TWorkshopRoom::ReleaseGraphics(bool final) {
    // Final destroys the holders; otherwise the images are released and the holders kept for the
    // next visit.
    for (std::unique_ptr<THotImage>* picture : {&FPuzzlePicture, &FDollPicture, &FCardGamePicture, &FCardPicture}) {
        if (final)
            picture->reset();
        else if (*picture)
            (*picture)->Release();
    }
    TWideRoom::ReleaseGraphics(final);
}

// --- The shelves ---

// A complaint's DELAY went with the last visit's timers when the child left within its ticks:
// the toy shows its own picture again instead of sulking for good.
void TWorkshopRoom::TakeBackComplaints() {
    // Only a toy still unmended and showing its complaint frame (limit + 1) is reset, and never
    // the radio or engine 1, which keep complaining.
    for (int toy = 1; toy <= kWorkshopToys; ++toy) {
        const std::int16_t limit = Facts(toy).FrameLimit;
        if (ShowsComplaint(toy) && TakesComplaintBack(toy) && !Toy(toy).Repaired &&
            Toy(toy).FrameSet->CurrentFrame == limit + 1)
            ShowToyFrame(toy, limit);
    }
}

void TWorkshopRoom::TakeToyAway(int toy) {
    TToy& record = Toy(toy);
    record.FrameSet->Visible = false;
    record.Box->SetEnabled(false);
    const std::size_t place = Facts(toy).Place - 1u;
    // The place is cleared only if this toy still stands there.
    if (FShelf[place] == toy) FShelf[place] = 0;
}

// Shows the toy broken at its frame limit with its box enabled. The place is 1-based and not
// checked: callers pass 1 to kShelfPlaces.
void TWorkshopRoom::PutToyOnShelf(int toy, int place) {
    const std::size_t at = static_cast<std::size_t>(place - 1);
    // An engine coming back for repair pushes the toy standing there off the shelf.
    if (FShelf[at] != 0 && FShelf[at] != toy) TakeToyAway(FShelf[at]);
    FShelf[at] = static_cast<std::uint8_t>(toy);
    TToy& record = Toy(toy);
    record.FrameSet->Visible = true;
    record.FrameSet->SetFrame(nullptr, Facts(toy).FrameLimit, false);
    record.Repaired = false;
    record.WindingDown = false;
    record.Box->SetEnabled(true);
    record.Box->SetCursor(kActionCursor);
}

// For each place, a mended toy is taken away unless it is the one playing, which keeps running
// instead; toys taken away are marked so they do not return on this visit.
void TWorkshopRoom::FillShelves() {
    std::bitset<kWorkshopToys + 1> takenAway;
    for (int place = 1; place <= kShelfPlaces; ++place) {
        const std::size_t at = static_cast<std::size_t>(place - 1);
        if (const int standing = FShelf[at]; standing != 0 && Toy(standing).Repaired) {
            if (standing == FPlayingToy) {
                SetToyRunning(standing);
            } else {
                TakeToyAway(standing);
                takenAway.set(static_cast<std::size_t>(standing));
            }
        }
        int considered = FShelf[at];
        // Place 4 is always reconsidered; another place gets a new toy only when empty and a
        // Random(10) roll is below 7.
        if (place == 4 || (FShelf[at] == 0 && Random(10) < 7)) {
            int chosen = 0;
            // Place 1 chooses toy 1 or 2, place 2 toy 3 or 4, place 3 toy 5 to 7, place 5 toy 8 or
            // 9; place 4 takes the engine toy of whichever engine is in the workshop.
            switch (place) {
                case 1: chosen = Random(2) + 1; break;
                case 2: chosen = Random(2) + 3; break;
                case 3: chosen = Random(3) + 5; break;
                case 5: chosen = Random(2) + 8; break;
                default: {
                    const int engine = EngineInWorkshop(World());
                    if (engine == 1 || engine == 2) {
                        chosen = engine + kFirstEngineToy;
                        // An engine back for repair may return even if it was just taken away
                        // mended.
                        takenAway.reset(static_cast<std::size_t>(chosen));
                    }
                }
            }
            if (chosen != 0) {
                considered = chosen;
                // The jukebox is refused while the jukebox is busy, and the radio while the
                // world's living-music flag is set.
                const bool refused = (chosen == kJukebox && !JukeboxIdle(World())) ||
                                     (chosen == kRadio && (World().GetFlags() & kWorldLivingMusic) != 0);
                if (!refused && !takenAway.test(static_cast<std::size_t>(chosen))) PutToyOnShelf(chosen, place);
            }
        }
        // The slate starts blinking whenever it stands or was chosen here, even if it was then
        // refused.
        if (considered == kSlate) AddTimer(TTimerCode::Slate, kSlateBlink);
    }
}

// --- Toys ---

int TWorkshopRoom::ToyOfBox(const THitBox& box) const {
    for (int toy = 1; toy <= kWorkshopToys; ++toy)
        if (Toy(toy).Box == &box) return toy;
    return 0;
}

void TWorkshopRoom::ShowToyFrame(int toy, std::int16_t frame) { ShowFrameFromBackground(*Toy(toy).FrameSet, frame); }

// The end of a song reaches the workshop wherever the child is: a timer queued then waits
// until the next visit, whose shelves have already taken the mended toy away.
void TWorkshopRoom::SetToyRunning(int toy) {
    Toy(toy).WindingDown = false;
    // Any pending animate timer for the toy is removed first, so each toy has at most one.
    RemoveTimer(AnimateTimerValue(toy));
    AddTimer(AnimateTimerValue(toy), Facts(toy).AnimationTicks);
}

void TWorkshopRoom::SetToyWindingDown(int toy) {
    Toy(toy).WindingDown = true;
    RemoveTimer(AnimateTimerValue(toy));
    AddTimer(AnimateTimerValue(toy), Facts(toy).AnimationTicks);
}

// A mended toy plays according to its kind; an unmended one does nothing without a tool, is mended
// by its own tool and complains at any other.
void TWorkshopRoom::ToyClicked(int toy) {
    TToy& record = Toy(toy);
    const TToyFacts& facts = Facts(toy);
    if (record.Repaired) {
        switch (facts.Play) {
            case TToyPlay::Song:
                // The current music is ended before the toy's song starts, and a different toy
                // that was playing winds down; clicking the playing toy again restarts it.
                MusicEnded(World(), 0);
                World().PlayMusic(facts.Song);
                SetToyRunning(toy);
                if (FPlayingToy != 0 && FPlayingToy != toy) SetToyWindingDown(FPlayingToy);
                FPlayingToy = toy;
                break;
            case TToyPlay::Radio:
                // A flash already pending means the radio is playing, so further clicks do
                // nothing.
                if (FindTimer(TTimerCode::RadioFlash) == nullptr) {
                    PlaySound(kRadioSound);
                    AddTimer(TTimerCode::RadioFlash, kRadioFirstFlash);
                }
                break;
            // The jukebox and the slate are rooms of their own; a house without one of them
            // leaves the toy sitting on its shelf.
            case TToyPlay::Jukebox:
                if (World().FindRoom(workshop_words::kJukeboxRoom) != nullptr)
                    World().GoRoom(workshop_words::kJukeboxRoom);
                break;
            case TToyPlay::Slate:
                if (World().FindRoom(workshop_words::kSlateRoom) != nullptr) World().GoRoom(workshop_words::kSlateRoom);
                break;
            case TToyPlay::Once:
            case TToyPlay::Engine:
                SetToyRunning(toy);
                break;
        }
        return;
    }
    if (FHeldTool == 0) return;
    // Mending shows frame 0, gives an engine back to its train and stops the slate's blinking. The
    // tool goes back to its drawer and the scroll buttons are updated, because the put-back box
    // depends on a held tool.
    if (FHeldTool == facts.Tool) {
        record.Repaired = true;
        PlaySound(kRepairedSound);
        if (facts.Play == TToyPlay::Engine) ReturnEngine(World(), facts.Engine);
        if (toy == kSlate) RemoveTimer(TTimerCode::Slate);
        // Its complaint, still waiting to be taken back, would bring the broken picture back.
        if (FComplainingToy == toy) {
            RemoveTimer(TTimerCode::Delay);
            FComplainingToy = 0;
        }
        ShowToyFrame(toy, 0);
        PutToolBack();
        record.Box->SetCursor(kActionCursor);
        UpdateScrollButtons();
        return;
    }
    // Every wrong tool makes the sound, but the complaint frame is shown only from the rest frame,
    // not again while already complaining.
    PlaySound(toy + kComplaintSoundBase);
    if (ShowsComplaint(toy) && record.FrameSet->CurrentFrame == facts.FrameLimit)
        ShowToyFrame(toy, static_cast<std::int16_t>(facts.FrameLimit + 1));
    // Only one take-back is pending at a time: a new complaint cancels the previous toy's, which
    // then keeps its complaint until TakeBackComplaints on the next visit.
    if (TakesComplaintBack(toy)) {
        RemoveTimer(TTimerCode::Delay);
        FComplainingToy = toy;
        AddTimer(TTimerCode::Delay, kComplaintLasts);
    }
}

// A mended, running toy steps up to frame limit - 1 and then loops or stops by toy: toy 1 (limit
// 8) loops 4 to 7, toy 3 (limit 3) loops 1 to 2, the clock chimes and the engines then wind down,
// and the rest restart at 0. A broken toy steps up to its last frame and back to its limit.
// Winding down steps back to 0 when mended, or to the limit when broken, and then stops.
void TWorkshopRoom::AnimateToy(int toy) {
    TToy& record = Toy(toy);
    const std::int16_t limit = Facts(toy).FrameLimit;
    const std::int16_t frame = record.FrameSet->CurrentFrame;
    const std::int16_t last = static_cast<std::int16_t>(record.FrameSet->GetFrameCount() - 1);
    bool goesOn = true;
    if (!record.WindingDown) {
        if (record.Repaired) {
            if (frame < limit - 1) {
                if (frame == 0 && toy == kEngine1) PlaySound(kEngine1Whistle);
                if (frame == 0 && toy == kEngine2) PlaySound(kEngine2Whistle);
                ShowToyFrame(toy, static_cast<std::int16_t>(frame + 1));
            } else if (toy == 1) {
                ShowToyFrame(toy, 4);
            } else if (toy == 3) {
                ShowToyFrame(toy, 1);
            } else if (toy == kClock) {
                PlaySound(kClockSound);
                record.WindingDown = true;
            } else if (toy == kEngine1 || toy == kEngine2) {
                record.WindingDown = true;
            } else {
                ShowToyFrame(toy, 0);
            }
        } else {
            ShowToyFrame(toy, frame < last ? static_cast<std::int16_t>(frame + 1) : limit);
        }
    } else if (record.Repaired) {
        if (frame > 0)
            ShowToyFrame(toy, static_cast<std::int16_t>(frame - 1));
        else
            goesOn = false;
    } else {
        if (frame > limit)
            ShowToyFrame(toy, static_cast<std::int16_t>(frame - 1));
        else
            goesOn = false;
    }
    // Off screen the timer is not re-armed, so the animation stops there.
    if (goesOn && IsOnScreen()) AddTimer(AnimateTimerValue(toy), Facts(toy).AnimationTicks);
}

// --- Tools and drawers ---

void TWorkshopRoom::PutToolBack() {
    if (FHeldTool == 0) return;
    // Frame 1 shows the tool lying in its drawer.
    ShowFrameFromBackground(Numbered(workshop_words::kToolStem, FHeldTool), kToolInDrawer);
    World().SetDefaultCursor(0);
    FHeldTool = 0;
    World().RequestCursorRefresh();
}

void TWorkshopRoom::ToggleDrawer(int drawer) {
    PutToolBack();
    const std::string name = Numbered(workshop_words::kDrawerStem, drawer);
    // A drawer frame of 0 is closed; the drawer and its tool take the same new frame, so opening
    // shows the tool lying inside and closing hides it.
    const std::int16_t open = FrameOf(name) == 0 ? 1 : 0;
    ShowFrameFromBackground(name, open);
    ShowFrameFromBackground(Numbered(workshop_words::kToolStem, drawer), open);
    // A closed drawer's front is repainted so its current hint look shows.
    if (open == 0) RedrawDrawerHint(drawer);
    UpdateScrollButtons();
}

void TWorkshopRoom::TakeTool(int tool) {
    // Clicking the held tool puts it back; any other tool replaces it and becomes the cursor.
    if (tool == FHeldTool) {
        PutToolBack();
    } else {
        PutToolBack();
        World().SetDefaultCursor(static_cast<std::int16_t>(tool + kToolCursorBase));
        FHeldTool = tool;
        ShowFrameFromBackground(Numbered(workshop_words::kToolStem, tool), kToolInHand);
        World().RequestCursorRefresh();
    }
    UpdateScrollButtons();
}

void TWorkshopRoom::HintTool(int tool, bool inside) {
    const std::string toolName = Numbered(workshop_words::kToolStem, tool);
    const std::int16_t frame = FrameOf(toolName);
    // With the tool hidden (drawer closed or tool in hand) the hint goes on the drawer front; with
    // it lying in the open drawer, the tool itself shows highlighted.
    if (frame == kToolInHand) {
        bool& hinted = FDrawerHint[static_cast<std::size_t>(tool - 1)];
        // Unchanged hints return early to avoid a repaint.
        if (hinted == inside) return;
        hinted = inside;
        RedrawDrawerHint(tool);
    } else {
        ShowFrameFromBackground(toolName, inside ? kToolHinted : kToolInDrawer);
    }
}

void TWorkshopRoom::RedrawDrawerHint(int tool) {
    TAC8ImageData* view = ShownView();
    if (view == nullptr) return;
    const TDrawerFront& front = kDrawerFronts[static_cast<std::size_t>(tool - 1)];
    const TPoint at{front.At.X - ScrollOffset, front.At.Y};
    // The normal and hinted rectangles are the same size, so the normal one sizes the repaint;
    // DrawOverlays then draws the chosen look.
    RedrawRect(view, TRect{at.X, at.Y, at.X + RectWidth(front.Normal), at.Y + RectHeight(front.Normal)});
}

void TWorkshopRoom::DrawDrawerHint(TAC8ImageData& view, int tool) const {
    // Nothing is drawn when the aux image is not loaded.
    if (AuxImage() == nullptr) return;
    const TDrawerFront& front = kDrawerFronts[static_cast<std::size_t>(tool - 1)];
    view.Blit(TPoint{front.At.X - ScrollOffset, front.At.Y}, *AuxImage(), DrawerHinted(tool) ? front.Hinted : front.Normal);
}

void TWorkshopRoom::UpdateScrollButtons() {
    TWideRoom::UpdateScrollButtons();
    // Door boxes are enabled only for rooms the world has. Other script boxes that are not control
    // boxes follow the tools: the put-back box works only while a tool is held, and a tool box
    // only while its tool is shown in an open drawer.
    for (THitBox* each : HitBoxes()) {
        THitBox& box = *each;
        if (auto* go = dynamic_cast<TGoBox*>(&box)) {
            // A door to a room the house does not have yet stays shut.
            go->SetEnabled(World().FindRoom(go->GetTarget()) != nullptr);
            continue;
        }
        auto* script = dynamic_cast<TRoomScriptBox*>(&box);
        if (script == nullptr || dynamic_cast<TControlBox*>(&box) != nullptr) continue;
        if (script->GetScript() == workshop_words::kPutToolBack) {
            box.SetEnabled(FHeldTool != 0);
        } else if (script->GetScript() == workshop_words::kTool) {
            const std::string& id = box.GetID();
            // Characters 4 and 5 of a tool box's name are the tool frame set's name; names too
            // short or not naming a tool are left as they are.
            if (id.size() < 6) continue;
            const std::string toolName = id.substr(4, 2);
            if (toolName[0] != workshop_words::kToolStem[0] || LastDigit(toolName, kWorkshopTools) < 0) continue;
            const TFrameSet* tool = FrameSets().FindFrameSet(toolName);
            box.SetEnabled(tool != nullptr && tool->CurrentFrame != 0);
        }
    }
}

// --- Messages ---

void TWorkshopRoom::RunScript(const std::string& script, const std::string& sender) {
    // Each branch answers one script or timer sender; anything unrecognised falls to the last
    // branch.
    if (script == room_words::kEndOfSound) {
        // The radio's tune ended (its end names the wave, kRadioSoundEnd, not the sound id
        // it was played by): a mended radio stops flashing. An end that reaches the workshop
        // while its radio is not mended, or before its shelf is set up, changes nothing.
        if (sender == std::to_string(kRadioSoundEnd) && FToysInitialised && Toy(kRadio).Repaired) {
            RemoveTimer(TTimerCode::RadioFlash);
            ShowToyFrame(kRadio, 0);
        }
    } else if (script == workshop_words::kDrawer) {
        if (const int drawer = LastDigit(sender, kWorkshopTools); drawer > 0) ToggleDrawer(drawer);
    } else if (script == workshop_words::kTool) {
        if (const int tool = LastDigit(sender, kWorkshopTools); tool > 0) TakeTool(tool);
    } else if (script == workshop_words::kPutToolBack) {
        PutToolBack();
        UpdateScrollButtons();
    } else if (script == workshop_words::kAnimate) {
        // The sender is the toy number in one or two digits: "10" animates toy 10.
        const int toy = sender.size() <= 2 && !sender.empty() ? std::atoi(sender.c_str()) : 0;
        if (toy >= 1 && toy <= kWorkshopToys && FToysInitialised) AnimateToy(toy);
    } else if (sender == workshop_words::kMusicEnded) {
        // The playing toy winds down and no toy counts as playing.
        if (FPlayingToy != 0) SetToyWindingDown(FPlayingToy);
        FPlayingToy = 0;
    } else if (sender == workshop_words::kRadioFlashTimer) {
        if (!FToysInitialised) return;
        // Flashes between frames 0 and 1 and re-arms until the radio's end of sound stops it.
        ShowToyFrame(kRadio, Toy(kRadio).FrameSet->CurrentFrame == 0 ? 1 : 0);
        AddTimer(TTimerCode::RadioFlash, kRadioFlash);
    } else if (sender == workshop_words::kSlateTimer) {
        if (!FToysInitialised) return;
        const std::int16_t limit = Facts(kSlate).FrameLimit;
        const std::int16_t frame = Toy(kSlate).FrameSet->CurrentFrame;
        // The slate alternates between its rest and complaint frames only while broken; once
        // mended it is at frame 0 and the blinking stops.
        if (frame == limit || frame == limit + 1) {
            ShowToyFrame(kSlate, frame == limit ? static_cast<std::int16_t>(limit + 1) : limit);
            AddTimer(TTimerCode::Slate, kSlateBlink);
        }
    } else if (sender == workshop_words::kRadioTimer) {
        if (!FToysInitialised) return;
        const std::int16_t limit = Facts(kRadio).FrameLimit;
        const std::int16_t frame = Toy(kRadio).FrameSet->CurrentFrame;
        if (frame < limit) {
            // Cycles frames 0 to limit - 1: the radio (limit 2) goes 0, 1, 0 and stops once its
            // frame reaches the limit.
            ShowToyFrame(kRadio, static_cast<std::int16_t>((frame + 1) % limit));
            AddTimer(TTimerCode::Radio, kRadioTune);
        }
    } else if (sender == room_words::kTutor) {
        World().GoRoom(workshop_words::kHelpPage);
    } else if (sender == workshop_words::kComplaintTimer) {
        if (FComplainingToy != 0) ShowToyFrame(FComplainingToy, Facts(FComplainingToy).FrameLimit);
    } else {
        // Any other script returns a held tool to its drawer before the base handles it.
        PutToolBack();
        TWideRoom::RunScript(script, sender);
    }
}

bool TWorkshopRoom::ControlEvent(TControlBox& box, TControlEventKind kind) {
    // Only toy boxes are handled. A press clicks the toy and returns false.
    const int toy = ToyOfBox(box);
    if (toy == 0) return false;
    if (kind == TControlEventKind::Down) {
        ToyClicked(toy);
        return false;
    }
    // Enter and Drag over an unmended toy show the default cursor while a tool is held, else the
    // action cursor.
    if ((kind != TControlEventKind::Drag && kind != TControlEventKind::Enter) || Toy(toy).Repaired) return false;
    box.SetCursor(FHeldTool != 0 ? kWorldDefaultCursor : kActionCursor);
    const int tool = Facts(toy).Tool;
    // Holding the right tool shows no hint; otherwise the needed tool is hinted while the pointer
    // is inside, and that is the result.
    if (FHeldTool == tool) return false;
    const bool inside = box.PointInside();
    HintTool(tool, inside);
    return inside;
}

// --- Drawing ---

void TWorkshopRoom::DrawOverlays(TAC8ImageData* view) {
    TWideRoom::DrawOverlays(view);
    // With no view, only the base overlays run.
    if (view == nullptr) return;
    TWorkTablePictures pictures;
    if (FPuzzlePicture) pictures.Puzzle = &FPuzzlePicture->Image();
    if (FDollPicture) pictures.Doll = &FDollPicture->Image();
    if (FCardGamePicture) pictures.CardGame = &FCardGamePicture->Image();
    if (FCardPicture) pictures.Cards = &FCardPicture->Image();
    ::DrawWorkTable(*view, World(), ScrollOffset, pictures);
    // Closed drawers get their fronts drawn last, over the frame sets, in their normal or hinted
    // look.
    for (int tool = 1; tool <= kWorkshopTools; ++tool)
        if (FrameOf(Numbered(workshop_words::kDrawerStem, tool)) == 0) DrawDrawerHint(*view, tool);
}
