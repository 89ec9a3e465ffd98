#include "timebase/ui/timetable_captions.h"

#include "timebase/date_texts.h"
#include "timebase/date_value.h"

#include <QCoreApplication>

namespace kd {

bool TimetableCaptions::update(qint64 chosenLocalSecond, double chosenUt) {
    const std::pair<qint64, double> moment{chosenLocalSecond, chosenUt};
    if (shown_ == moment) return false;
    shown_ = moment;
    local_ = generalDateText(fromSeconds(chosenLocalSecond));
    utc_ = QCoreApplication::translate("kd::TimetableCaptions", "GMT %1")
               .arg(generalDateText(chosenUt));
    return true;
}

}  // namespace kd
