/*
 * Keeps a configuration record and the settings window's view model in step. Start loads the
 * "Default" record, and ShowConfig copies every record field into FView. Each click handler writes
 * the record first, then mirrors the value into FView and refreshes the enabled state of the
 * controls that depend on it. The name list in FView stays sorted by SortsBefore, so insertions
 * use a binary search, and the whole list is written back to the record after each change.
 * CloseQuery comes last and asks whether to save a modified record.
 */
#include "settings_wizard.h"

#include <algorithm>

#include "configutil/list_order.h"
#include "configutil/utility_texts.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/messages.h"
#include "foundation/text.h"

namespace configutil {

namespace {
// The caption shows only the file-name part of the name, as a path-like name could hold more.
std::u16string CaptionName(const std::u16string& name) {
    // With no backslash the whole name is used; for example u"Cfg\gift" gives "gift" before
    // CapitaliseFirst.
    const std::size_t slash = name.find_last_of(u'\\');
    return CapitaliseFirst(slash == std::u16string::npos ? name : name.substr(slash + 1));
}
}  // namespace

TSettingsWizard::TSettingsWizard(TConfig& config, std::vector<std::u16string> printers, TEditName editName)
    : FConfig(config), FEditName(std::move(editName)) {
    FView.Printers = std::move(printers);
}

void TSettingsWizard::Start() {
    // Long enough to read the longest hint of the file manager, short enough not to stay
    // over the controls.
    FView.HintVisibleMs = 10000;
    // A "Default" that cannot be read leaves the defaults under its name and unsaved, so
    // closing offers to write them.
    FConfig.LoadFromFile(u"Default");
    ShowConfig();
}

void TSettingsWizard::ShowConfig() {
    FView.GiftScreen = FConfig.BeginWithGiftScreen;
    FView.GiftLabel = FConfig.GiftLabel;
    FView.DefaultList = FConfig.UseDefaultList;
    FView.UsePrinter = FConfig.AllowPrinterUse;
    FView.DefaultPrinter = FConfig.GetUseDefaultPrinter();
    // Keeps the stored index inside -1..count-1: with three printers an index of 7 shows as 2, and
    // with no printers every index shows as -1 (no selection).
    FView.PrinterSelection = Clamp(FConfig.PrinterIndex, -1, static_cast<std::int32_t>(FView.Printers.size()) - 1);
    for (int i = 0; i < TConfig::kTagCount; ++i) FView.Tags[static_cast<std::size_t>(i)] = FConfig.GetTag(i);
    FView.Names = FConfig.GetNames();
    std::stable_sort(FView.Names.begin(), FView.Names.end(), SortsBefore);
    // The list was just rebuilt from the record, so an old selection index could point at a
    // different name.
    FView.NameSelection = -1;
    FView.Caption = kCaptionPrefix + CaptionName(FConfig.Name);
    UpdatePrinterControls();
    UpdateNameButtons();
}

void TSettingsWizard::UpdatePrinterControls() { FView.PrinterControlsEnabled = FConfig.PrinterAvailable; }

void TSettingsWizard::UpdateNameButtons() {
    FView.NameButtonsEnabled =
        FView.NameSelection >= 0 && FView.NameSelection < static_cast<std::int32_t>(FView.Names.size());
}

void TSettingsWizard::GiftScreenClick(bool checked) {
    FConfig.BeginWithGiftScreen = checked;
    FView.GiftScreen = checked;
    UpdatePrinterControls();
}

void TSettingsWizard::GiftLabelChange(const std::u16string& text) {
    FConfig.GiftLabel = text;
    FView.GiftLabel = text;
    UpdatePrinterControls();
}

void TSettingsWizard::TagClick(int tag, bool checked) {
    FConfig.SetTag(tag, checked);
    FView.Tags[static_cast<std::size_t>(tag)] = checked;
    UpdatePrinterControls();
}

void TSettingsWizard::SelectTagsClick(bool all) {
    FView.Tags.fill(all);
    // Bit i stands for tag i: selecting all 13 tags gives 0x1FFF, selecting none gives 0.
    std::uint16_t set = 0;
    for (std::size_t i = 0; i < FView.Tags.size(); ++i)
        if (FView.Tags[i]) set = static_cast<std::uint16_t>(set | (1u << i));
    FConfig.SetTagSet(set);
}

void TSettingsWizard::NameListTypeClick(bool defaultList) {
    FConfig.UseDefaultList = defaultList;
    FView.DefaultList = defaultList;
}

void TSettingsWizard::InsertName(const std::u16string& name) {
    // upper_bound needs the list sorted by the same SortsBefore used in ShowConfig, and a name
    // equal to existing ones goes after them. Inserting "B" into [A, C] gives place 1, which
    // becomes the selection.
    const auto place = std::upper_bound(FView.Names.begin(), FView.Names.end(), name, SortsBefore);
    FView.NameSelection = static_cast<std::int32_t>(place - FView.Names.begin());
    FView.Names.insert(place, name);
    FConfig.SetNames(FView.Names);
}

void TSettingsWizard::AddNameClick() {
    std::u16string name;
    // With no dialog callback, or a cancelled dialog, nothing is added.
    if (FEditName && FEditName(u"Add Name", name)) InsertName(name);
    UpdateNameButtons();
}

void TSettingsWizard::EditNameClick() {
    // The enabled flag also serves as the range check on NameSelection before it is used as an
    // offset.
    if (!FView.NameButtonsEnabled) return;
    const auto selected = FView.Names.begin() + FView.NameSelection;
    std::u16string name = *selected;
    if (FEditName && FEditName(u"Edit Name", name)) {
        // Removing the entry before reinserting lets a renamed entry move to its new sorted place;
        // a cancelled edit leaves both list and record untouched.
        FView.Names.erase(selected);
        InsertName(name);
    }
    UpdateNameButtons();
}

void TSettingsWizard::DeleteNameClick() {
    if (!FView.NameButtonsEnabled) return;
    const std::int32_t index = FView.NameSelection;
    FView.Names.erase(FView.Names.begin() + index);
    FConfig.SetNames(FView.Names);
    const auto count = static_cast<std::int32_t>(FView.Names.size());
    // Deleting index 2 of three names selects index 1; deleting the only name leaves -1, which
    // disables the buttons.
    FView.NameSelection = index < count ? index : count - 1;
    UpdateNameButtons();
}

void TSettingsWizard::NamesClick(std::int32_t index) {
    FView.NameSelection = index < static_cast<std::int32_t>(FView.Names.size()) ? index : -1;
    UpdateNameButtons();
}

void TSettingsWizard::UsePrinterClick(bool checked) {
    FConfig.SetAllowPrinter(checked);
    // The view reads the value back from the record rather than using `checked`.
    FView.UsePrinter = FConfig.AllowPrinterUse;
    UpdatePrinterControls();
}

void TSettingsWizard::PrinterChoiceClick(bool defaultPrinter) {
    FConfig.UseDefaultPrinter = defaultPrinter;
    FView.DefaultPrinter = FConfig.GetUseDefaultPrinter();
    UpdatePrinterControls();
}

void TSettingsWizard::PrinterListClick(std::int32_t index) {
    // An index outside the list, such as -1 for no selection, changes nothing.
    if (index < 0 || index >= static_cast<std::int32_t>(FView.Printers.size())) return;
    FConfig.PrinterIndex = index;
    FView.PrinterSelection = index;
    // Choosing a printer also switches to "Use Selected Printer", and the view is refreshed
    // through that handler.
    PrinterChoiceClick(false);
}

bool TSettingsWizard::CloseQuery() {
    if (!FConfig.IsModified()) return true;
    // An answer of 2 saves and closes only if the save succeeds, 1 closes without saving, and any
    // other answer keeps the window open.
    switch (AskYesNoCancel(u"Closing Config Utility", u"Save changes to config \"" + FConfig.Name + u"\"?")) {
        case 2: return FConfig.SaveToFile(FConfig.Name);
        case 1: return true;
        default: return false;
    }
}

}  // namespace configutil
