/*
 * Text helpers for trimming, capitalising and loosely comparing names. Blanks are any code 32 or
 * below, and SameTrimmedText compares the trimmed texts after lower-casing ASCII letters.
 */
#include "common.h"

#include "text.h"

std::u16string TrimBlanks(std::u16string_view s) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && s[begin] <= 32) ++begin;
    while (end > begin && s[end - 1] <= 32) --end;
    return std::u16string(s.substr(begin, end - begin));
}

std::u16string CapitaliseFirst(std::u16string_view s) {
    std::u16string out(s);
    if (!out.empty()) out[0] = UpperAscii(out[0]);
    return out;
}

std::string CapitaliseFirst(std::string_view s) {
    std::string out(s);
    // Subtracting 32 maps 'a'..'z' onto 'A'..'Z'. Every other byte, including UTF-8 lead bytes, is
    // left unchanged.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
    return out;
}

bool SameTrimmedText(std::u16string_view a, std::u16string_view b) {
    return LowerAscii(TrimBlanks(a)) == LowerAscii(TrimBlanks(b));
}
