#pragma once
// The child's saved game on disk, as the world keeps it: read into the rooms at start,
// written at the end, and what the parent is told about it. The game never writes over a
// saved game it did not read whole. A file it cannot take (damaged or not read to its end,
// of a newer game, not a saved game at all) is moved to a name of its own that replaces nothing, and the game
// starts afresh; a file it cannot even read stays where it is and this run saves nothing.
#include <cstdint>
#include <string>
#include <vector>

class TWorld;

// Why the end of a world leaves the saved game as it was.
enum class TKeepSavedGame {
    None,
    RoomsNotLoaded,  // the init script failed: the world's rooms are not the game's
    NotRead,         // the file could not be read, or not be moved aside: it stays where it is
    StartFailed      // the start failed: what the rooms hold is no game to keep
};
// The message the end of the world shows for the reason; empty when it says nothing (the
// start has said it already, or nothing was kept).
std::u16string KeptSavedGameText(TKeepSavedGame reason);

class TSavedGameStore {
public:
    explicit TSavedGameStore(TWorld& world) : FWorld(world) {}
    TSavedGameStore(const TSavedGameStore&) = delete;
    TSavedGameStore& operator=(const TSavedGameStore&) = delete;

    // The player's file (TConfig::SavedGamePath); empty when there can be none.
    std::string Path() const;

    // Reads the player's saved game into the world's rooms, which are as they were built. A
    // file the game cannot take leaves the rooms as built, and the parent is told at the
    // start (ShowStartNotice) where it was kept.
    void Load();
    // Writes the whole game through a temporary file; a failure shows "Game Save Problem"
    // and leaves the previous file as it was.
    void Save();
    // The end of the world writes nothing (and says why, when the reason has words).
    void Keep(TKeepSavedGame reason);
    TKeepSavedGame KeepReason() const { return FKeepReason; }
    bool SavesOnEnd() const { return FSaveOnEnd; }

    // Shows, once, what the start did with a saved game it could not take.
    void ShowStartNotice();
    // The start failed after the world was made: nothing is written or said at the end, and
    // the sentence returned (empty when there is nothing to say) tells, for the one start-up
    // message, what became of the saved game.
    std::u16string EndAfterFailedStart();
    // The world's end: the game is saved, or the reason it was kept is shown.
    void End();

private:
    enum class TUntakable { Damaged, Newer, Foreign };
    void ReadInto(const std::string& path);
    bool RoomsTake(const std::vector<std::uint8_t>& bytes);
    void SetAside(const std::string& path, TUntakable why);
    void LeaveUnread(const std::string& path);

    TWorld& FWorld;
    // Set once the saved game has been read whole, or found missing: only then does the
    // end of the world write the game.
    bool FSaveOnEnd = false;
    TKeepSavedGame FKeepReason = TKeepSavedGame::None;
    // What the parent is to hear after the start, and the part of it a failed start says.
    std::u16string FStartNotice;
    std::u16string FSetAsideNote;
};
