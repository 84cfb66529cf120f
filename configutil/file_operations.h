#pragma once
// The file operations the file manager changes the disk with. A rename is several of them
// and undoes those it made when a later one fails; tests hand the manager operations that
// fail where they choose, as a full disk or a refused permission would.
#include <filesystem>
#include <string>
#include <string_view>

namespace configutil {

class TFileOperations {
public:
    virtual ~TFileOperations() = default;
    // Each answers false, with the reason in `failure`, when the disk was not changed.
    virtual bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::string& failure);
    virtual bool Remove(const std::filesystem::path& file, std::string& failure);
    // Writes the name's launcher, as CreateDesktopShortcut does; with `replace` false, as
    // CreateNewDesktopShortcut does, never over a file already there.
    virtual bool WriteLauncher(std::u16string_view name, bool replace, std::string& failure);
};

// The operations on the disk itself.
TFileOperations& DiskFileOperations();

}  // namespace configutil
