/*
 * Builds the utility's main window of six tabbed settings pages and keeps it a mirror of a
 * TSettingsWizard. Each control's callback is bound through On: it calls one wizard method inside
 * RunHandler, then Refresh reads the wizard's view and rewrites every control from it. The wizard
 * alone holds the state, so a change it refuses is undone on screen. RunSettingsWindow builds the
 * window, hooks the single-instance watch and raise handler to it, runs the FLTK loop until the
 * window is hidden, and unhooks both before the window is destroyed.
 */
#include "settings_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Window.H>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "configutil/fltk/file_manager_window.h"
#include "configutil/fltk/run_handler.h"
#include "configutil/settings_wizard.h"
#include "configutil/utility_texts.h"
#include "foundation/text.h"
#include "platform/fltk/callbacks.h"
#include "platform/fltk/fltk_text.h"
#include "platform/fltk/hint_timer.h"
#include "platform/fltk/keyboard_widgets.h"

namespace configutil::fltk {

namespace {

using configutil::kHelpTexts;
using platform::SingleInstance;
using platform::fltk::BoxText;
using platform::fltk::Callbacks;
using platform::fltk::KeyboardTabs;
using platform::fltk::LabelText;

constexpr int kFontSize = 12;
constexpr int kSmallFontSize = 11;

// A label of help text: wrapped, top-left, in a size that fits the page.
std::unique_ptr<Fl_Box> HelpLabel(int x, int y, int w, int h, int text, int size = kFontSize) {
    auto box = std::make_unique<Fl_Box>(x, y, w, h);
    // copy_label gives the box its own copy of the converted text, which is a temporary here;
    // `text` indexes kHelpTexts.
    box->copy_label(BoxText(kHelpTexts[static_cast<std::size_t>(text)]).c_str());
    box->labelsize(size);
    box->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    return box;
}

// FLTK stores the caption as a pointer, so callers pass string literals; captions built at run
// time go through copy_label instead.
template <typename Widget> std::unique_ptr<Widget> Make(int x, int y, int w, int h, const char* caption = nullptr) {
    auto widget = std::make_unique<Widget>(x, y, w, h, caption);
    widget->labelsize(kFontSize);
    return widget;
}

void Enable(Fl_Widget& widget, bool enabled) {
    if (enabled) widget.activate(); else widget.deactivate();
}

class SettingsWindow {
public:
    SettingsWindow(configutil::TSettingsWizard& wizard) : FWizard(wizard) { Build(); }

    Fl_Window& Window() { return *FWindow; }

    // Every control is set from the view on each call; the two lists are rebuilt only when what
    // they should show has changed.
    void Refresh() {
        const configutil::TSettingsView& view = FWizard.View();
        FCaption = Utf16ToUtf8(view.Caption);
        FWindow->label(FCaption.c_str());
        chkGiftScreen->value(view.GiftScreen);
        // Written back only when it differs, so the field the parent is typing in is not rewritten
        // on each keystroke that triggers this Refresh.
        if (Utf8ToUtf16(txtGiftLabel->value()) != view.GiftLabel) txtGiftLabel->value(Utf16ToUtf8(view.GiftLabel).c_str());
        // The boxes and view.Tags share the tag index, so the view must carry an entry for each of
        // the 13 boxes.
        for (std::size_t i = 0; i < chkTags.size(); ++i) chkTags[i]->value(view.Tags[i]);

        // Rebuilt only when the names changed, so the list keeps its scroll position.
        if (FShownNames != view.Names) {
            FShownNames = view.Names;
            lbxNames->clear();
            for (const std::u16string& name : view.Names) lbxNames->add(Utf16ToUtf8(name).c_str());
        }
        lbxNames->value(view.NameSelection + 1);
        Enable(*cmdEditName, view.NameButtonsEnabled);
        Enable(*cmdDelName, view.NameButtonsEnabled);
        optDefaultList->value(view.DefaultList);
        optCustomList->value(!view.DefaultList);

        // Rebuilt when its length differs from the view's list; the selection is set again right
        // after, since clearing drops it.
        if (lbxPrinters->size() != static_cast<int>(view.Printers.size())) {
            lbxPrinters->clear();
            for (const std::u16string& printer : view.Printers) lbxPrinters->add(Utf16ToUtf8(printer).c_str());
        }
        lbxPrinters->value(view.PrinterSelection + 1);
        chkUsePrinter->value(view.UsePrinter);
        optDefaultPrinter->value(view.DefaultPrinter);
        optSelectedPrinter->value(!view.DefaultPrinter);
        for (Fl_Widget* widget : std::initializer_list<Fl_Widget*>{chkUsePrinter.get(), lbxPrinters.get(),
                                                                    optDefaultPrinter.get(), optSelectedPrinter.get()})
            Enable(*widget, view.PrinterControlsEnabled);
    }

private:
    // Every event goes to the wizard, then the controls show its state again.
    void On(Fl_Widget& widget, std::function<void()> handler) {
        // RunHandler catches and shows the handler's error, so Refresh still runs and the controls
        // return to the wizard's state after a failed step.
        FCallbacks.Bind(widget, [this, handler = std::move(handler)] {
            RunHandler(handler);
            Refresh();
        });
    }

