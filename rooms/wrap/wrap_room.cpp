/*
 * Runs the wrapping table and the show room around one owned gift. Commands from the hit boxes
 * change the gift's paper, ribbon, bow and tag, and each change ends in Redraw, which repaints the
 * previous drawing's coverage together with the new one. While the room is on screen the
 * size-class pictures stay in FPictures; at other times DrawLargeGift loads them for a single
 * drawing. UpdateBoxes enables the boxes from the gift and the slate frames after every change.
 * The show room skips the slate, the racks and the handover to the living room, and DrawSmallGift
 * draws a gift at small scale from a separate picture.
 */
#include "rooms/wrap/wrap_room.h"

#include <algorithm>

#include "engine/graphics/ac8_font.h"
#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/ac8_library.h"
#include "engine/graphics/clip_restore.h"
#include "rooms/questions/toys_in_repair.h"
#include "rooms/questions/wrapped_gifts.h"
#include "rooms/wrap/gift_geometry.h"
#include "rooms/wrap/wrap_words.h"
#include "shell/room_world.h"
#include "shell/room_words.h"
#include "shell/script_message.h"
#include "shell/view_size.h"

using namespace gift_geometry;
namespace words = wrap_words;

namespace {

// Font for the name that DrawBigTag centres on the big tag.
constexpr const char* kNameFont = "01f36eu0";

}  // namespace

// The gift's two pictures for its size class: the box in each paper and each ribbon.
struct TWrapRoom::TPictures {
    TPictureHandle Gift;
    TPictureHandle Ribbon;
    // 0 marks the pictures as freed, and LoadGiftPictures also checks both handles, so a gift of
    // size class 0 still gets its pictures loaded.
    std::uint8_t SizeClass = 0;
};

// The snap and wrap offers are cleared for both kinds of room, and an ID that starts with the show
// prefix makes this the full-frame show room.
TWrapRoom::TWrapRoom(std::string_view name) : TAuxGfxRoom(name), FPictures(std::make_unique<TPictures>()) {
    SetAuxImageName("wrapgfx");
    // The cast back to 16 bits is needed because & on uint16_t promotes to int.
    Flags = static_cast<std::uint16_t>(Flags & ~(kRoomSnapOffered | kRoomWrapOffered));
    // substr from 0 on an ID shorter than the prefix returns the whole ID, so the comparison fails
    // without throwing.
    FIsShowRoom = GetID().substr(0, words::kShowPrefix.size()) == words::kShowPrefix;
    if (FIsShowRoom) Flags |= kRoomFullFrame;
}

// FPictures is a member and still exists while the destructor body runs.
TWrapRoom::~TWrapRoom() { FreeGiftPictures(); }

// --- The gift on the table ---

void TWrapRoom::SetGift(std::uint8_t kind, std::uint8_t detail) {
    // Made first: a gift that cannot be made leaves the table as it was.
    auto gift = std::make_unique<TGift>(kind, detail, Context());
    // Stays 0 on an empty table, so a new gift frees the pictures unless its own size class is 0.
    std::uint8_t oldSize = 0;
    if (FGift) {
        oldSize = FGift->SizeClass;
        // CollectWrappedGift may take FGift, which is why the next line checks it again.
        if (!FIsShowRoom) CollectWrappedGift(World(), true);
        // Whatever the living room left (or all of it, in a house without one) goes away.
        if (FGift) DropGift();
    }
    FGift = std::move(gift);
    PlaceTag(*FGift);
    // Pictures are kept when the size class is unchanged, because they depend only on the size
    // class.
    if (oldSize != FGift->SizeClass) FreeGiftPictures();
    // Off screen, the pictures are loaded by Enter or borrowed for one drawing by DrawLargeGift.
    if (IsOnScreen()) {
        LoadGiftPictures();
        UpdateBoxes();
    }
}

std::unique_ptr<TGift> TWrapRoom::TakeGift() {
    std::unique_ptr<TGift> gift = std::move(FGift);
    if (!FIsShowRoom) {
        // Frame 1 takes the slate toy off the table (SlateOnTable tests for frame 0).
        ShowFrameOnTop(words::kSlateToy, 1);
        UpdateBoxes();
    }
    return gift;
}

