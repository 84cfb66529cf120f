#pragma once
// UTF-8 and UTF-16, the two encodings of the programs' text. Shown and stored text is
// UTF-16; the toolkits the seam talks to (SDL, FLTK) take UTF-8. The conversion lives
// here, at the bottom, so that the seam and everything above it share one.
#include <string>
#include <string_view>

namespace platform {

std::u16string Utf8ToUtf16(std::string_view text);  // malformed bytes become U+FFFD
std::string Utf16ToUtf8(std::u16string_view text);  // lone surrogates become U+FFFD

}  // namespace platform
