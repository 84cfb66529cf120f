#include "hint_timer.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Window.H>

namespace platform::fltk {

namespace {

double gVisibleSeconds = 0;
void (*gFltkEnter)(Fl_Widget*) = nullptr;

bool HintShown() {
    for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window))
        if (window->tooltip_window() && window->visible()) return true;
    return false;
}

// Making the hint's widget current again hides the hint and keeps it from coming back
// while the pointer stays there.
void HideHint(void*) {
    if (Fl_Widget* widget = Fl_Tooltip::current(); widget != nullptr && HintShown()) Fl_Tooltip::current(widget);
}

void StartCountingOnceShown(void*) {
    if (!Fl::has_timeout(HideHint) && HintShown()) Fl::add_timeout(gVisibleSeconds, HideHint);
}

void EnterWidget(Fl_Widget* widget) {
    Fl_Widget* before = Fl_Tooltip::current();
    gFltkEnter(widget);
    if (Fl_Tooltip::current() == before) return;  // the same hint: its time runs on
    Fl::remove_timeout(StartCountingOnceShown);
    Fl::remove_timeout(HideHint);
    if (Fl_Tooltip::current() == nullptr) return;
    // FLTK shows the hint after its delay, or after the shorter hover delay when another
    // hint was up just before: the count starts at whichever of the two it was.
    Fl::add_timeout(Fl_Tooltip::hoverdelay(), StartCountingOnceShown);
    Fl::add_timeout(Fl_Tooltip::delay(), StartCountingOnceShown);
}

}  // namespace

void HideHintsAfter(int milliseconds) {
    if (milliseconds <= 0 || gFltkEnter != nullptr) return;
    gVisibleSeconds = milliseconds / 1000.0;
    // FLTK installs its own hint handling when the first widget gets a hint, replacing
    // whatever was there: give one a hint first, so ours comes after it.
    Fl_Group* const current = Fl_Group::current();
    Fl_Group::current(nullptr);
    {
        Fl_Box probe(0, 0, 0, 0);
        probe.tooltip("");
    }
    Fl_Group::current(current);
    gFltkEnter = Fl_Tooltip::enter;
    Fl_Tooltip::enter = EnterWidget;
}

}  // namespace platform::fltk
