#pragma once
// Hints (tooltips) that hide by themselves. FLTK 1.3 keeps a hint up for as long as the
// pointer rests on its widget; here it hides a set time after it appeared, and comes back
// only when the pointer enters a widget again.

namespace platform::fltk {

// From now on every hint of the program hides `milliseconds` after it appeared; 0 or less
// leaves FLTK's way. Call once, before the first window shows.
void HideHintsAfter(int milliseconds);

}  // namespace platform::fltk
