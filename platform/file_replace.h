#pragma once
// Saving a file the user cares about: the new contents go to a temporary file in the same
// folder, reach the disk, and only then take the old file's name, so a failure at any point
// leaves the previous file as it was. Moving a file the user cares about aside under a new
// name, which never replaces another.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

// True when `path` now holds exactly `bytes`. On failure returns false with a short reason
// in `error`, removes the temporary file and leaves `path` untouched.
bool ReplaceFileContents(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);

// Writing a file that must have its permissions from the moment it has its name, such as a
// launcher a desktop starts only when it is executable: written as ReplaceFileContents does,
// the file gets `permissions` before it takes the name. With `replace` false, anything
// already called `path` stays as it is and the answer is NameTaken. On failure the temporary
// file is removed, `path` is untouched and `error` says why.
enum class WriteOutcome { Written, NameTaken, Failed };
WriteOutcome WriteFileWithPermissions(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                      std::filesystem::perms permissions, bool replace, std::string& error);

// Removes the temporary files of replaces that never finished (".zorvik-<pid>-<n>-<n>.tmp",
// left by a program killed half-way) from the folder, except those of a process that still
// runs and may be writing. Returns how many were removed.
int RemoveLeftoverReplaceFiles(const std::filesystem::path& folder);

// Gives the file (or folder) `from` the name `to` in the same file system, never replacing
// anything already called `to`, not even something that appears there while the move runs.
enum class MoveOutcome {
    Moved,
    NameTaken,  // something is called `to`; `from` is as it was
    Failed      // the system refused; `from` is as it was and `error` says why
};
MoveOutcome MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                 std::string& error);

// For tests of failed saves, which cannot rely on permissions (root may write anywhere): the
// next replaces fail at this step as if the system had refused it, until set back to None.
enum class ReplaceStep { None, Create, Write, Flush, Permissions, Rename };
void FailReplacesAt(ReplaceStep step);

}  // namespace platform
