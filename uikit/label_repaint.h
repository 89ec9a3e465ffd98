#pragma once

class QLabel;

namespace kd {

// Ends a one-line, top-aligned label's contents above the controls its lower edge reaches into
// (designed frames overlap by a few pixels), where its text line still fits above them. A new
// text repaints the label's contents only, so it then no longer repaints the controls under
// that edge (the clock's label would otherwise repaint the date and the weekday every second).
// The text stays where it was: it is aligned to the top. Call once the controls are placed.
void keepRepaintsOffLowerNeighbours(QLabel* label);

// Keeps a new text of a label whose frame reaches under a picture stacked above it (the degrees
// and the cusps end one pixel inside their sign pictures) from repainting the picture as well:
// while the picture label shows a picture without transparency that fills its whole frame,
// the text labels below it are masked where it covers them. What they would draw there is hidden
// under the picture anyway. Call when the picture label is placed, and whenever its picture is
// set or cleared or it is shown or hidden.
void maskTextsUnderPicture(QLabel* picture);

}  // namespace kd
