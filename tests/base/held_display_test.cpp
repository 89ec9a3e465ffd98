/*
 * Checks HeldDisplay, a DailyDisplay that passes writes on to a target. While held, it keeps only
 * the latest value for each control and kind of write, and it sends them on when released.
 * WriteLog records every write that reaches the target, so the tests can count those writes and
 * check their order. The result is compared with a RecordingDisplay that was written directly.
 * Messages go through even while held.
 */
#include "base/held_display.h"

#include "base/recording_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd {
namespace {

// Remembers every write in order, besides what each control shows.
class WriteLog : public RecordingDisplay {
  public:
    // Each override logs a line such as "text LabelNowT=14:30:05" and then calls the base, so
    // text(), picture() and the other queries still answer.
    void setText(std::string_view control, const QString& text) override {
        log.push_back("text " + std::string(control) + "=" + text.toStdString());
        RecordingDisplay::setText(control, text);
    }
    void setPicture(std::string_view control, const QString& file) override {
        log.push_back("picture " + std::string(control) + "=" + file.toStdString());
        RecordingDisplay::setPicture(control, file);
    }
    void setForeColor(std::string_view control, std::uint32_t rgb) override {
        log.push_back("color " + std::string(control) + "=" + std::to_string(rgb));
        RecordingDisplay::setForeColor(control, rgb);
    }
    void setVisible(std::string_view control, bool visible) override {
        log.push_back("visible " + std::string(control) + "=" + std::to_string(visible));
        RecordingDisplay::setVisible(control, visible);
    }
    void setToolTip(std::string_view control, const QString& text) override {
        log.push_back("tip " + std::string(control) + "=" + text.toStdString());
        RecordingDisplay::setToolTip(control, text);
    }
    void setChecked(std::string_view control, bool checked) override {
        log.push_back("checked " + std::string(control) + "=" + std::to_string(checked));
        RecordingDisplay::setChecked(control, checked);
    }

    // Booleans appear in the log as 0 or 1 through std::to_string.
    std::vector<std::string> log;
};

// The same writes, given to a display seen throughout and to one held while they come.
void writeAPass(DailyDisplay& d, int second) {
    // Second 5 gives "14:30:05": field width 2, padded with '0'.
    d.setText("LabelNowT", QStringLiteral("14:30:%1").arg(second, 2, 10, QLatin1Char('0')));
    d.setText("sonnegrad", QStringLiteral("24° 53' 1%1'' ").arg(second % 10));
    d.setPicture("imgzeichenso", QStringLiteral("/img/fische.gif"));
    // Colour, visibility and check state change with the second, so only the last pass, second 9,
    // decides what each of them must show.
    d.setForeColor("LabelNowT", second % 2 ? kRgbBlue : kRgbBlack);
    d.setVisible("haussystem", second % 2 == 0);
    d.setToolTip("haussystem", QStringLiteral("Tipp %1").arg(second));
    d.setChecked("et_flag", second % 3 == 0);
    // standort is written only at second 7, so the held display must keep a value that was given
    // once among later passes.
    if (second == 7) d.setText("standort", QStringLiteral("Hamburg"));
}

TEST(HeldDisplay, HeldItWritesNothingAndReleasedItShowsWhatASeenDisplayShows) {
    RecordingDisplay seen;
    WriteLog target;
    HeldDisplay held(target);
    writeAPass(seen, 4);
    writeAPass(held, 4);
    // The log is cleared after the unheld pass, so it counts only what release sends.
    target.log.clear();

    held.setHeld(true);
    for (int second = 5; second <= 9; ++second) {
        writeAPass(seen, second);
        writeAPass(held, second);
    }
    EXPECT_TRUE(target.log.empty()) << "held, nothing reaches the controls";
    // The eight kept values are: LabelNowT text and colour, sonnegrad text, imgzeichenso picture,
    // haussystem visibility and tooltip, et_flag check, and standort text. Five passes of 7 writes
    // plus one write make 36 writes, which collapse to these 8.
    EXPECT_EQ(held.waiting(), 8u) << "one value per control and kind";

    held.setHeld(false);
    // Release sends one write for each kept value, so 8 writes in all.
    EXPECT_EQ(target.log.size(), 8u) << "each control is written once";
    for (const char* control : {"LabelNowT", "sonnegrad", "standort", "haussystem"}) {
        EXPECT_EQ(target.text(control), seen.text(control)) << control;
        EXPECT_EQ(target.toolTip(control), seen.toolTip(control)) << control;
        EXPECT_EQ(target.isVisible(control), seen.isVisible(control)) << control;
        EXPECT_EQ(target.foreColor(control), seen.foreColor(control)) << control;
    }
    EXPECT_EQ(target.picture("imgzeichenso"), seen.picture("imgzeichenso"));
    EXPECT_EQ(target.isChecked("et_flag"), seen.isChecked("et_flag"));
    EXPECT_EQ(held.waiting(), 0u);

    // Released, writes go straight through again.
    target.log.clear();
    held.setText("LabelNowT", QStringLiteral("14:30:10"));
    EXPECT_EQ(target.log, std::vector<std::string>{"text LabelNowT=14:30:10"});
}

// Text and tooltip of one control are two values; a later text replaces the kept one in its
// place, so the controls are written in the order they were first given something.
TEST(HeldDisplay, KeptValuesGoOutInTheOrderTheControlsFirstCame) {
    WriteLog target;
    HeldDisplay held(target);
    held.setHeld(true);
    held.setText("a", QStringLiteral("1"));
    held.setToolTip("a", QStringLiteral("tip"));
    held.setText("b", QStringLiteral("2"));
    // This replaces the kept text of a in its first place, so "text a=3" still goes out before b's
    // text.
    held.setText("a", QStringLiteral("3"));
    // A picture is a new kind for a, so it is queued after b even though a came first.
    held.setPicture("a", QStringLiteral("p"));
    held.setHeld(false);
    EXPECT_EQ(target.log,
              (std::vector<std::string>{"text a=3", "tip a=tip", "text b=2", "picture a=p"}));
}

TEST(HeldDisplay, MessagesAreShownEvenWhileHeld) {
    RecordingDisplay target;
    HeldDisplay held(target);
    held.setHeld(true);
    // showMessage reaches the target at once, even while held.
    held.showMessage(QStringLiteral("Illegal Date"));
    EXPECT_EQ(target.messages(), QStringList{QStringLiteral("Illegal Date")});
}

}  // namespace
}  // namespace kd
