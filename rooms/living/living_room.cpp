/*
 * Runs the living room, a wide room that scrolls sideways, and drives its pictures through timers
 * that each handler adds again after it fires. Enter sets up the fire, the tree's twinkle, the
 * pendulum and the clock. RunScript then sends each timer, click and sound end to its handler; the
 * first branch that matches wins. Gifts taken from the wrapping-table room collect into a list
 * drawn under the tree, and each gift's hit box takes the rectangle drawn for it. ScrollOffset is
 * 0 when the tree is in view; that decides which boxes are enabled and whether the camera is
 * offered.
 */
#include "rooms/living/living_room.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/picture_handles.h"
#include "engine/sound/midi_player.h"
#include "platform/clock.h"
#include "rooms/album/album_room.h"
#include "rooms/living/living_pieces.h"
#include "rooms/living/living_words.h"
#include "rooms/questions/house_tree.h"
#include "rooms/questions/toys_in_repair.h"
#include "rooms/wrap/gift.h"
#include "rooms/wrap/wrap_room.h"
#include "shell/game_services.h"
#include "shell/hit_box.h"
#include "shell/music_ended.h"
#include "shell/room_world.h"
#include "shell/room_words.h"
#include "shell/script_message.h"
#include "shell/game_context.h"
#include "shell/songs.h"
#include "shell/timer_codes.h"

using namespace living;
namespace words = living_words;

namespace {

// Timer delays, in ticks.
constexpr std::int32_t kFirstFireDelay = 10;
// The first delays are used only when the timers start in Enter; each handler adds its timer again
// with the shorter repeat delay.
constexpr std::int32_t kFireDelay = 2;
constexpr std::int32_t kFirstTwinkleDelay = 11;
constexpr std::int32_t kTwinkleDelay = 3;
constexpr std::int32_t kClockDelay = 300;
constexpr std::int32_t kFirstPendulumDelay = 28;
constexpr std::int32_t kPendulumDelay = 19;
// The wait after a quarter-hour clock tick before the cuckoo's first step. Then the bird moves one
// frame per step delay and pauses for the call delay at each call it still owes.
constexpr std::int32_t kCuckooAfterTimer = 5;
constexpr std::int32_t kCuckooStepDelay = 3;
constexpr std::int32_t kCuckooCallDelay = 15;
constexpr std::int32_t kRadioBlinkDelay = 7;
constexpr std::int32_t kRadioBlinkOnEntry = 15;

// Sounds.
constexpr std::int32_t kSoundGiftShown = 13;
constexpr std::int32_t kSoundCuckooCall = 15;
// Talks and announcements are picked as these bases plus Random(kTalkCount).
constexpr std::int32_t kSoundFirstTalk = 18;
constexpr std::int32_t kSoundFirstAnnouncement = 21;
constexpr int kTalkCount = 3;
// The sound-list entries the announcements play as, which end in "ENDOFSOUND".
constexpr int kFirstAnnouncementEntry = 22;
constexpr int kLastAnnouncementEntry = 24;

// The cuckoo's frames: 0 inside the clock to 4 all the way out; it calls at 3.
constexpr std::int16_t kBirdInside = 0;
constexpr std::int16_t kBirdOut = 4;
constexpr std::int16_t kBirdCalls = 3;
// Minutes are clamped to 0..59, so 60 matches no shown minute and no quarter-hour. The first
// reading after Enter therefore always counts as a new minute.
constexpr std::uint16_t kNoMinute = 60;
// At twelve o'clock, hour % 12 gives 0, so the clock replaces it with 12 calls.
constexpr std::uint16_t kCallsAtTwelve = 12;

// The host's gift: always tagged in North American English, to one of four friends.
constexpr std::array<std::u16string_view, 4> kHostRecipients{u"Mrs. Fennick", u"Pomwick", u"The littlest elf",
                                                             u"Uncle Juvrel"};
constexpr std::uint8_t kHostPaper = 2;
constexpr std::int32_t kHostTagX = 30;
constexpr std::int32_t kHostTagY = 5;

std::string GiftBoxName(int slot) { return Numbered(words::kGiftStem, slot); }

// The slot number of a gift box ("GIFT" and 1 to 11); 0 for any other name.
int GiftSlotOf(const std::string& sender) {
    if (sender.compare(0, words::kGiftStem.size(), words::kGiftStem) != 0) return 0;
    // std::max maps any negative result of NumberAt to 0, the value for no slot.
    return std::max(NumberAt(sender, words::kGiftStem.size(), 1, kGiftSlots), 0);
}

// The sound-list entry an "ENDOFSOUND" names, as a byte; text that is no number is 0.
int SoundEntryOf(const std::string& text) {
    unsigned value = 0;
    // Any text that does not parse whole is rejected, and so is a minus sign, because the target
    // is unsigned. Empty text gives 0 as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    // Only the low byte counts, so "278" gives 278 & 255 = 22 and reads as the first announcement
    // entry.
    return static_cast<int>(value & 0xFFu);
}

platform::TimeOfDay LocalTime(const TGameServices& services) {
    const platform::Clock* clock = services.Clock;
    // A clock supplied through the services takes the place of the system's time of day.
    platform::TimeOfDay t = clock != nullptr ? clock->LocalTimeOfDay() : platform::SystemTimeOfDay();
    // The hands come from cells of the sheet: a time outside the day must not reach past them.
    t.Hour = std::clamp(t.Hour, 0, 23);
    t.Minute = std::clamp(t.Minute, 0, 59);
    return t;
}

bool SongsEnabled(const TGameServices& services) {
    const TMidiPlayer* songs = services.Songs;
    // A missing player counts as songs being disabled; SongPlaying below likewise treats it as no
    // song playing.
    return songs != nullptr && songs->Enabled();
}

bool SongPlaying(const TGameServices& services) {
    const TMidiPlayer* songs = services.Songs;
    return songs != nullptr && songs->CurrentTag() > 0;
}

}  // namespace

