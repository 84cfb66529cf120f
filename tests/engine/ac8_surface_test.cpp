// The surface's own drawing: rectangle rules, fills and outlines, row access and its
// errors, the damage each drawing leaves, and the point-sampled reduction.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/ac8_exception.h"
#include "surface_test_support.h"

namespace {

using surface_test::DamageOf;
using surface_test::Picture;
using surface_test::Read;
using surface_test::TestSurface;

TEST(AC8Surface, NormalisesAndClipsRectangles) {
    TestSurface s(100, 50);
    EXPECT_EQ(s->GetBounds(), (TRect{0, 0, 100, 50}));
    // The corners are swapped first, giving {-10, 40, 90, 60}, then clamped to the 100 x 50
    // bounds, giving {0, 40, 90, 50}.
    EXPECT_EQ(s->NormaliseRect({90, 40, -10, 60}), (TRect{0, 40, 90, 50}));  // swapped, then clamped
    EXPECT_EQ(s->NormaliseRect({200, 0, 300, 10}), (TRect{200, 0, 200, 10}));  // wholly off: empty
    EXPECT_TRUE(IsRectEmpty(s->NormaliseRect({200, 0, 300, 10})));

    // The clip is clamped to the bounds and accepted. A clip wholly outside is refused and leaves
    // an empty clip until ResetClipRect restores the full bounds.
    EXPECT_TRUE(s->SetClipRect({10, 10, 200, 200}));
    EXPECT_EQ(s->ClipRect(), (TRect{10, 10, 100, 50}));
    // {30, 30, 0, 0} is normalised to {0, 0, 30, 30} and then cut to the clip starting at 10, 10.
    EXPECT_EQ(s->ClipForDrawing({30, 30, 0, 0}), (TRect{10, 10, 30, 30}));
    EXPECT_FALSE(s->SetClipRect({200, 200, 300, 300}));
    EXPECT_TRUE(IsRectEmpty(s->ClipRect()));
    s->ResetClipRect();
    EXPECT_EQ(s->ClipRect(), s->GetBounds());
}

TEST(AC8Surface, TransparencyReadsAsMinusOneWhenOff) {
    TestSurface s(4, 4);
    // Transparency reads -1 whenever it is switched off, even after colour 7 was set.
    EXPECT_EQ(s->TransparentColour(), -1);
    s->SetTransparency(7, true);
    EXPECT_EQ(s->TransparentColour(), 7);
    s->SetTransparency(7, false);
    EXPECT_EQ(s->TransparentColour(), -1);
}

TEST(AC8Surface, RowAccessWalksBottomUpRowsAndChecksCoordinates) {
    TestSurface s(5, 3);
    // Rows are held bottom-up: the top row is the last in the image's buffer.
    *s->StartLine(2, 0) = 9;
    EXPECT_EQ(s.Image->Pixels()[2 * 8 + 2], 9);  // stride 8, buffer row 2
    std::int32_t y = 0;
    std::uint8_t* p = s->StartLine(1, 0);
    // NextStartLine moves the pointer to the row below and increases y by one; PrevStartLine
    // undoes both.
    p = s->NextStartLine(p, 1, y);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(p, s->StartLine(1, 1));
    p = s->PrevStartLine(p, 1, y);
    EXPECT_EQ(p, s->StartLine(1, 0));

    EXPECT_THROW(
        {
            try {
                // GetPixel goes through StartLine, so x = 5 on a 5-wide surface fails with
                // StartLine's message. The catch checks that text and rethrows it for
                // EXPECT_THROW.
                s->GetPixel({5, 0});
            } catch (const AC8Exception& e) {
                EXPECT_STREQ(e.what(), "StartLine: co-ordinates outside drawing area");
                throw;
            }
        },
        AC8Exception);
    EXPECT_THROW(s->StartLine(0, -1), AC8Exception);
    y = 0;
    // Stepping above row 0, or below the last row 2, throws instead of moving the pointer off the
    // picture.
    EXPECT_THROW(s->PrevStartLine(p, 1, y), AC8Exception);
    y = 2;
    EXPECT_THROW(s->NextStartLine(s->StartLine(1, 2), 1, y), AC8Exception);
    EXPECT_THROW(s->UnlockSegment(0, 3), AC8Exception);
    EXPECT_NO_THROW(s->UnlockSegment(4, 2));
}

TEST(AC8Surface, FillsLinesAndOutlinesStayInsideTheClip) {
    TestSurface s(12, 8);
    s->SetClipRect({1, 1, 11, 7});
    // The fill is cut to the clip, and the damage holds exactly the clipped rectangle.
    s->FillRect({-5, -5, 50, 50}, 3);
    Picture expected{12, 8, std::vector<std::uint8_t>(96, 0)};
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 11; ++x) expected.At(x, y) = 3;
    EXPECT_EQ(Read(*s), expected);
    EXPECT_EQ(DamageOf(*s), (std::vector<TRect>{{1, 1, 11, 7}}));

