// The settings pages: every control writes the record, and the record shows in them.
#include "configutil/settings_wizard.h"
#include "foundation/config.h"
#include "utility_fixture.h"

using configutil::TSettingsWizard;
using platform::MessageAnswer;
using Names = std::vector<std::u16string>;

class SettingsWizardTest : public UtilityFixture {
protected:
    // The name dialog answers with the next queued text, or Cancel when none is left.
    std::unique_ptr<TSettingsWizard> MakeWizard(std::vector<std::u16string> printers = {u"Printer 1", u"Printer 2"}) {
        // The name dialog callback records every caption it is shown. With no answers left it
        // returns false, which the wizard treats as Cancel; otherwise it hands back the first
        // queued answer and drops it from the queue.
        return std::make_unique<TSettingsWizard>(Config, std::move(printers),
                                                 [this](const std::u16string& caption, std::u16string& name) {
                                                     DialogCaptions.push_back(caption);
                                                     if (Answers.empty()) return false;
                                                     name = Answers.front();
                                                     Answers.erase(Answers.begin());
                                                     return true;
                                                 });
    }
    // The record the wizard edits; tests read it to check that each control wrote through.
    TConfig Config;
    std::vector<std::u16string> Answers;
    std::vector<std::u16string> DialogCaptions;
};

// With no Default file, Start shows the defaults without any message. With one saved, Start shows
// its contents.
TEST_F(SettingsWizardTest, StartShowsDefaultOrItsDefaultsWhenMissing) {
    auto wizard = MakeWizard();
    wizard->Start();
    EXPECT_EQ(wizard->View().Caption, u"Quorvel! Configuration Utility - Default");
    EXPECT_EQ(wizard->View().GiftLabel, u"Merry Christmas");
    EXPECT_TRUE(Boxes.Boxes.Shown().empty());
    EXPECT_EQ(wizard->View().HintVisibleMs, 10000);

    TConfig saved;
    saved.BeginWithGiftScreen = true;
    saved.Names = {u"zoe", u"Ann", u"ben"};
    saved.PrinterIndex = 7;
    saved.UseDefaultPrinter = false;
    ASSERT_TRUE(saved.SaveToFile(u"Default"));
    wizard->Start();
    EXPECT_TRUE(wizard->View().GiftScreen);
    // The list box sorts names ignoring case: "zoe", "Ann", "ben" show as Ann, ben, zoe.
    EXPECT_EQ(wizard->View().Names, (Names{u"Ann", u"ben", u"zoe"}));  // the list box sorts
    // The saved index 7 is clamped to the last of the two printers, index 1.
    EXPECT_EQ(wizard->View().PrinterSelection, 1);                     // clamped to the list
    EXPECT_FALSE(wizard->View().DefaultPrinter);
    EXPECT_TRUE(wizard->View().PrinterControlsEnabled);
    // A record just loaded from its file counts as unmodified, unlike the missing-Default case
    // tested further down.
    EXPECT_FALSE(Config.IsModified());
}

TEST_F(SettingsWizardTest, CaptionShowsOnlyTheLastPartOfAPathLikeName) {
    auto wizard = MakeWizard();
    // The caption keeps only the text after the last backslash and capitalises it, so
    // "C:\games\kid" shows as "Kid".
    Config.Name = u"C:\\games\\kid";
    wizard->ShowConfig();
    EXPECT_EQ(wizard->View().Caption, u"Quorvel! Configuration Utility - Kid");
}

