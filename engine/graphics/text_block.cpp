/*
 * Lays out text with backslash escapes inside a rectangle less its margins, one line at a time,
 * and draws it when given a surface. Each line is first measured by scanning items with ScanItem
 * until a break is chosen: a hard break, the last fitting space or soft hyphen, or a forced split.
 * The same items are then replayed to draw them with the chosen alignment. Font switches made
 * while measuring are undone before drawing and applied again during it, so FCurrentFont carries
 * from line to line and from call to call. Layout stops when the text runs out or the next line no
 * longer fits the height.
 */
#include "engine/graphics/text_block.h"

#include <algorithm>
#include <string>

#include "engine/graphics/ac8_font.h"

TAC8Font* TFontList::FirstFont() const {
    return First() == nullptr ? nullptr : static_cast<TFontNode*>(First())->Font;
}

// Looks a font up by its ID; nullptr when no font has that name.
TAC8Font* TFontList::FontByName(std::string_view name) const {
    TIDNode* node = FindByID(name);
    return node == nullptr ? nullptr : static_cast<TFontNode*>(node)->Font;
}

namespace {

// A backquote marks a soft hyphen, character 1 is a space as wide as '0', and CR (with an optional
// LF after it) is a hard break.
constexpr char16_t SoftHyphen = u'`';
constexpr char16_t DigitSpace = 1;
constexpr char16_t CarriageReturn = 13;
constexpr char16_t LineFeed = 10;

// One unit of the text: a character or a whole escape.
struct TTextItem {
    enum Kind { Char, Space, SoftHyphenMark, DigitWideSpace, HardBreak, FullBreak, TabTo, Advance, FontSwitch, TextEnd };
    Kind What = Char;
    std::size_t Next = 0;  // index after the item
    char16_t Character = 0;
    // For TabTo, the column measured from the inner left edge; for Advance, the pixels to move.
    std::int32_t Amount = 0;
    TAC8Font* Font = nullptr;
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Exactly `count` digits at `at`, never reading past the end; -1 when they are not there.
std::int32_t ReadDigits(std::u16string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return -1;
    std::int32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (!IsDigit(text[at + k])) return -1;
        value = value * 10 + (text[at + k] - u'0');
    }
    return value;
}

// Needs i < text.size(). The escapes are \n (hard break), \N (full break), \p (one-pixel advance),
// \Tddd (tab to a column) and \tdd (advance by pixels), then a backslash before a one-character
// font name. Any other escaped character is taken literally. For example, "\t05" gives Advance 5
// and a Next of i + 4.
TTextItem ScanItem(std::u16string_view text, std::size_t i, const TFontList& fonts) {
    TTextItem item;
    item.Next = i + 1;
    const char16_t c = text[i];
    item.Character = c;
    if (c == CarriageReturn) {
        item.What = TTextItem::HardBreak;
        // CR LF counts as one break.
        if (item.Next < text.size() && text[item.Next] == LineFeed) ++item.Next;
        return item;
    }
    if (c == u' ') item.What = TTextItem::Space;
    else if (c == SoftHyphen) item.What = TTextItem::SoftHyphenMark;
    else if (c == DigitSpace) item.What = TTextItem::DigitWideSpace;
    if (c != u'\\') return item;

    // A backslash that ends the text ends the layout there.
    if (item.Next >= text.size()) {
        item.What = TTextItem::TextEnd;
        return item;
    }
    const char16_t e = text[item.Next];
    item.Next += 1;
    item.Character = e;
    switch (e) {
    case u'n': item.What = TTextItem::HardBreak; return item;
    case u'N': item.What = TTextItem::FullBreak; return item;
    case u'p': item.What = TTextItem::Advance; item.Amount = 1; return item;
    case u'T':
    case u't': {
        const std::size_t count = e == u'T' ? 3 : 2;
        const std::int32_t value = ReadDigits(text, item.Next, count);
        item.What = e == u'T' ? TTextItem::TabTo : TTextItem::Advance;
        // Too few digits: the amount is 0 and the digits that are there stay ordinary text.
        item.Amount = value < 0 ? 0 : value;
        if (value >= 0) item.Next += count;
        return item;
    }
    default: break;
    }
    // Font names can only be single ASCII characters, and the escape letters above are matched
    // before any font of the same name.
    if (e < 128) {
        if (TAC8Font* font = fonts.FontByName(std::string(1, static_cast<char>(e)))) {
            item.What = TTextItem::FontSwitch;
            item.Font = font;
            return item;
        }
    }
    item.What = TTextItem::Char;  // "\\" is a backslash, "\Q" a Q
    return item;
}

std::int32_t CharWidth(const TAC8Font& font, char16_t c) { return font.TextWidth(std::u16string_view(&c, 1)); }

enum class TBreakKind { TextEnd, Hard, Space, Hyphen, Split };

struct TLineBreak {
    TBreakKind Kind = TBreakKind::TextEnd;
    std::size_t DrawEnd = 0;  // items before this index are drawn
    std::size_t Resume = 0;   // the next line starts here
    std::int32_t Width = 0;
    std::int32_t Stretch = 0;  // spaces justified lines may widen
    bool FullLine = false;
};

}  // namespace

