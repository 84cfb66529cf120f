/*
 * Builds the FLTK window of the configuration file manager and wires its widgets to a
 * TFileManagerDialog. Every widget event except closing is forwarded to the dialog, after which
 * Refresh copies the dialog's view into the list, labels and button states. ManageConfigFiles
 * creates the dialog and the window, shows the window modally and runs the event loop until it is
 * hidden. When it returns, the dialog's destructor settles the record's name.
 */
#include "file_manager_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <string>
#include <vector>

#include "configutil/file_manager_dialog.h"
#include "configutil/fltk/run_handler.h"
#include "configutil/utility_texts.h"
#include "foundation/text.h"
#include "platform/fltk/callbacks.h"
#include "platform/fltk/fltk_text.h"
#include "platform/fltk/keyboard_widgets.h"

namespace configutil::fltk {

namespace {

using platform::fltk::BoxText;
using platform::fltk::Callbacks;
using platform::fltk::ShortcutLabel;

constexpr int kFontSize = 12;
constexpr int kButtonFontSize = 11;

struct FileManagerWindow {
    configutil::TFileManagerDialog& Logic;
    // Members are destroyed in reverse order, so the callbacks outlive every widget that may call
    // them.
    Callbacks Events;  // before the widgets: it outlives them
    // FLTK adds each widget constructed after the window, up to Window.end(), as a child of the
    // window.
    Fl_Window Window{391, 296, "Brindle's House - Configuration File Manager"};
    ShortcutLabel pmtConfigFileStems{8, 6, 150, 18, "&Configurations on file:"};
    Fl_Hold_Browser lbxConfigFileStems{8, 26, 150, 186};
    ShortcutLabel pmtConfigName{8, 218, 180, 18, "&New configuration name:"};
    Fl_Input txtStemName{8, 238, 150, 24};
    // Why the typed name is refused, under the field.
    Fl_Box lblNameProblem{8, 263, 292, 30};
    Fl_Button cmdOpenSelected{166, 26, 217, 25, "&Open selected configuration"};
    Fl_Button cmdSaveToSelected{166, 56, 217, 25, "&Save to selected configuration"};
    Fl_Button cmdDeleteSelected{166, 86, 217, 25, "&Delete selected configuration"};
    Fl_Button cmdRenameSelected{166, 116, 217, 25, "&Rename selected configuration"};
    Fl_Button cmdSaveAsNew{166, 146, 217, 25, "S&ave current configuration as new"};
    Fl_Box pmtCurrentName{166, 182, 136, 18, "Most recently loaded:"};
    Fl_Box lblCurrentName{302, 182, 81, 18};
    Fl_Box pmtChanged{166, 202, 136, 18, "Changed:"};
    Fl_Box lblChanged{302, 202, 81, 18};
    Fl_Button cmdClose{308, 264, 75, 25, "Close"};
    const configutil::TFileManagerHints& Hints = configutil::kFileManagerHints;
    // FLTK keeps only the tooltip pointer, so each tooltip's UTF-8 text must live here as long as
    // the widget does.
    std::string HintTexts[8];
    // The list last put into the browser, compared against the view so the browser is cleared and
    // refilled only when the names differ.
    std::vector<std::u16string> ShownItems;

