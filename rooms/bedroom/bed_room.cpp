/*
 * Drives the bedroom's clickable objects through their frame sets. RunScript routes each click,
 * and each timer that fires under its own word, to a small handler. The handler changes frames,
 * plays a sound and often re-arms a timer for the next step. The frames are the objects' only
 * state. UpdateBoxes rereads them after each change, enables just the boxes whose object can
 * answer, and sets the navigation mask from the door. Enter drops the carried can, matches the
 * toys to their drawers and restarts the lamp's flicker, and DrawOverlays adds the jukebox's
 * cartridge mark.
 */
#include "bed_room.h"

#include <array>
#include <string>

#include "engine/graphics/ac8_image_data.h"
#include "bed_room_words.h"
#include "shell/script_message.h"
#include "rooms/questions/toys_in_repair.h"
#include "jukebox_room.h"
#include "shell/hit_box.h"
#include "shell/room_world.h"
#include "shell/room_words.h"
#include "shell/game_context.h"

namespace {

// Timers.
constexpr std::uint8_t kRedUpTimer = TimerCodeValue(TTimerCode::Red1);    // "RED1": the socks hop one step out
constexpr std::uint8_t kRedDownTimer = TimerCodeValue(TTimerCode::Red2);  // "RED2": the socks hop one step back
constexpr std::uint8_t kFlashTimer = TimerCodeValue(TTimerCode::Flash);   // "FLASH": the lamp flickers
constexpr std::uint8_t kRaiseTimer = TimerCodeValue(TTimerCode::Raise);   // "RAISE": the blind rolls up one step
constexpr std::uint8_t kLowerTimer = TimerCodeValue(TTimerCode::Lower);   // "LOWER": the blind comes down one step
// ("ANIMATE", n) for drawer n's toy.
constexpr std::uint8_t ArticleTimer(int drawer) { return AnimateTimerValue(drawer); }

// Sounds.
constexpr std::int32_t kSoundArticleSettles = 4;
constexpr std::int32_t kSoundArticlePops = 5;
constexpr std::int32_t kSoundBookOpensCredits = 11;
constexpr std::int32_t kSoundBook = 12;
constexpr std::int32_t kSoundCoat = 25;
constexpr std::int32_t kSoundBlindRolling = 26;
constexpr std::int32_t kSoundDrawer = 27;
constexpr std::int32_t kSoundRedsAtFour = 28;
constexpr std::int32_t kSoundRedsAtTwo = 29;
constexpr std::int32_t kSoundPailDown = 31;
constexpr std::int32_t kSoundPailUp = 32;
constexpr std::int32_t kSoundDoorOpens = 33;
constexpr std::int32_t kSoundDoorCloses = 34;
constexpr std::int32_t kSoundWatering = 35;

// Blind frames: 0 down, 1 and 2 between, 3 up, 4 rolling.
constexpr std::int16_t kBlindDown = 0;
constexpr std::int16_t kBlindUp = 3;
constexpr std::int16_t kBlindRolling = 4;
// The raise takes this many timer steps; RaiseBlindStep counts FBlindSteps down and plays the
// rolling sound when 13 remain, on the fourth step.
constexpr std::int32_t kBlindRaiseSteps = 16;
// The blind's box moves with it: UpdateBoxes sets this rectangle while the blind is down and the
// next one while it is up.
constexpr TRect kBlindDownBox{12, 183, 99, 202};
constexpr TRect kBlindUpBox{12, 36, 99, 102};

// Red socks frames: 0 hidden, 1 in the open drawer, 5 out (6 out with the drawer shut).
constexpr std::int16_t kRedsInDrawer = 1;
constexpr std::int16_t kRedsOut = 5;

constexpr std::int16_t kCursorDefault = 0;
constexpr std::int16_t kCursorAction = 1;
constexpr std::int16_t kCursorExamine = 2;
constexpr std::int16_t kCursorTake = 4;
constexpr std::int16_t kCursorWateringCan = 18;

// The jukebox mark, from the bedroom's sheet: the empty slot, or the gap a cartridge leaves in
// the little rack on the jukebox's front.
constexpr TRect kEmptySlotMark{0, 0, 6, 27};
constexpr TPoint kEmptySlotAt{196, 165};
constexpr TRect kCartridgeGapMark{6, 0, 10, 19};
// Column by cartridge % 5, row by cartridge < 5: cartridge 7 gives x 217 on row 177.
constexpr std::array<std::int32_t, 5> kGapX{208, 213, 217, 222, 227};
constexpr std::int32_t kGapTopRow = 156;
constexpr std::int32_t kGapBottomRow = 177;

}  // namespace

