#include "file_operations.h"

#include <system_error>

#include "configutil/launchers.h"

namespace fs = std::filesystem;

namespace configutil {

bool TFileOperations::Move(const fs::path& from, const fs::path& to, std::string& failure) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) failure = "\"" + from.string() + "\" -> \"" + to.string() + "\": " + error.message();
    return !error;
}

bool TFileOperations::Remove(const fs::path& file, std::string& failure) {
    std::error_code error;
    fs::remove(file, error);
    if (error) failure = "\"" + file.string() + "\": " + error.message();
    return !error;
}

bool TFileOperations::WriteLauncher(std::u16string_view name, std::string& failure) {
    return CreateDesktopShortcut(name, GameProgramPath(), &failure);
}

TFileOperations& DiskFileOperations() {
    static TFileOperations disk;
    return disk;
}

}  // namespace configutil
