/*
 * Checks that UTF-8 and UTF-16 convert into each other losslessly and that malformed input becomes
 * U+FFFD.
 */
#include <gtest/gtest.h>

#include "platform/utf_text.h"

namespace {

TEST(UtfTextTest, Utf8AndUtf16RoundTrip) {
    const std::string utf8 = "K\xC3\xA9z \xE2\x82\xAC \xF0\x9F\x8E\x84";  // Kéz € 🎄
    const std::u16string utf16 = platform::Utf8ToUtf16(utf8);
    EXPECT_EQ(utf16, u"K\u00E9z \u20AC \U0001F384");
    EXPECT_EQ(platform::Utf16ToUtf8(utf16), utf8);
}

TEST(UtfTextTest, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(platform::Utf8ToUtf16("a\xC3"), u"a\uFFFD");
    // Each byte of the overlong form gives its own replacement character.
    EXPECT_EQ(platform::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
    // A lone high surrogate becomes U+FFFD, three bytes in UTF-8.
    EXPECT_EQ(platform::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