    void Build() {
        // The view's caption replaces this label on the first Refresh. Each group made below
        // becomes current, so widgets created after it join it until its end(); the end() calls
        // must follow this nesting.
        FWindow = std::make_unique<Fl_Window>(568, 409, "Zorvik Configuration");
        pcWizard = std::make_unique<KeyboardTabs>(6, 6, 556, 362);
        // Every page covers the same area below the tab strip, from y 30 down to 368.
        constexpr int top = 30, height = 338;

        tsWelcome = std::make_unique<Fl_Group>(6, top, 556, height, "Welcome");
        FLabels.push_back(HelpLabel(16, 40, 536, 24, 0, 14));
        FLabels.back()->labelfont(FL_HELVETICA_BOLD);
        FLabels.push_back(HelpLabel(16, 70, 536, 290, 1, kSmallFontSize));
        tsWelcome->end();

        tsGift = std::make_unique<Fl_Group>(6, top, 556, height, "Gift");
        FLabels.push_back(HelpLabel(16, 40, 536, 50, 2));
        chkGiftScreen = Make<Fl_Check_Button>(16, 92, 300, 22, " Begin With Gift Screen");
        FLabels.push_back(HelpLabel(16, 122, 536, 64, 3));
        FLabels.push_back(HelpLabel(16, 190, 536, 64, 4));
        txtGiftLabel = Make<Fl_Input>(16, 258, 320, 24);
        txtGiftLabel->textsize(kFontSize);
        // Reports each keystroke, so the wizard sees the label as it is typed.
        txtGiftLabel->when(FL_WHEN_CHANGED);
        tsGift->end();

        tsInternational = std::make_unique<Fl_Group>(6, top, 556, height, "International");
        FLabels.push_back(HelpLabel(16, 38, 536, 64, 5));
        // Rows follow kTagDisplayOrder, but each box is stored at its tag number, which Refresh
        // and the callbacks index by; row 2 sits at y 104 + 2 × 19 = 142. The order must name each
        // of the 13 slots, because every slot is bound further down.
        for (std::size_t row = 0; row < configutil::kTagDisplayOrder.size(); ++row) {
            const auto tag = static_cast<std::size_t>(configutil::kTagDisplayOrder[row]);
            chkTags[tag] = Make<Fl_Check_Button>(16, 104 + static_cast<int>(row) * 19, 420, 19);
            chkTags[tag]->copy_label(LabelText(configutil::kTagCaptions[tag]).c_str());
        }
        cmdSelAllTags = Make<Fl_Button>(446, 110, 106, 25, "Select all");
        cmdSelNoTags = Make<Fl_Button>(446, 142, 106, 25, "Select none");
        tsInternational->end();

        tsPresents = std::make_unique<Fl_Group>(6, top, 556, height, "Presents");
        FLabels.push_back(HelpLabel(16, 38, 536, 64, 6));
        lbxNames = Make<Fl_Hold_Browser>(16, 106, 300, 250);
        // A format character of 0 stops an '@' at the start of a name from being read as
        // formatting.
        lbxNames->format_char(0);
        lbxNames->textsize(kFontSize);
        cmdAddName = Make<Fl_Button>(330, 106, 190, 25, "Add name...");
        cmdEditName = Make<Fl_Button>(330, 138, 190, 25, "Edit selected name...");
        cmdDelName = Make<Fl_Button>(330, 170, 190, 25, "Delete selected name");
        // Radio buttons exclude only siblings in the same group, so each pair gets a group of its
        // own.
        grpNameListType = std::make_unique<Fl_Group>(330, 220, 190, 50);
        optDefaultList = Make<Fl_Round_Button>(330, 220, 190, 22, "Use Default List");
        optCustomList = Make<Fl_Round_Button>(330, 246, 190, 22, "Use Custom List");
        optDefaultList->type(FL_RADIO_BUTTON);
        optCustomList->type(FL_RADIO_BUTTON);
        grpNameListType->end();
        tsPresents->end();

        tsPrinter = std::make_unique<Fl_Group>(6, top, 556, height, "Printer");
        FLabels.push_back(HelpLabel(16, 38, 536, 50, 7));
        chkUsePrinter = Make<Fl_Check_Button>(16, 90, 300, 22, "Allow Printer Use");
        FLabels.push_back(HelpLabel(16, 118, 536, 50, 8));
        lbxPrinters = Make<Fl_Hold_Browser>(16, 172, 320, 180);
        lbxPrinters->format_char(0);
        lbxPrinters->textsize(kFontSize);
        grpPrinterChoice = std::make_unique<Fl_Group>(350, 172, 200, 50);
        optDefaultPrinter = Make<Fl_Round_Button>(350, 172, 200, 22, "Use Default Printer");
        optSelectedPrinter = Make<Fl_Round_Button>(350, 198, 200, 22, "Use Selected Printer");
        optDefaultPrinter->type(FL_RADIO_BUTTON);
        optSelectedPrinter->type(FL_RADIO_BUTTON);
        grpPrinterChoice->end();
        tsPrinter->end();

        tsMultiUser = std::make_unique<Fl_Group>(6, top, 556, height, "Multi-user");
        FLabels.push_back(HelpLabel(16, 36, 536, 262, 9, kSmallFontSize));
        rectSeeReadMe = std::make_unique<Fl_Box>(16, 304, 410, 48);
        rectSeeReadMe->box(FL_FLAT_BOX);
        rectSeeReadMe->color(FL_YELLOW);
        rectSeeReadMe->copy_label(BoxText(kHelpTexts[10]).c_str());
        rectSeeReadMe->labelsize(kFontSize);
        rectSeeReadMe->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
        cmdManage = Make<Fl_Button>(446, 316, 106, 25, "&Manage...");
        tsMultiUser->end();

        pcWizard->end();
        pcWizard->labelsize(kFontSize);
        for (Fl_Group* page : {tsWelcome.get(), tsGift.get(), tsInternational.get(), tsPresents.get(), tsPrinter.get(),
                               tsMultiUser.get()})
            page->labelsize(kFontSize);
        cmdClose = Make<Fl_Button>(482, 376, 80, 25, "Close");
        FWindow->end();

        On(*chkGiftScreen, [this] { FWizard.GiftScreenClick(chkGiftScreen->value()); });
        On(*txtGiftLabel, [this] { FWizard.GiftLabelChange(Utf8ToUtf16(txtGiftLabel->value())); });
        // `tag` is captured by value, so each box reports its own index.
        for (std::size_t tag = 0; tag < chkTags.size(); ++tag)
            On(*chkTags[tag], [this, tag] { FWizard.TagClick(static_cast<int>(tag), chkTags[tag]->value()); });
        On(*cmdSelAllTags, [this] { FWizard.SelectTagsClick(true); });
        On(*cmdSelNoTags, [this] { FWizard.SelectTagsClick(false); });
        On(*optDefaultList, [this] { FWizard.NameListTypeClick(true); });
        On(*optCustomList, [this] { FWizard.NameListTypeClick(false); });
        On(*lbxNames, [this] { FWizard.NamesClick(lbxNames->value() - 1); });
        On(*cmdAddName, [this] { FWizard.AddNameClick(); });
        On(*cmdEditName, [this] { FWizard.EditNameClick(); });
        On(*cmdDelName, [this] { FWizard.DeleteNameClick(); });
        On(*chkUsePrinter, [this] { FWizard.UsePrinterClick(chkUsePrinter->value()); });
        On(*optDefaultPrinter, [this] { FWizard.PrinterChoiceClick(true); });
        On(*optSelectedPrinter, [this] { FWizard.PrinterChoiceClick(false); });
        // Unlike the names list, a click that leaves no printer selected is not passed on.
        On(*lbxPrinters, [this] {
            if (lbxPrinters->value() > 0) FWizard.PrinterListClick(lbxPrinters->value() - 1);
        });
        // The file dialog is modal over this window and works on the wizard's TConfig; ShowConfig
        // is called when it returns, before Refresh redraws the controls.
        On(*cmdManage, [this] {
            ManageConfigFiles(FWizard.Config(), false);
            FWizard.ShowConfig();
        });
        On(*cmdClose, [this] { CloseRequested(); });
        // The window's own callback runs when the parent closes it from the title bar; binding it
        // here makes that close pass CloseQuery too, where FLTK would otherwise just hide the
        // window.
        FCallbacks.Bind(*FWindow, [this] { CloseRequested(); });
    }

