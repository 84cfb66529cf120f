/*
 * A room that owns one tree and routes its switch boxes, bauble boxes, twinkle timer and mouse
 * events to it, then repaints it over the room's view. Tree() hands the world's current image
 * library to the tree each time it is reached, so the pictures always come from that library. Tree
 * and frame states are saved together, tree first. A final ReleaseGraphics destroys the tree,
 * which HasTree lets FindHouseTree notice; a non-final one only releases pictures.
 */
#include "rooms/tree/tree_room.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "rooms/tree/tree_room_words.h"
#include "rooms/tree/tree_snapshot.h"
#include "shell/room_world.h"
#include "shell/room_words.h"
#include "shell/script_message.h"
#include "shell/world.h"

using namespace tree_room_words;

namespace {

// Armed with the first delay on entering and with the shorter one after each twinkle.
constexpr std::uint8_t kFlashTimer = TimerCodeValue(TTimerCode::Flash);
constexpr std::int32_t kFirstFlashDelay = 10;
constexpr std::int32_t kFlashDelay = 3;
constexpr std::int16_t kTakeCursor = 4;
constexpr TPoint kTreeOrigin{0, 0};

// The digit after a switch's letter ("A3" is 3), or 0 for anything else.
int SwitchNumber(const std::string& sender) { return sender.size() == 2 ? std::max(DigitAt(sender, 1, 1, 4), 0) : 0; }

}  // namespace

// The tree starts without a library; Tree() supplies one once a world is attached.
TTreeRoom::TTreeRoom(std::string_view name) : TRoom(name), FTree(std::make_unique<TTree>()) {
    Flags |= kRoomSnapEnabled;
    // Saved games before version 5 have no tree.
    FirstSaveVersion = 5;
}

TTreeRoom::~TTreeRoom() = default;

TTree& TTreeRoom::Tree() {
    // Reached on every access: SetLibrary returns at once when the library is unchanged.
    if (GetWorld() != nullptr) FTree->SetLibrary(GetWorld()->GetImageLibrary());
    return *FTree;
}

void TTreeRoom::ReadData(TStream& s) {
    // Must stay in the same order as WriteData: tree, then frame states.
    Tree().ReadFromStream(s);
    LoadFrameStates(s);
}

void TTreeRoom::WriteData(TStream& s) {
    Tree().WriteToStream(s);
    SaveFrameStates(s);
}

void TTreeRoom::Enter(const std::string& fromRoom) {
    TRoom::Enter(fromRoom);
    AddTimer(kFlashTimer, kFirstFlashDelay);
}

// Order matters: exit and snap come first, then the switch groups picked by the script's first
// character, a bauble box, the twinkle timer and the tutor; anything else goes to the base.
void TTreeRoom::RunScript(const std::string& script, const std::string& sender) {
    if (sender == room_words::kExit) {
        TRoom::RunScript(script, sender);
    } else if (sender == kSnapButton) {
        Snap();
        // Handled again under the flash sender, which falls through to the base room.
        RunScript("", std::string(room_words::kSnapFlash));
    } else if (!script.empty() && (script[0] == kTopGroup || script[0] == kLightsGroup || script[0] == kTinselGroup)) {
        RunSwitch(script[0], sender);
    } else if (script == kBaubleScript) {
        AddBaubleFrom(sender);
    } else if (sender == kTwinkleTimer) {
        // Twinkles only when the world's idle flag is set and the view is shown, but the timer is
        // re-armed either way.
        if ((World().GetFlags() & kWorldIdle) != 0)
            if (TAC8ImageData* view = ShownView()) Tree().Twinkle(*view, kTreeOrigin, Context().RandomNumbers());
        AddTimer(kFlashTimer, kFlashDelay);
    } else if (sender == room_words::kTutor) {
        World().GoRoom(kHelpPage);
    } else {
        TRoom::RunScript(script, sender);
    }
}