TLivingRoom::TLivingRoom(std::string_view name) : TWideRoom(name) {
    SetAuxImageName("livgfx");
    Width = static_cast<std::uint16_t>(kRoomWidth);
    // The camera flag starts set; Scroll clears it while the tree is out of view.
    Flags |= kRoomSnapEnabled;
}

TLivingRoom::~TLivingRoom() = default;

std::int32_t TLivingRoom::GiftCount() const { return FGifts.CachedCount(); }

const TGift* TLivingRoom::GiftInSlot(int slot) const {
    // The bounds check keeps GetNode to the slots that hold a gift, from 1 to the cached count.
    if (slot < 1 || slot > GiftCount()) return nullptr;
    return FGifts.GetNode(slot);
}

// --- Entering and leaving ---

void TLivingRoom::Enter(const std::string& fromRoom) {
    TWideRoom::Enter(fromRoom);
    // A clock or radio away for repair hides the pendulum and bird, and disables the clock timers
    // and the radio box.
    FClockPresent = !ClockInRepair(World());
    FRadioPresent = !RadioInRepair(World());
    AddTimer(TTimerCode::Animate, kFirstFireDelay);
    AddTimer(TTimerCode::Flash, kFirstTwinkleDelay);
    TFrameSet& pendulum = FindFrameSetOrFail(FrameSets(), words::kPendulum);
    TFrameSet& bird = FindFrameSetOrFail(FrameSets(), words::kCuckooBird);
    pendulum.Visible = FClockPresent;
    bird.Visible = FClockPresent;
    // The cuckoo state is reset so a new visit can call at the same quarter hour as the last one.
    FCallsLeft = 0;
    FMinuteShown = kNoMinute;
    FLastCuckooMinute = kNoMinute;
    FBirdGoingOut = false;
    // A visit ended while the cuckoo was out leaves no bird hanging from the clock: its
    // steps died with the room's timers.
    bird.CurrentFrame = kBirdInside;
    // The pendulum's two pairs of frames: each visit shows the other pair.
    pendulum.CurrentFrame = static_cast<std::int16_t>(pendulum.CurrentFrame ^ 2);
    // Frame 0 shows the slate toy as away for repair, frame 1 as at home.
    FindFrameSetOrFail(FrameSets(), words::kSlateToyHome).CurrentFrame = SlateToyInRepair(World()) ? 0 : 1;
    // Coming back from an activity with the view away from the tree leaves the wrapped gift on
    // its table until the child scrolls back.
    FCameFromActivity = !fromRoom.empty() && words::kActivityRooms.find("!" + fromRoom + "!") != std::string_view::npos;
    CollectWrappedGift(false);
    if (FClockPresent) {
        AddTimer(TTimerCode::Timer, kClockDelay);
        AddTimer(TTimerCode::Tick, kFirstPendulumDelay);
    }
    // The flag means the radio's song is still playing from before, so its light goes on blinking.
    // Without it the radio starts out switched off.
    if ((World().GetFlags() & kWorldLivingMusic) != 0) {
        RemoveTimer(TTimerCode::RadioFlash);
        AddTimer(TTimerCode::RadioFlash, kRadioBlinkOnEntry);
    } else {
        FRadioMode = 0;
    }
    // This also runs UpdateRoomBoxes, so the boxes match the scroll position the room opens at.
    UpdateScrollButtons();
}

