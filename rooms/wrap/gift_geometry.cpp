/*
 * Works out where each piece of a gift and each line of the big tag is drawn, from the constant
 * tables in the header. Every lookup goes through SizeIndex, BowIndex or RibbonIndex, so an
 * out-of-range size, bow or ribbon falls back to the tables' first entry. BowX feeds PlaceTag's
 * choice of side, LargeCoverage and, divided by three, SmallBounds.
 */
#include "rooms/wrap/gift_geometry.h"

#include <algorithm>

namespace gift_geometry {

TPoint GreetingAt(std::uint8_t language) {
    // An unknown language takes language 0's picture; centring in the 390-wide area is then
    // capped: a 308-wide greeting centres at 131 but is drawn at 110.
    const TRect& r = kGreeting[language < kTagLanguageCount ? language : 0];
    const std::int32_t centred = kTagTextLeft + ((kTagTextRight - kTagTextLeft) - RectWidth(r)) / 2;
    return TPoint{std::min(centred, kGreetingMaxX), kGreetingY};
}

TPoint GiftBringerAt(std::uint8_t language) {
    const TRect& r = kGiftBringer[language < kTagLanguageCount ? language : 0];
    // Right-aligned: the gift-bringer's right edge lands on x 460.
    return TPoint{kGiftBringerRight - RectWidth(r), kGiftBringerY};
}

std::int16_t DefaultBowPosition(const TGift& gift) { return kDefaultBowPosition[SizeIndex(gift)][RibbonIndex(gift)]; }

bool TagOnLeft(const TGift& gift) {
    return BowIndex(gift) != 0 ? gift.BowPosition > 50 : DefaultBowPosition(gift) > 50;
}

void PlaceTag(TGift& gift) {
    const std::size_t s = SizeIndex(gift);
    if (TagOnLeft(gift))
        gift.TagX = kTravelStart[s][0] - kTagLeftSubtrahend[s];
    else
        gift.TagX = kTravelEnd[s][0] + 48 + kTagRightAddend[s] - 85;
    gift.TagY = kTagY[s];
}

std::int32_t BowX(const TGift& gift) {
    const std::size_t s = SizeIndex(gift);
    const std::size_t b = BowIndex(gift);
    // BowPosition is a percentage of the bow's travel: size 1, bow 1, position 50 gives 23 + 50 *
    // 261 / 100 - 46 = 107.
    return kTravelStart[s][b] + gift.BowPosition * (kTravelEnd[s][b] - kTravelStart[s][b]) / 100 - kKnotX[b];
}

std::int32_t SmallBowX(const TGift& gift) { return BowX(gift) / 3; }

TPoint LargeOrigin(const TGift& gift, TPoint place, std::int32_t viewWidth, std::int32_t viewHeight) {
    if (place.X != 0) return place;
    const TSize size = kLargeSize[SizeIndex(gift)];
    TPoint o{(viewWidth - size.W) / 2, (viewHeight - size.H) / 2};
    if (const std::size_t b = BowIndex(gift); b != 0) {
        const std::int32_t top = kBowTop[SizeIndex(gift)][b - 1];
        const std::int32_t bowHeight = RectHeight(kLargeBow[b - 1]);
        // kBowTop is negative, so this moves the gift down by half the bow's rise. For size 1 with
        // bow 1, that is 11 down. The bow then overhangs the bottom by 27, which moves it back up
        // by 13.
        o.Y -= top / 2;
        if (size.H - top < bowHeight) o.Y -= (bowHeight + top - size.H) / 2;
    }
    return o;
}

TRect LargeCoverage(const TGift& gift, TPoint o) {
    const TSize size = kLargeSize[SizeIndex(gift)];
    TRect r{o.X, o.Y, o.X + size.W, o.Y + size.H};
    if (gift.Tagged) {
        // Both tag pictures are the same size, so the first one gives the extent.
        const TRect& tag = kLargeTag[0];
        r = UnionRects(r, TRect{o.X + gift.TagX, o.Y + gift.TagY, o.X + gift.TagX + RectWidth(tag),
                           o.Y + gift.TagY + RectHeight(tag)});
    }
    if (const std::size_t b = BowIndex(gift); b != 0) {
        const TRect& bow = kLargeBow[b - 1];
        const TPoint at{o.X + BowX(gift), o.Y + kBowTop[SizeIndex(gift)][b - 1]};
        r = UnionRects(r, TRect{at.X, at.Y, at.X + RectWidth(bow), at.Y + RectHeight(bow)});
    }
    return r;
}

TRect SmallBounds(const TGift& gift) {
    const std::size_t s = SizeIndex(gift);
    const TSize size = kSmallSize[s];
    TRect bounds{0, 0, size.W, size.H};
    if (const std::size_t b = BowIndex(gift); b != 0) {
        const std::int32_t top = kSmallBowTop[s][b - 1];
        const TRect& bow = kSmallBow[b - 1];
        bounds.Bottom = std::max(size.H, top + RectHeight(bow));
        const std::int32_t bowX = SmallBowX(gift);
        // Left grows only for a bow sticking out past the left edge; Top always stays 0.
        if (bowX < 0) bounds.Left = bowX;
        bounds.Right = std::max(size.W, bowX + RectWidth(bow));
    }
    return bounds;
}

}  // namespace gift_geometry
