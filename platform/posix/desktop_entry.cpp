/*
 * Builds the text of a freedesktop launcher from a DesktopLauncher and writes it to disk. The
 * program and each argument are quoted as Exec words first, and the whole Exec line is then
 * escaped again as a string value. WriteDesktopLauncher hands the text to WriteFileWithPermissions
 * with execute bits set, and turns the outcome into true or a message in failure.
 */
#include "desktop_entry.h"

#include <cstdint>

#include "platform/file_replace.h"

namespace platform::posix {

std::string QuoteExecWord(std::string_view word) {
    std::string out = "\"";
    for (char c : word) {
        // A word a"b becomes "a\"b", so the quotes around the word stay the only unescaped ones.
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        // '%' is doubled rather than backslash-escaped, so "50%" becomes "50%%".
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return out;
}

std::string EscapeEntryValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string FormatDesktopEntry(const DesktopLauncher& launcher) {
    std::string exec = QuoteExecWord(launcher.Program.string());
    for (const std::string& argument : launcher.Arguments) exec += ' ' + QuoteExecWord(argument);

    std::string text = "[Desktop Entry]\nType=Application\n";
    text += "Name=" + EscapeEntryValue(launcher.Name) + '\n';
    if (!launcher.Comment.empty()) text += "Comment=" + EscapeEntryValue(launcher.Comment) + '\n';
    if (!launcher.Icon.empty()) text += "Icon=" + EscapeEntryValue(launcher.Icon) + '\n';
    // Escaping runs on top of the quoting, so a backslash is doubled twice over: the word C:\x is
    // quoted as "C:\\x" and written as "C:\\\\x".
    text += "Exec=" + EscapeEntryValue(exec) + '\n';
    if (!launcher.WorkingFolder.empty()) text += "Path=" + EscapeEntryValue(launcher.WorkingFolder.string()) + '\n';
    text += "Terminal=false\n";
    if (!launcher.Categories.empty()) {
        text += "Categories=";
        // Each category, the last one included, is followed by ';'. Categories are written as
        // given, without escaping.
        for (const std::string& category : launcher.Categories) text += category + ';';
        text += '\n';
    }
    if (!launcher.StartupWMClass.empty()) text += "StartupWMClass=" + EscapeEntryValue(launcher.StartupWMClass) + '\n';
    return text;
}

bool WriteDesktopLauncher(const std::filesystem::path& file, const DesktopLauncher& launcher, bool replace,
                          std::string& failure) {
    namespace fs = std::filesystem;
    const std::string text = FormatDesktopEntry(launcher);
    // Executable before it takes its name: a launcher never shows on the desktop as one the
    // desktop refuses to start.
    constexpr fs::perms kLauncherPermissions = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec;
    std::string reason;
    switch (WriteFileWithPermissions(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                     kLauncherPermissions, replace, reason)) {
        case WriteOutcome::Written: return true;
        // NameTaken comes only when replace is false. The reason is dropped here and the message
        // names the file instead.
        case WriteOutcome::NameTaken: failure = "\"" + file.string() + "\" is already there"; return false;
        case WriteOutcome::Failed: break;
    }
    // Failed falls through to here, and the message joins the path with the step and system text
    // that WriteFileWithPermissions left in reason.
    failure = "cannot write \"" + file.string() + "\": " + reason;
    return false;
}

}  // namespace platform::posix
