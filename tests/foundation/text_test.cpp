/*
 * Checks code page 1252 conversions against UTF-16 and UTF-8, and that ASCII case mapping changes
 * only a to z.
 */
#include <gtest/gtest.h>

#include "foundation/text.h"

namespace {

TEST(TextTest, CodePage1252BothWays) {
    EXPECT_EQ(AnsiToUtf16("\x80\xE9\x81"), u"\u20AC\u00E9\u0081");
    // U+4E00 has no code page 1252 byte, so it becomes a question mark.
    EXPECT_EQ(Utf16ToAnsi(u"\u20AC\u00E9\u4E00"), "\x80\xE9?");
    EXPECT_EQ(Utf16ToAnsi(u"a\U0001F384b"), "a?b");  // a surrogate pair is one character
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8("caf\xE9")), "caf\xE9");
}

TEST(TextTest, AsciiCaseMappingLeavesAccentsAlone) {
    EXPECT_EQ(UpperAscii(std::string("ab\xC3\xA9z1")), "AB\xC3\xA9Z1");
    EXPECT_EQ(UpperAscii(std::u16string(u"a\u00E9")), u"A\u00E9");
    EXPECT_EQ(LowerAscii(std::string("AbC")), "abc");
}

}  // namespace
