/*
 * Builds, stores and draws the kitchen's cookies. A cookie is a slot of shape, decoration, variant
 * and a presence byte, and a tray holds one slot per place. Trays are read and written as four
 * bytes per slot, and reading checks every slot before the tray is replaced. MakeCookiePicture
 * lays a base cell chosen by shape on a keyed canvas, then a topping cell chosen by decoration and
 * variant. DrawCookieTray lays such pictures at fixed places on a steel picture and stretches it
 * into a target rectangle.
 */
#include "rooms/kitchen/cookie.h"

#include <algorithm>

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/hot_image.h"
#include "foundation/stream_values.h"
#include "shell/record_reading.h"

namespace {

// Two letters per shape, taken by position: shape n uses the letters at indices 2(n-1) and 2n-1.
constexpr std::string_view kShapeCodes = "strdtrhtsn";

// The topping cell of each shape and where it lies on the cookie.
struct TToppingCell {
    std::int32_t Width, Height;
    TPoint At;
};
// Indexed by shape minus 1. Width and Height size one cell of the topping sheet; its columns step
// by decoration and its rows by variant.
constexpr std::array<TToppingCell, kCookieShapeCount> kToppingCells{{
    {109, 101, {6, 19}},
    {103, 105, {9, 14}},
    {89, 124, {18, 5}},
    {109, 100, {5, 17}},
    {86, 126, {15, 6}},
}};

// Where each place's cookie lies on the album's picture of a tray.
constexpr std::int32_t kTrayPictureWidth = 432;
constexpr std::int32_t kTrayPictureHeight = 298;
constexpr std::uint8_t kTraySteel = 234;
// Indexed by place minus 1. Places 4 to 6 form the upper row at y 10, places 1 to 3 the lower row
// at y 153.
constexpr std::array<TPoint, kTrayPlaces> kTrayPicturePlaces{{
    {10, 153}, {155, 153}, {300, 153}, {10, 10}, {155, 10}, {300, 10},
}};

// Any value outside 1 to 5 becomes 1, so a zero or stray byte picks the first cell of each sheet
// instead of indexing past it.
std::uint8_t InRange(std::uint8_t value) { return value >= 1 && value <= 5 ? value : 1; }

// Present must be 0 or 1. A present cookie needs every field from 1 up to its count; for example
// shape 0 with Present 1 fails, but all zeros with Present 0 passes.
bool ValidCookie(const TCookieSlot& c) {
    if (c.Present > 1) return false;
    // An empty place may also hold zeros.
    const std::uint8_t least = c.Present == 1 ? 1 : 0;
    return c.Shape >= least && c.Shape <= kCookieShapeCount && c.Decoration >= least &&
           c.Decoration <= kCookieDecorationCount && c.Variant >= least && c.Variant <= kCookieVariantCount;
}

}  // namespace

// Example: shape 3 gives at = 4 and the letters at indices 4 and 5; shape 0 or 7 falls back to
// shape 1's first two letters.
std::string ShapeCode(std::uint8_t shape) {
    const std::size_t at = static_cast<std::size_t>(InRange(shape) - 1) * 2;
    return std::string(kShapeCodes.substr(at, 2));
}

// Walks the places in the order 1, 4, 5, 6, 3, 2 and back to 1, so six calls visit every place
// once; any other number restarts at 1.
int NextTrayPlace(int place) {
    switch (place) {
        case 1: return 4;
        case 2: return 1;
        case 3: return 2;
        case 4: return 5;
        case 5: return 6;
        case 6: return 3;
        default: return 1;
    }
}

bool TrayHoldsCookie(const TCookieTray& tray) {
    return std::any_of(tray.begin(), tray.end(), [](const TCookieSlot& c) { return c.Present == 1; });
}

