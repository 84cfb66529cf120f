/*
 * Runs the jukebox close-up: a rack of cartridges, a slot and a play button. FCartridge is the one
 * cartridge taken from the rack, or kNoCartridge, and FIdle says whether its song is stopped. The
 * rack boxes, the slot frame and the drawn rack all follow these two fields. A rack click swaps
 * cartridges and the CARTRIDGE timer then seats the new one, and the button switches play through
 * PlayMusic and MusicEnded, with timers to lift the button and start the glow. The bedroom reads
 * Cartridge() to draw its mark, and this room reads the bedroom's door for its navigation mask.
 */
#include "jukebox_room.h"

#include <array>

#include "bed_room.h"
#include "engine/graphics/ac8_image_data.h"
#include "shell/script_message.h"
#include "jukebox_room_words.h"
#include "shell/hit_box.h"
#include "shell/room_world.h"
#include "shell/room_words.h"
#include "shell/game_context.h"

using namespace jukebox_room_words;

namespace {

// Timers and sounds of the jukebox.
constexpr std::uint8_t kCartridgeTimer = TimerCodeValue(TTimerCode::Cartridge);  // "CARTRIDGE": the taken cartridge reaches the slot
constexpr std::uint8_t kDelayTimer = TimerCodeValue(TTimerCode::Delay);          // "DELAY": the button comes up again
constexpr std::uint8_t kAnimateTimer = TimerCodeValue(TTimerCode::Animate);      // "ANIMATE": the playing slot starts to glow
constexpr std::int32_t kSoundBackToRack = 36;
constexpr std::int32_t kSoundIntoSlot = 37;
constexpr std::int32_t kSoundButton = 38;

// Slot frames.
constexpr std::int16_t kSlotEmpty = 0;
constexpr std::int16_t kSlotIdle = 1;
constexpr std::int16_t kSlotPlaying = 2;
constexpr std::int16_t kSlotAnimated = 3;

// Where each cartridge stands in the view, and its picture in the sheet: the left half of the
// sheet holds the empty rack places, the right half (121 pixels on) the cartridges.
struct TCartridgePlace {
    TPoint At;
    TRect Source;
};
// Cartridge pictures sit this far right of the empty places; DrawCartridge adds it for each
// cartridge still in the rack.
constexpr std::int32_t kCartridgeSheetOffset = 121;
// Index n is the rack box named by digit n: 0 to 4 on the top row, 5 to 9 on the bottom.
constexpr std::array<TCartridgePlace, kCartridgeCount> kPlaces{{
    {{361, 23}, {0, 0, 23, 124}},    {{391, 23}, {23, 0, 46, 124}},   {{420, 23}, {46, 0, 73, 124}},
    {{452, 23}, {73, 0, 98, 124}},   {{482, 23}, {98, 0, 121, 124}},  {{363, 153}, {0, 124, 22, 245}},
    {{390, 153}, {22, 124, 46, 245}}, {{420, 153}, {46, 124, 73, 245}}, {{453, 153}, {73, 124, 99, 245}},
    {{483, 153}, {99, 124, 121, 245}},
}};
// Same index as kPlaces: cartridge 2 plays song 12.
constexpr std::array<std::int32_t, kCartridgeCount> kSongs{9, 10, 12, 13, 15, 3, 4, 6, 8, 11};

bool BedroomDoorOpen(const TRoomWorld& world) {
    const auto* bedroom = dynamic_cast<const TBedRoom*>(world.FindRoom(kBedroom));
    return bedroom != nullptr && bedroom->IsDoorOpen();
}

}  // namespace

TJukeboxRoom::TJukeboxRoom(std::string_view name) : TAuxGfxRoom(name) { SetAuxImageName("jukegfx"); }

std::int32_t TJukeboxRoom::SongOfCartridge(int cartridge) {
    // Any number outside 0 to kCartridgeCount - 1 gives song 0.
    if (cartridge < 0 || cartridge >= kCartridgeCount) return 0;
    return kSongs[static_cast<std::size_t>(cartridge)];
}

void TJukeboxRoom::Enter(const std::string& fromRoom) {
    TAuxGfxRoom::Enter(fromRoom);
    // The close-up follows the bedroom's door: with the door shut, or with no bedroom, buttons 2
    // to 4 stay dark.
    NavigationMask = BedroomDoorOpen(World()) ? 0 : kDoorShutMask;
    World().UpdateNavButtons(*this);
    const bool empty = FCartridge == kNoCartridge;
    // A held cartridge shows idle when stopped and the glow frame when playing, so a song left on
    // comes back glowing at once.
    StoreFrame(kSlot, empty ? kSlotEmpty : FIdle ? kSlotIdle : kSlotAnimated);
    StoreFrame(kButton, empty ? 1 : 0);
    UpdateBoxes();
}

