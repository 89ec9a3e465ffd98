#pragma once

class QLabel;

namespace kd {

// Ends a one-line, top-aligned label's contents above the controls its lower edge reaches into
// (designed frames overlap by a few pixels), where its text line still fits above them. A new
// text repaints the label's contents only, so it then no longer repaints the controls under
// that edge (the clock's label would otherwise repaint the date and the weekday every second).
// The text stays where it was: it is aligned to the top. Call once the controls are placed.
void keepRepaintsOffLowerNeighbours(QLabel* label);

}  // namespace kd
