/*
 * Reads the init data script and builds the world's rooms from it. LoadGameScript reads the file
 * line by line, with InitScriptFilter given to the file; that filter upper-cases each line's
 * keyword and swaps long keywords for their short forms. ParseScriptLine does the reverse: it
 * turns each line from code page 1252 into UTF-8, expands short keywords and dispatches. A keyword
 * ending in ROOM creates a room that becomes current; before any room only BEGIN is known, and
 * after it the room keywords add boxes, frame sets, text and settings to that room. Content
 * mistakes are collected with their place and shown together in one message box when loading ends,
 * normally or by exception.
 */
#include "init_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <memory>
#include <utility>

#include "application_title.h"
#include "data_script_file.h"
#include "foundation/folders.h"
#include "foundation/text.h"
#include "platform/message_boxes.h"
#include "shell/game_context.h"
#include "qe_exception.h"
#include "room.h"
#include "room_kinds.h"
#include "text_room.h"
#include "world.h"

namespace {

// SplitWord keeps at most this many characters after the first word; longer text is cut off
// without an error.
constexpr std::size_t kMaxRestLength = 255;

// Long keywords and the short forms the record file keeps.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kShortKeywords{{
    {"HITBOX", "HBX"},
    {"INFORMONENTRY", "IOE"},
    {"HITACTION", "HACT"},
    {"HITCURSOR", "HCUR"},
    {"FRAMESET", "FS"},
    {"ROOMSCRIPTBOX", "RSB"},
    {"XROOMSCRIPTBOX", "XRB"},
}};

constexpr std::array<std::pair<std::string_view, std::int16_t>, 25> kCursorKeywords{{
    {"NONE", -1},      {"DEFAULT", 0},    {"ACTION", 1},     {"EXAMINE", 2},   {"GO", 3},
    {"TAKE", 4},       {"LEFT", 5},       {"RIGHT", 6},      {"INLEFT", 7},    {"INRIGHT", 8},
    {"LESS", 9},       {"MORE", 10},      {"OUT", 11},       {"UP", 12},       {"DOWN", 13},
    {"TURN", 14},      {"TURNCW", 15},    {"PAGELEFT", 16},  {"PAGERIGHT", 17}, {"WATERCAN", 18},
    {"PAY5", 19},      {"SCOOP", 20},     {"BRUSH", 21},     {"DYNAMIC1", 100}, {"DYNAMIC2", 101},
}};

