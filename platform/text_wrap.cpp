/*
 * WrapText cuts the text at its own line breaks and hands each piece to WrapParagraph, which
 * appends its lines to the one shared output string. WrapText adds the break between paragraphs
 * and emit adds the break between lines of one paragraph. Within a paragraph, words are added to
 * the current line as long as the caller's measure says the line still fits. A word too wide for a
 * line of its own is cut with FittingPrefix, which cuts only where a UTF-8 character starts.
 */
#include "platform/text_wrap.h"

#include <vector>

namespace platform {

namespace {
// Bytes of the form 10xxxxxx continue a UTF-8 sequence, so a cut just before one would split a
// character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the longest start of `word` that fits, cut between characters; at least one
// character, so that even a box narrower than one letter makes progress.
std::size_t FittingPrefix(std::string_view word, int maxWidth, const TMeasureText& measure) {
    std::size_t best = 0;
    for (std::size_t end = 1; end <= word.size(); ++end) {
        // An end that falls inside a character is skipped: for the two bytes of "é", end = 1 is
        // never measured.
        if (end < word.size() && IsContinuationByte(word[end])) continue;
        if (measure(word.substr(0, end)) > maxWidth) break;
        best = end;
    }
    if (best == 0) {  // one character wider than the box
        best = 1;
        while (best < word.size() && IsContinuationByte(word[best])) ++best;
    }
    return best;
}

void WrapParagraph(std::string_view paragraph, int maxWidth, const TMeasureText& measure, std::string& out) {
    std::string line;
    bool firstLine = true;
    const auto emit = [&](const std::string& text) {
        if (!firstLine) out += '\n';
        out += text;
        firstLine = false;
    };
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        // Two blanks in a row, or a blank at either end, give an empty word that is dropped. Runs
        // of blanks therefore become one blank, and blanks at the start or end of a paragraph are
        // lost.
        if (word.empty()) {
            if (end == paragraph.size()) break;
            continue;
        }
        const std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (measure(candidate) <= maxWidth) {
            line = candidate;
            continue;
        }
        if (!line.empty()) emit(line);
        line.clear();
        // The line before this word has been emitted already. Full-width pieces are now peeled off
        // the too-wide word, and what is left starts the next line, so later words can join it.
        while (measure(word) > maxWidth) {
            const std::size_t cut = FittingPrefix(word, maxWidth, measure);
            emit(std::string(word.substr(0, cut)));
            word.remove_prefix(cut);
            // Stops once the word is used up, which the while test alone would not do if even an
            // empty string measured wider than maxWidth.
            if (word.empty()) break;
        }
        line = std::string(word);
    }
    if (!line.empty() || firstLine) emit(line);
}
}  // namespace

std::string WrapText(std::string_view text, int maxWidth, const TMeasureText& measure) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // Passing npos as the length takes the rest of the text. For "a\n\nb" the paragraphs are
        // "a", "" and "b", so the output keeps the empty line.
        WrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                      maxWidth, measure, out);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace platform
