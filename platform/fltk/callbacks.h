#pragma once
// A window's FLTK callbacks. FLTK keeps one raw pointer per widget for its callback; each
// target here sits in storage that never moves as more are added, so that pointer stays
// valid for as long as this object. A window declares it before its widgets, so it
// outlives every widget that could call back.
#include <FL/Fl_Widget.H>

#include <deque>
#include <functional>

namespace platform::fltk {

class Callbacks {
public:
    Callbacks() = default;
    Callbacks(const Callbacks&) = delete;
    Callbacks& operator=(const Callbacks&) = delete;

    // From now on the widget's callback runs `target`.
    void Bind(Fl_Widget& widget, std::function<void()> target) {
        FTargets.push_back(std::move(target));
        widget.callback([](Fl_Widget*, void* data) { (*static_cast<std::function<void()>*>(data))(); },
                        &FTargets.back());
    }

private:
    std::deque<std::function<void()>> FTargets;  // a deque grown at its end never moves its elements
};

}  // namespace platform::fltk