void TWrapRoom::DropGift() { TakeGift().reset(); }

// FGiftPlace returns to (0,0), and the pictures are freed because the new gift's size class may
// differ.
void TWrapRoom::ShowGift(std::unique_ptr<TGift> gift) {
    FGift = std::move(gift);
    if (FGift) PlaceTag(*FGift);
    FGiftPlace = TPoint{0, 0};
    FreeGiftPictures();
}

// For example, a gift in paper 2 gives 3 and an unwrapped gift gives 1.
int TWrapRoom::GiftState() const { return FGift ? 1 + FGift->Paper : 0; }

bool TWrapRoom::SlateOnTable() const {
    if (FIsShowRoom) return false;
    const TFrameSet* slate = FrameSets().FindFrameSet(words::kSlateToy);
    return slate != nullptr && slate->CurrentFrame == 0;
}

// --- Pictures ---

void TWrapRoom::LoadGiftPictures() {
    if (!FGift) return;
    if (FPictures->SizeClass == FGift->SizeClass && FPictures->Gift && FPictures->Ribbon) return;
    FreeGiftPictures();
    // Size class 3 makes the names "gr_gift3" and "gr_ribn3".
    const char digit = static_cast<char>('0' + FGift->SizeClass);
    TAC8Library& library = Library();
    FPictures->Gift = TPictureHandle(library, AC8ImageName(std::string("gr_gift") + digit));
    FPictures->Ribbon = TPictureHandle(library, AC8ImageName(std::string("gr_ribn") + digit));
    FPictures->SizeClass = FGift->SizeClass;
}

void TWrapRoom::FreeGiftPictures() {
    FPictures->Ribbon.Reset();
    FPictures->Gift.Reset();
    FPictures->SizeClass = 0;
}

// --- Entering and the boxes ---

void TWrapRoom::Enter(const std::string& fromRoom) {
    // The held pictures and the aux image are released before the base class's Enter, and the gift
    // pictures are loaded after it.
    FreeGiftPictures();
    ReleaseAuxImage();
    TAuxGfxRoom::Enter(fromRoom);
    LoadGiftPictures();
    // Cleared so the first Redraw does not repaint an area left from an earlier visit.
    FLastCoverage = TRect{};
    if (FIsShowRoom) {
        FGiftPlace = TPoint{0, 0};
        if (FGift) PlaceSmallTag();
    } else {
        // The shelf shows frame 0 while the slate toy is away for repair, and UpdateBoxes offers
        // the shelf only at frame 1.
        StoreFrame(words::kSlateShelf, SlateToyInRepair(World()) ? 0 : 1);
        // A rack shows the bow the gift wears as taken.
        for (int b = 1; b <= kBowCount; ++b)
            StoreFrame(Numbered(words::kBowStem, b), FGift && FGift->Bow == b ? 0 : 1);
        // The tag rack shows frame 0 while the gift wears its tag.
        StoreFrame(words::kTagRack, FGift && FGift->Tagged ? 0 : 1);
        if (FGift) FGiftPlace = kTablePlace[SizeIndex(*FGift)];
    }
    // Each visit starts with the big tag closed.
    FBigTagShown = false;
    UpdateBoxes();
}

