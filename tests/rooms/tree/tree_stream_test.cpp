// The tree's stream and the bauble's record: what the saved game and the album keep, read
// back byte for byte, and every damaged value refused with the game's message.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "foundation/node_factory.h"
#include "foundation/stream.h"
#include "foundation/stream_values.h"
#include "rooms/game_classes.h"
#include "rooms/tree/bauble.h"
#include "rooms/tree/tree.h"
#include "rooms/tree/tree_snapshot.h"
#include "shell/qe_exception.h"

namespace {

// Writes the tree with its own WriteToStream and hands back the bytes, so tests can compare whole
// records rather than single fields.
std::vector<std::uint8_t> Bytes(const TTree& tree) {
    TMemoryStream s;
    tree.WriteToStream(s);
    return s.Bytes();
}

// A stream of the tree's form, built by hand.
std::vector<std::uint8_t> TreeStream(std::uint8_t top, std::vector<std::uint8_t> switches,
                                     const std::vector<std::vector<std::uint8_t>>& records, int count = -1) {
    TMemoryStream s;
    WriteByte(s, top);
    s.Write(switches.data(), switches.size());
    // The bauble count is a two-byte word that defaults to the number of records given. A
    // non-negative count overrides it, so the header can disagree with the records that follow.
    WriteWord(s, static_cast<std::uint16_t>(count < 0 ? records.size() : static_cast<std::size_t>(count)));
    for (const auto& record : records) s.Write(record.data(), record.size());
    return s.Bytes();
}

// A bauble record is a class byte, a kind byte and two four-byte coordinates, ten bytes in all.
// This is why two baubles add 20 to the 11-byte header in the first test.
std::vector<std::uint8_t> BaubleRecord(std::uint8_t classId, std::uint8_t kind, std::int32_t x = 10, std::int32_t y = 20) {
    TMemoryStream s;
    WriteByte(s, classId);
    WriteByte(s, kind);
    WriteInteger(s, x);
    WriteInteger(s, y);
    return s.Bytes();
}

// Top choice 2 is set before the read so the last check can show a refused read changed nothing. A
// read that returns normally counts as a failure, and the thrown message must be exactly the
// damaged-game text.
void ExpectDamaged(const std::vector<std::uint8_t>& bytes, const char* why) {
    TTree tree;
    tree.SetTopChoice(2);
    TMemoryStream s(bytes);
    try {
        tree.ReadFromStream(s);
        ADD_FAILURE() << why << ": accepted";
    } catch (const QEException& e) {
        EXPECT_STREQ(e.what(), "Saved game is damaged.") << why;
    }
    EXPECT_EQ(tree.TopChoice(), 2) << why << ": a failed read leaves the tree as it was";
}

// Eight zero switch bytes: every light string and every tinsel is off.
const std::vector<std::uint8_t> kAllOff(8, 0);

TEST(TreeStream, WritesTopSwitchesAndBaublesAndReadsThemBackExactly) {
    TTree tree;
    tree.SetTopChoice(3);
    tree.SetLightString(2, true);
    tree.SetLightString(4, true);
    tree.SetTinsel(1, true);
    // Switch bytes 0 to 3 are light strings 1 to 4 and bytes 4 to 7 are tinsels 1 to 4. So this
    // stream turns on lights 2 and 4 and tinsel 1, which the checks below expect.
    TMemoryStream in(TreeStream(3, {0, 1, 0, 1, 1, 0, 0, 0},
                                {BaubleRecord(13, 5, 100, 120), BaubleRecord(13, 21, 0, 7)}));
    TTree read;
    read.ReadFromStream(in);
    EXPECT_EQ(in.Remaining(), 0) << "the read takes exactly the record's bytes";
    // Writing the read tree back gives the very bytes it consumed, so the round trip is exact.
    EXPECT_EQ(Bytes(read), in.Bytes());
    EXPECT_EQ(read.TopChoice(), 3);
    EXPECT_TRUE(read.LightString(2));
    EXPECT_FALSE(read.LightString(3));
    EXPECT_TRUE(read.Tinsel(1));
    ASSERT_EQ(read.Baubles().CachedCount(), 2);
    const auto* last = static_cast<const TBauble*>(read.Baubles().Last());
    EXPECT_EQ(last->Kind, 21);
    EXPECT_EQ(last->Position, (TPoint{0, 7}));
    // 1 + 4 + 4 + 2 + 2 x (1 + 1 + 4 + 4)
    EXPECT_EQ(in.Bytes().size(), 31u);
}

TEST(TreeStream, AnEmptyTreeIsElevenBytes) {
    // Top 0, eight switches off and a zero bauble count: 1 + 8 + 2 bytes, all zero.
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(TTree()), expected);
}