// The first font becomes current. Lines advance by CellHeight plus the gap that RowPitch leaves
// over it, and empty lines advance by the whole RowPitch.
TTextBlock::TTextBlock(TAC8Font& font, std::string_view name) {
    AddFont(font, name);
    FCurrentFont = &font;
    FLineGap = font.RowPitch() - font.CellHeight();
    FEmptyLineHeight = font.RowPitch();
}

void TTextBlock::AddFont(TAC8Font& font, std::string_view name) { FFonts.Append(std::make_unique<TFontNode>(name, font)); }

void TTextBlock::SetMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    FMargins = TRect{left, top, right, bottom};
}

// Returns the index in text where layout stopped, for the next page to start from.
std::int32_t TTextBlock::Draw(TAC8ImageData* surface, const TRect& rect, bool restart, std::u16string_view text) {
    return Layout(surface, rect, restart, text).Consumed;
}

TTextLayout TTextBlock::Layout(TAC8ImageData* surface, const TRect& rect, bool restart, std::u16string_view text) {
    // Without restart, the font and working margins left by the previous call are kept, so a
    // following page continues in the font the last one ended in.
    if (restart) {
        FCurrentFont = FFonts.FirstFont();
        FWorkingMargins = FMargins;
    }
    const TRect inner{rect.Left + FWorkingMargins.Left, rect.Top + FWorkingMargins.Top,
                      rect.Right - FWorkingMargins.Right, rect.Bottom - FWorkingMargins.Bottom};
    // A null surface only measures; nothing is painted or drawn.
    if (surface != nullptr) Background.Paint(*surface, BackgroundWhole ? rect : inner);

    std::size_t pos = 0;
    std::int32_t y = inner.Top;
    std::int32_t widest = 0;
    bool afterSoftBreak = false;
    // A line is started only while a full cell of the current font fits above the inner bottom
    // edge.
    while (pos < text.size() && inner.Bottom - FCurrentFont->CellHeight() >= y) {
        const std::size_t lineStart = pos;
        TAC8Font* const lineFont = FCurrentFont;
        // Lines that follow a wrap, rather than a hard break, start at HangingIndent.
        const std::int32_t indent = afterSoftBreak ? HangingIndent : 0;

        // Measuring: find where this line ends.
        TLineBreak line;
        bool haveCandidate = false;
        TLineBreak candidate;
        std::int32_t candidateSpaces = 0;
        std::int32_t pen = inner.Left + indent;
        std::size_t lastItemStart = lineStart;
        std::int32_t penBeforeLastItem = pen;
        bool tookAny = false;
        std::size_t i = lineStart;
        for (;;) {
            if (i >= text.size()) {
                line = TLineBreak{TBreakKind::TextEnd, text.size(), text.size(), pen - inner.Left, 0, false};
                break;
            }
            const TTextItem item = ScanItem(text, i, FFonts);
            if (item.What == TTextItem::TextEnd) {
                line = TLineBreak{TBreakKind::TextEnd, i, text.size(), pen - inner.Left, 0, false};
                break;
            }
            if (item.What == TTextItem::HardBreak || item.What == TTextItem::FullBreak) {
                line = TLineBreak{TBreakKind::Hard, i, item.Next, pen - inner.Left, 0, item.What == TTextItem::FullBreak};
                break;
            }
            const std::int32_t dash = CharWidth(*FCurrentFont, u'-');
            if (item.What == TTextItem::Space) {
                // A space becomes a break candidate only while the pen has not passed the right
                // edge. The space itself is not drawn at that break. Stretch records how many
                // spaces came before it.
                if (pen <= inner.Right) {
                    candidate = TLineBreak{TBreakKind::Space, i, i, pen - inner.Left, candidateSpaces, false};
                    haveCandidate = true;
                    ++candidateSpaces;
                }
                lastItemStart = i;
                penBeforeLastItem = pen;
                pen += CharWidth(*FCurrentFont, u' ');
                tookAny = true;
                i = item.Next;
                continue;
            }
            // Anything but a space stops the line once the pen is past the right edge.
            const bool hyphenChosen = haveCandidate && candidate.Kind == TBreakKind::Hyphen;
            bool stop = pen + (hyphenChosen ? dash : 0) > inner.Right;
            // Only a character's own width stops the line before it; the digit-wide space, like
            // a tab or a one-pixel advance, moves the pen and may carry it past the edge.
            const std::int32_t width = item.What == TTextItem::Char ? CharWidth(*FCurrentFont, item.Character) : 0;
            if (item.What == TTextItem::Char && pen + width > inner.Right) stop = true;
            if (stop) {
                // Everything measured after the candidate goes to the next line.
                if (haveCandidate) {
                    line = candidate;
                } else if (tookAny && lastItemStart > lineStart) {
                    // A word wider than the line: split one item before the one that overflowed.
                    line = TLineBreak{TBreakKind::Split, lastItemStart, lastItemStart, penBeforeLastItem - inner.Left, 0, false};
                } else if (tookAny) {
                    // Only one item fit, so the break falls before the overflowing one.
                    line = TLineBreak{TBreakKind::Split, i, i, pen - inner.Left, 0, false};
                } else {
                    // Not even one item fits: take it anyway, so paging always ends.
                    const std::int32_t forced = pen + width;
                    // The forced width can exceed the inner width, making freeWidth negative
                    // below.
                    line = TLineBreak{TBreakKind::Split, item.Next, item.Next, forced - inner.Left, 0, false};
                }
                break;
            }
            lastItemStart = i;
            penBeforeLastItem = pen;
            tookAny = true;
            switch (item.What) {
            case TTextItem::Char: pen += width; break;
            case TTextItem::SoftHyphenMark:
                // A soft hyphen offers a break only if its dash still fits. Otherwise the pen is
                // pushed past the edge, so the next non-space item stops the line and an earlier
                // candidate is used.
                if (pen + dash <= inner.Right) {
                    candidate = TLineBreak{TBreakKind::Hyphen, item.Next, item.Next, pen - inner.Left + dash, candidateSpaces, false};
                    haveCandidate = true;
                } else {
                    pen = inner.Right + 1;
                }
                break;
            case TTextItem::DigitWideSpace: pen += CharWidth(*FCurrentFont, u'0'); break;
            // Sets an absolute column, so a tab can move the pen left.
            case TTextItem::TabTo: pen = inner.Left + item.Amount; break;
            case TTextItem::Advance: pen += item.Amount; break;
            case TTextItem::FontSwitch: FCurrentFont = item.Font; break;
            default: break;
            }
            i = item.Next;
        }
        // The font is reset to what it was when the line began, because drawing replays the line's
        // font switches.
        FCurrentFont = lineFont;

        const bool softBreak = line.Kind != TBreakKind::TextEnd && line.Kind != TBreakKind::Hard;
        // At a wrap, one space at the resume point is skipped so the next line does not begin with
        // it. For a space break this is the space the line broke at.
        if (softBreak && line.Resume < text.size() && text[line.Resume] == u' ') ++line.Resume;

        // Drawing (or replaying the pen without a surface, which keeps the font state right).
        std::int32_t freeWidth = inner.Right - inner.Left - line.Width;
        widest = std::max(widest, line.Width);
        std::int32_t x = inner.Left;
        if (Alignment == TTextAlign::Right) x += freeWidth;
        else if (Alignment == TTextAlign::Centre) x += freeWidth / 2;
        else x += indent;
        std::int32_t stretchLeft = Alignment == TTextAlign::Justify ? line.Stretch : 0;
        const std::int32_t startX = x;
        for (std::size_t k = lineStart; k < line.DrawEnd;) {
            const TTextItem item = ScanItem(text, k, FFonts);
            TAC8Font& font = *FCurrentFont;
            switch (item.What) {
            case TTextItem::Char: {
                const std::int32_t w = CharWidth(font, item.Character);
                if (surface != nullptr) {
                    TPoint at{x, y};
                    font.DrawText(at, *surface, std::u16string_view(&item.Character, 1));
                }
                x += w;
                break;
            }
            case TTextItem::Space:
                x += CharWidth(font, u' ');
                if (stretchLeft > 0) {
                    // The free width is shared out among the remaining spaces, rounding up. For
                    // example, 10 spare pixels over 3 spaces gives 4, 3 and 3.
                    const std::int32_t extra = (std::max(freeWidth, 0) + stretchLeft - 1) / stretchLeft;
                    x += extra;
                    freeWidth -= extra;
                    --stretchLeft;
                }
                break;
            case TTextItem::SoftHyphenMark:
                // Only the soft hyphen that ends a hyphen-broken line shows a dash; every other
                // one is invisible.
                if (line.Kind == TBreakKind::Hyphen && item.Next == line.DrawEnd) {
                    if (surface != nullptr) {
                        TPoint at{x, y};
                        font.DrawText(at, *surface, u"-");
                    }
                    x += CharWidth(font, u'-');
                }
                break;
            case TTextItem::DigitWideSpace: x += CharWidth(font, u'0'); break;
            case TTextItem::TabTo: x = inner.Left + item.Amount; break;
            case TTextItem::Advance: x += item.Amount; break;
            case TTextItem::FontSwitch: FCurrentFont = item.Font; break;
            default: break;
            }
            k = item.Next;
        }

        // A line that moved the pen, or ends in a full break, advances by the cell height of the
        // font current at its end plus the gap. An empty line advances by FEmptyLineHeight
        // instead.
        y += (x != startX || line.FullLine) ? FCurrentFont->CellHeight() + FLineGap : FEmptyLineHeight;
        afterSoftBreak = softBreak;
        pos = line.Resume;
    }

    TTextLayout result;
    result.Consumed = static_cast<std::int32_t>(pos);
    result.Width = widest + FWorkingMargins.Left + FWorkingMargins.Right;
    // Measured from rect.Top down to the bottom margin, without the gap after the last line.
    result.Height = y + FWorkingMargins.Bottom - rect.Top - (FLineGap > 0 ? FLineGap : 0);
    return result;
}
