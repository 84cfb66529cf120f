// The parents' configuration utility: one window of settings pages for one child's
// configuration, with a file manager for the configurations of every child.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "configutil/fltk/name_dialog_window.h"
#include "configutil/fltk/settings_window.h"
#include "configutil/settings_wizard.h"
#include "configutil/utility_start.h"
#include "configutil/utility_texts.h"
#include "foundation/config.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/text.h"
#include "platform/cups/cups_printers.h"
#include "platform/fltk/fltk_display.h"
#include "platform/fltk/fltk_message_boxes.h"
#include "platform/posix/key_store.h"
#include "platform/posix/known_folders.h"
#include "platform/posix/posix_single_instance.h"
#include "platform/printers.h"

namespace {

// Printer names for the Printer page, converted from UTF-8 in the order PrinterList gives them;
// they are read once, when the wizard is made.
std::vector<std::u16string> PrinterNames() {
    std::vector<std::u16string> names;
    for (const platform::PrinterInfo& printer : platform::PrinterList()) names.push_back(Utf8ToUtf16(printer.Name));
    return names;
}

}  // namespace

// Installs the platform back ends, sets up the folders, claims the single instance, then runs the
// settings window; each error path it meets returns 1.
int main() {
    // Before anything that could want a message box: without a display none can show.
    if (!platform::fltk::OpenDisplay()) {
        std::fprintf(stderr, "%s: %s\n", Utf16ToUtf8(configutil::kApplicationTitle).c_str(),
                     Utf16ToUtf8(configutil::kNoDisplay).c_str());
        return 1;
    }
    // The back ends live in main's frame and are installed by address before InitialiseFolders, so
    // they outlast every use below.
    platform::fltk::FltkMessageBoxes messageBoxes;
    platform::posix::PosixKnownFolders knownFolders;
    platform::posix::PosixKeyStore keyStore;
    platform::cups::CupsPrinters printers;
    platform::InstallMessageBoxes(&messageBoxes);
    platform::InstallKnownFolders(&knownFolders);
    platform::InstallKeyStore(&keyStore);
    platform::InstallPrinters(&printers);

    InitialiseFolders(configutil::kApplicationTitle);
    if (StartupFailed()) return 1;

    platform::posix::PosixSingleInstance instance("qel");
    // A refused claim with no failure reason ends quietly with 0; with a reason, the exit code is
    // 1.
    if (!configutil::ClaimSingleInstance(instance)) return instance.FailureReason().empty() ? 0 : 1;

    using configutil::kApplicationTitle;
    try {
        TConfig config;
        // The wizard receives the printer names and EditNameDialog, through which it asks for
        // recipient names.
        configutil::TSettingsWizard wizard(config, PrinterNames(), configutil::fltk::EditNameDialog);
        try {
            // Start has its own catch, so a startup error is shown with the kStartupProblem
            // wording; later errors reach the outer catch.
            wizard.Start();
        } catch (const std::exception& error) {
            ShowInfo(kApplicationTitle, kApplicationTitle + configutil::kStartupProblem + Utf8ToUtf16(error.what()));
            return 1;
        }
        configutil::fltk::RunSettingsWindow(wizard, instance);
    } catch (const std::exception& error) {
        ShowInfo(kApplicationTitle, Utf8ToUtf16(error.what()));
        return 1;
    }
    // Reached only after the window closes normally; the error paths return before it.
    ClearPaths();
    return 0;
}
