/*
 * Asks for one name in a small modal window whose OK button follows NameDialogAccepts on every
 * edit of the field. EditNameDialog builds a NameDialog on the stack, fills and centres it, then
 * spins Fl::wait until the window is hidden. OK, Enter in the field and Cancel all end that loop
 * by hiding the window, but only OK and Enter set Accepted, so only they write the text back into
 * the caller's string.
 */
#include "name_dialog_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

#include <functional>

#include "configutil/name_rule.h"
#include "foundation/text.h"

namespace configutil::fltk {

namespace {
// The name field answers Enter itself: OK while the name is usable, nothing at all while it
// is empty, so the focus stays where the parent is typing.
class NameInput : public Fl_Input {
public:
    using Fl_Input::Fl_Input;
    // When left empty, Enter is still swallowed and does nothing.
    std::function<void()> OnEnter;

    int handle(int event) override {
        if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
            if (OnEnter) OnEnter();
            return 1;
        }
        return Fl_Input::handle(event);
    }
};

struct NameDialog {
    Fl_Window Window{321, 124, "User"};
    Fl_Box Frame{8, 8, 305, 70};
    NameInput Name{60, 30, 240, 24, "Name"};
    Fl_Return_Button Ok{150, 88, 75, 25, "OK"};
    Fl_Button Cancel{238, 88, 75, 25, "Cancel"};
    bool Accepted = false;

    NameDialog() {
        Window.end();
        Frame.box(FL_ENGRAVED_BOX);
        Name.when(FL_WHEN_CHANGED);
        // With FL_WHEN_CHANGED this runs on every keystroke, so OK is judged again each time the
        // text changes.
        Name.callback([](Fl_Widget*, void* self) { static_cast<NameDialog*>(self)->UpdateOk(); }, this);
        Ok.callback([](Fl_Widget*, void* self) { static_cast<NameDialog*>(self)->Accept(); }, this);
        Name.OnEnter = [this] {
            if (Ok.active()) Accept();
        };
        Cancel.callback([](Fl_Widget*, void* self) { static_cast<NameDialog*>(self)->Window.hide(); }, this);
    }
    void Accept() {
        Accepted = true;
        Window.hide();
    }
    void UpdateOk() {
        if (configutil::NameDialogAccepts(Utf8ToUtf16(Name.value()))) Ok.activate(); else Ok.deactivate();
    }
};
}  // namespace

bool EditNameDialog(const std::u16string& caption, std::u16string& name) {
    NameDialog dialog;
    // Kept in a local that lives past the loop, because label() keeps the pointer rather than a
    // copy.
    const std::string title = Utf16ToUtf8(caption);
    dialog.Window.label(title.c_str());
    dialog.Name.value(Utf16ToUtf8(name).c_str());
    // The change callback does not fire for a value set in code, so the starting text is judged
    // here.
    dialog.UpdateOk();
    dialog.Window.set_modal();
    // Centred on the screen.
    dialog.Window.position((Fl::w() - dialog.Window.w()) / 2, (Fl::h() - dialog.Window.h()) / 2);
    dialog.Window.show();
    Fl::focus(&dialog.Name);
    while (dialog.Window.shown()) Fl::wait();
    if (!dialog.Accepted) return false;
    name = Utf8ToUtf16(dialog.Name.value());
    return true;
}

}  // namespace configutil::fltk
