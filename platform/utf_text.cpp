/*
 * Both directions decode one code point from the source and append its encoding in the other form,
 * in the same loop. The decoders always advance by at least one unit and give U+FFFD for anything
 * malformed, so a conversion never fails and always reaches the end of its input.
 */
#include "platform/utf_text.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t c) {
    // Code points above the BMP become a surrogate pair. For U+1F600, 0xF600 splits into high
    // 0xD800 + 0x3D = 0xD83D and low 0xDC00 + 0x200 = 0xDE00.
    if (c >= 0x10000) {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

// The byte count follows the range: U+00E9 gives 0xC0|3 = C3 and 0x80|0x29 = A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input yields U+FFFD and
// consumes one byte, so decoding always makes progress.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) { ++i; return b0; }
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    // The lead byte sets how many continuation bytes follow and which of its own bits count. The
    // minimum rejects overlong forms such as C0 80.
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; minimum = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; minimum = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; minimum = 0x10000; }
    else { ++i; return kReplacement; }
    // The sequence would run past the end of the text.
    if (i + extra >= text.size()) { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded again as
        // a possible lead.
        if ((b & 0xC0) != 0x80) { ++i; return kReplacement; }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong encodings, values beyond Unicode and surrogates written in UTF-8.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return kReplacement; }
    i += extra + 1;
    return c;
}

// Decodes one UTF-16 code point at text[i], advancing i.
char32_t DecodeUtf16(std::u16string_view text, std::size_t& i) {
    const char16_t u = text[i++];
    // A high surrogate combines only with a low one that follows it. A lone high surrogate
    // consumes just itself.
    if (u >= 0xD800 && u <= 0xDBFF) {
        if (i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
            const char16_t low = text[i++];
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00);
        }
        return kReplacement;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) return kReplacement;
    return u;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Each UTF-8 byte yields at most one UTF-16 unit, so this reservation is enough. In the other
    // direction a unit can need three bytes, so that reservation is only a start.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendUtf16(out, DecodeUtf8(text, i));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendUtf8(out, DecodeUtf16(text, i));
    return out;
}

}  // namespace platform