// Fields are read in the order WriteCookieTray writes them. The slots go into a local tray, and
// the caller's tray is assigned only after every slot has been read and passed Require.
void ReadCookieTray(TStream& s, TCookieTray& tray) {
    TCookieTray read;
    for (TCookieSlot& c : read) {
        c.Shape = ReadU8(s);
        c.Decoration = ReadU8(s);
        c.Variant = ReadU8(s);
        c.Present = ReadU8(s);
        record_reading::Require(ValidCookie(c));
    }
    tray = read;
}

void WriteCookieTray(TStream& s, const TCookieTray& tray) {
    for (const TCookieSlot& c : tray) {
        WriteByte(s, c.Shape);
        WriteByte(s, c.Decoration);
        WriteByte(s, c.Variant);
        WriteByte(s, c.Present);
    }
}

// Example: shape 2, decoration 3, variant 4 takes the 103 by 105 topping cell at (103, 315) of
// that shape's sheet and places it at (9, 14).
std::unique_ptr<THotImage> MakeCookiePicture(std::uint8_t shape, std::uint8_t decoration, std::uint8_t variant,
                                             TAC8Library* library) {
    shape = InRange(shape);
    decoration = InRange(decoration);
    variant = InRange(variant);
    auto picture = THotImage::CreateBlank(kCookieWidth, kCookieHeight, library);
    TAC8ImageData& canvas = picture->Image();
    // With transparency off, the fill writes the key colour into every pixel; turning it on at the
    // end leaves uncovered areas see-through.
    canvas.SetTransparency(kCookieKey, false);
    canvas.FillRect(canvas.GetBounds(), kCookieKey);
    {
        THotImage base(decoration == kIcedDecoration ? "cookicus" : "cookipln", false, library);
        // The base sheets hold one cookie-sized cell per shape, side by side.
        canvas.Blit(TPoint{0, 0}, base.Image(), MakeBounds((shape - 1) * kCookieWidth, 0, kCookieWidth, kCookieHeight));
    }
    if (HasTopping(decoration)) {
        const TToppingCell& cell = kToppingCells[shape - 1u];
        THotImage toppings(AC8ImageName(ShapeCode(shape) + "_deco"), false, library);
        canvas.Blit(cell.At, toppings.Image(),
                    MakeBounds(cell.Width * (decoration - 2), cell.Height * (variant - 1), cell.Width, cell.Height));
    }
    canvas.SetTransparency(kCookieKey, true);
    return picture;
}

TRect CookieIconSource(const TCookieSlot& cookie) {
    // Icons are 20 by 15 cells: the column comes from the shape and the row from the decoration.
    // Example: shape 3, iced, gives x 360 and row 6, so y 389.
    const std::int32_t x = 320 + 20 * (InRange(cookie.Shape) - 1);
    std::int32_t row = 1;
    if (cookie.Decoration == kIcedDecoration)
        row = 6;
    else if (cookie.Decoration == kPlainDecoration)
        row = 1;
    else
        row = cookie.Variant == 5 ? 5 : InRange(cookie.Variant) + 1;
    return MakeBounds(x, 314 + 15 * (row - 1), 20, 15);
}

void DrawCookieTray(const TCookieTray& tray, TAC8ImageData& surface, const TRect& rect, TAC8Library* library) {
    // The tray is composed at its own size and then scaled whole into rect; empty places keep the
    // steel fill.
    auto picture = THotImage::CreateBlank(kTrayPictureWidth, kTrayPictureHeight, library);
    TAC8ImageData& canvas = picture->Image();
    canvas.SetTransparency(0, false);
    canvas.FillRect(canvas.GetBounds(), kTraySteel);
    for (int p = 0; p < kTrayPlaces; ++p) {
        const TCookieSlot& c = tray[static_cast<std::size_t>(p)];
        if (c.Present != 1) continue;
        auto cookie = MakeCookiePicture(c.Shape, c.Decoration, c.Variant, library);
        canvas.Blit(kTrayPicturePlaces[static_cast<std::size_t>(p)], cookie->Image(),
                    MakeBounds(0, 0, kCookieWidth, kCookieHeight));
    }
    surface.StretchBlit(rect, canvas, canvas.GetBounds());
}
