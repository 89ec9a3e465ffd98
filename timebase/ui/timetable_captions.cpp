#include "timebase/ui/timetable_captions.h"

#include "timebase/date_texts.h"

#include <QCoreApplication>

namespace kd {

bool TimetableCaptions::update(double chosenLocal, double chosenUt) {
    const std::pair<double, double> moment{chosenLocal, chosenUt};
    if (shown_ == moment) return false;
    shown_ = moment;
    local_ = generalDateText(chosenLocal);
    utc_ = QCoreApplication::translate("kd::TimetableCaptions", "GMT %1")
               .arg(generalDateText(chosenUt));
    return true;
}

}  // namespace kd