using namespace bed_room_words;

// The door's buttons start dark until UpdateBoxes reads the door.
TBedRoom::TBedRoom(std::string_view name) : TAuxGfxRoom(name) {
    SetAuxImageName("bedgfx");
    NavigationMask = kDoorShutMask;
}

// Open means frame 1; a missing door frame set counts as shut.
bool TBedRoom::IsDoorOpen() const {
    const TFrameSet* door = FrameSets().FindFrameSet(kDoor);
    return door != nullptr && door->CurrentFrame == 1;
}

// --- Boxes ---

void TBedRoom::UpdateBoxes() {
    // Carrying the can switches every box off, so that only the pot and the can, enabled again
    // below, answer; otherwise all start on and the rules below switch some off.
    for (auto* box : NodesOf<THitBox>(HitBoxes())) box->SetEnabled(!FCarrying);
    auto box = [this](std::string_view name) -> THitBox& { return FindNodeOrFail<THitBox>(HitBoxes(), name); };
    if (FCarrying) {
        box(kPot).SetEnabled(true);
        box(kCan).SetEnabled(true);
    } else {
        box(kPot).SetEnabled(false);
        // After watering, the pot shows frame 1 and the can's box stays off until Enter rerolls
        // the pot.
        box(kCan).SetEnabled(FrameOf(kPot) == 0);
        box(kJukebox).SetEnabled(!FJukeboxAway);
        THitBox& blind = box(kBlind);
        const std::int16_t blindFrame = FrameOf(kBlind);
        // The blind answers only when fully down or fully up; during a roll (frames 1, 2 and 4)
        // its box is off, so a click cannot start a second roll.
        if (blindFrame == kBlindDown || blindFrame == kBlindUp) {
            blind.Rect = blindFrame == kBlindDown ? kBlindDownBox : kBlindUpBox;
            blind.SetEnabled(true);
        } else {
            blind.SetEnabled(false);
        }
        box(kCoat).SetEnabled(FrameOf(kCoat) == 1);
        box(kHook).SetEnabled(FrameOf(kHook) == 1);
        const std::int16_t reds = FrameOf(kReds);
        box(kRedsUp).SetEnabled(reds == kRedsInDrawer);
        box(kRedsDown).SetEnabled(reds == kRedsOut);
        // The bottom drawer is locked while the socks are mid-hop, at frames 2 to 4.
        box(kBottomDrawer).SetEnabled(reds == 0 || reds == 1 || reds == 5 || reds == 6);
        // A toy's box works only with its drawer open and the toy resting at frame 1; while it has
        // popped, at frame 2, only its timer settles it.
        for (int n = 1; n <= 4; ++n)
            box(Numbered(kArticleStem, n)).SetEnabled(FrameOf(Numbered(kArticleStem, n)) == 1 && FrameOf(Numbered(kDrawerStem, n)) == 1);
        // The doorway leads into the house only once the room beyond is built.
        THitBox& doorway = box(kDoorway);
        const auto* way = dynamic_cast<const TGoBox*>(&doorway);
        // A doorway that is not a TGoBox needs only the open door.
        doorway.SetEnabled(IsDoorOpen() && (way == nullptr || World().FindRoom(way->GetTarget()) != nullptr));
    }
    // The nav buttons are refreshed only when the mask changes, which also covers a door opened or
    // shut through Toggle.
    const std::uint8_t mask = IsDoorOpen() ? 0 : kDoorShutMask;
    if (mask != NavigationMask) {
        NavigationMask = mask;
        World().UpdateNavButtons(*this);
    }
}

// Copies the drawer's frame, 0 shut or 1 open, onto its toy. Socks that have hopped out (frame
// above 1) become 6 - open, which is 5 with the drawer open and 6 with it shut; inside the drawer
// they take its frame, 0 or 1.
void TBedRoom::ArticleFollowsDrawer(int drawer) {
    const std::int16_t open = FrameOf(Numbered(kDrawerStem, drawer));
    StoreFrame(Numbered(kArticleStem, drawer), open);
    if (drawer == 4) {
        const std::int16_t reds = FrameOf(kReds);
        StoreFrame(kReds, reds > kRedsInDrawer ? static_cast<std::int16_t>(6 - open) : open);
    }
}