void TLivingRoom::ReleaseGraphics(bool final) {
    TWideRoom::ReleaseGraphics(final);
    // The host gift is rebuilt by MakeHostGift on the next CollectWrappedGift.
    FHostGift.reset();
    if (final) {
        // The tree room may already be gone while the house is taken down; it frees its own.
        FGifts.Clear();
    } else if (GetWorld() != nullptr) {
        ReleaseHouseTreePictures(*GetWorld());
    }
}

// --- Boxes ---

void TLivingRoom::UpdateRoomBoxes() {
    const bool atTree = ScrollOffset == 0;
    // A way to a room the house does not have leads nowhere.
    for (auto* box : NodesOf<THitBox>(HitBoxes()))
        if (const auto* way = dynamic_cast<const TGoBox*>(box))
            box->SetEnabled(World().FindRoom(way->GetTarget()) != nullptr && (box->GetID() != words::kTreeWay || atTree));
    FindNodeOrFail<THitBox>(HitBoxes(), words::kRadioBox).SetEnabled(FRadioPresent);
    for (int slot = 1; slot <= kGiftSlots; ++slot)
        FindNodeOrFail<THitBox>(HitBoxes(), GiftBoxName(slot)).SetEnabled(atTree && slot <= GiftCount());
}

void TLivingRoom::UpdateScrollButtons() {
    UpdateRoomBoxes();
    TWideRoom::UpdateScrollButtons();
}

// --- The wrapping table ---

void TLivingRoom::CollectWrappedGift(bool force) {
    TWrapRoom* table = GetWorld() != nullptr ? FindWrapRoom(*GetWorld(), kWrapRoomName) : nullptr;
    // Table states as read here: 0 means nothing on the table, 1 means a gift to drop, 2 or more
    // means a gift to take.
    int state = table != nullptr ? table->GiftState() : 0;
    // Without force, a gift waiting after an activity is taken only while the tree is in view.
    if (force || !FCameFromActivity || ScrollOffset == 0) {
        if (state >= 2) {
            if (std::unique_ptr<TGift> gift = table->TakeGift()) {
                FGifts.Append(std::move(gift));
                // The list keeps the newest kGiftSlots gifts: one past the limit pushes out the
                // first, oldest one.
                if (FGifts.CachedCount() > kGiftSlots) FGifts.RemoveFirst();
            }
        } else if (state == 1) {
            table->DropGift();
        }
        // A handled gift leaves the table showing empty (frame 0).
        state = 0;
    }
    ShowFrameOnTop(words::kSlateToyOnTable, table != nullptr && table->SlateOnTable() ? 0 : 1);
    ShowFrameOnTop(words::kTableGift, static_cast<std::int16_t>(std::clamp(state, 0, 5)));
    MakeHostGift();
}

void TLivingRoom::MakeHostGift() {
    FHostGift.reset();
    // The kind is random; the second argument is 0 for every host gift.
    auto gift = std::make_unique<TGift>(static_cast<std::uint8_t>(Random(kGiftKinds)), std::uint8_t{0}, Context());
    // A new gift draws its tag from the configuration like every gift (the draw stays, so the
    // random numbers after it are the same); the host's language and recipient then replace
    // it, whatever languages the child's settings allow.
    gift->TagLanguage = kNorthAmericanTag;
    gift->Paper = kHostPaper;
    gift->Ribbon = static_cast<std::uint8_t>(1 + Random(kRibbonCount));
    gift->Bow = 0;
    gift->Tagged = true;
    gift->TagX = kHostTagX;
    gift->TagY = kHostTagY;
    // Random(4) picks one of the four recipients in kHostRecipients.
    gift->Recipient = std::u16string(kHostRecipients[static_cast<std::size_t>(Random(4))]);
    FHostGift = std::move(gift);
}