TEST_F(SettingsWizardTest, GiftAndTagControlsWriteTheRecord) {
    auto wizard = MakeWizard();
    wizard->ShowConfig();
    wizard->GiftScreenClick(true);
    wizard->GiftLabelChange(u"For Ann");
    // TagClick with false clears the tag at that index in the record.
    wizard->TagClick(9, false);
    EXPECT_TRUE(Config.BeginWithGiftScreen);
    EXPECT_EQ(Config.GiftLabel, u"For Ann");
    EXPECT_FALSE(Config.GetTag(9));

    // Clearing all tags empties the tag set and every tag box in the view; selecting all sets the
    // 13 low bits, which is 0x1FFF.
    wizard->SelectTagsClick(false);
    EXPECT_EQ(Config.GetTagSet(), 0);
    for (bool tag : wizard->View().Tags) EXPECT_FALSE(tag);
    wizard->SelectTagsClick(true);
    EXPECT_EQ(Config.GetTagSet(), 0x1FFF);

    // False chooses the parent's own name list over the default one, in both the record and the
    // view.
    wizard->NameListTypeClick(false);
    EXPECT_FALSE(Config.UseDefaultList);
    EXPECT_FALSE(wizard->View().DefaultList);
}

TEST_F(SettingsWizardTest, NamesKeepTheirSortedPlaceAndTheSelectionFollows) {
    auto wizard = MakeWizard();
    wizard->ShowConfig();
    // With no names yet, the buttons that act on a selected name are disabled.
    EXPECT_FALSE(wizard->View().NameButtonsEnabled);

    // Each add is placed in its sorted place: "Mia", "ann", "Zoe" give ann, Mia, Zoe. The
    // selection follows the last name added, Zoe, to index 2.
    Answers = {u"Mia", u"ann", u"Zoe"};
    wizard->AddNameClick();
    wizard->AddNameClick();
    wizard->AddNameClick();
    EXPECT_EQ(DialogCaptions[0], u"Add Name");
    EXPECT_EQ(Config.Names, (Names{u"ann", u"Mia", u"Zoe"}));
    EXPECT_EQ(wizard->View().NameSelection, 2);
    EXPECT_TRUE(wizard->View().NameButtonsEnabled);

    // Cancelled: nothing changes.
    wizard->AddNameClick();
    EXPECT_EQ(Config.Names.size(), 3u);

    // Editing the selected "ann" to "Tom" re-sorts the list to Mia, Tom, Zoe, and the selection
    // moves with Tom to index 1.
    wizard->NamesClick(0);
    Answers = {u"Tom"};
    wizard->EditNameClick();
    EXPECT_EQ(DialogCaptions.back(), u"Edit Name");
    EXPECT_EQ(Config.Names, (Names{u"Mia", u"Tom", u"Zoe"}));
    EXPECT_EQ(wizard->View().NameSelection, 1);

    wizard->NamesClick(2);
    wizard->DeleteNameClick();  // the last one: the one before it is selected
    EXPECT_EQ(Config.Names, (Names{u"Mia", u"Tom"}));
    EXPECT_EQ(wizard->View().NameSelection, 1);
    wizard->NamesClick(0);
    wizard->DeleteNameClick();  // the same index stays selected
    EXPECT_EQ(wizard->View().NameSelection, 0);
    // Deleting the only remaining name leaves no selection, -1, and disables the name buttons
    // again.
    wizard->DeleteNameClick();
    EXPECT_TRUE(Config.Names.empty());
    EXPECT_EQ(wizard->View().NameSelection, -1);
    EXPECT_FALSE(wizard->View().NameButtonsEnabled);
}

TEST_F(SettingsWizardTest, PrinterChoiceReachesTheRecord) {
    auto wizard = MakeWizard();
    wizard->ShowConfig();
    wizard->UsePrinterClick(true);
    EXPECT_TRUE(Config.AllowPrinterUse);

    // Clicking a printer in the list also switches off the default-printer choice in both the
    // record and the view.
    wizard->PrinterListClick(1);
    EXPECT_EQ(Config.PrinterIndex, 1);
    EXPECT_FALSE(Config.UseDefaultPrinter);
    EXPECT_FALSE(wizard->View().DefaultPrinter);
    EXPECT_EQ(wizard->View().PrinterSelection, 1);

    wizard->PrinterChoiceClick(true);
    EXPECT_TRUE(Config.UseDefaultPrinter);
    wizard->PrinterChoiceClick(false);
    EXPECT_FALSE(Config.UseDefaultPrinter);
}

