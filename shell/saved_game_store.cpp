#include "saved_game_store.h"

#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "application_title.h"
#include "foundation/atomic_file.h"
#include "foundation/config.h"
#include "foundation/messages.h"
#include "foundation/stream.h"
#include "foundation/text.h"
#include "foundation/vek_exception.h"
#include "platform/file_replace.h"
#include "saved_game.h"
#include "world.h"

namespace {
constexpr char16_t kSaveProblemCaption[] = u"Game Save Problem";
// How many kept files of one kind a child's game may gather before the next one stays put.
constexpr int kMostKeptNames = 999;

// The world is busy while its saved game is read or written, whatever ends the work.
class TBusyScope {
public:
    explicit TBusyScope(TWorld& world) : FWorld(world) { FWorld.SetBusy(true); }
    ~TBusyScope() {
        try {
            FWorld.SetBusy(false);
        } catch (...) {
            // Only the cursor is at stake; the error that ended the work passes on.
        }
    }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    TWorld& FWorld;
};

// Whether anything at all is called `path`, even something that cannot be opened.
bool SomethingIsThere(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    return std::filesystem::status_known(status) && status.type() != std::filesystem::file_type::not_found;
}

std::u16string Quoted(const std::string& path) { return u"\"" + Utf8ToUtf16(path) + u"\""; }
}  // namespace

std::u16string KeptSavedGameText(TKeepSavedGame reason) {
    std::u16string why;
    switch (reason) {
    case TKeepSavedGame::RoomsNotLoaded:
        why = u"the game's rooms could not be loaded.";
        break;
    case TKeepSavedGame::None:
    case TKeepSavedGame::NotRead:
    case TKeepSavedGame::StartFailed:
        return {};
    }
    return std::u16string(kApplicationTitle) + u" did not save your game, because " + why +
           u" Your saved game was kept as it was.";
}

std::string TSavedGameStore::Path() const { return TConfig::SavedGamePath(FWorld.GetPlayerName()); }

void TSavedGameStore::Load() {
    FSaveOnEnd = false;
    // A world without rooms (an empty init script) has nowhere to read a saved game into and
    // no game to write over it: the file stays as it is, and the end says why.
    if (FWorld.Rooms().IsEmpty()) return Keep(TKeepSavedGame::RoomsNotLoaded);
    TBusyScope busy(FWorld);
    const std::string path = Path();
    // Without a file name there is nothing to read; the end says that it could not save.
    if (!path.empty()) ReadInto(path);
    if (FKeepReason == TKeepSavedGame::None) FSaveOnEnd = true;
}

// What the system says about a file it cannot read is no text for a child's parent: the
// file is named, and left alone.
void TSavedGameStore::ReadInto(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (!std::filesystem::status_known(status) || status.type() == std::filesystem::file_type::none)
        return LeaveUnread(path);
    // A folder or a device under the saved game's name is no saved game.
    if (status.type() != std::filesystem::file_type::regular) return SetAside(path, TUntakable::Foreign);

    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const std::exception&) {
        return LeaveUnread(path);
    }
    TMemoryStream probe(bytes.data(), bytes.size());
    const TSavedGameHeader header = ReadSavedGameHeader(probe);
    if (!header.Accepted) return SetAside(path, header.Newer ? TUntakable::Newer : TUntakable::Foreign);
    if (!RoomsTake(bytes)) SetAside(path, TUntakable::Damaged);
}

// Records have no framing: a file that fails halfway has left part of itself in the rooms.
// They go back to what they held as built, which they wrote before reading. A file with
// bytes after the last room's record was not read to its end either (rooms this world lacks
// wrote them, or a version older than every room's first left them all unread): it is
// damaged for this game, and set aside whole rather than written over.
bool TSavedGameStore::RoomsTake(const std::vector<std::uint8_t>& bytes) {
    TMemoryStream asBuilt;
    FWorld.WriteSaved(asBuilt);
    try {
        TMemoryStream stream(bytes.data(), bytes.size());
        FWorld.ReadSaved(stream);
        if (stream.Remaining() == 0) return true;
    } catch (const std::exception&) {
        // Put back as built below, as for bytes left over.
    }
    asBuilt.Seek(0);
    FWorld.ReadSaved(asBuilt);
    return false;
}

void TSavedGameStore::SetAside(const std::string& path, TUntakable why) {
    std::u16string reason;
    const char* word = "";
    switch (why) {
    case TUntakable::Damaged:
        reason = u"it is damaged";
        word = ".damaged";
        break;
    case TUntakable::Newer:
        reason = u"a newer version of the game wrote it";
        word = ".newer";
        break;
    case TUntakable::Foreign:
        reason = std::u16string(u"it is not a saved game of ") + kApplicationTitle;
        word = ".foreign";
        break;
    }
    const std::u16string couldNot = std::u16string(kApplicationTitle) + u" could not read your saved game, because " + reason;
    std::string error;
    for (int number = 1; number <= kMostKeptNames; ++number) {
        const std::string kept = path + word + (number > 1 ? "." + std::to_string(number) : "");
        const platform::MoveOutcome outcome = platform::MoveWithoutReplacing(path, kept, error);
        if (outcome == platform::MoveOutcome::NameTaken) continue;
        if (outcome == platform::MoveOutcome::Failed) break;
        FStartNotice = EndSentence(couldNot) + u" It was kept as " + Quoted(kept) + u", and the game starts afresh.";
        FSetAsideNote = u"Your saved game could not be read, because " + reason + u"; it was kept as " +
                        Quoted(kept) + u".";
        return;
    }
    Keep(TKeepSavedGame::NotRead);
    FStartNotice = couldNot + u", and could not keep it under another name. It was left as it is (" + Quoted(path) +
                   u"); the game starts afresh and will not be saved when it ends.";
}

void TSavedGameStore::LeaveUnread(const std::string& path) {
    Keep(TKeepSavedGame::NotRead);
    FStartNotice = std::u16string(kApplicationTitle) + u" could not read the saved game " + Quoted(path) +
                   u". It was left as it is; the game starts afresh and will not be saved when it ends.";
}

void TSavedGameStore::Keep(TKeepSavedGame reason) {
    FSaveOnEnd = false;
    FKeepReason = reason;
}

void TSavedGameStore::ShowStartNotice() {
    if (FStartNotice.empty()) return;
    const std::u16string text = std::exchange(FStartNotice, {});
    ShowInfo(kApplicationTitle, text);
}

std::u16string TSavedGameStore::EndAfterFailedStart() {
    Keep(TKeepSavedGame::StartFailed);
    FStartNotice.clear();
    if (!FSetAsideNote.empty()) return FSetAsideNote;
    const std::string path = Path();
    if (!SomethingIsThere(path)) return {};
    return u"Your saved game " + Quoted(path) + u" was kept as it was.";
}

void TSavedGameStore::End() {
    if (FSaveOnEnd) return Save();
    const std::u16string text = KeptSavedGameText(FKeepReason);
    // Only a file that is still there was kept; without one nothing was lost.
    if (!text.empty() && SomethingIsThere(Path())) ShowInfo(kSaveProblemCaption, text);
}

void TSavedGameStore::Save() {
    TBusyScope busy(FWorld);
    try {
        const std::string path = Path();
        if (path.empty()) throw VekException("The player has no saved game file.");
        TMemoryStream stream;
        FWorld.SetSavedState(1);
        FWorld.WriteSaved(stream);
        WriteFileAtomically(path, stream.Bytes());
    } catch (...) {
        ShowInfo(kSaveProblemCaption, std::u16string(kApplicationTitle) +
                                          u" was unable to save your game. Please consider re-installing the game.");
    }
}
