/*
 * Keeps the album's pictures in FEntries, picture n shown on page n, and tracks the page being
 * looked at, the hung picture's page (0 for none) with its rendered image, and whether the closed
 * cover is up. A spread is an even left page and the odd right page after it; page 0 and
 * LastPage() never hold a picture. GoPage is how pages turn: it sets the page's background and
 * re-enables the picture hit boxes, and RunScript calls it for the page buttons before redrawing.
 * WriteData and ReadData keep the pictures, the pages and the hung image in one fixed order in the
 * saved record.
 */
#include "rooms/album/album_room.h"

#include <algorithm>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/hot_image.h"
#include "foundation/stream.h"
#include "foundation/stream_values.h"
#include "rooms/album/album_room_words.h"
#include "shell/qe_exception.h"
#include "shell/record_reading.h"
#include "shell/room_world.h"
#include "shell/room_words.h"

using namespace album_room_words;
using namespace record_reading;

namespace {

// Each page is this size, and the right page starts at x = kPageWidth.
constexpr std::int32_t kPageWidth = 256;
constexpr std::int32_t kPageHeight = 320;
// Colour numbers of the 8-bit view for the thumbnail frame, the current page's mark and the wall
// behind the hung picture.
constexpr std::uint8_t kThumbnailFrame = 255;
constexpr std::uint8_t kCurrentPageFrame = 254;
constexpr std::uint8_t kHungWall = 135;
// Each digit of the page-number image is a cell of this size, with digit k starting at x = 10k.
constexpr std::int32_t kDigitWidth = 10;
constexpr std::int32_t kDigitHeight = 14;
// Saved games of version 8 and below keep the hung page in one byte.
constexpr std::uint16_t kLastShortHungPageVersion = 8;

// Outset by 1 and by 2 draws a two-pixel frame just outside the thumbnail.
TRect Outset(const TRect& r, std::int32_t by) { return TRect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

}  // namespace

// The cover pages are tested first. With lastPage 5, pages 0, 1, 4 and 5 get their own
// backgrounds, and pages 2 and 3 get the plain one.
std::string AlbumPageBackground(std::int32_t page, std::int32_t lastPage) {
    if (page == 0) return "album_fo";
    if (page == 1) return "album_fi";
    if (page == lastPage) return "album_bo";
    if (page == lastPage - 1) return "album_bi";
    return "album";
}

std::optional<std::string> ChooseAlbumPrinter(const std::vector<platform::PrinterInfo>& printers,
                                              bool useDefault, std::int32_t index) {
    // An index of -1 means the default as well. When no printer is marked default the answer is
    // none, even if printers exist.
    if (useDefault || index == -1) {
        for (const platform::PrinterInfo& printer : printers)
            if (printer.IsDefault) return printer.Name;
        return std::nullopt;
    }
    // The negative check comes before the cast, so a negative index cannot wrap into a large one.
    if (index < 0 || static_cast<std::size_t>(index) >= printers.size()) return std::nullopt;
    return printers[static_cast<std::size_t>(index)].Name;
}

TAlbumRoom::TAlbumRoom(std::string_view name) : TRoom(name) { Flags |= kRoomWantsDelete; }

TAlbumRoom::~TAlbumRoom() = default;

// The formula keeps the back cover on an odd right page: 4 pictures give 5 and 5 pictures give 7.
// For an empty album it would give 1, so 3 keeps four distinct cover pages, 0 to 3.
std::int16_t TAlbumRoom::LastPage() const {
    const std::int32_t count = Count();
    if (count == 0) return 3;
    return static_cast<std::int16_t>(count + count % 2 + 1);
}

TPicNode* TAlbumRoom::Entry(std::int32_t n) const { return static_cast<TPicNode*>(FEntries.GetNode(n)); }

// --- What other rooms call ---

void TAlbumRoom::AddPicture(std::unique_ptr<TSnapshot> snapshot, std::uint8_t kind) {
    // A null snapshot or an unknown kind is an error raised before anything is appended.
    if (snapshot == nullptr || FindSnapshotKind(kind) == nullptr) RaiseGameError(GameStringNilPointer);
    // In a full album the snapshot is not kept; the parameter owns it and destroys it on return.
    if (Count() >= kMaxAlbumPictures) return;
    FEntries.Append(std::make_unique<TPicNode>(std::move(snapshot), kind));
    // The new picture is the last one, so its page number equals the count.
    GoPage(static_cast<std::int16_t>(Count()));
}

bool TAlbumRoom::CanHang() const {
    // The current page must hold a picture (1 to Count) that is not already the hung one.
    return !CoverShown() && FCurrentPage > 0 && Count() >= FCurrentPage && FCurrentPage != FHungPage;
}

bool TAlbumRoom::HasCurrentPicture() const { return !CoverShown() && FCurrentPage >= 1 && Count() >= FCurrentPage; }

void TAlbumRoom::DrawHungPicture(TAC8ImageData& surface, const TRect& rect) {
    // The wall is filled even when nothing is hung.
    surface.FillRect(rect, kHungWall);
    if (FHungPicture == nullptr) return;
    TAC8ImageData& picture = FHungPicture->Image();
    const std::int32_t x = rect.Left + ((rect.Right - rect.Left) - picture.Width()) / 2;
    const std::int32_t y = rect.Top + ((rect.Bottom - rect.Top) - picture.Height()) / 2;
    surface.Blit(TPoint{x, y}, picture, picture.GetBounds());
}

// --- Pages ---

void TAlbumRoom::GoPage(std::int16_t page) {
    FCurrentPage = page;
    SetBackground(nullptr);
    // The background depends on LastPage(), so adding or deleting a picture moves the back cover
    // pages.
    SetBackgroundName(AlbumPageBackground(page, LastPage()));
    RefreshBoxes();
}

// The hit box of the other page of the spread is enabled only when that page has a picture. With 3
// pictures on page 2, the right box is on because picture 3 exists, and the left box is off.
void TAlbumRoom::RefreshBoxes() {
    const bool open = !CoverShown();
    const std::int32_t c = FCurrentPage;
    const std::int32_t count = Count();
    auto set = [this](std::string_view name, bool enabled) {
        // A hit box that the room lacks is skipped.
        if (THitBox* box = FindHitBox(name)) box->SetEnabled(enabled);
    };
    set(kPageBack, open && c > 0);
    set(kPageForward, open && c < LastPage());
    set(kLeftPicture, open && c % 2 == 1 && c > 1 && c <= count);
    set(kRightPicture, open && c % 2 == 0 && c > 0 && c + 1 <= count);
}

void TAlbumRoom::Enter(const std::string& fromRoom) {
    TRoom::Enter(fromRoom);
    // With nothing to show, the album opens at once at page 0 with no cover delay.
    if (FCurrentPage <= 0 || Count() == 0) {
        FCoverShown = 0;
        GoPage(0);
    } else {
        // The kept page may lie past the last picture. GoPage clamps it, and the cover background
        // set just after replaces the one GoPage chose.
        if (Count() < FCurrentPage) GoPage(static_cast<std::int16_t>(Count()));
        SetBackground(nullptr);
        SetBackgroundName("album_fo");
        FCoverShown = 1;
        // The album opens, at the kept page, when RunScript receives kCoverOpens.
        AddTimer(kAlbumCoverTimer, kAlbumCoverTicks);
    }
    // The icons are loaded on every entry because ReleaseGraphics drops them.
    FHangIcon = std::make_unique<THotImage>(AC8ImageName("hangicon"), false, &Library());
    FPageDigits = std::make_unique<THotImage>(AC8ImageName("albumnum"), false, &Library());
    RefreshBoxes();
    // The world set the buttons before this entry; under the closed cover nothing is offered.
    World().UpdateActionButtons(*this);
}

void TAlbumRoom::RunScript(const std::string& script, const std::string& sender) {
    TRoomWorld& world = World();
    // The hourglass while the album works, gone again also when an error leaves the work.
    THourglass hourglass(world);
    // The page and the count are read before any branch changes them.
    const std::int16_t c = FCurrentPage;
    const std::int32_t count = Count();
    if (sender == kCoverOpens) {
        FCoverShown = 0;
        GoPage(c);
        Draw(world.GetViewImage());
    } else if (sender == kPageBack) {
        // Near the front, or with fewer than 3 pictures, Back steps one page; otherwise it steps a
        // spread. With 4 pictures (last page 5): 5→4, 4→2, 2→1, 1→0.
        if (count < 3 || c < 3)
            GoPage(static_cast<std::int16_t>(c - 1));
        else
            GoPage(static_cast<std::int16_t>(c == LastPage() ? c - 1 : c - 2));
        Draw(world.GetViewImage());
    } else if (sender == kPageForward) {
        // With 4 pictures: 0→1, 1→3, 3→4, 4→5, so the last steps before the back cover are single
        // pages.
        if (count > 2 && c != 0)
            GoPage(static_cast<std::int16_t>(c < LastPage() - 2 ? c + 2 : c + 1));
        else
            GoPage(static_cast<std::int16_t>(c + 1));
        Draw(world.GetViewImage());
    } else if (sender == kLeftPicture) {
        // With c = 3, c & ~1 turns to the left page 2; c | 1 turns to the odd right page.
        GoPage(static_cast<std::int16_t>(c & ~1));
        Draw(world.GetViewImage());
    } else if (sender == kRightPicture) {
        GoPage(static_cast<std::int16_t>(c | 1));
        Draw(world.GetViewImage());
    } else if (sender == kHangButton) {
        // The hang, print and card buttons only start a one-tick timer. The work itself runs when
        // the matching after-wait message arrives.
        AddTimer(kAlbumHangTimer, 1);
    } else if (sender == kHangAfterWait) {
        // The button may have been pressed just before the page changed: only a picture
        // that may be hung is.
        if (CanHang()) {
            FHungPage = c;
            MakeHungPicture();
            Draw(world.GetViewImage());
        }
    } else if (sender == kPrintButton) {
        AddTimer(kAlbumPrintTimer, 1);
    } else if (sender == kPrintAfterWait) {
        PrintPicture(false);
    } else if (sender == kCardButton) {
        AddTimer(kAlbumCardTimer, 1);
    } else if (sender == kCardAfterWait) {
        PrintPicture(true);
    } else if (sender == room_words::kTutor) {
        world.GoRoom(kHelpPage);
    } else if (script == kDeleteScript) {
        // Shift and Delete together, on a page with a picture; anything else is ignored.
        if (!sender.empty() && sender.front() == kShiftDownMark && c > 0 && count >= c) {
            DeleteCurrentPicture();
            Draw(world.GetViewImage());
        }
    } else {
        TRoom::RunScript(script, sender);
    }
    // The buttons follow what the message changed, for the room now current (after TUTOR
    // or EXIT that is another room).
    if (TRoom* current = world.GetCurrentRoom()) world.UpdateActionButtons(*current);
}

void TAlbumRoom::DeleteCurrentPicture() {
    const std::int16_t c = FCurrentPage;
    if (c == FHungPage)
        FHungPage = 0;
    else if (c < FHungPage)
        --FHungPage;  // the hung picture moves down a page with the pictures after the deleted one
    // Entry(c) is the current page's picture; the pictures after it each move down a page.
    FEntries.Remove(Entry(c));
    std::int16_t page = c;
    // If the current page is now the back cover, step back one page. With 5 pictures on page 5,
    // deleting one makes the last page 5, so the album turns to page 4.
    if (LastPage() == page) --page;
    GoPage(page);
}

// --- Drawing ---

void TAlbumRoom::DrawOverlays(TAC8ImageData* view) {
    DrawFrameSets(view);
    // The frame sets are drawn even under the cover; the pages are not.
    if (view == nullptr || CoverShown()) return;
    DrawPage(*view, false);
    DrawPage(*view, true);
}

void TAlbumRoom::DrawPage(TAC8ImageData& view, bool right) {
    const std::int32_t c = FCurrentPage;
    const std::int32_t count = Count();
    // The picture number of the drawn page: the odd page of the spread for the right page and the
    // even one for the left.
    const std::int32_t p = right ? (c | 1) : (c & ~1);
    if (right ? !(c >= 1 && count >= p) : !(c >= 2 && count >= c)) return;
    const std::int32_t pageLeft = right ? kPageWidth : 0;
    if (TPicNode* entry = Entry(p)) {
        const TSnapshotKind* kind = FindSnapshotKind(entry->Kind);
        if (kind == nullptr) RaiseGameError(GameStringNilPointer);
        const std::int32_t w = kind->Thumbnail.Width;
        const std::int32_t h = kind->Thumbnail.Height;
        // The thumbnail is centred on its page at the kind's own thumbnail size.
        const TRect thumb = MakeBounds(pageLeft + (kPageWidth - w) / 2, (kPageHeight - h) / 2, w, h);
        kind->Draw(*entry->Snapshot, view, thumb, Library());
        view.FrameRect(Outset(thumb, 1), kThumbnailFrame);
        view.FrameRect(Outset(thumb, 2), kThumbnailFrame);
        // A frame seven pixels out marks the picture of the current page.
        if (p == c) view.FrameRect(Outset(thumb, 7), kCurrentPageFrame);
        // The hit box takes the thumbnail's rectangle, so clicks match each kind's size.
        if (THitBox* box = FindHitBox(right ? kRightPicture : kLeftPicture)) box->Rect = thumb;
    }
    if (p != 0 && p == FHungPage && FHangIcon != nullptr) {
        TAC8ImageData& icon = FHangIcon->Image();
        view.Blit(right ? TPoint{470, 283} : TPoint{14, 283}, icon, icon.GetBounds());
    }
    DrawPageNumber(view, pageLeft, p);
}

void TAlbumRoom::DrawPageNumber(TAC8ImageData& view, std::int32_t pageLeft, std::int32_t page) {
    if (FPageDigits == nullptr) return;
    TAC8ImageData& digits = FPageDigits->Image();
    const std::int32_t d = page < 10 ? 1 : page < 100 ? 2 : page < 1000 ? 3 : 4;
    // The digits are drawn right to left from the ones digit, and x is where the rightmost one
    // goes. For page 12, d = 2 gives x = 133: "2" at 133 and "1" at 123. Any digit count spans a
    // width centred on pageLeft + 133.
    std::int32_t x = pageLeft + 5 * d + 123;
    std::int32_t rest = page;
    for (std::int32_t i = 0; i < d; ++i) {
        const std::int32_t k = rest % 10;
        rest /= 10;
        view.Blit(TPoint{x, 2}, digits, MakeBounds(kDigitWidth * k, 0, kDigitWidth, kDigitHeight));
        x -= kDigitWidth;
    }
}

void TAlbumRoom::MakeHungPicture() {
    // Reset first, so a page without a picture leaves no image hung.
    FHungPicture.reset();
    TPicNode* entry = Entry(FHungPage);
    if (entry == nullptr) return;
    const TSnapshotKind* kind = FindSnapshotKind(entry->Kind);
    if (kind == nullptr) RaiseGameError(GameStringNilPointer);
    std::unique_ptr<THotImage> picture = THotImage::CreateBlank(kind->Hung.Width, kind->Hung.Height, &Library());
    TAC8ImageData& surface = picture->Image();
    const std::int32_t w = surface.Width();
    const std::int32_t h = surface.Height();
    kind->Draw(*entry->Snapshot, surface, surface.GetBounds(), Library());
    // Draws a one-pixel border, colour 0 on top and left and 255 on right and bottom.
    surface.VLine(TPoint{0, 0}, h, 0);
    surface.HLine(TPoint{0, 0}, w, 0);
    surface.VLine(TPoint{w - 1, 0}, h, 255);
    surface.HLine(TPoint{0, h - 1}, w, 255);
    FHungPicture = std::move(picture);
}

void TAlbumRoom::ReleaseGraphics(bool final) {
    FHangIcon.reset();
    FPageDigits.reset();
    // A final release drops the pictures and the hung image. Otherwise the hung image stays and
    // only its Release is called, while the icons are reloaded by Enter.
    if (final) {
        FHungPicture.reset();
        FEntries.Clear();
    } else if (FHungPicture != nullptr) {
        FHungPicture->Release();
    }
    TRoom::ReleaseGraphics(final);
}

// --- Saved record ---

void TAlbumRoom::WriteData(TStream& s) {
    // The record holds the flag byte, the hung image, the current page, the hung page and the
    // count, then the kind byte and the kind's own data for each picture. ReadData reads in this
    // order.
    WriteByte(s, static_cast<std::uint8_t>(FHungPicture != nullptr ? 1 : 0));
    if (FHungPicture != nullptr) FHungPicture->SaveToStream(s);
    WriteWord(s, FCurrentPage);
    WriteWord(s, FHungPage);
    WriteWord(s, static_cast<std::int16_t>(Count()));
    for (auto* entry : NodesOf<TPicNode>(FEntries)) {
        const TSnapshotKind* kind = FindSnapshotKind(entry->Kind);
        if (kind == nullptr) RaiseGameError(GameStringNilPointer);
        WriteByte(s, entry->Kind);
        kind->Write(*entry->Snapshot, s);
    }
}

// The hung picture is one of the kinds' hung pictures, none of which is larger than this.
void TAlbumRoom::ReadHungPicture(TStream& s) {
    // The header is only checked here. Seeking back lets CreateFromStream read the whole image,
    // header included, once its size is known to be in range.
    const std::int64_t start = s.Position();
    const std::uint16_t width = ReadU16(s);
    const std::uint16_t height = ReadU16(s);
    const std::uint8_t transparent = ReadU8(s);
    Require(width != 0 && height != 0 && width <= kLargestHungPicture.Width && height <= kLargestHungPicture.Height &&
            transparent <= 1);
    s.Seek(start);
    FHungPicture = THotImage::CreateFromStream(s, &Library());
}

void TAlbumRoom::ReadData(TStream& s) {
    FHungPicture.reset();
    FEntries.Clear();
    if (ReadFlag(s)) ReadHungPicture(s);
    const std::int16_t current = ReadI16(s);
    const std::int16_t hung =
        World().GetFileVersion() <= kLastShortHungPageVersion ? static_cast<std::int16_t>(ReadU8(s)) : ReadI16(s);
    const std::int16_t count = ReadI16In(s, 0, kMaxAlbumPictures);
    for (std::int16_t i = 0; i < count; ++i) {
        const std::uint8_t kindNumber = ReadU8(s);
        const TSnapshotKind* kind = FindSnapshotKind(kindNumber);
        // A kind number with no kind stops the reading, since its data length is unknown.
        if (kind == nullptr) throw QEException("AlbumRoom.ReadData");
        std::unique_ptr<TSnapshot> snapshot = kind->Read(s);
        Require(snapshot != nullptr);
        FEntries.Append(std::make_unique<TPicNode>(std::move(snapshot), kindNumber));
    }
    Require(current >= 0 && hung >= 0);
    // Deleting pictures can leave the hung page past the last picture and the current page past
    // the back cover in a record; neither is damage. Nothing is hung then, and the album opens
    // on its last page.
    FCurrentPage = std::min(current, LastPage());
    FHungPage = hung > count ? std::int16_t{0} : hung;
    // The record never keeps the cover up; Enter decides that.
    FCoverShown = 0;
}
