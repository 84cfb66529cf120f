// The file manager's model: listing, button rules, and saving, renaming and deleting
// configurations with their launchers and saved games.
#include <map>

#include "configutil/config_file_manager.h"
#include "desktop_entry_reader.h"
#include "foundation/config.h"
#include "foundation/text.h"
#include "foundation/vek_exception.h"
#include "platform/file_replace.h"
#include "utility_fixture.h"

using configutil::TConfigFileManager;
using Items = std::vector<std::u16string>;

class FileManagerTest : public UtilityFixture {
protected:
    void SaveConfig(const std::u16string& name) {
        TConfig config;
        ASSERT_TRUE(config.SaveToFile(name));
    }
    // Every file of the folder with its bytes.
    static std::map<std::string, std::string> FolderContents(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadText(entry.path());
        return files;
    }
    std::string LauncherArgument(const std::string& name) {
        return SplitExec(EntryValue(ReadText(Launcher(name)), "Exec")).at(1);
    }
};

TEST_F(FileManagerTest, ListsEachConfigurationOnceWithDefaultAlwaysThere) {
    EXPECT_EQ(TConfigFileManager().Items, Items{u"Default"});

    SaveConfig(u"Default");
    Touch(Game() / "zed.qel");
    Touch(Game() / "Anna.QEL");
    Touch(Game() / "bob.qelx");
    Touch(Game() / "notes.txt");
    fs::create_directory(Game() / "folder.qel");
    EXPECT_EQ(TConfigFileManager().Items, (Items{u"Anna", u"Default", u"Zed"}));
}

TEST_F(FileManagerTest, SelectingOutsideTheListIsTheCodedError) {
    TConfigFileManager manager;
    EXPECT_THROW(manager.SelectIndex(1), VekException);
    EXPECT_THROW(manager.SelectIndex(-1), VekException);
    manager.SelectIndex(0);
    EXPECT_EQ(manager.GetSelectedName(), u"Default");
}

TEST_F(FileManagerTest, ButtonRules) {
    SaveConfig(u"Default");
    SaveConfig(u"Kid");
    TConfigFileManager manager;
    manager.LastLoaded = u"Default";

    // Nothing selected: nothing offered.
    manager.NewNameText = u"New";
    EXPECT_FALSE(manager.CanOpen() || manager.CanSaveToSelected() || manager.CanDelete() || manager.CanRename() ||
                 manager.CanSaveAsNew());

    manager.SelectIndex(manager.IndexOf(u"Default"));
    EXPECT_FALSE(manager.CanOpen());           // loaded and unchanged
    EXPECT_FALSE(manager.CanSaveToSelected());
    EXPECT_FALSE(manager.CanDelete());
    EXPECT_FALSE(manager.CanRename());
    EXPECT_TRUE(manager.CanSaveAsNew());
    manager.Modified = true;
    EXPECT_TRUE(manager.CanOpen());
    EXPECT_TRUE(manager.CanSaveToSelected());
    manager.OpenLocked = true;
    EXPECT_FALSE(manager.CanOpen());
    manager.OpenLocked = false;
    manager.Modified = false;

    manager.SelectIndex(manager.IndexOf(u"Kid"));
    EXPECT_TRUE(manager.CanOpen());
    EXPECT_TRUE(manager.CanDelete());
    EXPECT_TRUE(manager.CanRename());
    for (const std::u16string bad : {u"", u"   ", u" dEfault ", u"kid", u"a/b", u"say \"x\""}) {
        manager.NewNameText = bad;
        EXPECT_FALSE(manager.CanSaveAsNew());
        EXPECT_FALSE(manager.CanRename());
    }
    // A listed name whose file is gone can be neither opened, deleted nor renamed.
    fs::remove(Game() / "Kid.qel");
    manager.NewNameText = u"Other";
    EXPECT_FALSE(manager.CanOpen() || manager.CanDelete() || manager.CanRename());
}

