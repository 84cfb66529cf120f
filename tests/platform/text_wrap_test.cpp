// Wrapping message texts for a box of fixed width, measured here in characters.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/text_wrap.h"

using platform::WrapText;

namespace {
// Ten pixels a character (a UTF-8 character counts once).
int Measure(std::string_view text) {
    int characters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only lead bytes count: "\xC3\xA9"
    // measures 10.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters * 10;
}

// Drops spaces and line breaks so a wrap can be compared with its source.
std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

int WidestLine(const std::string& text) {
    std::istringstream lines(text);
    int widest = 0;
    for (std::string line; std::getline(lines, line);) widest = std::max(widest, Measure(line));
    return widest;
}
}  // namespace

TEST(TextWrapTest, BreaksAtBlanksAndKeepsTheTextsOwnBreaks) {
    EXPECT_EQ(WrapText("short", 100, Measure), "short");
    // At 90 pixels "one two" (70) fits but adding "three" makes 130, so "three" starts a line.
    EXPECT_EQ(WrapText("one two three four", 90, Measure), "one two\nthree\nfour");
    EXPECT_EQ(WrapText("first line\n\nsecond", 60, Measure), "first\nline\n\nsecond");
    EXPECT_EQ(WrapText("", 60, Measure), "");
}

TEST(TextWrapTest, AWordWiderThanTheBoxIsCutBetweenCharacters) {
    // 236 characters measure 2360 pixels, far past the 400-pixel box, so the name must be cut.
    const std::string name(236, 'a');
    const std::string text = "Do you really wish to delete the configuration named \"" + name + "\"?";
    const std::string wrapped = WrapText(text, 400, Measure);
    EXPECT_LE(WidestLine(wrapped), 400);
    EXPECT_EQ(WithoutBlanks(wrapped), WithoutBlanks(text)) << "nothing lost or added but line breaks";

    // Two-byte characters are never split.
    const std::string wide = WrapText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 20, Measure);
    // Two é (20 pixels) fill a line: five become 2, 2, 1.
    EXPECT_EQ(wide, "\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\n\xC3\xA9");
}

TEST(TextWrapTest, ABoxNarrowerThanOneCharacterStillEnds) {
    // Each 10-pixel character overflows the 5-pixel box, yet one goes on each line.
    EXPECT_EQ(WrapText("abc", 5, Measure), "a\nb\nc");
}