TEST_F(SettingsWizardTest, WithoutPrintersThePrinterControlsAreOffFromTheStart) {
    // The fixture's printer list is emptied before the record is built, so the record sees no
    // printer. The wizard gets an empty list and no name dialog.
    Printers.Items.clear();
    TConfig config;  // sees no printer
    TSettingsWizard wizard(config, {}, nullptr);
    wizard.ShowConfig();
    EXPECT_FALSE(wizard.View().PrinterControlsEnabled);
    // With no printer, asking to use one leaves both the record and the view at false, and the
    // default-printer choice stays on.
    wizard.UsePrinterClick(true);
    EXPECT_FALSE(config.AllowPrinterUse);
    EXPECT_FALSE(wizard.View().UsePrinter);
    wizard.PrinterChoiceClick(false);
    EXPECT_TRUE(wizard.View().DefaultPrinter);
}

// Defaults that were never saved are not yet what "Default" holds: closing offers to save
// them, and a parent who says Yes gets the file the game then reads.
TEST_F(SettingsWizardTest, DefaultsOfAMissingDefaultAreOfferedForSavingOnClose) {
    auto wizard = MakeWizard();
    wizard->Start();
    // Defaults shown for a missing Default already count as modified, so closing offers to save
    // them; Yes writes the file.
    EXPECT_TRUE(Config.IsModified());
    Boxes.Boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(wizard->CloseQuery());
    ASSERT_EQ(Boxes.Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Boxes.Shown()[0].Text, u"Save changes to config \"Default\"?");
    EXPECT_TRUE(TConfig::ConfigExists(u"Default"));
}

TEST_F(SettingsWizardTest, ClosingOffersToSaveChanges) {
    ASSERT_TRUE(TConfig().SaveToFile(u"Default"));
    auto wizard = MakeWizard();
    wizard->Start();
    // Right after loading a saved Default, closing asks nothing and is allowed.
    EXPECT_TRUE(wizard->CloseQuery());  // nothing changed: no question
    EXPECT_TRUE(Boxes.Boxes.Shown().empty());

    wizard->GiftLabelChange(u"changed");
    // Cancel and a closed box both keep the window open by returning false. No closes without
    // saving, so the file keeps "Merry Christmas".
    Boxes.Boxes.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(wizard->CloseQuery());
    EXPECT_EQ(Boxes.Boxes.Shown().back().Caption, u"Closing Config Utility");
    EXPECT_EQ(Boxes.Boxes.Shown().back().Text, u"Save changes to config \"Default\"?");
    Boxes.Boxes.QueueAnswer(MessageAnswer::Closed);
    EXPECT_FALSE(wizard->CloseQuery());
    Boxes.Boxes.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(wizard->CloseQuery());
    TConfig unchanged;
    ASSERT_TRUE(unchanged.LoadFromFile(u"Default"));
    EXPECT_EQ(unchanged.GiftLabel, u"Merry Christmas");

    // The record is still modified after No, so the next close asks again, and Yes writes the edit
    // to the file.
    Boxes.Boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(wizard->CloseQuery());
    TConfig reread;
    ASSERT_TRUE(reread.LoadFromFile(u"Default"));
    EXPECT_EQ(reread.GiftLabel, u"changed");
}

TEST_F(SettingsWizardTest, FailedSaveOnCloseKeepsTheWindowOpen) {
    auto wizard = MakeWizard();
    wizard->Start();
    wizard->GiftLabelChange(u"changed");
    // With the game folder removed, the save fails. Closing is then refused and the edit stays in
    // the record.
    fs::remove_all(Game());
    Boxes.Boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(wizard->CloseQuery());
    EXPECT_EQ(Config.GiftLabel, u"changed");
}