void TWrapRoom::UpdateBoxes() {
    // While the big tag is open every box is off except BIGTAG, and the method returns straight
    // after.
    for (THitBox* box : HitBoxes()) box->SetEnabled(!FBigTagShown);
    FindNodeOrFail<THitBox>(HitBoxes(), words::kBigTag).SetEnabled(FBigTagShown);
    if (FBigTagShown) return;
    FindNodeOrFail<THitBox>(HitBoxes(), words::kSmallTag).SetEnabled(FGift && FGift->Tagged);
    // The show room returns before the lookups of the slate, slider, paper, ribbon and bow boxes.
    if (FIsShowRoom) return;
    const bool slateHome = FindFrameSetOrFail(FrameSets(), words::kSlateShelf).CurrentFrame == 1;
    FindNodeOrFail<THitBox>(HitBoxes(), words::kSlateShelf).SetEnabled(slateHome);
    // The slate toy is offered only while it stands on its shelf and is not away for repair.
    FindNodeOrFail<THitBox>(HitBoxes(), words::kSlateToy)
        .SetEnabled(!FGift && slateHome && FindFrameSetOrFail(FrameSets(), words::kSlateToy).CurrentFrame == 1);
    FindNodeOrFail<THitBox>(HitBoxes(), words::kGiftSlider).SetEnabled(FGift && FGift->Bow != 0);
    const bool onTable = FGift != nullptr;
    FindNodeOrFail<THitBox>(HitBoxes(), words::kTags).SetEnabled(onTable);
    for (int p = 1; p <= kPaperCount; ++p) FindNodeOrFail<THitBox>(HitBoxes(), Numbered(words::kPaperStem, p)).SetEnabled(onTable);
    for (int r = 1; r <= kRibbonCount; ++r) FindNodeOrFail<THitBox>(HitBoxes(), Numbered(words::kRibbonStem, r)).SetEnabled(onTable);
    for (int b = 1; b <= kBowCount; ++b) FindNodeOrFail<THitBox>(HitBoxes(), Numbered(words::kBowStem, b)).SetEnabled(onTable);
    // The cursor is refreshed only when the room has a world.
    if (GetWorld() != nullptr) World().RequestCursorRefresh();
}

void TWrapRoom::PlaceSmallTag() {
    if (!FGift) return;
    THitBox& box = FindNodeOrFail<THitBox>(HitBoxes(), words::kSmallTag);
    // FGiftPlace is the origin of the last large drawing, so with origin (100,50) and tag offset
    // (30,12) the box starts at (130,62).
    box.Rect = MakeBounds(FGiftPlace.X + FGift->TagX, FGiftPlace.Y + FGift->TagY, kTagBox.W, kTagBox.H);
}

void TWrapRoom::PlaceSlider() {
    if (!FGift) return;
    const std::size_t s = SizeIndex(*FGift);
    const std::size_t b = BowIndex(*FGift);
    const TPoint at = kTablePlace[s];
    // The slider spans the bow's travel for this size and bow, measured from the table place, from
    // 10 pixels above it to 20 below.
    FindNodeOrFail<THitBox>(HitBoxes(), words::kGiftSlider).Rect =
        TRect{at.X + kTravelStart[s][b], at.Y - 10, at.X + kTravelEnd[s][b], at.Y + 20};
}

// --- Commands ---

void TWrapRoom::RunScript(const std::string& script, const std::string& sender) {
    // The slate sender is tested before the script, whatever the script says.
    if (sender == words::kTakeSlate) {
        SetGift(kSlateToyGift, 0);
        ShowFrameOnTop(words::kSlateToy, 0);
        // The gift just set by SetGift is moved to the table place for its size.
        if (!FIsShowRoom) FGiftPlace = kTablePlace[SizeIndex(*FGift)];
        Redraw();
    } else if (script == words::kPaper) {
        ChoosePaper(sender);
    } else if (script == words::kRibbon) {
        ChooseRibbon(sender);
    } else if (script == words::kBow) {
        ChooseBow(sender);
    } else if (sender == words::kTags) {
        SwitchTag();
    } else if (script == words::kTag) {
        // Opening draws only the overlays on top of the view; closing needs a full Draw to clear
        // the tag away.
        FBigTagShown = !FBigTagShown;
        UpdateBoxes();
        if (TAC8ImageData* view = ShownView()) {
            if (FBigTagShown)
                DrawOverlays(view);
            else
                Draw(view);
        }
    } else if (sender == words::kUnwrap) {
        Unwrap();
    } else if (sender == room_words::kTutor) {
        World().GoRoom(FIsShowRoom ? words::kShowHelpPage : words::kWrapHelpPage);
    } else {
        // Any other script or sender goes to the base room.
        TAuxGfxRoom::RunScript(script, sender);
    }
}

void TWrapRoom::ChoosePaper(const std::string& sender) {
    const int p = DigitAt(sender, words::kPaperStem.size(), 1, kPaperCount);
    if (p < 0 || !FGift) return;
    // Choosing the paper the gift already wears takes it off, so paper 2 chosen twice gives 0.
    FGift->Paper = p == FGift->Paper ? 0 : static_cast<std::uint8_t>(p);
    Redraw();
}

