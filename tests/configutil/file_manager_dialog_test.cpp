// The file manager dialog's handlers, as a parent clicks through them.
#include "configutil/file_manager_dialog.h"
#include "foundation/config.h"
#include "utility_fixture.h"

using configutil::TFileManagerDialog;
using platform::MessageAnswer;
using Items = std::vector<std::u16string>;

class FileManagerDialogTest : public UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        Config.Name = u"Default";
        // Taking the snapshot after naming the record makes its current state the unchanged
        // baseline, so the dialog reports Changed as "No" until a test edits a field after this
        // point.
        Config.TakeSnapshot();
    }
    // Writes a fresh record under the given name that differs from a default one only in its gift
    // screen flag, so a later open can be recognised by that flag.
    void SaveConfig(const std::u16string& name, bool giftScreen = false) {
        TConfig config;
        config.BeginWithGiftScreen = giftScreen;
        ASSERT_TRUE(config.SaveToFile(name));
    }
    // Goes through ListClick with the index the dialog's own manager gives for the name, so the
    // test drives the same handler a parent's click does.
    void Select(TFileManagerDialog& dialog, const std::u16string& name) {
        dialog.ListClick(dialog.Manager().IndexOf(name));
    }
    TConfig Config;
};

// A dialog built on the untouched record lists only Default, selects it at 0 and shows it
// unchanged. A second dialog built after an edit reports the change and allows saving to the
// selected entry.
TEST_F(FileManagerDialogTest, ShowsTheLoadedConfigurationSelectedAndWhetherItChanged) {
    {
        TFileManagerDialog dialog(Config, false);
        EXPECT_EQ(dialog.View().Items, Items{u"Default"});
        EXPECT_EQ(dialog.View().Selection, 0);
        EXPECT_EQ(dialog.View().CurrentName, u"Default");
        EXPECT_EQ(dialog.View().Changed, u"No");
    }
    // This edit comes after the snapshot taken in SetUp, so the record now differs from its
    // baseline.
    Config.GiftLabel = u"For Ben";
    TFileManagerDialog dialog(Config, false);
    EXPECT_EQ(dialog.View().Changed, u"Yes");
    EXPECT_TRUE(dialog.View().CanSaveToSelected);
}

// A record whose name is not among the listed files gives selection -1. No message box is shown,
// and saving to the selection is disabled because nothing is selected.
TEST_F(FileManagerDialogTest, UnlistedConfigurationSelectsNothingWithoutAnError) {
    Config.Name = u"Gone";
    TFileManagerDialog dialog(Config, false);
    EXPECT_EQ(dialog.View().Selection, -1);
    EXPECT_TRUE(Boxes.Boxes.Shown().empty());
    EXPECT_FALSE(dialog.View().CanSaveToSelected);
}

TEST_F(FileManagerDialogTest, OpeningAsksBeforeLosingChangesThenLoads) {
    SaveConfig(u"Kid", true);
    Config.GiftLabel = u"edited";
    TFileManagerDialog dialog(Config, false);
    Select(dialog, u"Kid");
    ASSERT_TRUE(dialog.View().CanOpen);

    // The queued answer is what the next message box returns; No must leave both the record's name
    // and its unsaved edit as they were.
    Boxes.Boxes.QueueAnswer(MessageAnswer::No);
    dialog.OpenSelectedClick();
    EXPECT_EQ(Config.Name, u"Default");
    EXPECT_EQ(Config.GiftLabel, u"edited");

    // Yes discards the edit and loads Kid's file, which was saved with the gift screen flag set,
    // so that flag shows the load really happened.
    Boxes.Boxes.QueueAnswer(MessageAnswer::Yes);
    dialog.OpenSelectedClick();
    EXPECT_EQ(Boxes.Boxes.Shown().back().Caption, u"Open Configuration");
    EXPECT_EQ(Config.Name, u"Kid");
    EXPECT_TRUE(Config.BeginWithGiftScreen);
    EXPECT_EQ(dialog.View().CurrentName, u"Kid");
    // The selection is used as an index into the items, so it must be a valid, non-negative
    // position here.
    EXPECT_EQ(dialog.View().Items[static_cast<std::size_t>(dialog.View().Selection)], u"Kid");
    // Just opened and unchanged: neither opened again nor saved back.
    EXPECT_FALSE(dialog.View().CanOpen);
    EXPECT_FALSE(dialog.View().CanSaveToSelected);
}

TEST_F(FileManagerDialogTest, SaveAsNewSelectsTheNewConfiguration) {
    TFileManagerDialog dialog(Config, false);
    // The typed name has blanks around it; the list entry, the current name and the launcher file
    // all use the trimmed "Ben", which is listed ahead of Default at index 0.
    dialog.NewNameChange(u"  Ben ");
    ASSERT_TRUE(dialog.View().CanSaveAsNew);
    dialog.SaveAsNewClick();
    EXPECT_EQ(dialog.View().Items, (Items{u"Ben", u"Default"}));
    EXPECT_EQ(dialog.View().Selection, 0);
    EXPECT_EQ(dialog.View().CurrentName, u"Ben");
    // Saving as new also writes a desktop launcher for the new name, found at the fixture's
    // Launcher path.
    EXPECT_TRUE(fs::exists(Launcher("Ben")));
    EXPECT_FALSE(dialog.View().CanSaveAsNew);  // now listed
}

