/*
 * Builds the display names and summary of one day's window: muhurta kinds other than choghadiya
 * get the shared moon-change texts, while a choghadiya gets its own name and an auspicious or
 * inauspicious summary.
 */
#include "ephemeris/muhurta_event_texts.h"

#include "ephemeris/muhurta.h"

#include <QCoreApplication>

namespace kd {

MoonChangeTexts muhurtaEventTexts(const EventEntry& e) {
    MoonChangeTexts texts;
    if (eventKindInfo(e.kind).category != EventCategory::Muhurta) return texts;
    if (e.kind != EventKind::Choghadiya) return moonChangeTexts(e.kind, 0);
    // Entries count from 1, so index 1 is the enum's first value; anything outside 1..7 returns
    // empty texts.
    if (e.index < 1 || e.index > 7) return texts;
    const auto name = static_cast<Choghadiya>(e.index - 1);
    // The names are the same words in every language; the German source is the machine name.
    const std::string_view key = choghadiyaKey(name);
    QString german = QString::fromLatin1(key.data(), qsizetype(key.size()));
    german[0] = german[0].toUpper();
    texts.name = german;
    texts.shownName = choghadiyaShownName(name);
    texts.summary =
        QCoreApplication::translate("kd::MuhurtaTexts", "Choghadiya %1 (%2)")
            .arg(texts.shownName,
                 isAuspicious(name) ? QCoreApplication::translate("kd::MuhurtaTexts", "günstig")
                                    : QCoreApplication::translate("kd::MuhurtaTexts", "ungünstig"));
    return texts;
}

}  // namespace kd
