// The gift record: kinds and size classes, copies, and the choice of its tag from the
// child's configuration.
#include <gtest/gtest.h>

#include "foundation/config.h"
#include "foundation/vek_exception.h"
#include "rooms/wrap/gift.h"
#include "rooms/wrap/gift_geometry.h"
#include "shell/game_context.h"
#include "shell/strings/game_string.h"

namespace {

// Fixture that seeds the context's random numbers with 7, so every run draws the same tags, and
// gives the services its own Config, so a test can change the configuration before building a gift
// and the tag choice reads the change.
class GiftTag : public ::testing::Test {
protected:
    GiftTag() {
        Context.RandomNumbers().Seed(7);
        Context.SetServices(TGameServices{&Config, nullptr, nullptr, nullptr});
    }
    // Declared before Context, so it is built first and destroyed last, and it outlives the
    // context that holds its address.
    TConfig Config;
    TGameContext Context;
};

TEST(Gift, KindsGiveTheirSizeClassAndAnUnknownKindIsRefused) {
    TGameContext Context;
    // The expected size classes rise in pairs by kind order: the first two kinds are class 1, the
    // next two class 2, the last two class 3.
    const int expected[kGiftKinds] = {1, 1, 2, 2, 3, 3};
    for (std::uint8_t kind = 0; kind < kGiftKinds; ++kind) {
        // A fresh gift has no paper, no tag and its bow position at 0, whatever its kind.
        const TGift gift(kind, 0, Context);
        EXPECT_EQ(gift.SizeClass, expected[kind]) << int(kind);
        EXPECT_EQ(gift.Paper, 0);
        EXPECT_FALSE(gift.Tagged);
        EXPECT_EQ(gift.BowPosition, 0);
    }
    // kGiftKinds is one past the last kind, so it is the smallest value the constructor must
    // refuse; it throws instead of building a gift.
    EXPECT_THROW(TGift(kGiftKinds, 0, Context), VekException);
}

TEST_F(GiftTag, ACopyKeepsEveryFieldAndNotANewTag) {
    TGift gift(kDollGift, 3, Context);
    gift.Paper = 2;
    gift.Ribbon = 3;
    gift.Bow = 1;
    gift.BowPosition = 77;
    gift.Tagged = true;
    gift.Recipient = u"Wenna";
    gift.TagLanguage = 11;
    gift.NameId = 1500;
    gift.TagX = 5;
    gift.TagY = 6;
    // Clone takes the context, yet the copy keeps the tag language, name id and recipient set
    // above rather than drawing a new tag from the seeded generator.
    const auto copy = gift.Clone(Context);
    EXPECT_EQ(copy->Kind, kDollGift);
    EXPECT_EQ(copy->Detail, 3);
    EXPECT_EQ(copy->SizeClass, 2);
    EXPECT_EQ(copy->Paper, 2);
    EXPECT_EQ(copy->Ribbon, 3);
    EXPECT_EQ(copy->Bow, 1);
    EXPECT_EQ(copy->BowPosition, 77);
    EXPECT_TRUE(copy->Tagged);
    EXPECT_EQ(copy->Recipient, u"Wenna");
    EXPECT_EQ(copy->TagLanguage, 11);
    EXPECT_EQ(copy->NameId, 1500);
    EXPECT_EQ(copy->TagX, 5);
    EXPECT_EQ(copy->TagY, 6);
}

TEST_F(GiftTag, TheLanguageIsOneTheConfigurationEnables) {
    // The tag set is a bit mask where bit n enables language n: bits 9 and 2 give 512 + 4 = 516,
    // so only languages 9 and 2 may come out.
    Config.SetTagSet(1u << 9 | 1u << 2);
    // Thirty draws from the seeded generator, so a language outside the mask would very likely
    // show up at least once.
    for (int i = 0; i < 30; ++i) {
        const TGift gift(kTrainGift, 0, Context);
        EXPECT_TRUE(gift.TagLanguage == 9 || gift.TagLanguage == 2) << int(gift.TagLanguage);
    }
}

// With the configuration left as built, the name comes from the string table: NameId lies in the
// half-open range starting at FirstGivenName with GivenNameCount entries, Recipient stays empty,
// and TagName looks the id up through GameString.
TEST_F(GiftTag, TheGamesOwnListGivesAGivenNameOfTheStringTable) {
    for (int i = 0; i < 50; ++i) {
        const TGift gift(kCookieGift, 0, Context);
        EXPECT_GE(gift.NameId, FirstGivenName);
        EXPECT_LT(gift.NameId, FirstGivenName + GivenNameCount);
        EXPECT_TRUE(gift.Recipient.empty());
        EXPECT_EQ(gift.TagName(), GameString(gift.NameId));
        EXPECT_FALSE(gift.TagName().empty());
    }
}

TEST_F(GiftTag, TheParentsListGivesItsNamesAndAnEmptyOneStillGivesAName) {
    // Turning off the default list makes the recipient one of the configured names, and TagName
    // returns that name as it is.
    Config.UseDefaultList = false;
    Config.SetNames({u"Ottilie", u"Bram"});
    for (int i = 0; i < 20; ++i) {
        const TGift gift(kPuzzleGift, 1, Context);
        EXPECT_TRUE(gift.Recipient == u"Ottilie" || gift.Recipient == u"Bram");
        EXPECT_EQ(gift.TagName(), gift.Recipient);
    }
    // An empty list falls back to a given name from the string table: Recipient stays empty and
    // NameId lands in the given-name range.
    Config.SetNames({});
    const TGift gift(kPuzzleGift, 1, Context);
    EXPECT_TRUE(gift.Recipient.empty());
    EXPECT_FALSE(gift.TagName().empty()) << "a tag never goes out without a name";
    EXPECT_GE(gift.NameId, FirstGivenName);
}

TEST_F(GiftTag, WithoutAConfigurationAnyLanguageAndAGivenName) {
    // Resetting the services leaves no configuration at all; the language must still be below
    // kTagLanguageCount and the name non-empty.
    Context.SetServices({});
    const TGift gift(kTrainGift, 0, Context);
    EXPECT_LT(gift.TagLanguage, kTagLanguageCount);
    EXPECT_FALSE(gift.TagName().empty());
}

// The small tag hangs right of the knot while the bow (or without one, the ribbon's place for
// a bow) is in the left half, and left of it otherwise.
TEST(GiftGeometry, TheSmallTagFollowsTheBow) {
    TGameContext Context;
    TGift gift(kTrainGift, 0, Context);
    gift.Ribbon = 1;  // default 95: the tag goes left
    gift_geometry::PlaceTag(gift);
    // Ribbon 1 with its place at 95 puts the tag on the left: x is 46 - 40 = 6.
    EXPECT_EQ(gift.TagX, 46 - 40);
    EXPECT_EQ(gift.TagY, 15);
    gift.Bow = 2;
    gift.BowPosition = 50;
    gift_geometry::PlaceTag(gift);
    // A bow at 50 hangs the tag right of the knot: 258 + 48 - 10 - 85 = 211.
    EXPECT_EQ(gift.TagX, 258 + 48 - 10 - 85);
    EXPECT_FALSE(gift_geometry::TagOnLeft(gift));
    TGift slate(kSlateToyGift, 0, Context);
    slate.Bow = 3;
    slate.BowPosition = 51;
    gift_geometry::PlaceTag(slate);
    // The slate's bow at 51 already sends the tag left, so 50 and 51 lie on either side of the
    // switch; x is 45 - 40 = 5.
    EXPECT_EQ(slate.TagX, 45 - 40);
    EXPECT_EQ(slate.TagY, 7);
    EXPECT_TRUE(gift_geometry::TagOnLeft(slate));
    TGift doll(kDollGift, 0, Context);
    gift_geometry::PlaceTag(doll);  // no ribbon: 50, the right-hand side
    // The doll's default place of 50 puts the tag on the right: 183 + 48 - 5 - 85 = 141.
    EXPECT_EQ(doll.TagX, 183 + 48 - 5 - 85);
    EXPECT_EQ(doll.TagY, 0);
    // A bow undone keeps its old place in the record; the tag's picture must follow the side
    // the tag is hung on, which the ribbon decides once the bow is gone.
    doll.Bow = 2;
    doll.BowPosition = 90;
    // A bow at 90 lies past the switch, so the tag would hang left.
    EXPECT_TRUE(gift_geometry::TagOnLeft(doll));
    doll.Bow = 0;
    // With Bow back at 0 the stored BowPosition of 90 is ignored and the ribbon's own place, 50
    // for the doll, decides the side again.
    EXPECT_FALSE(gift_geometry::TagOnLeft(doll));
    gift_geometry::PlaceTag(doll);
    EXPECT_EQ(doll.TagX, 183 + 48 - 5 - 85);
}

TEST(GiftGeometry, AGiftWithNoPlaceIsCentredWithItsBowCountedIn) {
    TGameContext Context;
    TGift gift(kTrainGift, 0, Context);
    // Without a bow the 311 by 59 gift is centred in 514 by 322: (514 - 311) / 2 = 101 and (322 -
    // 59) / 2 = 131.
    EXPECT_EQ(gift_geometry::LargeOrigin(gift, {0, 0}, 514, 322), (TPoint{101, 131}));
    gift.Bow = 1;  // top -23, 109 high below a 59-high gift
    // The bow reaches 23 above the gift and 86 - 59 = 27 below it, so the gift moves down 23 / 2 =
    // 11 and up 27 / 2 = 13.
    EXPECT_EQ(gift_geometry::LargeOrigin(gift, {0, 0}, 514, 322), (TPoint{101, 131 + 11 - 13}));
    gift.Bow = 3;  // top -13, 42 high: within the gift's height
    // The bow reaches 13 above and nothing below, so the gift only moves down 13 / 2 = 6.
    EXPECT_EQ(gift_geometry::LargeOrigin(gift, {0, 0}, 514, 322), (TPoint{101, 131 + 6}));
    // A gift given a place keeps it unchanged; no centring is done.
    EXPECT_EQ(gift_geometry::LargeOrigin(gift, {122, 251}, 514, 322), (TPoint{122, 251}));
}

TEST(GiftGeometry, TheSmallGiftsBoxTakesTheBowBesideAndBelowItButNotAboveIt) {
    TGameContext Context;
    TGift gift(kTrainGift, 0, Context);
    gift.Paper = 1;
    // With paper and no bow the box is the small gift alone, 105 wide and 20 high.
    EXPECT_EQ(gift_geometry::SmallBounds(gift), (TRect{0, 0, 105, 20}));
    gift.Bow = 1;
    gift.BowPosition = 0;  // bow x (0 + 23 - 46) / 3 = -7
    // The bow extends the box left to -7 and down to 28, while whatever part of it rises above row
    // 0 is left out.
    EXPECT_EQ(gift_geometry::SmallBounds(gift), (TRect{-7, 0, 105, 28}));
    gift.BowPosition = 100;  // (261 + 23 - 46) / 3 = 79, 27 wide
    // The bow's right edge 79 + 27 = 106 lies one column past the gift, so the box widens by one.
    EXPECT_EQ(gift_geometry::SmallBounds(gift), (TRect{0, 0, 106, 28}));
}

}  // namespace