TEST_F(FileManagerTest, SaveAsNewWritesFileAndLauncherAndListsIt) {
    TConfigFileManager manager;
    TConfig config;
    config.BeginWithGiftScreen = true;
    EXPECT_TRUE(manager.SaveConfigAs(u"Anna Maria", config));
    EXPECT_TRUE(TConfig::ConfigExists(u"Anna Maria"));
    EXPECT_EQ(LauncherArgument("Anna Maria"), "Anna Maria");
    EXPECT_EQ(manager.Items, (Items{u"Anna Maria", u"Default"}));
    EXPECT_TRUE(manager.TakeListChanged());
    EXPECT_FALSE(manager.TakeListChanged());
    EXPECT_EQ(manager.LastLoaded, u"Anna Maria");
    EXPECT_FALSE(manager.Modified);

    // An existing launcher is left alone; "Default" never gets one.
    Touch(Launcher("Anna Maria"), "mine");
    EXPECT_TRUE(manager.SaveConfigAs(u"Anna Maria", config));
    EXPECT_EQ(ReadText(Launcher("Anna Maria")), "mine");
    EXPECT_TRUE(manager.SaveConfigAs(u"Default", config));
    EXPECT_FALSE(fs::exists(Launcher("Default")));
}

TEST_F(FileManagerTest, FailedSaveStopsBeforeLauncherAndList) {
    TConfigFileManager manager;
    TConfig config;
    fs::remove_all(Game());
    EXPECT_FALSE(manager.SaveConfigAs(u"Kid", config));
    EXPECT_FALSE(fs::exists(Launcher("Kid")));
    EXPECT_EQ(manager.Items, Items{u"Default"});
    EXPECT_EQ(Boxes.Boxes.Shown().size(), 1u);  // the record's own "Writing Config" message
}

TEST_F(FileManagerTest, SaveWithoutDesktopListsTheFileThenReportsTheLauncher) {
    WithoutDesktop();
    TConfigFileManager manager;
    TConfig config;
    try {
        manager.SaveConfigAs(u"Kid", config);
        FAIL() << "no error for the launcher";
    } catch (const VekException& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to create desktop shortcut for configuration");
    }
    EXPECT_TRUE(TConfig::ConfigExists(u"Kid"));
    EXPECT_EQ(manager.Items, (Items{u"Default", u"Kid"}));
}

TEST_F(FileManagerTest, RenameMovesFileSavedGameAndLauncherWithItsArgument) {
    TConfigFileManager manager;
    TConfig config;
    ASSERT_TRUE(manager.SaveConfigAs(u"Kid", config));
    Touch(Game() / "Kid.qeg", "saved");
    ASSERT_TRUE(manager.RenameConfig(u"Kid", u"Zoë", config));

    EXPECT_FALSE(TConfig::ConfigExists(u"Kid"));
    EXPECT_TRUE(TConfig::ConfigExists(u"Zoë"));
    EXPECT_EQ(ReadText(Game() / "Zoë.qeg"), "saved");
    EXPECT_FALSE(fs::exists(Game() / "Kid.qeg"));
    EXPECT_FALSE(fs::exists(Launcher("Kid")));
    EXPECT_EQ(LauncherArgument("Zoë"), "Zoë");
    EXPECT_EQ(manager.Items, (Items{u"Default", u"Zoë"}));
    // The loaded record follows its file and a rename alone is no edit.
    EXPECT_EQ(config.Name, u"Zoë");
    EXPECT_EQ(manager.LastLoaded, u"Zoë");
    EXPECT_FALSE(config.IsModified());
}