void TWrapRoom::ChooseRibbon(const std::string& sender) {
    const int r = DigitAt(sender, words::kRibbonStem.size(), 1, kRibbonCount);
    if (r < 0 || !FGift) return;
    FGift->Ribbon = r == FGift->Ribbon ? 0 : static_cast<std::uint8_t>(r);
    // The tag's place depends on the ribbon, so it is set again.
    PlaceTag(*FGift);
    Redraw();
}

void TWrapRoom::ChooseBow(const std::string& sender) {
    const int picked = DigitAt(sender, words::kBowStem.size(), 1, kBowCount);
    if (picked < 0 || !FGift) return;
    auto b = static_cast<std::uint8_t>(picked);
    // The bow in use goes back on its rack before the new choice.
    if (FGift->Bow != 0) ShowFrameOnTop(Numbered(words::kBowStem, FGift->Bow), 1);
    // Picking the bow already worn removes it.
    if (b == FGift->Bow) b = 0;
    FGift->Bow = b;
    // PlaceSlider reads BowIndex, so it must come after Bow is set.
    PlaceSlider();
    if (b != 0) ShowFrameOnTop(Numbered(words::kBowStem, b), 0);
    // A new bow starts at its default position, which is set before PlaceTag because the tag
    // follows the bow.
    FGift->BowPosition = DefaultBowPosition(*FGift);
    PlaceTag(*FGift);
    Redraw();
}

void TWrapRoom::SwitchTag() {
    if (!FGift) return;
    FGift->Tagged = !FGift->Tagged;
    ShowFrameOnTop(words::kTagRack, FGift->Tagged ? 0 : 1);
    if (FGift->Tagged) {
        // The tag's content is chosen as it goes on, and the big tag opens at once.
        FGift->ChooseTag(Context());
        FBigTagShown = true;
        Redraw();
    } else {
        Redraw();
    }
    UpdateBoxes();
}

void TWrapRoom::Unwrap() {
    if (!FGift) {
        World().GoBack();
        return;
    }
    // Each click undoes one step in the order tag and bow, then ribbon, then paper. For example,
    // paper 2 with ribbon 1 takes two clicks to undo, and a third click leaves the room.
    if (FGift->Tagged || FGift->Bow != 0) {
        // Tag and bow come off together and go back on their racks.
        if (FGift->Bow != 0 && !FIsShowRoom)
            ShowFrameOnTop(Numbered(words::kBowStem, FGift->Bow), 1);
        if (FGift->Tagged && !FIsShowRoom) ShowFrameOnTop(words::kTagRack, 1);
        FGift->Tagged = false;
        FGift->Bow = 0;
    } else if (FGift->Ribbon != 0) {
        FGift->Ribbon = 0;
    } else if (FGift->Paper != 0) {
        FGift->Paper = 0;
    } else {
        World().GoBack();
        return;
    }
    PlaceTag(*FGift);
    UpdateBoxes();
    Redraw();
}

// --- The bow slider ---

bool TWrapRoom::ControlEvent(TControlBox& box, TControlEventKind kind) {
    // Only a button-down on the slider of a gift that wears a bow is handled.
    if (kind != TControlEventKind::Down || box.GetID() != words::kGiftSlider || !FGift || FGift->Bow == 0) return false;
    const std::size_t s = SizeIndex(*FGift);
    const std::size_t b = BowIndex(*FGift);
    const std::int32_t travel = kTravelEnd[s][b] - kTravelStart[s][b];
    const std::int32_t x = std::clamp(box.EventPoint.X, 0, travel);
    // The position is a percentage of the travel: with a travel of 80 and x of 20 it is 25.
    FGift->BowPosition = static_cast<std::int16_t>(x * 100 / travel);
    PlaceTag(*FGift);
    Redraw();
    // Returns false in every case.
    return false;
}

// --- Drawing ---

