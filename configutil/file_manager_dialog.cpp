/*
 * Connects the configuration file manager model to the settings window's configuration record and
 * turns each button or list event into model calls, leaving a TFileManagerView for the window to
 * show. Every public handler goes through Run, which catches an error into a message box and then
 * rebuilds the whole view from the model. Bind copies the record's name, modified flag and the
 * matching list index back into the model after any step that may have changed the record or the
 * files. Closing the dialog gives an unmodified record the last loaded name.
 */
#include "file_manager_dialog.h"

#include <exception>

#include "configutil/utility_texts.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/config_name.h"
#include "foundation/messages.h"
#include "foundation/text.h"

namespace configutil {

TFileManagerDialog::TFileManagerDialog(TConfig& config, bool lockOpen) : FConfig(config) {
    // The manager member has already scanned the game folder by now, so Bind can look the record's
    // name up in the list.
    Run([&] { Bind(&config, lockOpen); });
}

TFileManagerDialog::~TFileManagerDialog() {
    // An unmodified record is renamed to whatever was last opened or saved here, so the settings
    // window reports that name.
    if (!FConfig.IsModified()) FConfig.Name = FManager.LastLoaded;
}

template <typename Handler> void TFileManagerDialog::Run(Handler handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowInfo(kApplicationTitle, Utf8ToUtf16(error.what()));
    }
    // The changed-list flag is only cleared: UpdateControls copies all of Items every time.
    FManager.TakeListChanged();
    UpdateControls();
}

// The operation's exception is rethrown after binding, so Run still shows it in a message box.
template <typename Operation> void TFileManagerDialog::ThenBind(Operation operation) {
    try {
        operation();
    } catch (...) {
        Bind(nullptr, false);
        throw;
    }
    Bind(nullptr, false);
}

void TFileManagerDialog::Bind(TConfig* config, bool lockOpen) {
    if (config != nullptr) FManager.LastLoaded = config->Name;
    // The lock is only ever set here, never cleared, so a dialog opened locked stays locked.
    if (lockOpen) FManager.OpenLocked = true;
    // A name that is not listed (its file was deleted) leaves nothing selected.
    const std::int32_t index = FManager.IndexOf(FConfig.Name);
    if (index >= 0)
        FManager.SelectIndex(index);
    else
        FManager.Selection = -1;
    FManager.Modified = FConfig.IsModified();
    // SelectedName follows the record's name even when that name is not listed, overwriting the
    // trimmed item that SelectIndex stored.
    FManager.SelectedName = FConfig.Name;
}

void TFileManagerDialog::UpdateControls() {
    FView.Items = FManager.Items;
    FView.Selection = FManager.Selection;
    FView.CurrentName = FManager.LastLoaded;
    FView.Changed = Utf8ToUtf16(WordFor(NoYesWords, FConfig.IsModified()));
    FView.CanOpen = FManager.CanOpen();
    FView.CanSaveToSelected = FManager.CanSaveToSelected();
    FView.CanDelete = FManager.CanDelete();
    FView.CanRename = FManager.CanRename();
    FView.CanSaveAsNew = FManager.CanSaveAsNew();
    FView.NewNameProblem = NameProblemText(ConfigNameProblem(FManager.NewNameText));
}

void TFileManagerDialog::ListClick(std::int32_t index) {
    Run([&] {
        // The window passes -1 when the list has no selected row.
        if (index < 0)
            FManager.Selection = -1;
        else
            FManager.SelectIndex(index);
    });
}

void TFileManagerDialog::NewNameChange(const std::u16string& text) {
    Run([&] { FManager.NewNameText = text; });
}

void TFileManagerDialog::OpenSelectedClick() {
    Run([&] {
        if (!FManager.CanOpen()) return;
        // SelectedName was filled by SelectIndex with the trimmed list item.
        const std::u16string name = FManager.SelectedName;
        if (FConfig.IsModified() &&
            !AskYesNo(u"Open Configuration",
                      u"The changes you have made to the loaded configuration will be lost. Continue loading \"" +
                          name + u"\"?"))
            return;
        const bool loaded = FConfig.LoadFromFile(name);
        // LastLoaded follows the record even when loading failed, so the dialog shows what the
        // record now holds.
        FManager.LastLoaded = FConfig.Name;
        Bind(nullptr, false);
        if (!loaded)
            ShowInfo(u"Open Configuration", u"The configuration \"" + name +
                                                u"\" could not be read completely. Its file is probably invalid.\n\n" +
                                                Utf8ToUtf16(TConfig::ConfigPath(name)));
    });
}

void TFileManagerDialog::SaveToSelectedClick() {
    Run([&] {
        if (!FManager.CanSaveToSelected()) return;
        FManager.SaveConfigAs(FManager.SelectedName, FConfig);
        Bind(nullptr, false);
    });
}

void TFileManagerDialog::SaveAsNewClick() {
    Run([&] {
        if (!FManager.CanSaveAsNew()) return;
        // Bound whatever happened to the launcher: the list already shows the saved file.
        ThenBind([&] { FManager.SaveConfigAs(FManager.GetNewName(), FConfig, true); });
    });
}

void TFileManagerDialog::RenameSelectedClick() {
    Run([&] {
        if (!FManager.CanRename()) return;
        ThenBind([&] { FManager.RenameConfig(FManager.SelectedName, FManager.GetNewName(), FConfig); });
    });
}

void TFileManagerDialog::DeleteSelectedClick() {
    Run([&] {
        if (!FManager.CanDelete()) return;
        const std::u16string name = FManager.SelectedName;
        if (!AskYesNo(u"Configuration Manager - Confirm Deletion",
                      u"Do you really wish to delete the configuration named \"" + name + u"\"?"))
            return;
        // The item after the deleted one keeps the selection, or the one before the last.
        const std::int32_t index = FManager.IndexOf(name);
        const auto& items = FManager.Items;
        const std::int32_t count = static_cast<std::int32_t>(items.size());
        std::u16string next;
        // For items A, B, C: deleting B (index 1) keeps C selected, and deleting C (index 2, where
        // 3 is not below count 3) selects B. With a single item no successor is chosen.
        if (index >= 0 && count > 1)
            next = items[static_cast<std::size_t>(index + 1 < count ? index + 1 : index - 1)];
        FManager.DeleteConfig(name);
        // The successor is found again by name, because the deletion shifts the indices.
        const std::int32_t nextIndex = FManager.IndexOf(next);
        if (nextIndex >= 0) FManager.SelectIndex(nextIndex);
    });
}

}  // namespace configutil
