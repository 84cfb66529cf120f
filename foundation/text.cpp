/*
 * Converts between code page 1252 bytes and UTF-16 one unit at a time, and maps the case of ASCII
 * letters. Bytes outside 0x80..0x9F equal their code point. Bytes in that range go through
 * kCp1252High, and the reverse direction searches the same table, so the two directions agree. The
 * ANSI/UTF-8 pair is composed from the UTF-16 conversions and the platform's UTF-8 converters.
 */
#include "text.h"

#include <array>
#include <cstdint>

namespace {

// Code page 1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined map to
// the C1 control of the same value, as the system's own conversion does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t AnsiByteToUtf16(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kCp1252High[b - 0x80];
    return static_cast<char16_t>(b);
}

char UnicodeToAnsiByte(char32_t c) {
    // Code points below 0x80 or from 0xA0 to 0xFF are the byte itself. Any other code point is
    // searched in the table, and a match at index i becomes byte 0x80 + i, so a code point from
    // 0x80 to 0x9F comes back only if the table holds it.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::u16string AnsiToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    // The cast keeps bytes of 0x80 and above from turning negative where char is signed, which
    // would index before the table.
    for (char b : bytes) out.push_back(AnsiByteToUtf16(static_cast<unsigned char>(b)));
    return out;
}

std::string Utf16ToAnsi(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character outside the code page: one '?', as a lone
        // surrogate is.
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        // After the skip, text[i] is the low surrogate, which the table never holds, so the whole
        // pair yields one '?'.
        out.push_back(UnicodeToAnsiByte(text[i]));
    }
    return out;
}

// Both directions pass through UTF-16, so Utf8ToAnsi also turns characters outside the code page
// into '?'.
std::string AnsiToUtf8(std::string_view bytes) { return Utf16ToUtf8(AnsiToUtf16(bytes)); }
std::string Utf8ToAnsi(std::string_view text) { return Utf16ToAnsi(Utf8ToUtf16(text)); }

// Subtracting 32 moves 'a' (0x61) to 'A' (0x41); accented letters and every other unit pass
// through unchanged.
char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }
char16_t LowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::u16string UpperAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = UpperAscii(c);
    return out;
}

std::u16string LowerAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = LowerAscii(c);
    return out;
}
