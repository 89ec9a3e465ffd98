#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// The design of the main window: every control with its name, kind, place and size in twips,
// design text and look. The window builds itself from this table.
enum class ControlKind {
    Label,
    Picture,           // shown at its own size from the top left corner
    StretchedPicture,  // stretched to the control's frame
    FixedPicture,      // a picture of the window itself, loaded once when it is built
    TextBox,
    CheckBox,
};

struct ControlDesign {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;           // design text (label caption, box text), or the fixed picture file
    double pointSize = 12;  // "MS Sans Serif" at this size
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
    quint32 color = 0x000000;  // fore colour, 0xRRGGBB
    bool wordWrap = false;
    bool hidden = false;
    // Labels with the same column name share one font size (the degrees, the houses, the cusps).
    QString column;
};

// A straight line of the design, from (x1, y1) to (x2, y2) in twips.
struct LineDesign {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

const std::vector<ControlDesign>& dailyControls();
// The text the control shows: a caption in the program's language; other texts as designed.
QString shownText(const ControlDesign& design);
const std::vector<LineDesign>& dailyLines();

inline constexpr quint32 kLineColor = 0xC0C0C0;   // light grey (192,192,192)
inline constexpr quint32 kGmtColor = 0x808080;    // grey (128,128,128)
inline constexpr quint32 kRetroColor = 0xFF0000;  // red

// The width of the whole design; only the left part (the window's fixed width) is ever seen.
inline constexpr int kDesignWidthTwips = 10065;
inline constexpr int kDesignHeightTwips = 7800;

}  // namespace kd