// --- Entering ---

void TBedRoom::Enter(const std::string& fromRoom) {
    TAuxGfxRoom::Enter(fromRoom);
    // Toys are matched to their drawers before UpdateBoxes reads them.
    for (int n = 1; n <= 4; ++n) ArticleFollowsDrawer(n);
    FJukeboxAway = JukeboxInRepair(World());
    // Entering always puts the can down: the flag, the can's cursor and its frame all go back to
    // standing.
    FCarrying = false;
    FindNodeOrFail<THitBox>(HitBoxes(), kCan).SetCursor(kCursorTake);
    StoreFrame(kCan, 1);
    // A watered flower is rerolled with Random(2), so the can may be takeable again.
    if (FrameOf(kPot) == 1) StoreFrame(kPot, static_cast<std::int16_t>(Random(2)));
    StoreFrame(kJukebox, FJukeboxAway ? 0 : 1);
    // A blind left mid-roll is settled as up; with the blind down the lamp is lit, so a return
    // from the dark room comes back with light.
    if (FrameOf(kBlind) != kBlindDown)
        StoreFrame(kBlind, kBlindUp);
    else
        StoreFrame(kLamp, 1);
    // The flicker runs whenever the lamp is not at frame 0.
    if (FrameOf(kLamp) != 0) AddTimer(kFlashTimer, 5);
    // The hook shows the opposite of the coat: coat 1 gives hook 0, and coat 0 gives hook 1.
    StoreFrame(kHook, static_cast<std::int16_t>(1 - FrameOf(kCoat)));
    UpdateBoxes();
}

// --- Messages ---

void TBedRoom::RunScript(const std::string& script, const std::string& sender) {
    // Clicks and timers both arrive here. A timer comes as its word in sender, or, for a toy, as
    // the ANIMATE script with the drawer's digit, so every step of an animation passes through
    // this chain.
    if (sender == kBlind) {
        // A click while the blind is not down starts the lowering from frame 2. While it is down,
        // the raise starts from frame 1 with the step count reset, and UpdateBoxes then disables
        // the blind until the roll ends.
        if (FrameOf(kBlind) != kBlindDown) {
            ShowFrameFromBackground(kBlind, 2);
            AddTimer(kLowerTimer, 10);
        } else {
            ShowFrameFromBackground(kBlind, 1);
            AddTimer(kRaiseTimer, 5);
            FBlindSteps = kBlindRaiseSteps;
        }
        UpdateBoxes();
    } else if (sender == kRaiseBlindStep) {
        RaiseBlindStep();
    } else if (sender == kLowerBlindStep) {
        LowerBlindStep();
    } else if (sender == kLamp) {
        SwitchLamp();
    } else if (sender == kLampFlicker) {
        ShowFrameFromBackground(kLamp, FrameOf(kLamp) == 1 ? 2 : 1);
        AddTimer(kFlashTimer, 3 + Random(3));
    } else if (script == kCoatScript) {
        ShowFrameFromBackground(kCoat, FrameOf(kCoat) == 0 ? 1 : 0);
        ShowFrameFromBackground(kHook, FrameOf(kHook) == 0 ? 1 : 0);
        PlaySound(kSoundCoat);
        UpdateBoxes();
    } else if (sender == kCan || sender == kPot) {
        CarryOrPutDown(sender);
    } else if (script == kDrawerScript) {
        // Anything but a two-character D sender gives -1; only a positive digit in 1 to 4 toggles
        // a drawer.
        const int drawer = sender.size() == 2 && sender[0] == kDrawerStem[0] ? DigitAt(sender, 1, 1, 4) : -1;
        if (drawer > 0) ToggleDrawer(drawer);
    } else if (sender == kRedsUp) {
        RedsUp();
    } else if (sender == kRedsDown) {
        RedsDown();
    } else if (script == kArticleScript) {
        const int drawer = sender.size() == 2 && sender[0] == kArticleStem[0] ? DigitAt(sender, 1, 1, 4) : -1;
        if (drawer > 0) AnimateArticle(drawer);
    } else if (script == kArticleTimerScript) {
        // The toy's timer carries the drawer's number in its sender.
        const int drawer = DigitOf(sender, 1, 4);
        if (drawer > 0) AnimateArticle(drawer);
    } else if (script != kToggleScript) {
        if (sender == room_words::kTutor)
            World().GoRoom(kHelpPage);
        else
            TAuxGfxRoom::RunScript(script, sender);
    } else {
        Toggle(sender);
    }
}