// The pressed switch flips between frames 0 and 1; wasOn is read before the flip. "A3" gives
// number 3; any name SwitchNumber cannot read gives 0, which the string setters ignore.
void TTreeRoom::RunSwitch(char group, const std::string& sender) {
    TFrameSet& pressed = FindFrameSetOrFail(FrameSets(), sender);
    const bool wasOn = pressed.CurrentFrame == 1;
    ShowFrameOnTop(pressed, static_cast<std::int16_t>(1 - pressed.CurrentFrame));
    const int number = SwitchNumber(sender);
    TTree& tree = Tree();
    if (group == kTopGroup) {
        // The four tops are one choice: the others go off.
        for (const std::string_view other : kTopSwitches) {
            if (sender == other) continue;
            TFrameSet& set = FindFrameSetOrFail(FrameSets(), other);
            if (set.CurrentFrame == 1) ShowFrameOnTop(set, 0);
        }
        // A top switch pressed while already on clears the choice to 0.
        tree.SetTopChoice(static_cast<std::uint8_t>(wasOn ? 0 : number));
    } else if (group == kLightsGroup) {
        tree.SetLightString(number, !tree.LightString(number));
    } else {
        tree.SetTinsel(number, !tree.Tinsel(number));
    }
    // The whole tree is repainted after any switch.
    if (TAC8ImageData* view = ShownView()) tree.Draw(*view, kTreeOrigin);
}

void TTreeRoom::AddBaubleFrom(const std::string& sender) {
    // "B" and two digits: the kind the box offers.
    const int kind = sender.size() == 3 ? NumberAt(sender, 1, 1, kBaubleKindCount) : -1;
    // A negative result means the name did not hold a kind.
    if (kind < 0) {
        // A box offering no bauble is a fault of the script: the base reports it.
        TRoom::RunScript(std::string(kBaubleScript), sender);
        return;
    }
    TTree& tree = Tree();
    // AddBauble does not draw, so the tree is drawn right after.
    tree.AddBauble(static_cast<std::uint8_t>(kind));
    if (TAC8ImageData* view = ShownView()) tree.Draw(*view, kTreeOrigin);
}

// The album's answer is not used here, unlike SnapHouseTree.
void TTreeRoom::Snap() { HandTreeToAlbum(World(), Tree().Clone()); }

void TTreeRoom::DrawHouseTree(TAC8ImageData& surface, TPoint origin) { Tree().Draw(surface, origin); }

void TTreeRoom::TwinkleHouseTree(TAC8ImageData& surface, TPoint origin) { Tree().Twinkle(surface, origin, Context().RandomNumbers()); }

bool TTreeRoom::SnapHouseTree() { return HandTreeToAlbum(World(), Tree().Clone()); }

void TTreeRoom::ReleaseHouseTreePictures() {
    if (FTree) FTree->ReleasePictures();
}

bool TTreeRoom::ControlEvent(TControlBox& box, TControlEventKind kind) {
    // Ticks and every other box are ignored; events use the world's view image, not ShownView.
    if (kind == TControlEventKind::Tick || box.GetID() != kTreeBox) return false;
    TAC8ImageData* view = World().GetViewImage();
    if (view == nullptr) return false;
    return Tree().MouseEvent(*view, box.EventPoint, kind, kTreeOrigin);
}

std::int16_t TTreeRoom::GetBoxCursor(const std::string& boxName, std::int32_t x, std::int32_t y) {
    // Shows the take cursor over any bauble, else cursor 0.
    if (boxName == kTreeBox) return FTree->BaubleAt(TPoint{x, y}) != nullptr ? kTakeCursor : 0;
    return TRoom::GetBoxCursor(boxName, x, y);
}

void TTreeRoom::DrawOverlays(TAC8ImageData* view) {
    TRoom::DrawOverlays(view);
    if (view != nullptr) Tree().Draw(*view, kTreeOrigin);
}

// A non-final release keeps the tree but clears its selection and lets go of its pictures.
void TTreeRoom::ReleaseGraphics(bool final) {
    TRoom::ReleaseGraphics(final);
    if (final) {
        // The room is being taken down: the game was saved before, so the tree goes with it.
        FTree.reset();
    } else if (FTree) {
        FTree->ClearSelection();
        FTree->ReleasePictures();
    }
}

TTree* FindHouseTree(const TRoomWorld& world) {
    auto* room = dynamic_cast<TTreeRoom*>(world.FindRoom(kTreeRoom));
    // Null when the room is absent or its tree has already been destroyed.
    return room != nullptr && room->HasTree() ? &room->Tree() : nullptr;
}