    void CloseRequested() {
        // When CloseQuery answers false, the window stays shown and the loop in RunSettingsWindow
        // goes on.
        if (FWizard.CloseQuery()) FWindow->hide();
    }

    configutil::TSettingsWizard& FWizard;
    Callbacks FCallbacks;
    std::string FCaption;
    // The names last put into lbxNames, compared with the view to decide whether to rebuild.
    std::vector<std::u16string> FShownNames;
    // Declared in creation order; the groups own nothing here, so destruction of these
    // members (children first, each leaving its group) is safe.
    std::unique_ptr<Fl_Window> FWindow;
    std::unique_ptr<KeyboardTabs> pcWizard;
    std::unique_ptr<Fl_Group> tsWelcome, tsGift, tsInternational, tsPresents, tsPrinter, tsMultiUser;
    std::vector<std::unique_ptr<Fl_Box>> FLabels;
    std::unique_ptr<Fl_Check_Button> chkGiftScreen;
    std::unique_ptr<Fl_Input> txtGiftLabel;
    std::array<std::unique_ptr<Fl_Check_Button>, 13> chkTags;
    std::unique_ptr<Fl_Button> cmdSelAllTags, cmdSelNoTags;
    std::unique_ptr<Fl_Hold_Browser> lbxNames;
    std::unique_ptr<Fl_Button> cmdAddName, cmdEditName, cmdDelName;
    std::unique_ptr<Fl_Group> grpNameListType;
    std::unique_ptr<Fl_Round_Button> optDefaultList, optCustomList;
    std::unique_ptr<Fl_Check_Button> chkUsePrinter;
    std::unique_ptr<Fl_Hold_Browser> lbxPrinters;
    std::unique_ptr<Fl_Group> grpPrinterChoice;
    std::unique_ptr<Fl_Round_Button> optDefaultPrinter, optSelectedPrinter;
    std::unique_ptr<Fl_Box> rectSeeReadMe;
    std::unique_ptr<Fl_Button> cmdManage, cmdClose;
};

}  // namespace

void RunSettingsWindow(configutil::TSettingsWizard& wizard, SingleInstance& instance) {
    // The window class desktops match launchers and windows by (StartupWMClass=qel), set
    // before the first window shows.
    Fl_Window::default_xclass("qel");
    platform::fltk::HideHintsAfter(wizard.View().HintVisibleMs);
    SettingsWindow window(wizard);
    window.Refresh();
    // Captures the window by reference, so the handler must be cleared before the window is
    // destroyed at the end of this function.
    instance.SetRaiseHandler([&window] { window.Window().show(); });
    // A negative handle leaves nothing watched; otherwise readable input on it makes the loop call
    // HandlePending.
    const int watched = instance.WatchHandle();
    if (watched >= 0)
        Fl::add_fd(watched, FL_READ, [](FL_SOCKET, void* data) { static_cast<SingleInstance*>(data)->HandlePending(); },
                   &instance);
    // The loop below ends once the window is hidden, which CloseRequested does.
    window.Window().show();
    while (window.Window().shown()) Fl::wait();
    // Unwatched before `instance` can go, since the callback holds its address.
    if (watched >= 0) Fl::remove_fd(watched);
    instance.SetRaiseHandler(nullptr);  // the window is about to go
}

}  // namespace configutil::fltk