void TJukeboxRoom::SetIdle(bool idle) {
    // The slot is redrawn only on a real change.
    if (idle == FIdle) return;
    FIdle = idle;
    ShowFrameFromBackground(kSlot, idle ? kSlotIdle : kSlotPlaying);
}

void TJukeboxRoom::UpdateBoxes() {
    for (int n = 0; n < kCartridgeCount; ++n)
        FindNodeOrFail<THitBox>(HitBoxes(), std::string(1, char('0' + n))).SetEnabled(n != FCartridge);
    FindNodeOrFail<THitBox>(HitBoxes(), kButton).SetEnabled(FCartridge != kNoCartridge);
}

void TJukeboxRoom::RunScript(const std::string& script, const std::string& sender) {
    if (script == kRackScript) {
        const int taken = DigitOf(sender, 0, kCartridgeCount - 1);
        if (taken < 0) return;  // not a rack place
        if (FCartridge == kNoCartridge) {
            // With the slot empty, one tick of the CARTRIDGE timer seats the cartridge.
            AddTimer(kCartridgeTimer, 1);
        } else {
            // Otherwise the held cartridge goes back first: it is drawn in the rack, its song is
            // ended if it played, the slot is emptied, and the new one is seated after a longer
            // delay.
            const int back = FCartridge;
            FCartridge = kNoCartridge;
            RedrawCartridge(back);
            if (!FIdle) MusicEnded(World(), 0);
            FIdle = true;
            ShowFrameFromBackground(kSlot, kSlotEmpty);
            AddTimer(kCartridgeTimer, 10);
            PlaySound(kSoundBackToRack);
        }
        // Set after the swap, so the old cartridge above was drawn back into the rack. The taken
        // place keeps its picture until the CARTRIDGE timer redraws it empty.
        FCartridge = static_cast<std::uint8_t>(taken);
        UpdateBoxes();
    } else if (sender == kCartridgeInSlot) {
        ShowFrameFromBackground(kSlot, kSlotIdle);
        ShowFrameFromBackground(kButton, 0);
        FindNodeOrFail<THitBox>(HitBoxes(), kButton).SetEnabled(FCartridge != kNoCartridge);
        if (FCartridge != kNoCartridge) RedrawCartridge(FCartridge);
        PlaySound(kSoundIntoSlot);
    } else if (script == kButtonScript) {
        if (FCartridge == kNoCartridge) return;  // nothing to play
        // Play and stop share the button: any song is ended first, and only a press from idle
        // starts this cartridge's song and the glow timer.
        const bool wasIdle = FIdle;
        MusicEnded(World(), 0);
        PlaySound(kSoundButton);
        if (wasIdle) {
            World().PlayMusic(SongOfCartridge(FCartridge));
            AddTimer(kAnimateTimer, 15);
        }
        SetIdle(!wasIdle);
        ShowFrameFromBackground(kButton, 1);
        // The button stays pressed until the DELAY timer lifts it.
        AddTimer(kDelayTimer, 10);
    } else if (sender == kButtonUp) {
        ShowFrameFromBackground(kButton, 0);
    } else if (sender == kSlotGlow) {
        // The glow starts only if the song is still on when the timer fires.
        if (!FIdle) ShowFrameFromBackground(kSlot, kSlotAnimated);
    } else if (sender == room_words::kTutor) {
        World().GoRoom(kHelpPage);
    } else {
        TAuxGfxRoom::RunScript(script, sender);
    }
}

void TJukeboxRoom::DrawOverlays(TAC8ImageData* view) {
    TAuxGfxRoom::DrawOverlays(view);
    if (view == nullptr || AuxImage() == nullptr) return;
    for (int n = 0; n < kCartridgeCount; ++n) DrawCartridge(*view, n);
}

void TJukeboxRoom::DrawCartridge(TAC8ImageData& view, int n) const {
    const TCartridgePlace& place = kPlaces[static_cast<std::size_t>(n)];
    TRect source = place.Source;
    // The held cartridge's place shows the empty rack picture; every other place shows its
    // cartridge from the right half.
    if (n != FCartridge) {
        source.Left += kCartridgeSheetOffset;
        source.Right += kCartridgeSheetOffset;
    }
    view.Blit(place.At, *AuxImage(), source);
}

void TJukeboxRoom::RedrawCartridge(int n) {
    TAC8ImageData* view = ShownView();
    if (view == nullptr || n < 0 || n >= kCartridgeCount) return;
    const TCartridgePlace& place = kPlaces[static_cast<std::size_t>(n)];
    // Only the place's rectangle is redrawn, sized from its sheet picture; DrawOverlays then picks
    // the picture by FCartridge at that moment.
    RedrawRect(view, MakeBounds(place.At.X, place.At.Y, place.Source.Right - place.Source.Left,
                                place.Source.Bottom - place.Source.Top));
}
