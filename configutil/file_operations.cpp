#include "file_operations.h"

#include <system_error>

#include "configutil/launchers.h"
#include "platform/file_replace.h"

namespace fs = std::filesystem;

namespace configutil {

// Never over a file already called `to`: the file manager checks that the name is free, but
// another program may take it between that check and the move.
bool TFileOperations::Move(const fs::path& from, const fs::path& to, std::string& failure) {
    std::string reason;
    switch (platform::MoveWithoutReplacing(from, to, reason)) {
        case platform::MoveOutcome::Moved: return true;
        case platform::MoveOutcome::NameTaken: reason = std::make_error_code(std::errc::file_exists).message(); break;
        case platform::MoveOutcome::Failed: break;
    }
    failure = "\"" + from.string() + "\" -> \"" + to.string() + "\": " + reason;
    return false;
}

bool TFileOperations::Remove(const fs::path& file, std::string& failure) {
    std::error_code error;
    fs::remove(file, error);
    if (error) failure = "\"" + file.string() + "\": " + error.message();
    return !error;
}

bool TFileOperations::WriteLauncher(std::u16string_view name, bool replace, std::string& failure) {
    return replace ? CreateDesktopShortcut(name, GameProgramPath(), &failure)
                   : CreateNewDesktopShortcut(name, GameProgramPath(), failure);
}

TFileOperations& DiskFileOperations() {
    static TFileOperations disk;
    return disk;
}

}  // namespace configutil
