/*
 * Every message box goes through Ask, which hands it to the installed platform message boxes. With
 * none installed, Ask answers Closed, which AskYesNo reads as false and AskYesNoCancel reads as 0.
 * The string table is one global function pointer. LoadTableString gives empty text until
 * RegisterStringTable has stored a lookup.
 */
#include "messages.h"

#include "platform/message_boxes.h"

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {
MessageAnswer Ask(const std::u16string& caption, const std::u16string& text, MessageButtons buttons,
                  MessageIcon icon) {
    platform::MessageBoxes* boxes = platform::InstalledMessageBoxes();
    return boxes == nullptr ? MessageAnswer::Closed : boxes->Show(caption, text, buttons, icon);
}

TStringTableLookup gStringTable = nullptr;
}  // namespace

void ShowInfo(const std::u16string& caption, const std::u16string& text) {
    Ask(caption, text, MessageButtons::Ok, MessageIcon::None);
}

std::u16string EndSentence(std::u16string text) {
    // Empty text gets a lone stop, so "" becomes ".". "Done" becomes "Done.", while "Sure?" is
    // left as it is.
    if (text.empty() || (text.back() != u'.' && text.back() != u'!' && text.back() != u'?')) text += u'.';
    return text;
}

bool AskYesNo(const std::u16string& caption, const std::u16string& text) {
    return Ask(caption, text, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
}

int AskYesNoCancel(const std::u16string& caption, const std::u16string& text) {
    switch (Ask(caption, text, MessageButtons::YesNoCancel, MessageIcon::Question)) {
        case MessageAnswer::Yes: return 2;
        case MessageAnswer::No: return 1;
        default: return 0;
    }
}

void RegisterStringTable(TStringTableLookup lookup) { gStringTable = lookup; }

std::u16string LoadTableString(std::uint16_t id) {
    if (gStringTable == nullptr) return {};
    std::u16string text = gStringTable(id);
    // The cut counts UTF-16 units, so a 300-unit entry keeps its first 255.
    if (text.size() > 255) text.resize(255);
    return text;
}
