// The saved game a world must not write over: one it could not read to its end (it is kept
// aside whole, and the game saves afresh), one of a world whose rooms failed to build, and a
// saved-game name that is not a file at all.
#include <type_traits>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/stream.h"
#include "foundation/stream_values.h"
#include "foundation/text.h"
#include "foundation/vek_exception.h"
#include "platform/file_replace.h"
#include "shell/init_script.h"
#include "shell/qe_exception.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_house.h"

using testing_support::TGameHarness;
using testing_support::THarnessOptions;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A house played so that every room's record holds something, saved, and its bytes.
Bytes PlayedHouse(TGameHarness& game) {
    game.Start();
    game.Click("PLAY");
    game.Click("COUNT");
    game.Click("TOKITCHEN");
    game.Click("COUNT");
    game.Close();
    return ReadWholeFile(game.SavedGameFile());
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::u16string DamagedNotice(const std::filesystem::path& kept) {
    return u"Quorvel! could not read your saved game, because it is damaged. It was kept as \"" +
           Utf8ToUtf16(kept.string()) + u"\", and the game starts afresh.";
}

// Bytes after the last room's record are rooms this world does not have, or records no room
// of this version reads: the game cannot take the file, and must neither write over it nor
// refuse to save the child's play day after day.
TEST(KeptSavedGame, ASavedGameNotReadToItsEndIsKeptAsideWholeAndTheGameSavesAfresh) {
    TGameHarness played;
    const Bytes saved = PlayedHouse(played);
    Bytes appended = saved;
    appended.push_back(7);
    Bytes versionOne = saved;
    versionOne[6] = 1;  // older than every room's first record: none is read

    // A script cut short after its sixth room: the last rooms' records stay unread.
    THarnessOptions shorter;
    shorter.BuildRooms = [](TWorld& world) {
        testing_support::BuildTestHouse(world);
        const_cast<std::remove_cvref_t<decltype(world.Rooms())>&>(world.Rooms()).RemoveLast();
    };
    const struct {
        const char* Name;
        const Bytes& File;
        THarnessOptions Options;
    } cases[] = {{"appended", appended, {}}, {"version 1", versionOne, {}}, {"fewer rooms", saved, shorter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameHarness game(c.Options);
        game.Folder().Write("Default.qeg", c.File);
        game.Start();
        EXPECT_EQ(game.RoomAs<testing_support::TTestHouseRoom>("LIVING").Counter, 0) << "the rooms start as built";
        const std::filesystem::path kept = game.Folder().Path() / "Default.qeg.damaged";
        ASSERT_EQ(game.Messages().size(), 1u);
        EXPECT_EQ(game.Messages()[0].Caption, u"Quorvel!");
        EXPECT_EQ(game.Messages()[0].Text, DamagedNotice(kept));
        EXPECT_EQ(ReadWholeFile(kept), c.File);
        game.Click("PLAY");
        game.Click("COUNT");
        game.Close();
        EXPECT_EQ(game.Messages().size(), 1u) << "the end saves without a word";

        game.Boxes().ClearShown();
        game.Start();
        EXPECT_EQ(game.RoomAs<testing_support::TTestHouseRoom>("LIVING").Counter, 1);
        EXPECT_TRUE(game.Messages().empty());
        game.Close();
        EXPECT_EQ(game.Folder().Files(), (std::vector<std::string>{"Default.qeg", "Default.qeg.damaged"}));
    }
}

// An empty script builds a world without rooms: it has no game to take the file or to write
// over it, so the file stays where it is, untouched, and the end says why.
TEST(KeptSavedGame, AnEmptyInitScriptOverAPlayedHouseLeavesTheSavedGamesBytesAsTheyWere) {
    THarnessOptions options;
    TGameHarness played;
    const Bytes saved = PlayedHouse(played);

    // The real loader over an empty script: no rooms, no start room.
    options.BuildRooms = [](TWorld& world) { LoadGameScript(world); };
    TGameHarness game(options);
    game.Folder().Write("Default.qeg", saved);
    WriteText(game.Folder().Path() / "dat" / "init.txt", "");
    game.Boxes().SetDefaultAnswer(platform::MessageAnswer::Yes);  // "Quit game?" after the failed first room
    game.Start();
    EXPECT_EQ(game.World().KeepReason(), TKeepSavedGame::RoomsNotLoaded);
    game.Boxes().ClearShown();
    game.Close();

    EXPECT_EQ(ReadWholeFile(game.SavedGameFile()), saved);
    EXPECT_EQ(game.Folder().Files(), (std::vector<std::string>{"Default.qeg"}));
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].Caption, u"Game Save Problem");
    EXPECT_EQ(game.Messages()[0].Text, KeptSavedGameText(TKeepSavedGame::RoomsNotLoaded));
}

TEST(KeptSavedGame, RoomsThatFailToBuildLeaveTheSavedGameAndSaySo) {
    TGameHarness played;
    const Bytes saved = PlayedHouse(played);

    THarnessOptions options;
    options.BuildRooms = [](TWorld& world) {
        testing_support::BuildTestHouse(world);
        throw QEException("ExtractBounds: invalid rectangle (init.txt, line 3)");
    };
    TGameHarness game(options);
    game.Folder().Write("Default.qeg", saved);
    EXPECT_THROW(game.Start(), QEException);
    EXPECT_EQ(ReadWholeFile(game.SavedGameFile()), saved);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].Caption, u"Game Save Problem");
    EXPECT_EQ(game.Messages()[0].Text,
              u"Quorvel! did not save your game, because the game's rooms could not be loaded. Your saved game "
              u"was kept as it was.");

    // Without a saved game nothing was kept, and nothing is said.
    TGameHarness fresh(options);
    EXPECT_THROW(fresh.Start(), QEException);
    EXPECT_TRUE(fresh.Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(fresh.SavedGameFile()));
}

TEST(KeptSavedGame, ASavedGameThatIsAFolderIsKeptAsideAndTheGameSavesWhereItStood) {
    TGameHarness game;
    const std::filesystem::path folder = game.Folder().Path() / "Default.qeg";
    std::filesystem::create_directory(folder);
    WriteText(folder / "inside.txt", "kept");
    game.Start();
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].Caption, u"Quorvel!");
    EXPECT_EQ(ReadWholeFile(game.Folder().Path() / "Default.qeg.foreign" / "inside.txt"), (Bytes{'k', 'e', 'p', 't'}));
    game.Close();
    EXPECT_TRUE(std::filesystem::is_regular_file(folder));
}

TEST(KeptSavedGame, ASaveRefusedAtAnyStepShowsTheProblemAndKeepsThePreviousGame) {
    TGameHarness game;
    const Bytes saved = PlayedHouse(game);
    for (const auto step : {platform::ReplaceStep::Create, platform::ReplaceStep::Write, platform::ReplaceStep::Flush,
                            platform::ReplaceStep::Rename}) {
        game.Start();
        game.Click("PLAY");
        game.Click("COUNT");
        game.Boxes().ClearShown();
        platform::FailReplacesAt(step);
        game.Close();
        platform::FailReplacesAt(platform::ReplaceStep::None);
        ASSERT_EQ(game.Messages().size(), 1u);
        EXPECT_EQ(game.Messages()[0].Caption, u"Game Save Problem");
        EXPECT_EQ(game.Messages()[0].Text,
                  u"Quorvel! was unable to save your game. Please consider re-installing the game.");
        EXPECT_EQ(ReadWholeFile(game.SavedGameFile()), saved);
        EXPECT_EQ(game.Folder().Files(), std::vector<std::string>{"Default.qeg"});
    }
}

}  // namespace