TEST(TreeStream, DamagedValuesAreRefused) {
    ExpectDamaged(TreeStream(5, kAllOff, {}), "top choice 5");
    ExpectDamaged(TreeStream(255, kAllOff, {}), "top choice 255");
    // Switch bytes are flags, so anything above 1 is refused.
    ExpectDamaged(TreeStream(0, {0, 2, 0, 0, 0, 0, 0, 0}, {}), "light switch 2");
    ExpectDamaged(TreeStream(0, {0, 0, 0, 0, 0, 0, 0, 9}, {}), "tinsel switch 9");
    // Only class 13 may appear among the baubles, and only kinds 1 to 21 are accepted, as the kind
    // 0 and kind 22 cases show.
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(12, 1)}), "a return-stack record among the baubles");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(0, 1)}), "a plain node among the baubles");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 0)}), "kind 0");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 22)}), "kind 22");
    // One past the 101 baubles accepted further down.
    std::vector<std::vector<std::uint8_t>> many(102, BaubleRecord(13, 1));
    ExpectDamaged(TreeStream(0, kAllOff, many), "102 baubles");
}

TEST(TreeStream, ABaubleOnlyGoesWhereADragCanTakeIt) {
    // Kind 14 is 35 wide, kind 16 11: a drag holds either with its right edge on the 225 wide tree.
    for (const auto& [kind, x, y] : std::vector<std::tuple<std::uint8_t, std::int32_t, std::int32_t>>{
             {14, 0, 0}, {14, 190, kBaubleFurthestDown}, {16, 214, 0}}) {
        // Each case sits on a boundary. 190 + 35 and 214 + 11 both reach the 225-wide tree's edge,
        // and kBaubleFurthestDown is the lowest y allowed.
        TMemoryStream s(TreeStream(0, kAllOff, {BaubleRecord(13, kind, x, y)}));
        TTree tree;
        EXPECT_NO_THROW(tree.ReadFromStream(s)) << int(kind) << " at " << x << ", " << y;
    }
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 14, -1, 20)}), "left of the tree");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 14, 20, -1)}), "above the tree");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 14, 191, 20)}), "a wide one past the right edge");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 16, 215, 20)}), "a narrow one past the right edge");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 14, 20, kBaubleFurthestDown + 1)}), "further down");
    // The extremes of a 32-bit coordinate are refused like any other position off the tree.
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 1, INT32_MAX, INT32_MAX)}), "at the largest numbers");
    ExpectDamaged(TreeStream(0, kAllOff, {BaubleRecord(13, 1, INT32_MIN, 20)}), "at the most negative x");
}

TEST(TreeStream, AHundredAndOneBaublesAreTheMostATreeHolds) {
    std::vector<std::vector<std::uint8_t>> most(101, BaubleRecord(13, 7));
    TMemoryStream s(TreeStream(4, kAllOff, most));
    TTree tree;
    tree.ReadFromStream(s);
    EXPECT_EQ(tree.Baubles().CachedCount(), 101);
}

TEST(TreeStream, AShortStreamFailsWithoutChangingTheTree) {
    auto bytes = TreeStream(1, kAllOff, {BaubleRecord(13, 3)});
    // Dropping the last byte cuts the final coordinate short, so the read fails partway through a
    // bauble. The tree must still keep top 0 and no baubles.
    bytes.pop_back();
    TTree tree;
    TMemoryStream s(bytes);
    EXPECT_THROW(tree.ReadFromStream(s), VekException);
    EXPECT_EQ(tree.TopChoice(), 0);
    EXPECT_TRUE(tree.Baubles().IsEmpty());
}