void TBedRoom::RaiseBlindStep() {
    if (FBlindSteps == 13) PlaySoundIfIdle(kSoundBlindRolling);
    const std::int16_t frame = FrameOf(kBlind);
    // From frame 1 the steps run 2, 3, 4, 3, 4 and so on; the sixteenth lands on 3, so the blind
    // stops up.
    ShowFrameFromBackground(kBlind, frame == kBlindRolling ? kBlindUp : static_cast<std::int16_t>(frame + 1));
    --FBlindSteps;
    // At zero the blind has settled: its box comes back and the looped rolling sound stops.
    if (FBlindSteps < 1) {
        UpdateBoxes();
        StopLoopedSounds();
    } else {
        AddTimer(kRaiseTimer, 2);
    }
}

void TBedRoom::LowerBlindStep() {
    // Lowering steps down one frame per timer, from the 2 shown on the click to 1 and then 0.
    const std::int16_t frame = static_cast<std::int16_t>(FrameOf(kBlind) - 1);
    ShowFrameFromBackground(kBlind, frame);
    if (frame > kBlindDown) {
        AddTimer(kLowerTimer, 10);
    } else if (FrameOf(kLamp) != 0) {
        UpdateBoxes();
    } else {
        GoDark();
    }
}

void TBedRoom::SwitchLamp() {
    // Frame 0 is off, so this click switches the lamp on.
    const bool on = FrameOf(kLamp) == 0;
    PlaySound(kSoundLampSwitch);
    if (on) {
        AddTimer(kFlashTimer, 5);
    } else {
        RemoveTimer(kFlashTimer);
        // In the dark the lamp keeps its frame: coming back switches it on anyway.
        if (FrameOf(kBlind) == kBlindDown) {
            GoDark();
            return;
        }
    }
    ShowFrameFromBackground(kLamp, on ? 1 : 0);
}

void TBedRoom::GoDark() { World().GoRoom(kDarkRoom); }

// A click on the pot or the can while carrying puts the can down, and on the pot it also waters
// the flower (pot frame 1). Otherwise the can is picked up. The room's default cursor follows the
// can.
void TBedRoom::CarryOrPutDown(const std::string& sender) {
    THitBox& can = FindNodeOrFail<THitBox>(HitBoxes(), kCan);
    if (FCarrying) {
        FCarrying = false;
        World().SetDefaultCursor(kCursorDefault);
        if (sender == kPot) {
            ShowFrameFromBackground(kPot, 1);
            PlaySound(kSoundWatering);
        }
        can.SetCursor(kCursorTake);
        ShowFrameFromBackground(kCan, 1);
    } else {
        FCarrying = true;
        World().SetDefaultCursor(kCursorWateringCan);
        can.SetCursor(kCursorWateringCan);
        ShowFrameFromBackground(kCan, 0);
    }
    World().RequestCursorRefresh();
    UpdateBoxes();
}

void TBedRoom::ToggleDrawer(int drawer) {
    const std::string name = Numbered(kDrawerStem, drawer);
    const std::int16_t open = FrameOf(name) == 0 ? 1 : 0;
    PlaySound(kSoundDrawer);
    // The drawer's frame is stored before ArticleFollowsDrawer reads it, and the drawing comes
    // after, so drawer, toy and socks show one state.
    StoreFrame(name, open);
    ArticleFollowsDrawer(drawer);
    // The drawer, the toy in it and (the bottom drawer) the socks are drawn again together.
    ShowFrameFromBackground(name, open);
    ShowFrameFromBackground(Numbered(kArticleStem, drawer), FrameOf(Numbered(kArticleStem, drawer)));
    UpdateBoxes();
    // Opening arms the toy's timer, so the toy pops after a delay.
    if (open == 1) AddTimer(ArticleTimer(drawer), 10);
    if (drawer == 4) ShowFrameFromBackground(kReds, FrameOf(kReds));
}