// The gift at its place, and the boxes that follow it.
void TWrapRoom::Redraw() {
    UpdateBoxes();
    TAC8ImageData* view = ShownView();
    if (view == nullptr) return;
    // The previous coverage is included so the spots the old bow and tag covered get repainted.
    TRect area = FLastCoverage;
    if (FGift) {
        const TPoint place = FIsShowRoom ? FGiftPlace : kTablePlace[SizeIndex(*FGift)];
        area = UnionRects(area, LargeCoverage(*FGift, LargeOrigin(*FGift, place, ViewWidth(), ViewHeight())));
    }
    // An open big tag repaints the whole view.
    if (FBigTagShown) area = view->GetBounds();
    // With no gift and no earlier coverage there is nothing to repaint.
    if (IsRectEmpty(area)) return;
    RedrawRect(view, area);
}

void TWrapRoom::DrawOverlays(TAC8ImageData* view) {
    TAuxGfxRoom::DrawOverlays(view);
    if (view == nullptr) return;
    if (FGift) {
        const TPoint place = FIsShowRoom ? FGiftPlace : kTablePlace[SizeIndex(*FGift)];
        DrawLargeGift(*view, place);
    } else {
        // With no gift nothing is drawn, so the next Redraw has no earlier area to put back.
        FLastCoverage = TRect{};
    }
    // Drawn last, so the big tag lies over the gift.
    if (FBigTagShown) DrawBigTag(*view);
}

TRect TWrapRoom::DrawLargeGift(TAC8ImageData& view, TPoint place) {
    const TGift& gift = *FGift;
    // Drawn outside a visit (the pictures are not held): loaded for this drawing only.
    const bool borrowed = !FPictures->Gift || FPictures->SizeClass != gift.SizeClass;
    // Releases the aux image it loads when the method returns.
    TPictureHandle borrowedAux;
    if (borrowed) LoadGiftPictures();
    TAC8ImageData* aux = AuxImage();
    // Outside a visit the room holds no aux image, so one is loaded by its name for this drawing.
    if (aux == nullptr) {
        borrowedAux = TPictureHandle(Library(), AC8ImageName(GetAuxImageName()));
        aux = borrowedAux.Get();
    }
    const std::size_t s = SizeIndex(gift);
    const TSize size = kLargeSize[s];
    const TPoint o = LargeOrigin(gift, place, ViewWidth(), ViewHeight());
    // A paper number out of range is drawn as paper 0. Each paper is a row of height size.H, so
    // paper 2 with H 60 starts at y 120.
    const std::uint8_t paper = gift.Paper <= kPaperCount ? gift.Paper : 0;
    view.Blit(o, *FPictures->Gift, MakeBounds(0, size.H * paper, size.W, size.H));
    // An unwrapped gift shows its contents from the aux image, plus a mark cell for a puzzle or
    // doll detail.
    if (paper == 0) {
        const std::size_t kind = gift.Kind < kGiftKinds ? gift.Kind : 0;
        const TPoint corner = PointAdd(o, kContentsOffset[kind]);
        view.Blit(corner, *aux, kContents[kind]);
        std::int32_t mark = -1;
        TPoint markAt{};
        if (gift.Kind == kPuzzleGift && gift.Detail < kPuzzleMarkX.size()) {
            mark = gift.Detail;
            markAt = TPoint{kPuzzleMarkX[gift.Detail], kPuzzleMarkY};
        } else if (gift.Kind == kDollGift && gift.Detail < kDollMarkX.size()) {
            // Doll marks follow the puzzle cells from cell 3 on, so doll detail 1 uses cell 4.
            mark = gift.Detail + 3;
            markAt = TPoint{kDollMarkX[gift.Detail], kDollMarkY};
        }
        if (mark >= 0)
            view.Blit(PointAdd(corner, markAt), *aux,
                      MakeBounds(kMarkCells.X + kMarkSize.W * mark, kMarkCells.Y, kMarkSize.W, kMarkSize.H));
    }
    if (const std::size_t r = RibbonIndex(gift); r != 0)
        view.Blit(o, *FPictures->Ribbon, MakeBounds(0, size.H * static_cast<std::int32_t>(r - 1), size.W, size.H));
    if (gift.Tagged)
        view.Blit(PointAdd(o, TPoint{gift.TagX, gift.TagY}), *aux, kLargeTag[TagOnLeft(gift) ? 1 : 0]);
    if (const std::size_t b = BowIndex(gift); b != 0)
        view.Blit(PointAdd(o, TPoint{BowX(gift), kBowTop[s][b - 1]}), *aux, kLargeBow[b - 1]);
    // The coverage takes in the bow and tag, and FGiftPlace must be set before PlaceSmallTag,
    // which reads it.
    FLastCoverage = LargeCoverage(gift, o);
    if (borrowed) FreeGiftPictures();
    FGiftPlace = o;
    if (gift.Tagged) PlaceSmallTag();
    // The bounds of the box picture alone, which is narrower than FLastCoverage.
    return MakeBounds(o.X, o.Y, size.W, size.H);
}