TEST(TreeStream, BaublesComeBackThroughTheNodeFactoryUnderClassThirteen) {
    // Classes are registered first so RecreateNode can choose the type from the record's leading
    // class byte.
    RegisterGameClasses();
    TMemoryStream s(BaubleRecord(13, 14, 30, 40));
    const auto node = RecreateNode(s);
    auto* bauble = dynamic_cast<TBauble*>(node.get());
    ASSERT_NE(bauble, nullptr);
    EXPECT_EQ(bauble->Kind, 14);
    // Kind 14 is 35 wide, so its bounds start at the stored position with that width.
    EXPECT_EQ(bauble->Bounds(), MakeBounds(30, 40, 35, 37));
    TMemoryStream out;
    bauble->SaveToStream(out);
    EXPECT_EQ(out.Bytes(), s.Bytes());
    // Kind 40 is out of range, and the factory path refuses it with the game's exception, just as
    // the tree read does.
    TMemoryStream bad(BaubleRecord(13, 40));
    EXPECT_THROW(RecreateNode(bad), QEException);
}

TEST(TreeStream, ACloneKeepsTheDecorationsAndCopiesEveryBaubleUnselected) {
    TMemoryStream in(TreeStream(2, {1, 0, 1, 0, 0, 1, 0, 1}, {BaubleRecord(13, 1, 50, 60), BaubleRecord(13, 12, 70, 80)}));
    TTree tree;
    tree.ReadFromStream(in);
    // The bulb counter is set after the read and is not taken from the stream, so the check below
    // shows Clone carries it over by itself.
    tree.SetBulbCounter(5, 7);
    // The last bauble is selected so the copy can be shown to come back with nothing selected.
    static_cast<TBauble*>(tree.Baubles().Last())->Selected = true;
    const auto copy = tree.Clone();
    EXPECT_EQ(Bytes(*copy), Bytes(tree));
    EXPECT_EQ(copy->BulbCounter(5), 7);
    EXPECT_EQ(copy->FirstSelected(), nullptr);
    EXPECT_NE(copy->Baubles().First(), tree.Baubles().First()) << "the copy has baubles of its own";
    // The album keeps the copy by the same stream.
    TMemoryStream album;
    WriteTreeSnapshot(*copy, album);
    // The snapshot is rewound to its start before it is read back.
    album.Seek(0);
    const auto back = ReadTreeSnapshot(album);
    EXPECT_EQ(Bytes(*back), Bytes(tree));
}

TEST(BranchTable, BaublesHangOnlyInsideTheBranches) {
    // The tip: row 0 holds columns 7 and 8 (x 90 to 119).
    EXPECT_FALSE(IsOnBranches({89, 0}));
    // Columns are 15 wide with column 1 starting at x 0, so columns 7 and 8 cover x 90 to 119.
    // Rows are 15 high.
    EXPECT_TRUE(IsOnBranches({90, 0}));
    EXPECT_TRUE(IsOnBranches({119, 14}));
    EXPECT_FALSE(IsOnBranches({120, 14}));
    // y 15 begins row 1, which reaches one column further right, so x 120 now counts.
    EXPECT_TRUE(IsOnBranches({120, 15}));  // row 1 reaches column 9
    // The widest rows and the bottom.
    EXPECT_TRUE(IsOnBranches({30, 90}));
    EXPECT_FALSE(IsOnBranches({29, 90}));
    EXPECT_TRUE(IsOnBranches({209, 180}));
    EXPECT_FALSE(IsOnBranches({210, 180}));
    EXPECT_TRUE(IsOnBranches({0, 240}));
    EXPECT_TRUE(IsOnBranches({100, 267}));
    // y 267 is the bottom pixel of the last branch row.
    EXPECT_FALSE(IsOnBranches({100, 268}));
    // Off to the sides: columns past 14, and a little left of the tree still counts as column 1.
    EXPECT_FALSE(IsOnBranches({225, 200}));
    // x -14 still falls in column 1 while -15 does not, so the tree's left side reaches 14 pixels
    // past x 0.
    EXPECT_TRUE(IsOnBranches({-14, 250}));
    EXPECT_FALSE(IsOnBranches({-15, 250}));
}

}  // namespace