// A deleted configuration leaves its saved game: a rename onto its name would start that
// game's house under the renamed configuration and leave the child's own behind.
TEST_F(FileManagerTest, RenameOntoAnExistingSavedGameIsRefusedAndChangesNothing) {
    TConfig config;
    ASSERT_TRUE(TConfigFileManager().SaveConfigAs(u"Kid", config));
    Touch(Game() / "Kid.qeg", "kid's");
    Touch(Game() / "ben.qeg", "ben's");
    const std::map<std::string, std::string> game = FolderContents(Game()), desktop = FolderContents(Desktop());
    TConfigFileManager manager;
    manager.LastLoaded = config.Name;

    EXPECT_FALSE(manager.RenameConfig(u"Kid", u"Ben", config));
    ASSERT_EQ(Boxes.Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Boxes.Shown()[0].Text, u"Unable to rename configuration from \"Kid\" to \"Ben.\"\n\nA saved game of "
                                           u"that name is already there: \"" +
                                               Utf8ToUtf16((Game() / "ben.qeg").string()) + u"\".");
    EXPECT_EQ(FolderContents(Game()), game);
    EXPECT_EQ(FolderContents(Desktop()), desktop);
    EXPECT_EQ(config.Name, u"Kid");
    EXPECT_EQ(manager.LastLoaded, u"Kid");
    EXPECT_FALSE(manager.TakeListChanged());
}

TEST_F(FileManagerTest, RenameOntoAnExistingFileIsRefusedAndChangesNothing) {
    SaveConfig(u"Kid");
    SaveConfig(u"Ben");
    TConfigFileManager manager;
    TConfig config;
    config.Name = u"Kid";
    EXPECT_FALSE(manager.RenameConfig(u"Kid", u"ben", config));
    ASSERT_EQ(Boxes.Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Boxes.Shown()[0].Caption, u"Rename Configuration");
    EXPECT_EQ(Boxes.Boxes.Shown()[0].Text, u"Unable to rename configuration from \"Kid\" to \"ben.\"\n\nThe file \"" +
                                               Utf8ToUtf16((Game() / "Ben.qel").string()) + u"\" already exists.");
    EXPECT_TRUE(TConfig::ConfigExists(u"Kid"));
    EXPECT_EQ(config.Name, u"Kid");
    EXPECT_EQ(manager.Items, (Items{u"Ben", u"Default", u"Kid"}));
    EXPECT_FALSE(manager.TakeListChanged());
}

// Another program takes the new name after the manager found it free, just before the file
// moves: the move refuses rather than replace that program's file.
class NameTakenBeforeTheMove : public configutil::TFileOperations {
public:
    bool Move(const fs::path& from, const fs::path& to, std::string& failure) override {
        if (FMoves++ == 0) std::ofstream(to) << "theirs";
        return TFileOperations::Move(from, to, failure);
    }

private:
    int FMoves = 0;
};

TEST_F(FileManagerTest, ANameTakenJustBeforeTheMoveIsNotOverwritten) {
    SaveConfig(u"Kid");
    const std::string kid = ReadText(Game() / "Kid.qel");
    NameTakenBeforeTheMove files;
    TConfigFileManager manager(files);
    TConfig config;
    config.Name = u"Kid";
    EXPECT_FALSE(manager.RenameConfig(u"Kid", u"Ben", config));
    EXPECT_EQ(ReadText(Game() / "Ben.qel"), "theirs");
    EXPECT_EQ(ReadText(Game() / "Kid.qel"), kid);
    EXPECT_EQ(config.Name, u"Kid");
    EXPECT_EQ(Boxes.Boxes.Shown().size(), 1u);
}

// Refuses to remove one file, as a permission would; everything else reaches the disk.
class RefusesToRemove : public configutil::TFileOperations {
public:
    explicit RefusesToRemove(fs::path kept) : FKept(std::move(kept)) {}
    bool Remove(const fs::path& file, std::string& failure) override {
        if (file != FKept) return TFileOperations::Remove(file, failure);
        failure = "refused by the test";
        return false;
    }

private:
    fs::path FKept;
};