void TWrapRoom::DrawBigTag(TAC8ImageData& view) {
    if (!FGift) return;
    TAC8Library& library = Library();
    // The tag pictures are loaded for each drawing and released when the method returns.
    TPictureHandle tag(library, AC8ImageName("bigtag"));
    TPictureHandle polyglot(library, AC8ImageName("polyglot"));
    view.Blit(kBigTagAt, *tag, tag->GetBounds());
    // A language number out of range falls back to language 0.
    const std::uint8_t language = FGift->TagLanguage < kTagLanguageCount ? FGift->TagLanguage : 0;
    view.Blit(GreetingAt(language), *polyglot, kGreeting[language]);
    view.Blit(GiftBringerAt(language), *polyglot, kGiftBringer[language]);
    TAC8Font font(&library, AC8ImageName(kNameFont));
    const std::u16string name = FGift->TagName();
    // The name is centred between the text edges: left 20, right 180 and width 100 give x = 70.
    TPoint pen{kTagTextLeft + ((kTagTextRight - kTagTextLeft) - font.TextWidth(name)) / 2, kNameY};
    font.DrawText(pen, view, name);
}

void TWrapRoom::ReleaseGraphics(bool final) {
    TAuxGfxRoom::ReleaseGraphics(final);
    FreeGiftPictures();
    // The aux image is released only on the final release.
    if (final) ReleaseAuxImage();
}

// --- The small drawing under the living-room tree ---

TRect DrawSmallGift(TAC8ImageData& target, TPoint origin, const TAC8ImageData& smallPicture, const TGift& gift) {
    const std::size_t s = SizeIndex(gift);
    const TSize size = kSmallSize[s];
    // Paper 0 or out of range is drawn as paper 1, since the small drawing always shows paper.
    const std::int32_t paper = gift.Paper >= 1 && gift.Paper <= kPaperCount ? gift.Paper : 1;
    const TPoint rows = kSmallGiftRows[s];
    target.Blit(origin, smallPicture, MakeBounds(rows.X, rows.Y + size.H * (paper - 1), size.W, size.H));
    if (const std::size_t r = RibbonIndex(gift); r != 0) {
        const TPoint ribbons = kSmallRibbonRows[s];
        target.Blit(origin, smallPicture,
                    MakeBounds(ribbons.X, ribbons.Y + size.H * static_cast<std::int32_t>(r - 1), size.W, size.H));
    }
    if (gift.Tagged)
        target.Blit(PointAdd(origin, TPoint{gift.TagX / 3, gift.TagY / 3}), smallPicture,
                    kSmallTag[TagOnLeft(gift) ? 1 : 0]);
    const TRect bounds = SmallBounds(gift);
    if (const std::size_t b = BowIndex(gift); b != 0) {
        const std::int32_t bowX = SmallBowX(gift);
        target.Blit(PointAdd(origin, TPoint{bowX, kSmallBowTop[s][b - 1]}), smallPicture, kSmallBow[b - 1]);
    }
    // The clickable area is SmallBounds moved to the origin.
    return OffsetRectBy(bounds, origin);
}

TWrapRoom* FindWrapRoom(const TRoomWorld& world, std::string_view name) {
    // Null when the room is missing or is of another class.
    return dynamic_cast<TWrapRoom*>(world.FindRoom(name));
}