void TLivingRoom::ShowGiftOf(const TGift* gift) {
    TWrapRoom* show = FindWrapRoom(World(), kShowRoomName);
    // Nothing happens when there is no gift or no show room; otherwise the show room gets a clone,
    // not the slot's gift.
    if (gift == nullptr || show == nullptr) return;
    show->ShowGift(gift->Clone(Context()));
    World().GoRoom(kShowRoomName);
    PlaySound(kSoundGiftShown);
}

// --- Command words ---

void TLivingRoom::RunScript(const std::string& script, const std::string& sender) {
    if (sender == words::kTwinkleTimer) {
        // The fire and twinkle timers keep being added again even while the world is busy, but
        // they draw only when it is idle.
        if ((World().GetFlags() & kWorldIdle) != 0)
            if (TAC8ImageData* view = ShownView())
                TwinkleHouseTree(World(), *view, TPoint{kTreeOrigin.X - ScrollOffset, kTreeOrigin.Y});
        AddTimer(TTimerCode::Flash, kTwinkleDelay);
    } else if (sender == words::kFireTimer) {
        if ((World().GetFlags() & kWorldIdle) != 0) {
            TFrameSet& fire = FindFrameSetOrFail(FrameSets(), words::kFire);
            ShowFrameOnTop(words::kFire, static_cast<std::int16_t>(Random(fire.GetFrameCount())));
        }
        AddTimer(TTimerCode::Animate, kFireDelay);
    } else if (script == words::kShowGift) {
        // Characters beyond the box names of the slots are ignored, as is a slot without a gift.
        if (const int slot = GiftSlotOf(sender); slot != 0) ShowGiftOf(GiftInSlot(slot));
    } else if (script == words::kShowHostGift) {
        ShowGiftOf(FHostGift.get());
    } else if (sender == words::kPendulumTimer) {
        TFrameSet& pendulum = FindFrameSetOrFail(FrameSets(), words::kPendulum);
        // XOR 1 flips within the pair chosen in Enter, so frames 2 and 3 alternate, or 0 and 1.
        ShowFrameOnTop(words::kPendulum, static_cast<std::int16_t>(pendulum.CurrentFrame ^ 1));
        AddTimer(TTimerCode::Tick, kPendulumDelay);
    } else if (sender == words::kClockTimer) {
        OnClockTimer();
    } else if (script == words::kCallCuckoo) {
        // A clock away for repair has no cuckoo to click.
        if (FClockPresent) {
            // A click drops any pending step and owed calls. Starting after one tick, the bird
            // then makes one trip out and back with a single call.
            RemoveTimer(TTimerCode::Cuckoo);
            FCallsLeft = 0;
            AddTimer(TTimerCode::Cuckoo, 1);
        }
    } else if (sender == words::kCuckooTimer) {
        CuckooStep();
    } else if (sender == words::kScrollLeft || sender == words::kScrollRight) {
        Scroll(script, sender);
    } else if (sender == words::kSnap) {
        SnapHouseTree(World());
        // The flash goes back through RunScript, so whichever branch handles that sender also
        // handles it here.
        RunScript("", std::string(room_words::kSnapFlash));
    } else if (script == words::kRadio) {
        // Radio modes go 0 off, 1 talk, 2 song, then back to 0.
        FRadioMode = static_cast<std::uint8_t>((FRadioMode + 1) % 3);
        RedrawRadio();
        StartRadio();
    } else if (script == room_words::kEndOfSound) {
        SoundEnded(sender);
    } else if (sender == words::kMusicEnded) {
        MusicStopped();
    } else if (sender == words::kRadioBlinkTimer) {
        FRadioLight = !FRadioLight;
        RedrawRadio();
        RemoveTimer(TTimerCode::RadioFlash);
        AddTimer(TTimerCode::RadioFlash, kRadioBlinkDelay);
    } else if (sender == room_words::kTutor) {
        World().GoRoom(words::kHelpPage);
    } else {
        TWideRoom::RunScript(script, sender);
    }
}

void TLivingRoom::Scroll(const std::string& script, const std::string& sender) {
    const bool wasAtTree = ScrollOffset == 0;
    // Scrolling left collects the waiting gift even when the child came from an activity.
    if (sender == words::kScrollLeft) CollectWrappedGift(true);
    TWideRoom::RunScript(script, sender);
    UpdateRoomBoxes();
    const bool atTree = ScrollOffset == 0;
    // The action buttons are updated only when the tree comes into view or leaves it.
    if (atTree != wasAtTree) {
        // The camera is offered only while the tree is in view.
        if (atTree)
            Flags |= kRoomSnapEnabled;
        else
            Flags &= static_cast<std::uint16_t>(~kRoomSnapEnabled);
        World().UpdateActionButtons(*this);
    }
}