void TBedRoom::RedsUp() {
    std::int16_t frame = FrameOf(kReds);
    // Each hop advances one frame, capped at 5, out.
    if (frame < kRedsOut) ++frame;
    ShowFrameFromBackground(kReds, frame);
    // Boxes change only at 2, where the socks leave the drawer and lock it, and at 5, where their
    // down box and the drawer come back.
    if (frame == 2 || frame == kRedsOut) UpdateBoxes();
    if (frame == 2) PlaySound(kSoundRedsAtTwo);
    if (frame < kRedsOut) AddTimer(kRedUpTimer, 3);
}

void TBedRoom::RedsDown() {
    std::int16_t frame = FrameOf(kReds);
    if (frame > kRedsInDrawer) --frame;
    ShowFrameFromBackground(kReds, frame);
    // Mirrors RedsUp: the boxes change when leaving 5 (at 4) and when arriving at 1.
    if (frame == kRedsInDrawer || frame == 4) UpdateBoxes();
    if (frame == 4) PlaySound(kSoundRedsAtFour);
    if (frame > kRedsInDrawer) AddTimer(kRedDownTimer, 3);
}

void TBedRoom::AnimateArticle(int drawer) {
    // A shut drawer ignores its toy, so a timer that fires after the drawer closed does nothing.
    if (FrameOf(Numbered(kDrawerStem, drawer)) != 1) return;
    const std::string article = Numbered(kArticleStem, drawer);
    std::int16_t frame = 1;
    // A resting toy pops to frame 2 and arms its timer; that timer's call finds frame 2 and
    // settles the toy back to 1.
    if (FrameOf(article) == 1) {
        frame = 2;
        AddTimer(ArticleTimer(drawer), 10);
        PlaySound(kSoundArticlePops);
    } else {
        PlaySound(kSoundArticleSettles);
    }
    StoreFrame(article, frame);
    UpdateBoxes();
    ShowFrameFromBackground(article, frame);
}

void TBedRoom::Toggle(const std::string& frameSetName) {
    // The open book, clicked again, leads to the credits and is stored shut with the action
    // cursor, so the bedroom shows it closed on return.
    if (frameSetName == kBook && FrameOf(kBook) == 1) {
        PlaySound(kSoundBookOpensCredits);
        World().GoRoom(kCredits);
        StoreFrame(kBook, 0);
        FindNodeOrFail<THitBox>(HitBoxes(), kBook).SetCursor(kCursorAction);
        return;
    }
    TFrameSet& frameSet = FindFrameSetOrFail(FrameSets(), frameSetName);
    const std::int16_t now = frameSet.CurrentFrame == 0 ? 1 : 0;
    ShowFrameFromBackground(frameSet, now);
    if (frameSetName == kPail) {
        PlaySound(now == 1 ? kSoundPailUp : kSoundPailDown);
    } else if (frameSetName == kDoor) {
        PlaySound(now == 1 ? kSoundDoorOpens : kSoundDoorCloses);
        ShowFrameFromBackground(kCoat, FrameOf(kCoat));
        // The door decides the doorway's box and the navigation mask.
        UpdateBoxes();
    } else if (frameSetName == kBook) {
        PlaySound(kSoundBook);
        FindNodeOrFail<THitBox>(HitBoxes(), kBook).SetCursor(kCursorExamine);
    }
}

// --- Drawing ---

void TBedRoom::DrawOverlays(TAC8ImageData* view) {
    TAuxGfxRoom::DrawOverlays(view);
    // Nothing more is drawn while the jukebox is away, or without a view or a sheet.
    if (FJukeboxAway || view == nullptr || AuxImage() == nullptr) return;
    const auto* jukebox = dynamic_cast<const TJukeboxRoom*>(World().FindRoom(kJukeboxRoom));
    const int cartridge = jukebox != nullptr ? jukebox->Cartridge() : kNoCartridge;
    // No cartridge, or any number outside the range, shows the empty slot; otherwise the gap is
    // drawn where the cartridge stood in the rack.
    if (cartridge < 0 || cartridge >= kCartridgeCount) {
        view->Blit(kEmptySlotAt, *AuxImage(), kEmptySlotMark);
        return;
    }
    const TPoint at{kGapX[static_cast<std::size_t>(cartridge % 5)], cartridge < 5 ? kGapTopRow : kGapBottomRow};
    view->Blit(at, *AuxImage(), kCartridgeGapMark);
}