    explicit FileManagerWindow(configutil::TFileManagerDialog& logic) : Logic(logic) {
        Window.end();
        for (Fl_Widget* widget : {static_cast<Fl_Widget*>(&pmtConfigFileStems), static_cast<Fl_Widget*>(&pmtConfigName),
                                  static_cast<Fl_Widget*>(&pmtCurrentName), static_cast<Fl_Widget*>(&lblCurrentName),
                                  static_cast<Fl_Widget*>(&pmtChanged), static_cast<Fl_Widget*>(&lblChanged)}) {
            widget->labelsize(kFontSize);
            widget->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
        }
        for (Fl_Button* button : {&cmdOpenSelected, &cmdSaveToSelected, &cmdDeleteSelected, &cmdRenameSelected,
                                  &cmdSaveAsNew, &cmdClose})
            button->labelsize(kButtonFontSize);
        pmtConfigFileStems.Target(&lbxConfigFileStems);
        pmtConfigName.Target(&txtStemName);
        lblNameProblem.labelsize(kButtonFontSize);
        lblNameProblem.labelcolor(FL_DARK_RED);
        lblNameProblem.align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
        lbxConfigFileStems.textsize(kFontSize);
        // Without a format character, FLTK shows names that begin with "@" as they are.
        lbxConfigFileStems.format_char(0);
        txtStemName.textsize(kFontSize);

        SetHint(0, cmdOpenSelected, Hints.OpenSelected);
        SetHint(1, cmdSaveToSelected, Hints.SaveToSelected);
        SetHint(2, cmdDeleteSelected, Hints.DeleteSelected);
        SetHint(3, cmdRenameSelected, Hints.RenameSelected);
        SetHint(4, cmdSaveAsNew, Hints.SaveAsNew);
        SetHint(5, cmdClose, Hints.Close);
        SetHint(6, lbxConfigFileStems, Hints.ConfigList);
        SetHint(7, txtStemName, Hints.NewName);

        // FLTK browser rows are numbered from 1 and 0 means none, so "no row" becomes -1.
        On(lbxConfigFileStems, [this] { Logic.ListClick(lbxConfigFileStems.value() - 1); });
        // The callback runs on every keystroke, so the name problem and the button states follow
        // the typing.
        txtStemName.when(FL_WHEN_CHANGED);
        On(txtStemName, [this] { Logic.NewNameChange(Utf8ToUtf16(txtStemName.value())); });
        On(cmdOpenSelected, [this] { Logic.OpenSelectedClick(); });
        On(cmdSaveToSelected, [this] { Logic.SaveToSelectedClick(); });
        On(cmdDeleteSelected, [this] { Logic.DeleteSelectedClick(); });
        On(cmdRenameSelected, [this] { Logic.RenameSelectedClick(); });
        On(cmdSaveAsNew, [this] { Logic.SaveAsNewClick(); });
        // Closing bypasses the dialog logic and Refresh; the window callback also catches the
        // close box.
        Events.Bind(cmdClose, [this] { Window.hide(); });
        Events.Bind(Window, [this] { Window.hide(); });
        Refresh();
    }

    void SetHint(int index, Fl_Widget& widget, const std::u16string& hint) {
        HintTexts[index] = Utf16ToUtf8(hint);
        widget.tooltip(HintTexts[index].c_str());
    }

    // Every event goes to the logic, then the controls show its state again.
    void On(Fl_Widget& widget, std::function<void()> handler) {
        Events.Bind(widget, [this, handler = std::move(handler)] {
            RunHandler(handler);
            Refresh();
        });
    }

    void Refresh() {
        const configutil::TFileManagerView& view = Logic.View();
        if (ShownItems != view.Items) {
            ShownItems = view.Items;
            lbxConfigFileStems.clear();
            for (const std::u16string& item : view.Items) lbxConfigFileStems.add(Utf16ToUtf8(item).c_str());
        }
        // A selection of -1 becomes browser value 0, which clears the highlighted row.
        lbxConfigFileStems.value(view.Selection + 1);
        // copy_label is used because the converted texts are temporaries the widget must not point
        // into.
        lblCurrentName.copy_label(BoxText(view.CurrentName).c_str());
        lblChanged.copy_label(BoxText(view.Changed).c_str());
        lblNameProblem.copy_label(BoxText(view.NewNameProblem).c_str());
        Enable(cmdOpenSelected, view.CanOpen);
        Enable(cmdSaveToSelected, view.CanSaveToSelected);
        Enable(cmdDeleteSelected, view.CanDelete);
        Enable(cmdRenameSelected, view.CanRename);
        Enable(cmdSaveAsNew, view.CanSaveAsNew);
    }

    static void Enable(Fl_Widget& widget, bool enabled) {
        if (enabled) widget.activate(); else widget.deactivate();
    }
};

}  // namespace

void ManageConfigFiles(TConfig& config, bool lockOpen) {
    // The dialog logic is built before the window, so it is destroyed after it and outlives the
    // window's Logic reference.
    configutil::TFileManagerDialog logic(config, lockOpen);
    FileManagerWindow window(logic);
    window.Window.set_modal();
    // Centred on the settings window.
    if (Fl_Window* owner = Fl::first_window())
        window.Window.position(owner->x() + (owner->w() - window.Window.w()) / 2,
                               owner->y() + (owner->h() - window.Window.h()) / 2);
    // The call blocks until Close or the close box hides the window; the dialog's destructor then
    // updates the record.
    window.Window.show();
    while (window.Window.shown()) Fl::wait();
}

}  // namespace configutil::fltk