TEST_F(FileManagerDialogTest, LauncherFailureIsShownOnceAndTheListStillShowsTheFile) {
    // After WithoutDesktop the launcher cannot be made, yet the configuration file itself is still
    // saved and listed and the record takes the new name.
    WithoutDesktop();
    TFileManagerDialog dialog(Config, false);
    dialog.NewNameChange(u"Ben");
    dialog.SaveAsNewClick();
    // Exactly one message box is shown for the launcher failure, with no second box for the save.
    ASSERT_EQ(Boxes.Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Boxes.Shown()[0].Text, u"Unable to create desktop shortcut for configuration");
    EXPECT_EQ(dialog.View().Items, (Items{u"Ben", u"Default"}));
    EXPECT_EQ(Config.Name, u"Ben");
}

TEST_F(FileManagerDialogTest, RenameThroughTheDialogKeepsTheRenamedItemSelected) {
    // Kid is saved, named and snapshotted, so it is the current, unchanged entry when the dialog
    // opens and it is the one renamed.
    SaveConfig(u"Kid");
    Config.Name = u"Kid";
    Config.TakeSnapshot();
    TFileManagerDialog dialog(Config, false);
    dialog.NewNameChange(u"Zed");
    ASSERT_TRUE(dialog.View().CanRename);
    dialog.RenameSelectedClick();
    // The renamed entry moves from before Default to after it, and the selection follows it to
    // index 1. The record still counts as unchanged afterwards.
    EXPECT_EQ(dialog.View().Items, (Items{u"Default", u"Zed"}));
    EXPECT_EQ(dialog.View().Selection, 1);
    EXPECT_EQ(dialog.View().CurrentName, u"Zed");
    EXPECT_EQ(dialog.View().Changed, u"No");
}

TEST_F(FileManagerDialogTest, DeletingAsksAndMovesTheSelectionToANeighbour) {
    SaveConfig(u"Ann");
    SaveConfig(u"Zed");
    TFileManagerDialog dialog(Config, false);
    Select(dialog, u"Zed");

    // No keeps the file on disk; the check goes straight to the stored configurations rather than
    // to the dialog's list.
    Boxes.Boxes.QueueAnswer(MessageAnswer::No);
    dialog.DeleteSelectedClick();
    EXPECT_TRUE(TConfig::ConfigExists(u"Zed"));

    Boxes.Boxes.QueueAnswer(MessageAnswer::Yes);
    dialog.DeleteSelectedClick();
    // After Zed is deleted, the question's text quotes the name, and the list keeps Ann and
    // Default.
    EXPECT_EQ(Boxes.Boxes.Shown().back().Text, u"Do you really wish to delete the configuration named \"Zed\"?");
    EXPECT_EQ(dialog.View().Items, (Items{u"Ann", u"Default"}));
    EXPECT_EQ(dialog.View().Selection, 1);  // the last item was deleted: the one before it

    Select(dialog, u"Ann");
    Boxes.Boxes.QueueAnswer(MessageAnswer::Yes);
    dialog.DeleteSelectedClick();
    EXPECT_EQ(dialog.View().Items, Items{u"Default"});
    EXPECT_EQ(dialog.View().Selection, 0);  // the item after it
}

// The dialog is destroyed at the end of the inner scope. Because the record is unchanged, closing
// gives it back the name last loaded, Kid, overriding the name set just before.
TEST_F(FileManagerDialogTest, ClosingGivesAnUnchangedRecordTheLastLoadedName) {
    SaveConfig(u"Kid");
    {
        TFileManagerDialog dialog(Config, false);
        Select(dialog, u"Kid");
        dialog.OpenSelectedClick();
        Config.Name = u"scratch";  // what a failed operation could leave behind
        Config.TakeSnapshot();
    }
    EXPECT_EQ(Config.Name, u"Kid");
}

TEST_F(FileManagerDialogTest, OpeningADamagedFileSaysSo) {
    // Touch fills Kid.qel with text that is no configuration. Opening it shows one box captioned
    // "Open Configuration", and the dialog's current name is Kid afterwards.
    Touch(Game() / "Kid.qel", "not a configuration");
    TFileManagerDialog dialog(Config, false);
    Select(dialog, u"Kid");
    dialog.OpenSelectedClick();
    ASSERT_EQ(Boxes.Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Boxes.Shown()[0].Caption, u"Open Configuration");
    EXPECT_EQ(dialog.View().CurrentName, u"Kid");
}