// The launcher a rename writes for the new name replaces only the old name's own: one the
// new name already has, in whatever letter case, is not the rename's to overwrite, nor its
// undoing's to remove; and a configuration without a launcher does not get one by a rename.
TEST_F(FileManagerTest, RenameWritesALauncherOnlyForOneItHadAndLeavesOthersAlone) {
    TConfig config;
    ASSERT_TRUE(TConfigFileManager().SaveConfigAs(u"Kid", config));
    Touch(Launcher("DAN"), "theirs");
    const std::map<std::string, std::string> desktop = FolderContents(Desktop());
    RefusesToRemove files(Launcher("Kid"));
    EXPECT_FALSE(TConfigFileManager(files).RenameConfig(u"Kid", u"Dan", config));
    EXPECT_EQ(FolderContents(Desktop()), desktop);
    EXPECT_TRUE(TConfig::ConfigExists(u"Kid"));

    SaveConfig(u"Eve");
    TConfig eve;
    ASSERT_TRUE(TConfigFileManager().RenameConfig(u"Eve", u"Fay", eve));
    EXPECT_EQ(FolderContents(Desktop()), desktop);
    EXPECT_TRUE(TConfig::ConfigExists(u"Fay"));
}

// A launcher the desktop would not trust, as it is not executable, is no launcher: the
// rename is undone and the save says it has none, and no such file is left behind.
TEST_F(FileManagerTest, ALauncherThatCannotBeMadeExecutableIsNotLeft) {
    TConfig config;
    ASSERT_TRUE(TConfigFileManager().SaveConfigAs(u"Kid", config));
    const std::map<std::string, std::string> desktop = FolderContents(Desktop());
    struct RefusedPermissions {
        RefusedPermissions() { platform::FailReplacesAt(platform::ReplaceStep::Permissions); }
        ~RefusedPermissions() { platform::FailReplacesAt(platform::ReplaceStep::None); }
    } refused;
    TConfigFileManager manager;

    EXPECT_FALSE(manager.RenameConfig(u"Kid", u"Zed", config));
    ASSERT_EQ(Boxes.Boxes.Shown().size(), 1u);
    EXPECT_NE(Boxes.Boxes.Shown()[0].Text.find(u"set permissions"), std::u16string::npos);
    EXPECT_EQ(FolderContents(Desktop()), desktop);
    EXPECT_TRUE(TConfig::ConfigExists(u"Kid"));

    EXPECT_THROW(manager.SaveConfigAs(u"Ann", config, true), VekException);
    EXPECT_EQ(FolderContents(Desktop()), desktop);
}

TEST_F(FileManagerTest, DeleteRemovesFileAndLauncherButNotOtherFiles) {
    TConfigFileManager manager;
    TConfig config;
    ASSERT_TRUE(manager.SaveConfigAs(u"Kid", config));
    manager.TakeListChanged();
    manager.DeleteConfig(u"Kid");
    EXPECT_FALSE(TConfig::ConfigExists(u"Kid"));
    EXPECT_FALSE(fs::exists(Launcher("Kid")));
    EXPECT_EQ(manager.Items, Items{u"Default"});
    EXPECT_TRUE(manager.TakeListChanged());

    // Deleting what is already gone is quiet.
    manager.DeleteConfig(u"Kid");
    EXPECT_FALSE(manager.TakeListChanged());
    EXPECT_TRUE(Boxes.Boxes.Shown().empty());
}

// Fails one file operation of a rename, counted from 0, as a full disk or a refused
// permission would; the others, and every undoing after the failure, reach the disk.
class FailingFileOperations : public configutil::TFileOperations {
public:
    explicit FailingFileOperations(int failing) : FFailing(failing) {}
    bool Move(const fs::path& from, const fs::path& to, std::string& failure) override {
        return Allowed(failure) && TFileOperations::Move(from, to, failure);
    }
    bool Remove(const fs::path& file, std::string& failure) override {
        return Allowed(failure) && TFileOperations::Remove(file, failure);
    }
    bool WriteLauncher(std::u16string_view name, bool replace, std::string& failure) override {
        return Allowed(failure) && TFileOperations::WriteLauncher(name, replace, failure);
    }

private:
    bool Allowed(std::string& failure) {
        if (FCalls++ != FFailing) return true;
        failure = "refused by the test";
        return false;
    }
    int FCalls = 0;
    int FFailing;
};

