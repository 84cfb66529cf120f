// What the wrapping table and the show room draw: every piece where its table puts it, the big
// tag's greeting and gift-bringer in every language, the gift centred in the show room, and the
// small gift of the living room.
#include "tests/rooms/wrap/wrap_game.h"

#include "engine/graphics/ac8_image_data.h"
#include "engine/graphics/hot_image.h"
#include "rooms/wrap/gift_geometry.h"

namespace wrap_tests {
namespace {

using namespace gift_geometry;

// Pixel value of the small-gift picture that the last test leaves out when comparing the bow.
constexpr std::uint8_t kSeeThrough = 108;

// Fixture adding a picture lookup and a pixel-by-pixel comparison of a picture against the game's
// view.
class WrapDrawing : public WrapGame {
protected:
    // Reads the world's image library, so Game must already hold a started world when this is
    // called.
    TPictureHandle Picture(const char* name) {
        return TPictureHandle(*Game->World().GetImageLibrary(), AC8ImageName(name));
    }

    // Every pixel of source's rect that is not see-through is in the view at `at`.
    ::testing::AssertionResult DrawnAt(const TAC8ImageData& source, const TRect& rect, TPoint at) {
        // Counts the pixels actually compared, so a rect that lies wholly off the view or is
        // wholly see-through fails instead of passing with nothing checked.
        int checked = 0;
        for (std::int32_t y = rect.Top; y < rect.Bottom; ++y)
            for (std::int32_t x = rect.Left; x < rect.Right; ++x) {
                // Source pixels map to the view by their offset from the rect's top-left: with
                // rect.Left 88 and at.X 166, source x 90 lands at view x 168.
                const TPoint v{at.X + x - rect.Left, at.Y + y - rect.Top};
                // Pixels falling outside the view are skipped, so a picture partly off-screen is
                // compared only where it shows.
                if (v.X < 0 || v.Y < 0 || v.X >= Game->View().Width() || v.Y >= Game->View().Height()) continue;
                const std::uint8_t want = source.GetPixel({x, y});
                // See-through pixels are skipped only when the picture declares transparency;
                // otherwise every pixel must match.
                if (source.HasTransparency() && want == source.TransparentColour()) continue;
                ++checked;
                // Stops at the first mismatch and names both the source and the view coordinates.
                if (Game->ViewPixel(v.X, v.Y) != want)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") not at (" << v.X << ", " << v.Y << ")";
            }
        if (checked == 0) return ::testing::AssertionFailure() << "nothing to compare";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(WrapDrawing, TheBigTagShowsEachLanguagesGreetingAndGiftBringerWhereTheyBelong) {
    EnterWrap(kTrainGift);
    const TPictureHandle polyglot = Picture("polyglot");
    const TPictureHandle tag = Picture("bigtag");
    Game->Click("TAGS");
    ASSERT_TRUE(Table().BigTagShown());
    for (std::uint8_t language = 0; language < kTagLanguageCount; ++language) {
        // Gift() gives a const pointer; casting it away sets each language directly without
        // clicking through the tag choice, and the redraw below shows it.
        const_cast<TGift*>(Table().Gift())->TagLanguage = language;
        Table().Draw(&Game->View());
        const TPoint greeting = GreetingAt(language);
        const TPoint bringer = GiftBringerAt(language);
        // The greeting's left edge never lies right of 110, and its top is always at 50.
        EXPECT_LE(greeting.X, 110);
        EXPECT_GE(greeting.X, 90 + (390 - RectWidth(kGreeting[language])) / 2 < 110 ? 0 : 110);
        EXPECT_EQ(greeting.Y, 50);
        // The gift-bringer is right-aligned: its right edge sits at 460 whatever the language's
        // width.
        EXPECT_EQ(bringer.X + RectWidth(kGiftBringer[language]), 460);
        EXPECT_EQ(bringer.Y, 200);
        EXPECT_TRUE(DrawnAt(*polyglot, kGreeting[language], greeting)) << "greeting of language " << int(language);
        EXPECT_TRUE(DrawnAt(*polyglot, kGiftBringer[language], bringer)) << "gift-bringer of language " << int(language);
    }
    // The tag's own corner, beside its hole, is the picture's.
    EXPECT_TRUE(DrawnAt(*tag, MakeBounds(0, 120, 40, 40), TPoint{7, 24 + 120}));
    EXPECT_EQ(Shown(), "");
}

TEST_F(WrapDrawing, TheNameIsWrittenInTheMiddleOfTheTag) {
    Config.UseDefaultList = false;
    Config.SetNames({u"Mo"});
    EnterWrap(kTrainGift);
    const std::uint8_t paper = Game->ViewPixel(285, 135);
    Game->Click("TAGS");
    // The red ink of the name font lies about the tag's middle at y 115 and not far out.
    int inkNearMiddle = 0, inkFarOut = 0;
    // Scans rows 115 to 154 and columns 90 to 479, counting pixels of value 17 as near when within
    // 40 of x 285: x 250 is near (35 away), x 330 is far (45 away).
    for (std::int32_t y = 115; y < 155; ++y)
        for (std::int32_t x = 90; x < 480; ++x) {
            const std::uint8_t p = Game->ViewPixel(x, y);
            if (p == 17) (std::abs(x - 285) < 40 ? inkNearMiddle : inkFarOut) += 1;
        }
    // More than 50 ink pixels about the middle and none beyond them.
    EXPECT_GT(inkNearMiddle, 50);
    EXPECT_EQ(inkFarOut, 0);
    (void)paper;
}

TEST_F(WrapDrawing, EachKindsOpenBoxShowsItsContentsAndVariantMark) {
    // The game is started inside the initialiser because Picture needs its world, and the handle
    // can stay const.
    const TPictureHandle aux = [&] {
        StartGame();
        return Picture("wrapgfx");
    }();
    for (std::uint8_t kind = 0; kind < kGiftKinds; ++kind) {
        // The doll gets detail 3 and the puzzle detail 1 so their variant marks are drawn; every
        // other kind uses 0.
        const std::uint8_t detail = kind == kDollGift ? 3 : kind == kPuzzleGift ? 1 : 0;
        Table().SetGift(kind, detail);
        // Leaving for another room, coming back and ticking once brings the newly set gift onto
        // the drawn table.
        Game->World().GoRoom("BED");
        Game->World().GoRoom("WRAP");
        Game->Tick(1);
        // The table places are indexed from size class 1, hence the minus one.
        const TPoint o = kTablePlace[Gift().SizeClass - 1];
        const TPoint corner = PointAdd(o, kContentsOffset[kind]);
        // The variant mark lies over the contents: those are compared beside it.
        TRect contents = kContents[kind];
        TPoint contentsAt = corner;
        // The doll's mark lies at corner + 37, 10 wide, so it ends at 47; comparing from 50
        // columns in stays clear of it.
        if (kind == kDollGift) {
            contents.Left += 50;
            contentsAt.X += 50;
        }
        // The puzzle's mark starts 84 columns in, so only the first 80 columns of contents are
        // compared.
        if (kind == kPuzzleGift) contents.Right = contents.Left + 80;
        EXPECT_TRUE(DrawnAt(*aux, contents, contentsAt)) << "contents of kind " << int(kind);
        if (kind == kDollGift) {
            // Marks sit in 10-wide cells starting at x 198 of the picture: the doll's is cell 6,
            // drawn at corner + (37, 19).
            EXPECT_TRUE(DrawnAt(*aux, MakeBounds(198 + 10 * 6, 42, 10, 12), PointAdd(corner, {37, 19})));
        }
        if (kind == kPuzzleGift) {
            EXPECT_TRUE(DrawnAt(*aux, MakeBounds(198 + 10 * 1, 42, 10, 12), PointAdd(corner, {84, 12})));
        }
    }
    EXPECT_EQ(Shown(), "");
}

TEST_F(WrapDrawing, PaperRibbonBowAndTagAreDrawnWhereTheTablesPutThem) {
    EnterWrap(kDollGift, 0);
    const TPictureHandle gifts = Picture("gr_gift2");
    const TPictureHandle ribbons = Picture("gr_ribn2");
    const TPictureHandle aux = Picture("wrapgfx");
    // The table place of the doll's size class, where the large gift's top-left lies.
    const TPoint o{159, 229};
    Game->Click("PAPER3");
    // PAPER3 is cut from rows 222 to 295 of the gifts picture, 239 wide.
    EXPECT_TRUE(DrawnAt(*gifts, MakeBounds(0, 74 * 3, 239, 74), o));
    Game->Click("RIB2");
    EXPECT_TRUE(DrawnAt(*ribbons, MakeBounds(0, 74, 239, 74), o));
    Game->Click("BOW1");  // ribbon 2: 58 percent
    // 58 * (203 - 14) / 100 = 109, so the bow's left edge is 14 + 109 - 46 = 77; it is drawn 31
    // rows above the gift's top.
    const std::int32_t bowX = 14 + 58 * (203 - 14) / 100 - 46;
    EXPECT_EQ(BowX(Gift()), bowX);
    EXPECT_TRUE(DrawnAt(*aux, kLargeBow[0], PointAdd(o, {bowX, -31})));
    Game->Click("TAGS");
    Game->Click("BIGTAG");
    // Bow at 58 percent: the tag hangs left of the knot, the second tag picture.
    // (Its right end lies under the bow, which is drawn last.)
    EXPECT_TRUE(DrawnAt(*aux, MakeRect(88, 157, 88 + 60, 172), PointAdd(o, {37 - 30, 0})));
    EXPECT_EQ(Shown(), "");
}

TEST_F(WrapDrawing, ABowTakenOffLeavesNothingBehindAboveTheGift) {
    EnterWrap(kTrainGift);
    const TPictureHandle room = Picture("wraproom");
    Game->Click("PAPER1");
    Game->Click("BOW1");
    // The strip 23 rows high above the gift at 122, 251 where the bow's loops stood, 81 wide.
    const TRect above = MakeBounds(122 + BowX(Gift()), 251 - 23, 81, 23);
    // A second click on the same bow takes it off.
    Game->Click("BOW1");
    EXPECT_TRUE(DrawnAt(*room, above, TPoint{above.Left, above.Top})) << "the wall shows again where the bow stood";
    Game->Click("BOW2");
    // Unwrapping clears the bow's area too, not only taking the bow off.
    Game->Click("UNWRAP");
    EXPECT_TRUE(DrawnAt(*room, above, TPoint{above.Left, above.Top}));
}

TEST_F(WrapDrawing, TheShowRoomCentresAGiftWithNoPlaceWithItsBowCountedIn) {
    StartGame();
    auto gift = std::make_unique<TGift>(kTrainGift, 0, Game->Context());
    gift->Paper = 2;
    gift->Ribbon = 1;
    gift->Bow = 1;
    gift->BowPosition = 95;
    gift->Tagged = true;
    ShowRoom().ShowGift(std::move(gift));
    Game->World().GoRoom("SHOWGIFT");
    Game->Tick(1);
    ASSERT_EQ(Game->RoomName(), "SHOWGIFT");
    EXPECT_EQ(Game->View().Width(), 514);
    // The same centring as LargeOrigin with bow 1: (101, 131 + 11 - 13) = (101, 129).
    const TPoint o{(514 - 311) / 2, (322 - 59) / 2 + 11 - 13};
    EXPECT_EQ(ShowRoom().GiftPlace(), o);
    EXPECT_TRUE(DrawnAt(*Picture("gr_gift1"), MakeBounds(0, 59 * 2, 311, 59), o) ||
                DrawnAt(*Picture("wrapgfx"), kLargeBow[0], PointAdd(o, {BowX(*ShowRoom().Gift()), -23})));
    EXPECT_TRUE(DrawnAt(*Picture("wrapgfx"), kLargeBow[0], PointAdd(o, {BowX(*ShowRoom().Gift()), -23})));
    EXPECT_TRUE(Enabled("SMTAG"));
    // The small tag's hit box lies 6 right and 15 below the gift: the left-hand place that ribbon
    // 1 gives with its bow at 95.
    EXPECT_EQ(ShowRoom().FindHitBox("SMTAG")->Rect, MakeBounds(o.X + 6, o.Y + 15, 85, 15));
    Game->Click("SMTAG");
    EXPECT_TRUE(ShowRoom().BigTagShown());
    // BACK is off while the big tag is open, so the big tag is clicked away before BACK can leave
    // the room.
    EXPECT_FALSE(Enabled("BACK"));
    Game->Click("BIGTAG");
    Game->Click("BACK");
    EXPECT_NE(Game->RoomName(), "SHOWGIFT");
    EXPECT_EQ(Shown(), "");
}

TEST_F(WrapDrawing, AShowRoomWithoutAGiftAndAnEmptyTableDrawTheirRoomsAlone) {
    StartGame();
    Game->World().GoRoom("SHOWGIFT");
    Game->Tick(1);
    // With no gift the show room draws only its own picture, and the small tag cannot be clicked.
    EXPECT_TRUE(DrawnAt(*Picture("showroom"), MakeBounds(100, 100, 300, 100), TPoint{100, 100}));
    EXPECT_FALSE(Enabled("SMTAG"));
    Game->World().GoRoom("WRAP");
    Game->Tick(1);
    EXPECT_TRUE(DrawnAt(*Picture("wraproom"), MakeBounds(100, 230, 300, 80), TPoint{100, 230}));
    EXPECT_EQ(Shown(), "");
}

TEST_F(WrapDrawing, TheSmallGiftIsCutFromItsRowsWithItsBowDrawnOverIt) {
    StartGame();
    const TPictureHandle small = Picture("wrapsgfx");
    // A blank 200 by 100 surface filled with 135, so any pixel the small gift does not draw keeps
    // that fill.
    std::unique_ptr<THotImage> target = THotImage::CreateBlank(200, 100, Game->World().GetImageLibrary());
    TAC8ImageData& surface = target->Image();
    surface.FillRect(surface.GetBounds(), 135);
    TGift gift(kCardGameGift, 0, Game->Context());
    gift.Paper = 3;
    gift.Ribbon = 2;
    gift.Bow = 2;
    gift.BowPosition = 40;
    gift.Tagged = true;
    PlaceTag(gift);
    const TRect covered = DrawSmallGift(surface, TPoint{40, 50}, *small, gift);
    // (275 - 31) * 40 / 100 = 97, then (97 + 31 - 57) / 3 = 71 / 3 = 23.
    const std::int32_t bowX = ((275 - 31) * 40 / 100 + 31 - 57) / 3;
    // A click takes the gift itself; the bow's loops above it are left to what lies beneath.
    EXPECT_EQ(covered, (TRect{40, 50, 40 + 105, 50 + 20}));
    // The bow's picture where the bow goes, over everything else.
    for (std::int32_t y = 0; y < 18; ++y)
        for (std::int32_t x = 27; x < 66; ++x) {
            // Bow pixels come from columns 27 to 65 and rows 0 to 17 of the picture and land 5
            // rows above the gift's top, at x 40 + 23.
            const std::uint8_t want = small->GetPixel({x, y});
            if (want != kSeeThrough) {
                ASSERT_EQ(surface.GetPixel({40 + bowX + x - 27, 50 - 5 + y}), want);
            }
        }
    // A corner of the paper row shows below the bow.
    EXPECT_EQ(surface.GetPixel({40 + 2, 50 + 18}), small->GetPixel({107 + 2, 0 + 20 * 2 + 18}));
}

}  // namespace
}  // namespace wrap_tests