    s->ClearDamage();
    // The horizontal line covers x 2 to 4. The vertical line from y 6 with length -3 covers y 3 to
    // 5, leaving its start row out. Each line adds its own half-open damage rectangle.
    s->HLine({2, 2}, 3, 5);
    s->VLine({9, 6}, -3, 6);  // negative length runs upward
    expected.At(2, 2) = expected.At(3, 2) = expected.At(4, 2) = 5;
    expected.At(9, 3) = expected.At(9, 4) = expected.At(9, 5) = 6;
    EXPECT_EQ(Read(*s), expected);
    EXPECT_EQ(DamageOf(*s), (std::vector<TRect>{{2, 2, 5, 3}, {9, 3, 10, 6}}));
}

TEST(AC8Surface, FrameRectDrawsOnlyTheEdgesThatSurviveClipping) {
    TestSurface s(12, 6);
    // The top and bottom rows run from x 0 to 9 and the right edge is at x 9. Nothing is drawn at
    // x 0 in the middle rows, because the left edge at x -2 is off the surface.
    s->FrameRect({-2, 0, 10, 5}, 1);  // the left edge lies off the surface
    const Picture p = Read(*s);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(p.At(x, 0), 1) << x;
        EXPECT_EQ(p.At(x, 4), 1) << x;
    }
    for (int y = 1; y < 4; ++y) {
        EXPECT_EQ(p.At(0, y), 0) << "no left edge in row " << y;
        EXPECT_EQ(p.At(9, y), 1) << "right edge in row " << y;
        for (int x = 1; x < 9; ++x) EXPECT_EQ(p.At(x, y), 0);
    }
    EXPECT_EQ(p.At(10, 0), 0);
    EXPECT_EQ(p.At(0, 5), 0);

    // Reversed corners: the sides' Left and Right do not survive normalising, so no side is
    // drawn; only the rows at the given Top and Bottom - 1 that lie inside are.
    TestSurface t(12, 6);
    t->FrameRect({10, 0, 2, 5}, 1);
    Picture rows{12, 6, std::vector<std::uint8_t>(72, 0)};
    for (int x = 2; x < 10; ++x) rows.At(x, 0) = rows.At(x, 4) = 1;
    EXPECT_EQ(Read(*t), rows);
    TestSurface u(12, 6);
    // Top 5 and Bottom - 1 = -1 both lie outside, so no pixel changes. The damage still records
    // the normalised, clamped {0, 0, 10, 5}.
    u->FrameRect({10, 5, -2, 0}, 1);
    EXPECT_EQ(Read(*u), (Picture{12, 6, std::vector<std::uint8_t>(72, 0)}));
    EXPECT_EQ(DamageOf(*u), (std::vector<TRect>{{0, 0, 10, 5}}));
}

TEST(AC8Surface, DrawingWhollyClippedChangesNoPixel) {
    TestSurface s(8, 8);
    s->SetClipRect({2, 2, 6, 6});
    // A fill and an outline that both lie wholly outside the clip leave every pixel at 0.
    s->FillRect({6, 0, 8, 8}, 9);
    s->FrameRect({0, 0, 2, 2}, 9);
    EXPECT_EQ(Read(*s), (Picture{8, 8, std::vector<std::uint8_t>(64, 0)}));
}

TEST(AC8Surface, ShrinkTakesEveryNthPixelOfEveryNthRow) {
    std::mt19937 rng(5);
    TestSurface big(512, 320);
    surface_test::FillRandom(rng, *big, 256);
    TestSurface small(102, 64);
    // With factor 5, each pixel (x, y) of the 102 x 64 result is source pixel (5x, 5y); 5 * 102 =
    // 510 and 5 * 64 = 320 both fit in 512 x 320. The shrink leaves no damage behind.
    small->ShrinkFrom(*big, 5);
    const Picture b = Read(*big), p = Read(*small);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 102; ++x) ASSERT_EQ(p.At(x, y), b.At(5 * x, 5 * y)) << x << "," << y;
    EXPECT_FALSE(small->HasDamage());
}

TEST(AC8Surface, ShrinkRefusesBadFactorsAndSmallSourcesBeforeWriting) {
    TestSurface big(20, 20);
    big->FillRect(big->GetBounds(), 4);
    TestSurface small(5, 5);
    small->FillRect(small->GetBounds(), 1);
    const Picture before = Read(*small);
    // A factor of 0 or below throws. So does factor 5, since a 5 x 5 result needs a 25 x 25
    // source. All of this happens before any pixel is written; factor 4 needs exactly the 20 x 20
    // given.
    EXPECT_THROW(small->ShrinkFrom(*big, 0), AC8Exception);
    EXPECT_THROW(small->ShrinkFrom(*big, -2), AC8Exception);
    EXPECT_THROW(small->ShrinkFrom(*big, 5), AC8Exception);  // needs 25 x 25
    EXPECT_EQ(Read(*small), before);
    EXPECT_NO_THROW(small->ShrinkFrom(*big, 4));
}

TEST(AC8Surface, EmptyImageGivesAnEmptySurface) {
    TAC8Image image;
    // A surface over an empty image has zero bounds. A fill on it is silently cut to nothing, but
    // reading a pixel throws.
    TAC8ImageData s(image);
    EXPECT_EQ(s.GetBounds(), TRect{});
    s.FillRect({0, 0, 10, 10}, 1);
    EXPECT_THROW(s.GetPixel({0, 0}), AC8Exception);
}

}  // namespace