// --- The clock ---

void TLivingRoom::OnClockTimer() {
    if (FClockPresent) {
        // Without a view or sheet, the minute is still read, so the calls and the cuckoo keep time
        // while nothing is drawn.
        if (TAC8ImageData* view = ShownView(); view != nullptr && AuxImage() != nullptr)
            DrawClock(*view);
        else
            ReadClockMinute();
    }
    AddTimer(TTimerCode::Timer, kClockDelay);
    // Only minute 0 keeps the hour's calls, for example 3 at 3:00. Any other minute gives 0 calls,
    // so a quarter hour gets the one call made on the way out.
    if (FMinuteShown != 0)
        FCallsLeft = 0;
    else if (FCallsLeft == 0)
        FCallsLeft = kCallsAtTwelve;
    // FLastCuckooMinute lets each shown quarter hour start the cuckoo once, however many clock
    // ticks fall inside that minute.
    if (FMinuteShown < kNoMinute && FMinuteShown % 15 == 0 && FMinuteShown != FLastCuckooMinute) {
        AddTimer(TTimerCode::Cuckoo, kCuckooAfterTimer);
        FLastCuckooMinute = FMinuteShown;
    }
}

platform::TimeOfDay TLivingRoom::ReadClockMinute() {
    const platform::TimeOfDay now = LocalTime(GameServices());
    if (now.Minute != FMinuteShown) {
        // The calls are set only when the minute changes, so calls already made are not given back
        // within the same minute.
        FCallsLeft = static_cast<std::uint16_t>(now.Hour % 12);
        FMinuteShown = static_cast<std::uint16_t>(now.Minute);
    }
    return now;
}

void TLivingRoom::DrawClock(TAC8ImageData& view) {
    const TAC8ImageData& sheet = *AuxImage();
    const platform::TimeOfDay now = ReadClockMinute();
    const TPoint face{kClockFaceAt.X - ScrollOffset, kClockFaceAt.Y};
    // The face goes down first, then the disc, the hour hand and the minute hand, each drawn over
    // the one before.
    view.Blit(face, sheet, kClockFace);
    const TPoint hands = PointAdd(face, kHandOffset);
    view.Blit(hands, sheet, kHandDisc);
    view.Blit(hands, sheet, HourHandCell(now.Hour, now.Minute));
    view.Blit(hands, sheet, MinuteHandCell(now.Minute));
}

void TLivingRoom::CuckooStep() {
    TFrameSet& bird = FindFrameSetOrFail(FrameSets(), words::kCuckooBird);
    // At either end the bird turns round. From 0 it goes out through 1 to 4, then back down, and
    // it stops once it reaches 0.
    std::int16_t f = std::clamp<std::int16_t>(bird.CurrentFrame, kBirdInside, kBirdOut);
    if (f == kBirdInside || f == kBirdOut) FBirdGoingOut = f == kBirdInside;
    std::int32_t delay = kCuckooStepDelay;
    f = static_cast<std::int16_t>(FBirdGoingOut && f < kBirdOut ? f + 1 : f - 1);
    ShowFrameOnTop(words::kCuckooBird, f);
    if (f == kBirdCalls) {
        // With 2 calls owed, the bird calls at frame 3 going out and again at 3 coming back. Each
        // call sends it out to 4 once more, and the last pass back is silent.
        if (FBirdGoingOut || FCallsLeft > 0) PlaySound(kSoundCuckooCall);
        if (FCallsLeft > 0) {
            --FCallsLeft;
            FBirdGoingOut = true;
            delay = kCuckooCallDelay;
        }
    }
    // No further step is added once the bird is inside again.
    if (f != kBirdInside) AddTimer(TTimerCode::Cuckoo, delay);
}

// --- The radio ---