struct RenameStep {
    const char* Name;
    int Failing;                 // the operation that fails; past the last one, none does
    const char16_t* Says;        // what the message names, when one fails
};
void PrintTo(const RenameStep& step, std::ostream* out) { *out << step.Name; }

class RenameAllOrNothingTest : public FileManagerTest, public ::testing::WithParamInterface<RenameStep> {};

// Moving the file, moving the saved game, writing the new launcher, removing the old one:
// whichever fails, the old name's file, saved game and launcher work together as before,
// and the parent is told what failed. When none fails, the new name has all three.
TEST_P(RenameAllOrNothingTest, LeavesTheWholeOldConfigurationOrTheWholeNewOne) {
    TConfig config;
    config.GiftLabel = u"Kid's";
    ASSERT_TRUE(TConfigFileManager().SaveConfigAs(u"Kid", config));
    FailingFileOperations files(GetParam().Failing);
    TConfigFileManager manager(files);
    manager.LastLoaded = config.Name;
    const std::string configText = ReadText(Game() / "Kid.qel");
    Touch(Game() / "Kid.qeg", "saved");

    const bool renamed = manager.RenameConfig(u"Kid", u"Zed", config);
    const std::string kept = renamed ? "Zed" : "Kid", gone = renamed ? "Kid" : "Zed";
    EXPECT_EQ(ReadText(Game() / (kept + ".qel")), configText);
    EXPECT_EQ(ReadText(Game() / (kept + ".qeg")), "saved");
    EXPECT_EQ(LauncherArgument(kept), kept);
    EXPECT_FALSE(fs::exists(Game() / (gone + ".qel")));
    EXPECT_FALSE(fs::exists(Game() / (gone + ".qeg")));
    EXPECT_FALSE(fs::exists(Launcher(gone)));
    EXPECT_EQ(manager.Items, (Items{u"Default", Utf8ToUtf16(kept)}));
    EXPECT_EQ(config.Name, Utf8ToUtf16(kept));
    EXPECT_EQ(manager.LastLoaded, Utf8ToUtf16(kept));
    EXPECT_FALSE(config.IsModified());
    EXPECT_EQ(manager.TakeListChanged(), renamed);

    if (GetParam().Says == nullptr) {
        EXPECT_TRUE(renamed);
        EXPECT_TRUE(Boxes.Boxes.Shown().empty());
        return;
    }
    EXPECT_FALSE(renamed);
    ASSERT_EQ(Boxes.Boxes.Shown().size(), 1u);
    const std::u16string& text = Boxes.Boxes.Shown()[0].Text;
    EXPECT_EQ(text.rfind(u"Unable to rename configuration from \"Kid\" to \"Zed.\"\n\n", 0), 0u) << Utf16ToUtf8(text);
    EXPECT_NE(text.find(GetParam().Says), std::u16string::npos) << Utf16ToUtf8(text);
    EXPECT_NE(text.find(u"refused by the test"), std::u16string::npos) << Utf16ToUtf8(text);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, RenameAllOrNothingTest,
    ::testing::Values(RenameStep{"ConfigurationFile", 0, u"configuration file could not be moved"},
                      RenameStep{"SavedGame", 1, u"saved game could not be moved"},
                      RenameStep{"NewLauncher", 2, u"desktop shortcut could not be written"},
                      RenameStep{"OldLauncher", 3, u"old desktop shortcut could not be removed"},
                      RenameStep{"NoneFails", 4, nullptr}),
    [](const ::testing::TestParamInfo<RenameStep>& info) { return std::string(info.param.Name); });
