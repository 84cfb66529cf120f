/*
 * Works out the folders the game uses on POSIX systems: the program folder from an environment
 * override or the running executable's link in /proc, the desktop from an override, the
 * user-dirs.dirs file or ~/Desktop, and the data folder from an override or the XDG data home. The
 * XDG helpers supply the home, config and data paths and parse user-dirs.dirs.
 */
#include "platform/posix/known_folders.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/posix/xdg.h"

namespace platform {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace platform

namespace platform::posix {

namespace {
// Returns an empty string when the file cannot be opened, which UserDirFromText reads as no entry.
std::string ReadSmallFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        // Reading stops once about 1 MiB has been gathered, checked before each chunk is appended.
        std::size_t n = 0;
        // user-dirs.dirs is a few hundred bytes; a huge file is not one the tools wrote.
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < (1u << 20)) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}
}  // namespace

std::string PosixKnownFolders::ProgramFolderOverride() const {
    return Environment("ZORVIK_PROGRAM_DIR").value_or(std::string());
}

std::string PosixKnownFolders::RunningProgramFolder() const {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Empty when the link cannot be read, for instance where /proc is not mounted.
    if (ec) return {};
    return program.parent_path().string();
}

std::string PosixKnownFolders::DesktopFolder() const {
    if (auto chosen = Environment("ZORVIK_DESKTOP_DIR")) return *chosen;
    const auto home = HomeFolder();
    if (!home) return {};
    if (const auto config = ConfigHome()) {
        // For example, XDG_DESKTOP_DIR="$HOME/Desktop" with home /home/a gives /home/a/Desktop.
        const auto desktop = UserDirFromText(ReadSmallFile(*config + "/user-dirs.dirs"), "XDG_DESKTOP_DIR", *home);
        // Pointing a user folder at the home folder is how a user switches it off.
        if (desktop && (std::filesystem::path(*desktop) / "").lexically_normal() ==
                           (std::filesystem::path(*home) / "").lexically_normal())
            return {};
        if (desktop && IsFolder(*desktop)) return *desktop;
    }
    // Reached also when user-dirs.dirs names a folder that does not exist.
    const std::string fallback = *home + "/Desktop";
    return IsFolder(fallback) ? fallback : std::string();
}

std::optional<std::string> PosixKnownFolders::CommonDataFolder() const {
    if (auto chosen = Environment("ZORVIK_DATA_DIR")) return chosen;
    // None only when the override is unset and no home folder is known.
    return DataHome();
}

}  // namespace platform::posix