void TLivingRoom::StartRadio() {
    StopCurrentSound();
    // Any song the radio started is stopped before the new mode starts, and its flag is cleared.
    if ((World().GetFlags() & kWorldLivingMusic) != 0) {
        World().StopMusic();
        World().SetRoomFlags(kWorldLivingMusic, false);
    }
    if (FRadioMode == 0) {
        // Switched off: the light goes out and stays out.
        RemoveTimer(TTimerCode::RadioFlash);
        FRadioLight = false;
        return;
    }
    // Song mode falls back to talk when songs are disabled.
    if (FRadioMode == 1 || !SongsEnabled(GameServices())) {
        PlaySound(kSoundFirstTalk + Random(kTalkCount));
    } else {
        // The announcement first; its end starts the song.
        PlaySound(kSoundFirstAnnouncement + Random(kTalkCount));
        MusicEnded(World(), 0);
    }
    // The old blink timer is removed first, so only one stays pending.
    RemoveTimer(TTimerCode::RadioFlash);
    AddTimer(TTimerCode::RadioFlash, kRadioBlinkDelay);
}

void TLivingRoom::SoundEnded(const std::string& entry) {
    const int id = SoundEntryOf(entry);
    if (id >= kFirstAnnouncementEntry && id <= kLastAnnouncementEntry) {
        // A carol starts only in song mode and only when nothing is playing already; pending
        // messages are processed first.
        if (FRadioMode == 2 && !SongPlaying(GameServices())) {
            World().ProcessPendingMessages();
            World().PlayMusic(kAnyCarol);
            World().SetRoomFlags(kWorldLivingMusic, true);
        }
    } else if ((World().GetFlags() & kWorldLivingMusic) == 0) {
        FRadioLight = false;
        RedrawRadio();
        RemoveTimer(TTimerCode::RadioFlash);
    }
}

void TLivingRoom::MusicStopped() {
    // Only music that the radio started is handled here.
    if ((World().GetFlags() & kWorldLivingMusic) == 0) return;
    World().SetRoomFlags(kWorldLivingMusic, false);
    FRadioLight = false;
    RemoveTimer(TTimerCode::RadioFlash);
    RedrawRadio();
}

void TLivingRoom::RedrawRadio() {
    if (TAC8ImageData* view = ShownView())
        RedrawRect(view, OffsetRectBack(MakeBounds(kRadioAt.X, kRadioAt.Y, kRadioCellWidth, kRadioCellHeight),
                                        TPoint{ScrollOffset, 0}));
}

void TLivingRoom::DrawRadio(TAC8ImageData& view) {
    // The cell depends on whether the radio is present, its mode and its light.
    view.Blit(TPoint{kRadioAt.X - ScrollOffset, kRadioAt.Y}, *AuxImage(), RadioCell(FRadioPresent, FRadioMode, FRadioLight));
}

// --- Drawing ---

void TLivingRoom::DrawOverlays(TAC8ImageData* view) {
    TWideRoom::DrawOverlays(view);
    if (view == nullptr) return;
    const bool sheet = AuxImage() != nullptr;
    if (FClockPresent && sheet) DrawClock(*view);
    DrawHouseTree(World(), *view, TPoint{kTreeOrigin.X - ScrollOffset, kTreeOrigin.Y});
    if (auto* album = dynamic_cast<TAlbumRoom*>(World().FindRoom(words::kAlbumRoom)))
        album->DrawHungPicture(*view, OffsetRectBack(kHungPicture, TPoint{ScrollOffset, 0}));
    // Gifts and the radio need the sheet; without it only the clock check, tree and album picture
    // are done.
    if (sheet) {
        DrawGifts(*view);
        DrawRadio(*view);
    }
}

void TLivingRoom::DrawGifts(TAC8ImageData& view) {
    // The patch under the tree covers the gifts drawn before this pass.
    view.Blit(TPoint{kUnderTreeAt.X - ScrollOffset, kUnderTreeAt.Y}, *AuxImage(), kUnderTreePatch);
    if (GiftCount() > 0) {
        TPictureHandle small(Library(), AC8ImageName("wrapsgfx"));
        if (small) {
            for (const int slot : kGiftDrawOrder) {
                const TGift* gift = GiftInSlot(slot);
                if (gift == nullptr) continue;
                const TPoint& at = kGiftSlotPoints[static_cast<std::size_t>(slot - 1)];
                const TRect covered = DrawSmallGift(view, TPoint{at.X - ScrollOffset, at.Y}, *small, *gift);
                // Each gift's hit box takes the rectangle its picture covered. If "wrapsgfx" is
                // missing, the boxes keep their old rectangles.
                FindNodeOrFail<THitBox>(HitBoxes(), GiftBoxName(slot)).Rect = covered;
            }
        }
    }
    // This runs after the rectangles are set, so each box's enabled state matches the slots drawn.
    UpdateRoomBoxes();
}
