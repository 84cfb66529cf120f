/*
 * Turns timer codes, Shift, Ctrl and Delete changes, focus changes, script box clicks and ended
 * wave sounds into (Script, Sender) pairs for a room's RunScript, and reads the numbers rooms
 * write into their words. TimerMessage picks the pair for a code, and FireTimerEvent delivers it.
 * The Shift and Delete reports reach only rooms whose flags ask for them, while focus always goes.
 * The digit readers return -1 instead of failing, so a caller tests one value.
 */
#include "script_message.h"

#include <array>
#include <string_view>

#include "application_title.h"
#include "foundation/messages.h"
#include "house_words.h"
#include "shell/strings/game_string.h"
#include "qe_exception.h"
#include "room.h"
#include "room_world.h"
#include "timer_codes.h"

// The ANIMATE range is tested before the CardBugWait bound because 7..17 also lie below it. For
// example, code 9 gives ("ANIMATE", "3"). Codes above 45 give two empty words, not nullopt.
std::optional<TScriptMessage> TimerMessage(std::uint8_t code) {
    constexpr std::uint8_t kFirstFrame = TimerCodeValue(TTimerCode::AnimateFirst);
    if (code < TimerCodeValue(TTimerCode::Tick)) return std::nullopt;
    if (code >= kFirstFrame && code <= TimerCodeValue(TTimerCode::AnimateLast))
        return TScriptMessage{std::string(TimerWord(TTimerCode::Animate)), std::to_string(code - kFirstFrame + 1)};
    if (code <= TimerCodeValue(TTimerCode::CardBugWait))
        return TScriptMessage{"", std::string(TimerWord(static_cast<TTimerCode>(code)))};
    return TScriptMessage{};
}

// A code of 46 or more still runs the room's script, with two empty words. Only codes 0 to 2 run
// nothing.
void FireTimerEvent(TRoom& room, std::uint8_t code) {
    if (const std::optional<TScriptMessage> message = TimerMessage(code))
        room.RunScript(message->Script, message->Sender);
}

// Shift down and Ctrl up gives "Sc".
std::string KeyStateSender(bool shiftDown, bool ctrlDown) {
    return std::string(shiftDown ? "S" : "s") + (ctrlDown ? "C" : "c");
}

std::string FocusSender(bool active) { return active ? "T" : "F"; }

void ReportModifierChange(TRoom& room, bool shiftDown, bool ctrlDown) {
    if ((room.Flags & kRoomWantsShift) != 0) room.RunScript("SHIFT", KeyStateSender(shiftDown, ctrlDown));
}

void ReportDeleteDown(TRoom& room, bool shiftDown, bool ctrlDown) {
    if ((room.Flags & kRoomWantsDelete) != 0) room.RunScript("DELETE", KeyStateSender(shiftDown, ctrlDown));
}

void ReportFocusChange(TRoom& room, bool active) { room.RunScript("FOCUS", FocusSender(active)); }

void RunGlobalScript(TRoomWorld& world, std::uint16_t scriptId) {
    if (scriptId == 1) {
        world.SetQuit();
    } else if (scriptId == 2) {
        if (AskYesNo(kApplicationTitle, GameString(GameStringReallyQuit))) world.SetQuit();
    }
}

// With no current room, nothing is sent, even for ids 22 to 24.
void SoundEnded(TRoomWorld& world, std::int32_t waveId) {
    TRoom* receiver = world.GetCurrentRoom();
    if (receiver == nullptr) return;
    if (waveId >= 22 && waveId <= 24) receiver = world.FindRoom(house_words::kLivingRoom);
    if (receiver != nullptr) receiver->RunScript("ENDOFSOUND", std::to_string(waveId));
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int DigitAt(std::string_view word, std::size_t at, int first, int last) {
    if (word.size() <= at || !IsDigit(word[at])) return -1;
    const int digit = word[at] - '0';
    return digit >= first && digit <= last ? digit : -1;
}

int DigitOf(std::string_view word, int first, int last) { return word.size() == 1 ? DigitAt(word, 0, first, last) : -1; }

// The tail from `at` must be one or two digits. For example, "C12" from 1 gives 12, while "C123"
// and "C" give -1.
int NumberAt(std::string_view word, std::size_t at, int first, int last) {
    if (word.size() <= at || word.size() - at > 2) return -1;
    int number = 0;
    for (std::size_t i = at; i < word.size(); ++i) {
        if (!IsDigit(word[i])) return -1;
        number = number * 10 + (word[i] - '0');
    }
    return number >= first && number <= last ? number : -1;
}

std::string Numbered(std::string_view word, int number) { return std::string(word) + std::to_string(number); }