// Every control character and the space count as blank. The char version reads the byte as
// unsigned, so UTF-8 sequence bytes (0x80 and up) are never blank, even where char is signed.
bool IsBlank(char16_t c) { return c <= 32; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

template <class S>
S Trim(const S& s) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// The length of the first `count` characters of s from `start` on: a UTF-16 unit each in the
// record file's lines, a whole UTF-8 sequence each in the script's words.
std::size_t CharactersLength(const std::u16string& s, std::size_t start, std::size_t count) {
    // Each UTF-16 unit counts as one character, clamped to what is left; start must not exceed the
    // size.
    return std::min(count, s.size() - start);
}
std::size_t CharactersLength(const std::string& s, std::size_t start, std::size_t count) {
    // Counts lead bytes and stops at the lead byte of character count + 1, so no sequence is
    // split. For "aé" from 0 with count 1: 'a' is lead number 0; é's lead byte 0xC3 finds the
    // count reached and stops at 1, giving length 1.
    std::size_t end = start;
    for (std::size_t characters = 0; end < s.size(); ++end) {
        const bool continuation = (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80;
        if (!continuation && characters++ == count) break;
    }
    return end - start;
}

template <class S>
S SplitWord(S& line) {
    // Only a space separates words; a tab does not. With no space, the whole line becomes the word
    // and the line is left empty. Blanks after the space are skipped, so "GOBOX  DOOR 1" yields
    // "GOBOX" and leaves "DOOR 1".
    const std::size_t space = line.find(typename S::value_type(' '));
    if (space == S::npos) return std::exchange(line, S());
    S word = line.substr(0, space);
    std::size_t restStart = space + 1;
    while (restStart < line.size() && IsBlank(line[restStart])) ++restStart;
    line = line.substr(restStart, CharactersLength(line, restStart, kMaxRestLength));
    return word;
}

// A word that is no short form comes back unchanged, so long keywords pass straight through.
std::string_view LongKeyword(std::string_view keyword) {
    for (const auto& [longForm, shortForm] : kShortKeywords)
        if (keyword == shortForm) return longForm;
    return keyword;
}

// A word that must be a number: decimal, with an optional sign, within 32 bits.
std::int32_t ScriptNumber(const std::string& word) {
    std::string_view digits = word;
    // std::from_chars rejects a leading '+', so it is dropped first. "12x" fails the end check, a
    // number beyond 32 bits gives an out-of-range error, and an empty word is refused.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw QEException("\"" + word + "\" is not a valid integer value");
    return value;
}

std::int32_t NextNumber(std::string& rest) { return ScriptNumber(SplitWord(rest)); }

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// The type must already be upper case. An unknown type gives null, which the caller reports.
std::unique_ptr<THitBox> NewBoxOfType(std::string_view type, std::string_view name, const TRect& rect) {
    if (type == "GO") return std::make_unique<TGoBox>(name, rect);
    if (type == "SAY") return std::make_unique<TSayBox>(name, rect);
    if (type == "RETURN") return std::make_unique<TReturnBox>(name, rect);
    if (type == "SCRIPT") return std::make_unique<TScriptBox>(name, rect);
    if (type == "ROOMSCRIPT") return std::make_unique<TRoomScriptBox>(name, rect);
    if (type == "CONTROL") return std::make_unique<TControlBox>(name, rect);
    if (type == "ACCESS") return std::make_unique<TAccessBox>(name, rect);
    if (type == "XROOMSCRIPT") return std::make_unique<TXRoomScriptBox>(name, rect);
    if (type == "XCONTROL") return std::make_unique<TXControlBox>(name, rect);
    return nullptr;
}

// The argument a box takes from a HITACTION line, by the box's kind.
void SetBoxArgument(THitBox& box, const std::string& argument) {
    // Only these four kinds take the argument; for any other kind it is dropped without an error.
    // ParseBoxLine stores TXRoomScriptBox as a TRoomScriptBox, so its argument reaches SetScript
    // too.
    if (auto* go = dynamic_cast<TGoBox*>(&box))
        go->SetTarget(argument);
    else if (auto* say = dynamic_cast<TSayBox*>(&box))
        say->SetSayText(argument);
    else if (auto* script = dynamic_cast<TScriptBox*>(&box))
        script->SetScriptId(argument);
    else if (auto* roomScript = dynamic_cast<TRoomScriptBox*>(&box))
        roomScript->SetScript(argument);
}

}  // namespace

std::string SplitFirstWord(std::string& line) { return SplitWord(line); }

std::int16_t CursorFromKeyword(std::string_view keyword) {
    // Matching ignores case. An unknown word throws QEException, which the callers in this
    // document turn into a ScriptError.
    const std::string upper = UpperAscii(keyword);
    for (const auto& [word, cursor] : kCursorKeywords)
        if (upper == word) return cursor;
    throw QEException("Invalid cursor keyword");
}

TRect ExtractBounds(std::string& line) {
    // Any unreadable number among the four gives the same message. ExtractRect adds the third and
    // fourth numbers to the first two, so they must not be negative; left and top may be.
    std::array<std::int64_t, 4> values{};
    for (auto& value : values) {
        try {
            value = NextNumber(line);
        } catch (const QEException&) {
            throw QEException("ExtractBounds: invalid rectangle");
        }
    }
    if (values[2] < 0 || values[3] < 0) throw QEException("ExtractBounds: invalid rectangle");
    return TRect{std::int32_t(values[0]), std::int32_t(values[1]), std::int32_t(values[2]), std::int32_t(values[3])};
}

TRect ExtractRect(std::string& line) {
    const TRect bounds = ExtractBounds(line);
    // Sums are taken in 64 bits so an overflow can be seen. Left 2147483000 with width 1000 gives
    // 2147484000, which is above the 32-bit maximum and is refused.
    const std::int64_t right = std::int64_t(bounds.Left) + bounds.Right;
    const std::int64_t bottom = std::int64_t(bounds.Top) + bounds.Bottom;
    // A rectangle reaching past the coordinate range could not be hit-tested soundly.
    if (right > std::numeric_limits<std::int32_t>::max() || bottom > std::numeric_limits<std::int32_t>::max())
        throw QEException("ExtractBounds: invalid rectangle");
    return TRect{bounds.Left, bounds.Top, std::int32_t(right), std::int32_t(bottom)};
}

bool InitScriptFilter(std::u16string& line) {
    // "hitbox GO DOOR 1 2 3 4" becomes "HBX GO DOOR 1 2 3 4". SplitWord also cuts the rest to 255
    // units, and a blank line returns false.
    std::u16string rest = Trim(line);
    std::u16string word = UpperAscii(SplitWord(rest));
    const std::string ascii = Utf16ToAnsi(word);
    for (const auto& [longForm, shortForm] : kShortKeywords)
        if (ascii == longForm) word = Utf8ToUtf16(shortForm);
    line = rest.empty() ? word : word + u' ' + rest;
    return !line.empty();
}

// --- TInitScriptParser ---

namespace {
// A damaged file's bytes become words of any kind: shown, they stay readable and short.
std::u16string Printable(const std::string& message) {
    constexpr std::size_t kMaxLength = 120;
    std::u16string text = Utf8ToUtf16(message);
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + u"...";
    // Control characters become '?', so data cannot break the message's layout. The line breaks
    // ScriptError adds afterwards survive.
    for (char16_t& c : text)
        if (c < 0x20 || c == 0x7F) c = u'?';
    return text;
}
}  // namespace

// Parsing carries on after a reported error; messages only pile up until ShowScriptErrors.
void TInitScriptParser::ScriptError(const std::string& message) {
    std::u16string text = Printable(message);
    if (!FPlace.empty()) text += u"\r\n(" + Utf8ToUtf16(FPlace) + u")";
    FErrors.push_back(std::move(text));
}

void TInitScriptParser::ShowScriptErrors() {
    if (FErrors.empty()) return;
    std::u16string text = u"Script Error:";
    // Only the first kScriptErrorsShown errors are listed, then a count. Two beyond the limit give
    // "... and 2 more errors.", and one gives "1 more error.".
    for (std::size_t i = 0; i < FErrors.size() && i < kScriptErrorsShown; ++i) text += u"\r\n\r\n" + FErrors[i];
    if (FErrors.size() > kScriptErrorsShown)
        text += u"\r\n\r\n... and " + Utf8ToUtf16(std::to_string(FErrors.size() - kScriptErrorsShown)) +
                (FErrors.size() - kScriptErrorsShown == 1 ? u" more error." : u" more errors.");
    // The list is cleared even when no message-box service is installed, so a later call shows
    // only new errors.
    FErrors.clear();
    if (platform::MessageBoxes* boxes = platform::InstalledMessageBoxes())
        boxes->Show(kApplicationTitle, text, platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void TInitScriptParser::ParseScriptLine(std::string_view record, const std::string& place) {
    // FPlace is set first so that every ScriptError and wrapped exception from this line names it.
    FPlace = place;
    // The record's code page 1252 becomes UTF-8 here, once: every word below is UTF-8.
    std::string rest = Trim(AnsiToUtf8(record));
    if (rest.empty() || rest.front() == '#') return;
    const std::string keyword(LongKeyword(SplitWord(rest)));
    try {
        // A keyword ending in ROOM is tested before anything else, so it starts a new room even
        // inside another; its prefix is the kind, as XYZROOM gives XYZ. A VekException from any
        // branch ends the load. If there is no place, it is rethrown unchanged.
        if (keyword.size() >= 4 && keyword.compare(keyword.size() - 4, 4, "ROOM") == 0)
            ParseRoomLine(keyword, std::move(rest));
        else if (FCurrentRoom == nullptr)
            ParsePrologueLine(keyword, std::move(rest));
        else
            ParseRoomKeyword(keyword, std::move(rest));
    } catch (const VekException& e) {
        // The load ends here; the start-up message names the line for the content's author.
        if (FPlace.empty()) throw;
        throw QEException(std::string(e.what()) + " (" + FPlace + ")");
    }
}

void TInitScriptParser::ParseRoomLine(const std::string& keyword, std::string rest) {
    // The id is upper-cased, and whatever follows it becomes the room's caption in UTF-16.
    const std::string id = UpperAscii(SplitWord(rest));
    const std::string kind = keyword.substr(0, keyword.size() - 4);
    std::unique_ptr<TRoom> room;
    try {
        room = CreateRoomOfKind(kind, id);
    } catch (const VekException& e) {
        // A room that cannot be built must not leave its lines to the room before it.
        throw QEException("Can't create room " + Quoted(id) + ": " + e.what());
    }
    // A null room is only reported, and the line is skipped.
    if (room == nullptr) {
        ScriptError("Can't create room " + Quoted(id));
        return;
    }
    room->SetCaption(Utf8ToUtf16(rest));
    // AddRoom takes the room; the pointer it returns is the room that the following lines fill.
    FCurrentRoom = FWorld.AddRoom(std::move(room));
}

void TInitScriptParser::ParsePrologueLine(const std::string& keyword, std::string rest) {
    // BEGIN names the start room, upper-cased; this code does not check the name against the
    // rooms.
    if (keyword == "BEGIN")
        FWorld.SetStartRoom(UpperAscii(SplitWord(rest)));
    else
        ScriptError("Unknown command " + Quoted(keyword) + " in prologue");
}

void TInitScriptParser::ParseRoomKeyword(const std::string& keyword, std::string rest) {
    TRoom& room = *FCurrentRoom;
    if (keyword == "PIC") {
        room.SetBackgroundName(SplitWord(rest));
    } else if (keyword == "INFORMONENTRY") {
        room.SetInformOnEntry(Utf8ToUtf16(rest));
    } else if (keyword == "ROOMFLAG") {
        // Numbers 2, 3 and 4 set their own flag, and any other number sets kRoomFlagPlain. Flags
        // are OR-ed, so several ROOMFLAG lines add up; an unreadable number ends the load.
        switch (NextNumber(rest)) {
            case 2: room.Flags |= kRoomTransition; break;
            case 3: room.Flags |= kRoomFlipVertical; break;
            case 4: room.Flags |= kRoomFlipHorizontal; break;
            default: room.Flags |= kRoomFlagPlain; break;
        }
    } else if (keyword == "GOBOX" || keyword == "SAYBOX" || keyword == "SCRIPTBOX" || keyword == "ROOMSCRIPTBOX" ||
               keyword == "XROOMSCRIPTBOX" || keyword == "CONTROLBOX" || keyword == "XCONTROLBOX" ||
               keyword == "BACKBOX") {
        ParseBoxLine(keyword, std::move(rest));
    } else if (keyword == "HITBOX") {
        ParseHitBoxLine(std::move(rest));
    } else if (keyword == "HITACTION") {
        // After the box name, the rest of the line, spaces included, is the argument.
        if (THitBox* box = FindBoxOrReport(SplitWord(rest))) SetBoxArgument(*box, rest);
    } else if (keyword == "HITDISABLE") {
        if (THitBox* box = FindBoxOrReport(SplitWord(rest))) box->Disabled = true;
    } else if (keyword == "HITCURSOR") {
        if (THitBox* box = FindBoxOrReport(SplitWord(rest))) {
            try {
                // The whole rest of the line must be a single cursor keyword.
                box->Cursor = CursorFromKeyword(rest);
            } catch (const QEException&) {
                ScriptError("Invalid cursor keyword " + Quoted(rest));
            }
        }
    } else if (keyword == "FRAMESET") {
        ParseFrameSetLine(std::move(rest));
    } else if (keyword == "TEXT") {
        ParseTextLine(std::move(rest));
    } else if (keyword == "HOME") {
        // The cast keeps only the low 8 bits, so HOME 257 gives 1.
        room.HomeButton = static_cast<std::uint8_t>(NextNumber(rest));
    }
    // TRAP, BEGIN after the prologue and any other word change nothing.
}

void TInitScriptParser::ParseBoxLine(const std::string& keyword, std::string rest) {
    // Names are stored upper-cased, matching the upper-cased lookup in FindBoxOrReport.
    const std::string name = UpperAscii(SplitWord(rest));
    const TRect rect = ExtractRect(rest);
    std::unique_ptr<THitBox> box;
    if (keyword == "GOBOX") {
        auto go = std::make_unique<TGoBox>(name, rect);
        go->SetTarget(SplitWord(rest));
        box = std::move(go);
    } else if (keyword == "SAYBOX") {
        auto say = std::make_unique<TSayBox>(name, rect);
        // Say text must be in double quotes, with no escapes: `"Hello there" TAKE` gives the text
        // Hello there and the cursor TAKE. Without both quotes the text stays unset, and the whole
        // rest is read as a cursor keyword below.
        const std::size_t close = rest.empty() || rest.front() != '"' ? std::string::npos : rest.find('"', 1);
        if (close != std::string::npos) {
            say->SetSayText(rest.substr(1, close - 1));
            rest = Trim(rest.substr(close + 1));
        }
        box = std::move(say);
    } else if (keyword == "SCRIPTBOX") {
        auto script = std::make_unique<TScriptBox>(name, rect);
        script->SetScriptId(SplitWord(rest));
        box = std::move(script);
    } else if (keyword == "ROOMSCRIPTBOX" || keyword == "XROOMSCRIPTBOX") {
        std::unique_ptr<TRoomScriptBox> script;
        if (keyword.front() == 'X')
            script = std::make_unique<TXRoomScriptBox>(name, rect);
        else
            script = std::make_unique<TRoomScriptBox>(name, rect);
        script->SetScript(SplitWord(rest));
        box = std::move(script);
    } else if (keyword == "CONTROLBOX" || keyword == "XCONTROLBOX") {
        std::unique_ptr<TControlBox> control;
        if (keyword.front() == 'X')
            control = std::make_unique<TXControlBox>(name, rect);
        else
            control = std::make_unique<TControlBox>(name, rect);
        control->SetScript(SplitWord(rest));
        box = std::move(control);
    } else {
        // BACKBOX is the only other keyword sent here; it makes a return box, which takes no
        // argument.
        box = std::make_unique<TReturnBox>(name, rect);
    }
    // AddFirst puts the new box ahead of those already in the room.
    THitBox* added = FCurrentRoom->HitBoxes().AddFirst(std::move(box));
    // Whatever is left after the kind's argument is a cursor keyword. A bad keyword is reported,
    // but the box stays.
    if (rest.empty()) return;
    try {
        added->Cursor = CursorFromKeyword(rest);
    } catch (const QEException&) {
        ScriptError("Invalid cursor keyword " + Quoted(rest));
    }
}

void TInitScriptParser::ParseHitBoxLine(std::string rest) {
    // A HITBOX line carries no argument; HITACTION supplies one later by the box's name.
    const std::string type = UpperAscii(SplitWord(rest));
    const std::string name = UpperAscii(SplitWord(rest));
    const TRect rect = ExtractRect(rest);
    std::unique_ptr<THitBox> box = NewBoxOfType(type, name, rect);
    if (box == nullptr) {
        ScriptError("Invalid hitbox type " + Quoted(type) + " (ID=" + Quoted(name) + ")");
        return;
    }
    FCurrentRoom->HitBoxes().AddFirst(std::move(box));
}

THitBox* TInitScriptParser::FindBoxOrReport(const std::string& word) {
    // Upper-casing makes the lookup ignore case. Null comes back only after a report, and callers
    // then skip the line.
    const std::string name = UpperAscii(word);
    THitBox* box = FCurrentRoom->FindHitBox(name);
    if (box == nullptr) ScriptError("Invalid hitbox ID " + Quoted(name));
    return box;
}

void TInitScriptParser::ParseFrameSetLine(std::string rest) {
    const std::string name = UpperAscii(SplitWord(rest));
    const std::string image = LowerAscii(SplitWord(rest));
    // The casts keep only the low 16 bits; nothing checks the range.
    const auto height = static_cast<std::uint16_t>(NextNumber(rest));
    const auto count = static_cast<std::uint16_t>(NextNumber(rest));
    const auto x = static_cast<std::int16_t>(NextNumber(rest));
    const auto y = static_cast<std::int16_t>(NextNumber(rest));
    std::int16_t frame = 0;
    if (!rest.empty()) {
        // In the optional last word, anything starting with R or r picks a frame with
        // Random(count); anything else must be a number.
        if (rest.front() == 'R' || rest.front() == 'r')
            frame = static_cast<std::int16_t>(FWorld.Context().Random(count));
        else
            frame = static_cast<std::int16_t>(NextNumber(rest));
    }
    // The rectangle has zero size and only marks the position x, y.
    auto frameSet = std::make_unique<TFrameSet>(name, TRect{x, y, x, y}, count, height, image,
                                                FWorld.GetImageLibrary());
    frameSet->CurrentFrame = frame;
    FCurrentRoom->AddFrameSet(std::move(frameSet));
}

// Paragraphs belong to text pages only; in another room the line would be lost unseen, so
// the author is told.
void TInitScriptParser::ParseTextLine(std::string rest) {
    // The numbers are read before the room's kind is checked, so a bad number ends the load even
    // outside a text room.
    const auto x = static_cast<std::int16_t>(NextNumber(rest));
    const auto y = static_cast<std::int16_t>(NextNumber(rest));
    auto* textRoom = dynamic_cast<TTextRoom*>(FCurrentRoom);
    if (textRoom == nullptr) {
        ScriptError("TEXT in room " + Quoted(FCurrentRoom->GetID()) + ", which is not a text room");
        return;
    }
    textRoom->AddText(x, y, Utf8ToUtf16(rest));
}

// --- Loading ---

void LoadGameScript(TWorld& world) { LoadGameScript(world, Folders().DataFolder); }

void LoadGameScript(TWorld& world, const std::filesystem::path& dataFolder) {
    // Opens the "init" script in the data folder, with InitScriptFilter as the file's filter.
    TDataScriptFile script(dataFolder, "init", &InitScriptFilter);
    TInitScriptParser parser(world);
    try {
        do {
            const std::string line = script.ReadLine();
            parser.ParseScriptLine(line, script.Place());
            // The world's ProcessPendingMessages runs after every line, not only at the end.
            world.ProcessPendingMessages();
        } while (!script.Eof());
    } catch (...) {
        // What went wrong before the line that ended the load is still worth knowing.
        parser.ShowScriptErrors();
        // Once the errors collected so far are shown, the same exception goes on to the caller.
        throw;
    }
    // On a normal end, every collected error is shown in one message.
    parser.ShowScriptErrors();
}
