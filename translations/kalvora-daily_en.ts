<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ayanamsas</name>
    <message>
        <source>Fagan/Bradley</source>
        <translation>Fagan/Bradley</translation>
    </message>
    <message>
        <source>Das Ayanamsa der westlichen siderischen Astrologie (Cyril Fagan und Donald Bradley).</source>
        <translation>The ayanamsa of Western sidereal astrology (Cyril Fagan and Donald Bradley).</translation>
    </message>
    <message>
        <source>Lahiri</source>
        <translation>Lahiri</translation>
    </message>
    <message>
        <source>Das amtliche Ayanamsa Indiens (Chitrapaksha), die Vorgabe der vedischen Astrologie.</source>
        <translation>The official ayanamsa of India (Chitrapaksha), the default of Vedic astrology.</translation>
    </message>
    <message>
        <source>Raman</source>
        <translation>Raman</translation>
    </message>
    <message>
        <source>Nach B. V. Raman; etwa 1,5° kleiner als Lahiri.</source>
        <translation>After B. V. Raman; about 1.5° smaller than Lahiri.</translation>
    </message>
    <message>
        <source>Krishnamurti</source>
        <translation>Krishnamurti</translation>
    </message>
    <message>
        <source>Nach K. S. Krishnamurti (KP-System); nahe bei Lahiri.</source>
        <translation>After K. S. Krishnamurti (KP system); close to Lahiri.</translation>
    </message>
    <message>
        <source>Yukteshwar</source>
        <translation>Yukteshwar</translation>
    </message>
    <message>
        <source>Nach Sri Yukteshwar (»Die heilige Wissenschaft«).</source>
        <translation>After Sri Yukteshwar (“The Holy Science”).</translation>
    </message>
    <message>
        <source>Galaktisches Zentrum auf 0° Schütze</source>
        <translation>Galactic Centre at 0° Sagittarius</translation>
    </message>
    <message>
        <source>Das Zentrum der Milchstraße steht auf 0° Schütze.</source>
        <translation>The centre of the Milky Way stands at 0° Sagittarius.</translation>
    </message>
    <message>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <source>Der Frühlingspunkt zur Epoche J2000 als Nullpunkt.</source>
        <translation>The vernal equinox of the epoch J2000 as the zero point.</translation>
    </message>
    <message>
        <source>J1900</source>
        <translation>J1900</translation>
    </message>
    <message>
        <source>Der Frühlingspunkt zur Epoche J1900 als Nullpunkt.</source>
        <translation>The vernal equinox of the epoch J1900 as the zero point.</translation>
    </message>
    <message>
        <source>B1950</source>
        <translation>B1950</translation>
    </message>
    <message>
        <source>Der Frühlingspunkt zur Epoche B1950 als Nullpunkt.</source>
        <translation>The vernal equinox of the epoch B1950 as the zero point.</translation>
    </message>
    <message>
        <source>Wahre Chitra</source>
        <translation>True Chitra</translation>
    </message>
    <message>
        <source>Der Stern Spica (Chitra) steht stets genau auf 0° Waage.</source>
        <translation>The star Spica (Chitra) always stands exactly at 0° Libra.</translation>
    </message>
    <message>
        <source>Wahre Revati</source>
        <translation>True Revati</translation>
    </message>
    <message>
        <source>Der Stern Zeta Piscium (Revati) steht stets auf 29°50&apos; Fische.</source>
        <translation>The star Zeta Piscium (Revati) always stands at 29°50&apos; Pisces.</translation>
    </message>
    <message>
        <source>Wahres Pushya</source>
        <translation>True Pushya</translation>
    </message>
    <message>
        <source>Der Stern Delta Cancri (Pushya) steht stets auf 16° Krebs.</source>
        <translation>The star Delta Cancri (Pushya) always stands at 16° Cancer.</translation>
    </message>
    <message>
        <source>Wahre Mula</source>
        <translation>True Mula</translation>
    </message>
    <message>
        <source>Der Stern Lambda Scorpii (Mula) steht stets auf 0° Schütze (nach Chandra Hari).</source>
        <translation>The star Lambda Scorpii (Mula) always stands at 0° Sagittarius (after Chandra Hari).</translation>
    </message>
    <message>
        <source>Das Ayanamsa »%1« der Swiss Ephemeris (Nummer %2).</source>
        <translation>The Swiss Ephemeris ayanamsa “%1” (number %2).</translation>
    </message>
</context>
<context>
    <name>HouseSystems</name>
    <message>
        <source>Placidus</source>
        <translation>Placidus</translation>
    </message>
    <message>
        <source>Drittelt die Zeit, die jeder Grad der Ekliptik vom Horizont bis zum Meridian braucht. Jenseits der Polarkreise nicht definiert.</source>
        <translation>Divides into thirds the time each degree of the ecliptic takes from the horizon to the meridian. Not defined beyond the polar circles.</translation>
    </message>
    <message>
        <source>Koch (Geburtsort)</source>
        <translation>Koch (birthplace)</translation>
    </message>
    <message>
        <source>Drittelt den Halbbogen des Medium Coeli in der Zeit, bezogen auf den Geburtsort. Jenseits der Polarkreise nicht definiert.</source>
        <translation>Divides into thirds the semi-arc of the Medium Coeli in time, taken at the birthplace. Not defined beyond the polar circles.</translation>
    </message>
    <message>
        <source>Porphyry</source>
        <translation>Porphyry</translation>
    </message>
    <message>
        <source>Drittelt jeden Quadranten zwischen Aszendent und Medium Coeli gleichmäßig auf der Ekliptik.</source>
        <translation>Divides each quadrant between the Ascendant and the Medium Coeli into three equal parts on the ecliptic.</translation>
    </message>
    <message>
        <source>Regiomontanus</source>
        <translation>Regiomontanus</translation>
    </message>
    <message>
        <source>Teilt den Himmelsäquator in zwölf gleiche Teile und überträgt sie über Kreise durch Nord- und Südpunkt des Horizonts auf die Ekliptik.</source>
        <translation>Divides the celestial equator into twelve equal parts and projects them onto the ecliptic along circles through the north and south points of the horizon.</translation>
    </message>
    <message>
        <source>Campanus</source>
        <translation>Campanus</translation>
    </message>
    <message>
        <source>Teilt den ersten Vertikal (den Kreis durch Zenit, Ost- und Westpunkt) in zwölf gleiche Teile.</source>
        <translation>Divides the prime vertical (the circle through the zenith and the east and west points) into twelve equal parts.</translation>
    </message>
    <message>
        <source>Äqual (vom Aszendenten)</source>
        <translation>Equal (from the Ascendant)</translation>
    </message>
    <message>
        <source>Zwölf Häuser von je 30°; das erste beginnt am Aszendenten.</source>
        <translation>Twelve houses of 30° each; the first begins at the Ascendant.</translation>
    </message>
    <message>
        <source>Ganzzeichen</source>
        <translation>Whole sign</translation>
    </message>
    <message>
        <source>Jedes Haus ist ein ganzes Tierkreiszeichen; das erste ist das Zeichen des Aszendenten.</source>
        <translation>Each house is a whole sign of the zodiac; the first is the sign of the Ascendant.</translation>
    </message>
    <message>
        <source>Alcabitius</source>
        <translation>Alcabitius</translation>
    </message>
    <message>
        <source>Drittelt den Tag- und den Nachtbogen des Aszendentengrades in der Zeit.</source>
        <translation>Divides the diurnal and the nocturnal arc of the Ascendant degree into thirds in time.</translation>
    </message>
    <message>
        <source>Morinus</source>
        <translation>Morinus</translation>
    </message>
    <message>
        <source>Teilt den Äquator vom Meridian an in zwölf gleiche Teile und überträgt sie über die Pole der Ekliptik; ohne Aszendent.</source>
        <translation>Divides the equator into twelve equal parts from the meridian and projects them through the poles of the ecliptic; without an Ascendant.</translation>
    </message>
    <message>
        <source>Topozentrisch</source>
        <translation>Topocentric</translation>
    </message>
    <message>
        <source>Nach Polich und Page: nähert Placidus mit Kegeln um die Erdachse an; auch in hohen Breiten berechenbar.</source>
        <translation>After Polich and Page: approximates Placidus with cones around the Earth’s axis; computable at high latitudes too.</translation>
    </message>
    <message>
        <source>Meridian (axial)</source>
        <translation>Meridian (axial)</translation>
    </message>
    <message>
        <source>Teilt den Äquator vom Meridian an in Schritte von 30° und überträgt sie über die Pole des Äquators; gleich an jedem Ort.</source>
        <translation>Divides the equator into steps of 30° from the meridian and projects them through the poles of the equator; the same at every place.</translation>
    </message>
    <message>
        <source>Azimutal (Horizont)</source>
        <translation>Azimuthal (horizon)</translation>
    </message>
    <message>
        <source>Teilt den Horizont vom Ostpunkt an in zwölf gleiche Teile; die Häuser folgen dem Azimut.</source>
        <translation>Divides the horizon into twelve equal parts from the east point; the houses follow the azimuth.</translation>
    </message>
    <message>
        <source>Krusinski-Pisa-Goelzer</source>
        <translation>Krusinski-Pisa-Goelzer</translation>
    </message>
    <message>
        <source>Teilt den Großkreis durch Aszendent und Zenit in zwölf gleiche Teile.</source>
        <translation>Divides the great circle through the Ascendant and the zenith into twelve equal parts.</translation>
    </message>
    <message>
        <source>Äqual nach Vehlow</source>
        <translation>Equal after Vehlow</translation>
    </message>
    <message>
        <source>Zwölf Häuser von je 30°; der Aszendent liegt in der Mitte des ersten Hauses.</source>
        <translation>Twelve houses of 30° each; the Ascendant lies in the middle of the first house.</translation>
    </message>
    <message>
        <source>Äqual (vom Medium Coeli)</source>
        <translation>Equal (from the Medium Coeli)</translation>
    </message>
    <message>
        <source>Zwölf Häuser von je 30°; das zehnte beginnt am Medium Coeli.</source>
        <translation>Twelve houses of 30° each; the tenth begins at the Medium Coeli.</translation>
    </message>
    <message>
        <source>Ganzzeichen ab Widder</source>
        <translation>Whole sign from Aries</translation>
    </message>
    <message>
        <source>Jedes Haus ist ein ganzes Tierkreiszeichen; das erste ist immer der Widder.</source>
        <translation>Each house is a whole sign of the zodiac; the first is always Aries.</translation>
    </message>
    <message>
        <source>Carter (poli-äquatorial)</source>
        <translation>Carter (poli-equatorial)</translation>
    </message>
    <message>
        <source>Teilt den Äquator vom Aszendenten an in Schritte von 30°.</source>
        <translation>Divides the equator into steps of 30° from the Ascendant.</translation>
    </message>
    <message>
        <source>Sripati</source>
        <translation>Sripati</translation>
    </message>
    <message>
        <source>Porphyry-Häuser, deren Spitzen in die Mitte zwischen zwei Porphyry-Spitzen rücken.</source>
        <translation>Porphyry houses whose cusps move to the middle between two Porphyry cusps.</translation>
    </message>
    <message>
        <source>APC-Häuser</source>
        <translation>APC houses</translation>
    </message>
    <message>
        <source>Teilen den Parallelkreis des Aszendenten in gleiche Zeitabschnitte.</source>
        <translation>Divide the parallel circle of the Ascendant into equal spans of time.</translation>
    </message>
    <message>
        <source>Pullen (Sinus-Differenz)</source>
        <translation>Pullen (sinusoidal delta)</translation>
    </message>
    <message>
        <source>Quadranten wie bei Porphyry; die Größe der Häuser folgt einer Sinuskurve.</source>
        <translation>Quadrants as in Porphyry; the sizes of the houses follow a sine curve.</translation>
    </message>
    <message>
        <source>Pullen (Sinus-Verhältnis)</source>
        <translation>Pullen (sinusoidal ratio)</translation>
    </message>
    <message>
        <source>Quadranten wie bei Porphyry; die Häuser stehen im Verhältnis einer Sinuskurve zueinander.</source>
        <translation>Quadrants as in Porphyry; the houses stand to each other in the ratio of a sine curve.</translation>
    </message>
    <message>
        <source>Sunshine (Makransky)</source>
        <translation>Sunshine (Makransky)</translation>
    </message>
    <message>
        <source>Teilt den Tag- und den Nachtbogen der Sonne in je sechs gleiche Teile.</source>
        <translation>Divides the diurnal and the nocturnal arc of the Sun into six equal parts each.</translation>
    </message>
</context>
<context>
    <name>kd::AlertEvents</name>
    <message>
        <source>%1 endet</source>
        <translation>%1 ends</translation>
    </message>
    <message>
        <source>%1 beginnt</source>
        <translation>%1 begins</translation>
    </message>
</context>
<context>
    <name>kd::AlertSettings</name>
    <message>
        <source>Die Einstellungsdatei &quot;%1&quot; ist fehlerhaft; Erinnerungen bleiben aus.</source>
        <translation>The settings file &quot;%1&quot; is damaged; alerts stay off.</translation>
    </message>
    <message>
        <source>[Erinnerungen] %1=%2 ist weder true noch false; die Erinnerung bleibt aus.</source>
        <translation>[Erinnerungen] %1=%2 is neither true nor false; this alert stays off.</translation>
    </message>
    <message>
        <source>[Erinnerungen] %1=%2 ist keine ganze Zahl von 0 bis 1440; der Vorlauf ist 0 Minuten.</source>
        <translation>[Erinnerungen] %1=%2 is not a whole number from 0 to 1440; alerts come 0 minutes ahead.</translation>
    </message>
</context>
<context>
    <name>kd::AlertText</name>
    <message>
        <source>um %1</source>
        <translation>at %1</translation>
    </message>
</context>
<context>
    <name>kd::AlmanacSettings</name>
    <message>
        <source>[Almanach] vocKlassisch=%1 in %2 ist weder true noch false; für den Mond ohne Kurs zählen Sonne bis Pluto (false).</source>
        <translation>[Almanach] vocKlassisch=%1 in %2 is neither true nor false; the void-of-course Moon counts the Sun to Pluto (false).</translation>
    </message>
    <message>
        <source>[Almanach] sonnenaufgang=%1 in %2 ist weder limb noch centre noch hindu; es gilt der obere Rand (limb).</source>
        <translation>[Almanach] sonnenaufgang=%1 in %2 is neither limb nor centre nor hindu; the upper limb (limb) applies.</translation>
    </message>
</context>
<context>
    <name>kd::Autostart</name>
    <message>
        <source>Der Autostart-Eintrag &quot;%1&quot; ließ sich nicht löschen.</source>
        <translation>The autostart entry &quot;%1&quot; could not be deleted.</translation>
    </message>
    <message>
        <source>Der Autostart-Eintrag &quot;%1&quot; ließ sich nicht schreiben: %2</source>
        <translation>The autostart entry &quot;%1&quot; could not be written: %2</translation>
    </message>
</context>
<context>
    <name>kd::CalculationPass</name>
    <message>
        <source>Dieser Zeitpunkt ist kein gültiges Datum des gregorianischen Kalenders. Wählen Sie bitte ein anderes Datum.</source>
        <translation>This moment is not a valid date of the Gregorian calendar. Please choose another date.</translation>
    </message>
    <message>
        <source>Illegal Date</source>
        <translation>Illegal Date</translation>
    </message>
</context>
<context>
    <name>kd::CalculationSettings</name>
    <message>
        <source>Die Einstellungsdatei &quot;%1&quot; kann nicht gelesen werden; es gelten die Vorgaben.</source>
        <translation>The settings file &quot;%1&quot; cannot be read; the defaults apply.</translation>
    </message>
    <message>
        <source>Unbekanntes Häusersystem &quot;%1&quot; in %2 ([Berechnung] hausSystem); es gilt Placidus.</source>
        <translation>Unknown house system &quot;%1&quot; in %2 ([Berechnung] hausSystem); Placidus applies.</translation>
    </message>
    <message>
        <source>Unbekanntes Ayanamsa &quot;%1&quot; in %2 ([Berechnung] ayanamsa); es gilt Lahiri.</source>
        <translation>Unknown ayanamsa &quot;%1&quot; in %2 ([Berechnung] ayanamsa); Lahiri applies.</translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht in &quot;%1&quot; gespeichert werden.</source>
        <translation>The settings cannot be saved in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei &quot;%1&quot; ist keine gewöhnliche Datei; es gelten die Vorgaben.</source>
        <translation>The settings file &quot;%1&quot; is not a regular file; the defaults apply.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei &quot;%1&quot; ist fehlerhaft; die Einstellungen werden nicht gespeichert, damit nichts von ihr verloren geht.</source>
        <translation>The settings file &quot;%1&quot; is damaged; the settings are not saved, so that nothing of it is lost.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei &quot;%1&quot; ist keine gewöhnliche Datei; die Einstellungen werden nicht gespeichert.</source>
        <translation>The settings file &quot;%1&quot; is not a regular file; the settings are not saved.</translation>
    </message>
</context>
<context>
    <name>kd::CalendarText</name>
    <message>
        <source>Mondkalender</source>
        <translation>Moon calendar</translation>
    </message>
    <message>
        <source>Ortszeit %1: ab dieser Sekunde zeigt Kalvora Daily %2</source>
        <translation>Local time %1: from this second on Kalvora Daily shows %2</translation>
    </message>
    <message>
        <source>Ortszeit %1 bis %2</source>
        <translation>Local time %1 to %2</translation>
    </message>
    <message>
        <source>Ortszeit %1</source>
        <translation>Local time %1</translation>
    </message>
    <message>
        <source>Ortszeit %1 bis %2; %3, Größe %4, Maximum %5</source>
        <translation>Local time %1 to %2; %3, magnitude %4, maximum %5</translation>
    </message>
    <message>
        <source>Maximum unter dem Horizont</source>
        <translation>Maximum below the horizon</translation>
    </message>
</context>
<context>
    <name>kd::CommandLine</name>
    <message>
        <source>Ungültiges Datum für --date: &quot;%1&quot; (erwartet: ein Tag im Kalender als JJJJ-MM-TT)</source>
        <translation>Invalid date for --date: &quot;%1&quot; (expected: a calendar day as YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>--lat und --lon gehören zusammen: bitte beide angeben.</source>
        <translation>--lat and --lon belong together: please give both.</translation>
    </message>
    <message>
        <source>Ungültige Breite für --lat: &quot;%1&quot;</source>
        <translation>Invalid latitude for --lat: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ungültige Länge für --lon: &quot;%1&quot;</source>
        <translation>Invalid longitude for --lon: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Der Almanach ließ sich nicht vollständig ausgeben.</source>
        <translation>The almanac could not be written completely.</translation>
    </message>
    <message>
        <source>Unbekanntes Häusersystem für --houses: &quot;%1&quot; (erwartet: ein Buchstabe wie bei swetest -house, etwa P, K, O, R, C, A, W)</source>
        <translation>Unknown house system for --houses: &quot;%1&quot; (expected: a letter as for swetest -house, such as P, K, O, R, C, A, W)</translation>
    </message>
    <message>
        <source>Unbekanntes Ayanamsa für --ayanamsa: &quot;%1&quot; (erwartet: eine Nummer wie bei swetest -sid, 0 bis %2)</source>
        <translation>Unknown ayanamsa for --ayanamsa: &quot;%1&quot; (expected: a number as for swetest -sid, 0 to %2)</translation>
    </message>
    <message>
        <source>Ungültiges Datum für --from: &quot;%1&quot; (erwartet: ein Tag im Kalender als JJJJ-MM-TT)</source>
        <translation>Invalid date for --from: &quot;%1&quot; (expected: a calendar day as YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Ungültige Anzahl Tage für --days: &quot;%1&quot; (erwartet: 1 bis %2)</source>
        <translation>Invalid number of days for --days: &quot;%1&quot; (expected: 1 to %2)</translation>
    </message>
    <message>
        <source>Unbekanntes Format für --format: &quot;%1&quot; (erwartet: ics oder json)</source>
        <translation>Unknown format for --format: &quot;%1&quot; (expected: ics or json)</translation>
    </message>
    <message>
        <source>Unbekannte Art für --kinds: &quot;%1&quot; (erwartet: eine Liste aus %2)</source>
        <translation>Unknown kind for --kinds: &quot;%1&quot; (expected: a list of %2)</translation>
    </message>
    <message>
        <source>Der Mondkalender wurde nicht berechnet. %1</source>
        <translation>The moon calendar was not computed. %1</translation>
    </message>
    <message>
        <source>Der Kalender ließ sich nicht vollständig ausgeben.</source>
        <translation>The calendar could not be written completely.</translation>
    </message>
    <message>
        <source>das Fenster</source>
        <translation>the window</translation>
    </message>
    <message>
        <source> (Hilfe: %1 --help)</source>
        <translation> (help: %1 --help)</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>--%1 und --%2 schließen einander aus.</source>
        <translation>--%1 and --%2 exclude each other.</translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nur für %2.</source>
        <translation>The option --%1 only applies to %2.</translation>
    </message>
    <message>
        <source>Nach %1 fehlt ein Wert.</source>
        <translation>A value is missing after %1.</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1%2</source>
        <translation>Unknown option: %1%2</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Kalvora Daily braucht für das Fenster eine grafische Oberfläche, aber weder DISPLAY noch WAYLAND_DISPLAY führt zu einer. Ohne Fenster rechnet &quot;kalvora-daily --json&quot;.</source>
        <translation>Kalvora Daily needs a graphical desktop for its window, but neither DISPLAY nor WAYLAND_DISPLAY leads to one. Without a window, &quot;kalvora-daily --json&quot; computes.</translation>
    </message>
    <message>
        <source>Ungültige Weltzeit für --ut: &quot;%1&quot;</source>
        <translation>Invalid Universal Time for --ut: &quot;%1&quot;</translation>
    </message>
    <message>
        <source> (erwartet: JJJJ-MM-TT HH:MM:SS)</source>
        <translation> (expected: YYYY-MM-DD HH:MM:SS)</translation>
    </message>
    <message>
        <source>Ungültige Ortszeit für --local: &quot;%1&quot;</source>
        <translation>Invalid local time for --local: &quot;%1&quot;</translation>
    </message>
    <message>
        <source> (Schaltsekunden werden nicht angenommen: Sekunden von 00 bis 59)</source>
        <translation> (leap seconds are not accepted: seconds run from 00 to 59)</translation>
    </message>
    <message>
        <source> (Minuten und Sekunden laufen von 00 bis 59)</source>
        <translation> (minutes and seconds run from 00 to 59)</translation>
    </message>
    <message>
        <source>Ungültige Zeitangabe für --at: &quot;%1&quot;</source>
        <translation>Invalid time for --at: &quot;%1&quot;</translation>
    </message>
    <message>
        <source> (Illegal Date: kein gültiges Datum des gregorianischen Kalenders)</source>
        <translation> (Illegal Date: not a valid date of the Gregorian calendar)</translation>
    </message>
    <message>
        <source>Den Tag %1 gibt es in der Zeitzone dieses Rechners nicht: die Uhren springen über ihn hinweg.</source>
        <translation>The day %1 does not exist in this computer&apos;s time zone: the clocks skip it.</translation>
    </message>
    <message>
        <source>der erste Tag als JJJJ-MM-TT</source>
        <translation>the first day as YYYY-MM-DD</translation>
    </message>
    <message>
        <source>die Anzahl Tage</source>
        <translation>the number of days</translation>
    </message>
    <message>
        <source>--calendar braucht --%1 (%2).</source>
        <translation>--calendar needs --%1 (%2).</translation>
    </message>
    <message>
        <source>Die Option --%1 ist mehrfach angegeben.</source>
        <translation>The option --%1 is given more than once.</translation>
    </message>
    <message>
        <source>Die Ortszeit &quot;%1&quot; für --at gibt es in der Zeitzone dieses Rechners nicht: die Uhren springen über sie hinweg (etwa beim Beginn der Sommerzeit).</source>
        <translation>The local time &quot;%1&quot; for --at does not exist in this computer&apos;s time zone: the clocks skip it (as when daylight saving time begins).</translation>
    </message>
    <message>
        <source>Für den %1 gibt es keinen Almanach: %2</source>
        <translation>There is no almanac for %1: %2</translation>
    </message>
    <message>
        <source>Der Almanach eines Tages sucht den Beginn der Tithi, des Nakshatra, des Yoga, des Karana und des Mondzeichens, die bei Tagesbeginn gelten, bis zu drei Tage vor dem Tag, und ihr Ende bis zu drei Tage nach ihm; so weit reichen die Dateien nicht.</source>
        <translation>A day&apos;s almanac looks for the beginning of the tithi, nakshatra, yoga, karana and Moon sign in force at the day&apos;s start up to three days before the day, and for their end up to three days after it; the files do not reach that far.</translation>
    </message>
    <message>
        <source>Unbekannter Sonnenaufgang für --sunrise: &quot;%1&quot; (erwartet: limb, centre oder hindu)</source>
        <translation>Unknown sunrise for --sunrise: &quot;%1&quot; (expected: limb, centre or hindu)</translation>
    </message>
    <message>
        <source>Unbekannter Tierkreis für --zodiac: &quot;%1&quot; (erwartet: tropical oder sidereal)</source>
        <translation>Unknown zodiac for --zodiac: &quot;%1&quot; (expected: tropical or sidereal)</translation>
    </message>
    <message>
        <source>Ungültiger Monat für --month: &quot;%1&quot; (erwartet: ein Monat als JJJJ-MM)</source>
        <translation>Invalid month for --month: &quot;%1&quot; (expected: a month as YYYY-MM)</translation>
    </message>
    <message>
        <source>--month braucht --pdf (die Datei der Seite).</source>
        <translation>--month needs --pdf (the file of the page).</translation>
    </message>
</context>
<context>
    <name>kd::CoordinatesHint</name>
    <message>
        <source>weitere Ortskoordinaten finden Sie unter %1</source>
        <translation>You can find further location coordinates at %1</translation>
    </message>
    <message>
        <source>Ortskoordinaten</source>
        <translation>Location coordinates</translation>
    </message>
</context>
<context>
    <name>kd::DailyLayout</name>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>IC</source>
        <translation>IC</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Nak</source>
        <translation>Nak</translation>
    </message>
    <message>
        <source>Sid</source>
        <translation>Sid</translation>
    </message>
</context>
<context>
    <name>kd::DailyMenus</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Orte</source>
        <translation>&amp;Places</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>&amp;Location</translation>
    </message>
    <message>
        <source>Ortedatenbank öffnen</source>
        <translation>&amp;Open places database</translation>
    </message>
    <message>
        <source>Ortedatenbank auswählen</source>
        <translation>&amp;Choose places database</translation>
    </message>
    <message>
        <source>&amp;Info Ortskoordinaten</source>
        <translation>&amp;Info on location coordinates</translation>
    </message>
    <message>
        <source>&amp;TimeTable</source>
        <translation>&amp;TimeTable</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Tageslauf</source>
        <translation>&amp;Daily Timings</translation>
    </message>
    <message>
        <source>Erinnerungen</source>
        <translation>&amp;Alerts</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Himmelsereignisse</source>
        <translation>Sky &amp;Events</translation>
    </message>
    <message>
        <source>Mondkalender</source>
        <translation>Moon Calendar</translation>
    </message>
</context>
<context>
    <name>kd::DayBand</name>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>keine Planetenstunden, keine Choghadiya und kein Kalam.</source>
        <translation>no planetary hours, no choghadiya and no kalam.</translation>
    </message>
    <message>
        <source>Die Sonne geht heute weder auf noch unter: %1</source>
        <translation>The Sun neither rises nor sets today: %1</translation>
    </message>
    <message>
        <source>Polartag, die Sonne geht nicht unter: %1</source>
        <translation>Polar day, the Sun does not set: %1</translation>
    </message>
    <message>
        <source>Polarnacht, die Sonne geht nicht auf: %1</source>
        <translation>Polar night, the Sun does not rise: %1</translation>
    </message>
    <message>
        <source>Kein ganzer Tag von Sonnenaufgang zu Sonnenaufgang: %1</source>
        <translation>No whole day from sunrise to sunrise: %1</translation>
    </message>
    <message>
        <source>Choghadiya %1 (%2)</source>
        <translation>Choghadiya %1 (%2)</translation>
    </message>
    <message>
        <source>günstig</source>
        <translation>auspicious</translation>
    </message>
    <message>
        <source>ungünstig</source>
        <translation>inauspicious</translation>
    </message>
</context>
<context>
    <name>kd::DayBandPicture</name>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Choghadiya</source>
        <translation>Choghadiya</translation>
    </message>
    <message>
        <source>Kalam</source>
        <translation>Kalam</translation>
    </message>
    <message>
        <source>Abhijit</source>
        <translation>Abhijit</translation>
    </message>
</context>
<context>
    <name>kd::DayCourse</name>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Merkur</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Die Sonne geht heute nicht auf</source>
        <translation>The Sun does not rise today</translation>
    </message>
    <message>
        <source>Der Mond geht heute nicht auf</source>
        <translation>The Moon does not rise today</translation>
    </message>
    <message>
        <source>Die Sonne geht heute nicht unter</source>
        <translation>The Sun does not set today</translation>
    </message>
    <message>
        <source>Der Mond geht heute nicht unter</source>
        <translation>The Moon does not set today</translation>
    </message>
    <message>
        <source>Tageslauf am %1 (Ortszeit)</source>
        <translation>Daily timings on %1 (local time)</translation>
    </message>
    <message>
        <source>Für diesen Tag liefern die Ephemeridendateien keine Positionen: %1</source>
        <translation>The ephemeris files give no positions for this day: %1</translation>
    </message>
    <message>
        <source>Sonne und Mond</source>
        <translation>Sun and Moon</translation>
    </message>
    <message>
        <source>Planetenstunden</source>
        <translation>Planetary hours</translation>
    </message>
    <message>
        <source>%1. Tagstunde</source>
        <translation>Day hour %1:</translation>
    </message>
    <message>
        <source>%1. Nachtstunde</source>
        <translation>Night hour %1:</translation>
    </message>
    <message>
        <source>Keine Planetenstunden: kein Sonnenauf- oder -untergang</source>
        <translation>No planetary hours: no sunrise or sunset</translation>
    </message>
    <message>
        <source>Tithi</source>
        <translation>Tithi</translation>
    </message>
    <message>
        <source>Heute nicht</source>
        <translation>Not today</translation>
    </message>
</context>
<context>
    <name>kd::DaylightSaving</name>
    <message>
        <source>Ja</source>
        <comment>daylight saving time is in force</comment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Normalzeit</source>
        <translation>Standard time</translation>
    </message>
    <message>
        <source>Nein</source>
        <comment>daylight saving time is not in force</comment>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>kd::EphemerisFolderCheck</name>
    <message>
        <source>Ohne diese Dateien zeigt das Programm keine Positionen, nur diese Meldung.</source>
        <translation>Without these files the program shows no positions, only this message.</translation>
    </message>
    <message>
        <source>Der Ordner mit den Ephemeriden-Dateien fehlt:
%1

%2</source>
        <translation>The folder with the ephemeris files is missing:
%1

%2</translation>
    </message>
    <message>
        <source>Im Ordner
%1
liegen keine Ephemeriden-Dateien (*.se1).

%2</source>
        <translation>The folder
%1
holds no ephemeris files (*.se1).

%2</translation>
    </message>
</context>
<context>
    <name>kd::EphemerisProblem</name>
    <message>
        <source>Für diesen Zeitpunkt gibt es keine Ephemeriden-Daten: Die Dateien im Ordner %1 reichen von %2 bis %3 Weltzeit.</source>
        <translation>There are no ephemeris data for this moment: the files in the folder %1 cover %2 to %3 Universal Time.</translation>
    </message>
    <message>
        <source>Die Ephemeriden-Datei %1 fehlt im Ordner %2. Legen Sie sie bitte aus dem Paket swe-basic-data wieder dorthin.</source>
        <translation>The ephemeris file %1 is missing from the folder %2. Please put it back there from the package swe-basic-data.</translation>
    </message>
    <message>
        <source>Die Ephemeriden-Datei %1 im Ordner %2 ist beschädigt, unvollständig oder keine gewöhnliche Datei. Ersetzen Sie sie bitte durch die Datei aus dem Paket swe-basic-data.</source>
        <translation>The ephemeris file %1 in the folder %2 is damaged, incomplete or not a regular file. Please replace it with the file from the package swe-basic-data.</translation>
    </message>
    <message>
        <source>Die Ephemeriden-Dateien im Ordner %1 liefern für diesen Zeitpunkt keine Position (%2). Ersetzen Sie sie bitte durch die Dateien aus dem Paket swe-basic-data.</source>
        <translation>The ephemeris files in the folder %1 give no position for this moment (%2). Please replace them with the files from the package swe-basic-data.</translation>
    </message>
</context>
<context>
    <name>kd::EventKinds</name>
    <message>
        <source>Mondzeichen</source>
        <translation>Moon sign</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>Nakshatra</translation>
    </message>
    <message>
        <source>Mondphase</source>
        <translation>Lunar phase</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Karana</source>
        <translation>Karana</translation>
    </message>
    <message>
        <source>Mond ohne Kurs</source>
        <translation>Void-of-course Moon</translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Mondaufgang</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>Monduntergang</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>Zeichenwechsel</source>
        <translation>Ingress</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Perigäum</source>
        <translation>Perigee</translation>
    </message>
    <message>
        <source>Apogäum</source>
        <translation>Apogee</translation>
    </message>
    <message>
        <source>Finsternis</source>
        <translation>Eclipse</translation>
    </message>
    <message>
        <source>Mondelement</source>
        <translation>Moon element</translation>
    </message>
    <message>
        <source>Aufsteigender Mond</source>
        <translation>Ascending Moon</translation>
    </message>
    <message>
        <source>Absteigender Mond</source>
        <translation>Descending Moon</translation>
    </message>
    <message>
        <source>Rahu Kalam</source>
        <translation>Rahu Kalam</translation>
    </message>
    <message>
        <source>Yamaganda</source>
        <translation>Yamaganda</translation>
    </message>
    <message>
        <source>Gulika Kalam</source>
        <translation>Gulika Kalam</translation>
    </message>
    <message>
        <source>Abhijit-Muhurta</source>
        <translation>Abhijit Muhurta</translation>
    </message>
    <message>
        <source>Brahma-Muhurta</source>
        <translation>Brahma Muhurta</translation>
    </message>
    <message>
        <source>Choghadiya</source>
        <translation>Choghadiya</translation>
    </message>
    <message>
        <source>Knotentag</source>
        <translation>Node day</translation>
    </message>
</context>
<context>
    <name>kd::Headless</name>
    <message>
        <source>Der Bericht ließ sich nicht vollständig ausgeben. Prüfen Sie bitte, ob das Ziel der Ausgabe beschreibbar ist und freien Platz hat.</source>
        <translation>The report could not be written completely. Please check that the output&apos;s destination is writable and has free space.</translation>
    </message>
</context>
<context>
    <name>kd::HelpText</name>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Rechnet einmal ohne Fenster und gibt das Ergebnis als JSON aus.</source>
        <translation>Computes once without a window and prints the result as JSON.</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT HH:MM:SS</source>
        <translation>YYYY-MM-DD HH:MM:SS</translation>
    </message>
    <message>
        <source>Zeitpunkt in Weltzeit (UT) für --json.</source>
        <translation>Moment in Universal Time (UT) for --json.</translation>
    </message>
    <message>
        <source>Die Uhr des Programms beginnt bei dieser Ortszeit.</source>
        <translation>The program&apos;s clock starts at this local time.</translation>
    </message>
    <message>
        <source>Startet versteckt im Infobereich (Tray); die Erinnerungen laufen.</source>
        <translation>Starts hidden in the notification area (tray); the alerts run.</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Ortszeit, zu der --json rechnet, wie die Zeittafel sie von der Uhr aus erreicht.</source>
        <translation>Local time --json computes for, as the TimeTable reaches it from the clock.</translation>
    </message>
    <message>
        <source>Buchstabe</source>
        <translation>letter</translation>
    </message>
    <message>
        <source>Häusersystem als Buchstabe wie bei swetest -house (sonst aus den Einstellungen; P).</source>
        <translation>House system as a letter as for swetest -house (else from the settings; P).</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Ayanamsa als Nummer wie bei swetest -sid (sonst aus den Einstellungen; 1 Lahiri).</source>
        <translation>Ayanamsa as a number as for swetest -sid (else from the settings; 1 Lahiri).</translation>
    </message>
    <message>
        <source>Mondkalender: jeder Zeichen-, Nakshatra- und Phasenwechsel eines Zeitraums.</source>
        <translation>Moon calendar: every change of sign, nakshatra and phase within a period.</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Erster Tag des Mondkalenders (ab Mitternacht Ortszeit).</source>
        <translation>First day of the moon calendar (from midnight local time).</translation>
    </message>
    <message>
        <source>Anzahl Tage des Mondkalenders, 1 bis 3660.</source>
        <translation>Number of days of the moon calendar, 1 to 3660.</translation>
    </message>
    <message>
        <source>Ausgabe des Mondkalenders: iCalendar (Vorgabe) oder JSON.</source>
        <translation>Output of the moon calendar: iCalendar (default) or JSON.</translation>
    </message>
    <message>
        <source>Arten</source>
        <translation>kinds</translation>
    </message>
    <message>
        <source>Tageslauf als JSON: Auf- und Untergänge, Planetenstunden, Tithi, Nakshatra, Yoga, Karana, Mond ohne Kurs.</source>
        <translation>Daily timings as JSON: rises and sets, planetary hours, tithi, nakshatra, yoga, karana, void-of-course Moon.</translation>
    </message>
    <message>
        <source>Tag des Tageslaufs (Vorgabe: heute).</source>
        <translation>Day of the daily timings (default: today).</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]

Kalvora Daily zeigt, wo Sonne, Mond und Planeten im Tierkreis stehen, mit Häusern,
Mondphase und Nakshatra. Ohne Optionen öffnet sich das Fenster.

Optionen:
</source>
        <translation>Usage: %1 [options]

Kalvora Daily shows where the Sun, the Moon and the planets stand in the zodiac, with
houses, lunar phase and nakshatra. Without options the window opens.

Options:
</translation>
    </message>
    <message>
        <source>Tierkreis der Pflanzenteile (element): tropical oder sidereal mit dem Ayanamsa (sonst aus den Einstellungen; tropical).</source>
        <translation>Zodiac of the plant parts (element): tropical, or sidereal with the ayanamsa (otherwise from the settings; tropical).</translation>
    </message>
    <message>
        <source>Sonnenaufgang für Auf- und Untergänge, Planetenstunden und Muhurta: oberer Rand (limb), Scheibenmitte (centre) oder hinduistisch (hindu); sonst aus den Einstellungen.</source>
        <translation>Sunrise for rises and sets, planetary hours and muhurta: upper limb (limb), disc centre (centre) or Hindu (hindu); otherwise from the settings.</translation>
    </message>
    <message>
        <source>Geografische Breite in Dezimalgrad, Nord positiv (für --json, --almanac, --calendar, --month).</source>
        <translation>Geographic latitude in decimal degrees, north positive (for --json, --almanac, --calendar, --month).</translation>
    </message>
    <message>
        <source>Geografische Länge in Dezimalgrad, Ost positiv (für --json, --almanac, --calendar, --month).</source>
        <translation>Geographic longitude in decimal degrees, east positive (for --json, --almanac, --calendar, --month).</translation>
    </message>
    <message>
        <source>Arten des Kalenders, durch Kommas getrennt: sign, nakshatra, phase (Vorgabe), yoga, karana, voc, sunrise, sunset, moonrise, moonset, ingress, station, perigee, apogee, eclipse, element, ascending, descending, node, rahukalam, yamaganda, gulika, abhijit, brahma, choghadiya.</source>
        <translation>Kinds of the calendar, separated by commas: sign, nakshatra, phase (default), yoga, karana, voc, sunrise, sunset, moonrise, moonset, ingress, station, perigee, apogee, eclipse, element, ascending, descending, node, rahukalam, yamaganda, gulika, abhijit, brahma, choghadiya.</translation>
    </message>
    <message>
        <source>JJJJ-MM</source>
        <translation>YYYY-MM</translation>
    </message>
    <message>
        <source>Mondkalender für den Garten: der Monat als eine PDF-Seite (A4 quer).</source>
        <translation>Gardener&apos;s moon calendar: the month as one PDF page (A4 landscape).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Die PDF-Datei, in die --month die Seite schreibt.</source>
        <translation>The PDF file --month writes the page to.</translation>
    </message>
    <message>
        <source>
Daten:
  Standort und Ortedatenbanken liegen im Ordner Orte/ neben dem Programm, wenn er
  beschreibbar ist, sonst in ~/.local/share/kalvora-daily/Orte (beim ersten Start
  aus /usr/share/kalvora-daily/Orte kopiert).

Beispiele:
  %1 --json --ut &quot;2026-12-16 12:34:56&quot; --lat 53.55 --lon 9.99
  %1 --calendar --from 2027-01-01 --days 365 &gt; mond-2027.ics
  %1 --almanac --date 2027-03-28 --lat 53.55 --lon 9.99
  %1 --month 2027-04 --pdf mond-2027-04.pdf

Rückgabewerte: %2 in Ordnung, %3 keine grafische Oberfläche oder Ausgabe nicht möglich,
%4 ungültige Eingabe (auch eine Option außerhalb ihrer Betriebsart), %5 keine
Ephemeriden-Daten für den Zeitpunkt oder ein unbrauchbarer gespeicherter Standort.
</source>
        <translation>
Data:
  The location and the places databases are kept in the folder Orte/ beside the program
  when it is writable, else in ~/.local/share/kalvora-daily/Orte (copied from
  /usr/share/kalvora-daily/Orte at the first start).

Examples:
  %1 --json --ut &quot;2026-12-16 12:34:56&quot; --lat 53.55 --lon 9.99
  %1 --calendar --from 2027-01-01 --days 365 &gt; moon-2027.ics
  %1 --almanac --date 2027-03-28 --lat 53.55 --lon 9.99
  %1 --month 2027-04 --pdf moon-2027-04.pdf

Exit codes: %2 success, %3 no graphical desktop or output not possible,
%4 invalid input (also an option outside its mode), %5 no ephemeris data
for the moment or an unusable stored location.
</translation>
    </message>
</context>
<context>
    <name>kd::LunarPhase</name>
    <message>
        <source>%1. zunehmende</source>
        <translation>Waxing %1</translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation>Full Moon</translation>
    </message>
    <message>
        <source> 1.abnehmende</source>
        <translation>Waning 1</translation>
    </message>
    <message>
        <source>%1. abnehmende</source>
        <translation>Waning %1</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New Moon</translation>
    </message>
</context>
<context>
    <name>kd::MonthPage</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>aufsteigend</source>
        <translation>ascending</translation>
    </message>
    <message>
        <source>absteigend</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>Zeiten in Ortszeit</source>
        <translation>times in local time</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Mond aufsteigend</source>
        <translation>Moon ascending</translation>
    </message>
    <message>
        <source>Mond absteigend</source>
        <translation>Moon descending</translation>
    </message>
    <message>
        <source>Mondphase um 12 Uhr</source>
        <translation>Moon phase at noon</translation>
    </message>
    <message>
        <source>Der Monat wurde nicht berechnet. %1</source>
        <translation>The month was not computed. %1</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>Erde</source>
        <translation>earth</translation>
    </message>
    <message>
        <source>Luft</source>
        <translation>air</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>water</translation>
    </message>
    <message>
        <source>Mondkalender %1 %2</source>
        <translation>Moon Calendar %1 %2</translation>
    </message>
    <message>
        <source>tropischer Tierkreis</source>
        <translation>tropical zodiac</translation>
    </message>
    <message>
        <source>siderischer Tierkreis (%1)</source>
        <translation>sidereal zodiac (%1)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Nordknoten</source>
        <translation>North node</translation>
    </message>
    <message>
        <source>Südknoten</source>
        <translation>South node</translation>
    </message>
    <message>
        <source>Die Datei %1 ließ sich nicht schreiben: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Die PDF-Seite ließ sich nicht anlegen.</source>
        <translation>The PDF page could not be made.</translation>
    </message>
</context>
<context>
    <name>kd::MoonCalendarSettings</name>
    <message>
        <source>[Mondkalender] tierkreis=%1 in %2 ist weder tropical noch sidereal; die Pflanzenteile folgen den tropischen Zeichen (tropical).</source>
        <translation>[Mondkalender] tierkreis=%1 in %2 is neither tropical nor sidereal; the plant parts follow the tropical signs (tropical).</translation>
    </message>
</context>
<context>
    <name>kd::MoonChangeFinder</name>
    <message>
        <source>Der nächste Wechsel ließ sich aus den Positionen der Ephemeriden-Dateien nicht bestimmen. Prüfen Sie bitte die Dateien im Ordner %1 und ersetzen Sie sie gegebenenfalls durch die Dateien des Pakets swe-basic-data.</source>
        <translation>The next change could not be determined from the positions of the ephemeris files. Please check the files in the folder %1 and, if necessary, replace them with the files of the package swe-basic-data.</translation>
    </message>
</context>
<context>
    <name>kd::MoonChangeTexts</name>
    <message>
        <source>Mond im Widder</source>
        <translation>Moon in Aries</translation>
    </message>
    <message>
        <source>Mond im Stier</source>
        <translation>Moon in Taurus</translation>
    </message>
    <message>
        <source>Mond in den Zwillingen</source>
        <translation>Moon in Gemini</translation>
    </message>
    <message>
        <source>Mond im Krebs</source>
        <translation>Moon in Cancer</translation>
    </message>
    <message>
        <source>Mond im Löwen</source>
        <translation>Moon in Leo</translation>
    </message>
    <message>
        <source>Mond in der Jungfrau</source>
        <translation>Moon in Virgo</translation>
    </message>
    <message>
        <source>Mond in der Waage</source>
        <translation>Moon in Libra</translation>
    </message>
    <message>
        <source>Mond im Skorpion</source>
        <translation>Moon in Scorpio</translation>
    </message>
    <message>
        <source>Mond im Schützen</source>
        <translation>Moon in Sagittarius</translation>
    </message>
    <message>
        <source>Mond im Steinbock</source>
        <translation>Moon in Capricorn</translation>
    </message>
    <message>
        <source>Mond im Wassermann</source>
        <translation>Moon in Aquarius</translation>
    </message>
    <message>
        <source>Mond in den Fischen</source>
        <translation>Moon in Pisces</translation>
    </message>
    <message>
        <source>Nakshatra %1</source>
        <translation>Nakshatra %1</translation>
    </message>
    <message>
        <source>Neumond exakt</source>
        <translation>New Moon exact</translation>
    </message>
    <message>
        <source>Vollmond exakt</source>
        <translation>Full Moon exact</translation>
    </message>
    <message>
        <source>Yoga %1</source>
        <translation>Yoga %1</translation>
    </message>
    <message>
        <source>Karana %1</source>
        <translation>Karana %1</translation>
    </message>
</context>
<context>
    <name>kd::MoonElements</name>
    <message>
        <source>Frucht</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Blüte</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>Blatt</source>
        <translation>Leaf</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>kd::MoonEventSearch</name>
    <message>
        <source>kein Wechsel innerhalb der Suchgrenze</source>
        <translation>no change within the search limit</translation>
    </message>
    <message>
        <source>Der Zeitpunkt ließ sich nicht berechnen: %1</source>
        <translation>The moment could not be calculated: %1</translation>
    </message>
</context>
<context>
    <name>kd::MoonMonth</name>
    <message>
        <source>Die Werte am Monatsanfang fehlen.</source>
        <translation>The values at the month&apos;s start are missing.</translation>
    </message>
</context>
<context>
    <name>kd::Muhurta</name>
    <message>
        <source>Udveg</source>
        <translation>Udveg</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Char</translation>
    </message>
    <message>
        <source>Labh</source>
        <translation>Labh</translation>
    </message>
    <message>
        <source>Amrit</source>
        <translation>Amrit</translation>
    </message>
    <message>
        <source>Kaal</source>
        <translation>Kaal</translation>
    </message>
    <message>
        <source>Shubh</source>
        <translation>Shubh</translation>
    </message>
    <message>
        <source>Rog</source>
        <translation>Rog</translation>
    </message>
    <message>
        <source>Rahu Kalam</source>
        <translation>Rahu Kalam</translation>
    </message>
    <message>
        <source>Yamaganda</source>
        <translation>Yamaganda</translation>
    </message>
    <message>
        <source>Gulika Kalam</source>
        <translation>Gulika Kalam</translation>
    </message>
    <message>
        <source>Abhijit-Muhurta</source>
        <translation>Abhijit Muhurta</translation>
    </message>
    <message>
        <source>Brahma-Muhurta</source>
        <translation>Brahma Muhurta</translation>
    </message>
</context>
<context>
    <name>kd::MuhurtaTexts</name>
    <message>
        <source>Choghadiya %1 (%2)</source>
        <translation>Choghadiya %1 (%2)</translation>
    </message>
    <message>
        <source>günstig</source>
        <translation>auspicious</translation>
    </message>
    <message>
        <source>ungünstig</source>
        <translation>inauspicious</translation>
    </message>
</context>
<context>
    <name>kd::PassPresenter</name>
    <message>
        <source>Jenseits der Polarkreise sind die Häuser nach %1 nicht definiert; gezeigt werden die Häuser nach Porphyry.</source>
        <translation>Beyond the polar circles the houses of %1 are not defined; the houses shown are Porphyry houses.</translation>
    </message>
</context>
<context>
    <name>kd::PlaceChecks</name>
    <message>
        <source>%1 „%2“ liegt außerhalb des erlaubten Bereichs. Erlaubt ist %3.</source>
        <translation>%1 “%2” is outside the allowed range. Allowed is %3.</translation>
    </message>
    <message>
        <source>0 bis 59</source>
        <translation>0 to 59</translation>
    </message>
    <message>
        <source>%1 „%2“ ist bei %3° nicht erlaubt. Erlaubt sind dort nur 0 Minuten.</source>
        <translation>%1 “%2” is not allowed at %3°. Only 0 minutes are allowed there.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist nicht erlaubt. Erlaubt ist %3 oder %4.</source>
        <translation>%1 “%2” is not allowed. Allowed is %3 or %4.</translation>
    </message>
    <message>
        <source>-12 bis +14 Stunden</source>
        <translation>-12 to +14 hours</translation>
    </message>
    <message>
        <source>Der Ortsname darf keinen Zeilenumbruch enthalten.</source>
        <translation>The place name must not contain a line break.</translation>
    </message>
    <message>
        <source>Der Ortsname hat %1 Zeichen. Erlaubt sind höchstens %2 Zeichen.</source>
        <translation>The place name has %1 characters. At most %2 characters are allowed.</translation>
    </message>
    <message>
        <source>Die Breite in Grad</source>
        <translation>The latitude in degrees</translation>
    </message>
    <message>
        <source>0 bis 90</source>
        <translation>0 to 90</translation>
    </message>
    <message>
        <source>Die Breite in Minuten</source>
        <translation>The latitude in minutes</translation>
    </message>
    <message>
        <source>Die Breite N/S</source>
        <translation>The latitude N/S</translation>
    </message>
    <message>
        <source>Die Länge in Grad</source>
        <translation>The longitude in degrees</translation>
    </message>
    <message>
        <source>0 bis 180</source>
        <translation>0 to 180</translation>
    </message>
    <message>
        <source>Die Länge in Minuten</source>
        <translation>The longitude in minutes</translation>
    </message>
    <message>
        <source>Die Länge E/W</source>
        <translation>The longitude E/W</translation>
    </message>
    <message>
        <source>Die Zeitzone „%1“ ist in der Zeitzonen-Datenbank nicht bekannt. Erlaubt ist ein Name wie Europe/Berlin oder ein leeres Feld.</source>
        <translation>The time zone “%1” is not known to the time zone database. Allowed is a name such as Europe/Berlin or an empty field.</translation>
    </message>
    <message>
        <source>Die Normalzeit</source>
        <translation>The standard time</translation>
    </message>
    <message>
        <source>Die Sommerzeit</source>
        <translation>The daylight saving time</translation>
    </message>
    <message>
        <source>Der gespeicherte Ort „%1“ kann nicht verwendet werden: %2</source>
        <translation>The stored place “%1” cannot be used: %2</translation>
    </message>
</context>
<context>
    <name>kd::PlaceFields</name>
    <message>
        <source>%1 „%2“ ist keine Zahl. Geben Sie den Ort bitte im Ortsfenster neu ein und speichern Sie ihn.</source>
        <translation>%1 “%2” is not a number. Please enter the place again in the places window and save it.</translation>
    </message>
    <message>
        <source>Geben Sie bitte einen Ortsnamen ein</source>
        <translation>Please enter a place name</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Breite in Grad ein</source>
        <translation>Please enter the latitude in degrees</translation>
    </message>
    <message>
        <source>die Breite in Grad</source>
        <translation>the latitude in degrees</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Breite in Minuten ein</source>
        <translation>Please enter the latitude in minutes</translation>
    </message>
    <message>
        <source>die Breite in Minuten</source>
        <translation>the latitude in minutes</translation>
    </message>
    <message>
        <source>Geben Sie bitte N oder S ein</source>
        <translation>Please enter N or S</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Länge in Grad ein</source>
        <translation>Please enter the longitude in degrees</translation>
    </message>
    <message>
        <source>die Länge in Grad</source>
        <translation>the longitude in degrees</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Länge in Minuten ein</source>
        <translation>Please enter the longitude in minutes</translation>
    </message>
    <message>
        <source>die Länge in Minuten</source>
        <translation>the longitude in minutes</translation>
    </message>
    <message>
        <source>Geben Sie bitte E oder W ein</source>
        <translation>Please enter E or W</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Zeitzone ein</source>
        <translation>Please enter the time zone</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Normalzeit ein</source>
        <translation>Please enter the standard time</translation>
    </message>
    <message>
        <source>die Normalzeit</source>
        <translation>the standard time</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Sommerzeit ein</source>
        <translation>Please enter the daylight saving time</translation>
    </message>
    <message>
        <source>die Sommerzeit</source>
        <translation>the daylight saving time</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Geben Sie bitte %2 als Zahl ein (zum Beispiel %3)</source>
        <translation>“%1” is not a number. Please enter %2 as a number (for example %3)</translation>
    </message>
</context>
<context>
    <name>kd::PlaceFieldsView</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Breite :</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Länge :</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Zeitzone:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Normalzeit:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Sommerzeit:</source>
        <translation>Summer:</translation>
    </message>
</context>
<context>
    <name>kd::PlaceList</name>
    <message>
        <source>In der Datenbank „%1“ ist kein Ort gespeichert, der zur Abfrage passt. Geben Sie bitte einen Ort ein und speichern Sie ihn, oder wählen Sie eine andere Datenbank.</source>
        <translation>The database “%1” holds no place that matches the query. Please enter a place and save it, or choose another database.</translation>
    </message>
    <message>
        <source>Es wurden mehr als %1 Orte gefunden. Die Liste enthält die ersten %1; grenzen Sie bitte die Suche weiter ein.</source>
        <translation>More than %1 places were found. The list holds the first %1; please narrow the search down further.</translation>
    </message>
    <message>
        <source>No rows Returned</source>
        <translation>No rows returned</translation>
    </message>
</context>
<context>
    <name>kd::PlacesDatabase</name>
    <message>
        <source>Es wurde nichts geändert: Der Ort ist in der Datenbank „%1“ nicht mehr vorhanden; ein anderes Programm hat ihn inzwischen geändert oder gelöscht. Ihre Eingaben bleiben im Fenster. Schließen Sie bitte das Fenster, öffnen Sie es wieder und versuchen Sie es erneut.</source>
        <translation>Nothing was changed: the place is no longer in the database “%1”; another program has changed or deleted it in the meantime. Your entries stay in the window. Please close the window, open it again and try once more.</translation>
    </message>
    <message>
        <source>(Binärdaten)</source>
        <translation>(binary data)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist eine Datenbank im alten SQLite-2-Format. Dieses Programm liest nur SQLite-3-Datenbanken.</source>
        <translation>The file “%1” is a database in the old SQLite 2 format. This program reads only SQLite 3 databases.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine SQLite-Datenbank.</source>
        <translation>The file “%1” is not an SQLite database.</translation>
    </message>
    <message>
        <source>Die Datenbank „%1“ ist gerade von einem anderen Programm gesperrt. Schließen Sie bitte das andere Programm oder versuchen Sie es gleich noch einmal.</source>
        <translation>The database “%1” is locked by another program at the moment. Please close the other program or try again in a moment.</translation>
    </message>
    <message>
        <source>Der Datenträger der Datenbank „%1“ ist voll. Geben Sie bitte Platz frei und versuchen Sie es noch einmal.</source>
        <translation>The disk of the database “%1” is full. Please free some space and try again.</translation>
    </message>
    <message>
        <source>Die Datenbank „%1“ ist beschädigt. Ersetzen Sie sie bitte durch eine Sicherung oder durch die mit dem Programm gelieferte Datei.</source>
        <translation>The database “%1” is damaged. Please replace it with a backup or with the file shipped with the program.</translation>
    </message>
    <message>
        <source>Die Datenbank „%1“ darf nicht geschrieben werden. Prüfen Sie bitte die Schreibrechte der Datei und ihres Ordners.</source>
        <translation>The database “%1” may not be written. Please check the write permissions of the file and its folder.</translation>
    </message>
    <message>
        <source>Die Datenbank „%1“ fehlt oder kann nicht geöffnet werden. Prüfen Sie bitte, ob die Datei vorhanden und lesbar ist.</source>
        <translation>The database “%1” is missing or cannot be opened. Please check that the file exists and can be read.</translation>
    </message>
    <message>
        <source>Die Datenbank „%1“ ließ sich nicht lesen oder schreiben (ein Fehler des Datenträgers). Prüfen Sie bitte den Datenträger und versuchen Sie es noch einmal.</source>
        <translation>The database “%1” could not be read or written (a disk error). Please check the disk and try again.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Orte-Datenbank dieses Programms: Ihr fehlt eine Tabelle oder Spalte. Wählen Sie bitte eine Datenbank aus dem Ordner Orte.</source>
        <translation>The file “%1” is not a places database of this program: it lacks a table or column. Please choose a database from the folder Orte.</translation>
    </message>
    <message>
        <source>Die Datenbank „%1“ meldet einen Fehler. Prüfen Sie bitte die Datei oder ersetzen Sie sie durch die mit dem Programm gelieferte.</source>
        <translation>The database “%1” reports an error. Please check the file or replace it with the one shipped with the program.</translation>
    </message>
    <message>
        <source>Error opening</source>
        <translation>Error opening</translation>
    </message>
    <message>
        <source>Die Datenbank „%1“ fehlt oder kann nicht geöffnet werden.</source>
        <translation>The database “%1” is missing or cannot be opened.</translation>
    </message>
    <message>
        <source>Die Suche dauerte länger als eine Sekunde und wurde abgebrochen. Geben Sie bitte einen einfacheren Suchbegriff ein.</source>
        <translation>The search took longer than one second and was stopped. Please enter a simpler search term.</translation>
    </message>
    <message>
        <source>SQLite Error</source>
        <translation>SQLite Error</translation>
    </message>
</context>
<context>
    <name>kd::ShippedDatabasesOffer</name>
    <message>
        <source>Das Programm bringt eine neuere Fassung von &quot;%1&quot; mit.

Soll sie Ihre Fassung ersetzen? Ihre bisherige Datei bleibt als &quot;%1.vorher&quot; erhalten.</source>
        <translation>The program comes with a newer version of &quot;%1&quot;.

Should it replace your version? Your previous file is kept as &quot;%1.vorher&quot;.</translation>
    </message>
</context>
<context>
    <name>kd::SkyEventTexts</name>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Merkur</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptun</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chiron</translation>
    </message>
    <message>
        <source>Mondknoten</source>
        <translation>Lunar node</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>ringförmig</source>
        <translation>annular</translation>
    </message>
    <message>
        <source>hybrid</source>
        <translation>hybrid</translation>
    </message>
    <message>
        <source>partiell</source>
        <translation>partial</translation>
    </message>
    <message>
        <source>halbschattig</source>
        <translation>penumbral</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 enters %2</translation>
    </message>
    <message>
        <source>%1 wird rückläufig</source>
        <translation>%1 turns retrograde</translation>
    </message>
    <message>
        <source>%1 wird direktläufig</source>
        <translation>%1 turns direct</translation>
    </message>
    <message>
        <source>Sonnenfinsternis</source>
        <translation>Solar eclipse</translation>
    </message>
    <message>
        <source>Mondfinsternis</source>
        <translation>Lunar eclipse</translation>
    </message>
    <message>
        <source>Mond im aufsteigenden Knoten</source>
        <translation>Moon at the ascending node</translation>
    </message>
    <message>
        <source>Mond im absteigenden Knoten</source>
        <translation>Moon at the descending node</translation>
    </message>
</context>
<context>
    <name>kd::SkyEvents</name>
    <message>
        <source>%1, %2 km</source>
        <translation>%1, %2 km</translation>
    </message>
    <message>
        <source>%1 (%2), Größe %3</source>
        <translation>%1 (%2), magnitude %3</translation>
    </message>
    <message>
        <source>%1 (%2), Maximum %3</source>
        <translation>%1 (%2), maximum %3</translation>
    </message>
    <message>
        <source>%1 (%2), sichtbar ab %3</source>
        <translation>%1 (%2), visible from %3</translation>
    </message>
    <message>
        <source>Vom %1 bis %2 (Ortszeit)</source>
        <translation>From %1 to %2 (local time)</translation>
    </message>
    <message>
        <source>Für diese Zeit liefern die Ephemeridendateien keine Positionen: %1</source>
        <translation>The ephemeris files give no positions for this time: %1</translation>
    </message>
    <message>
        <source>Nächste Finsternis: %1</source>
        <translation>Next eclipse: %1</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Maximum unter dem Horizont</source>
        <translation>Maximum below the horizon</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Die nächste Finsternis ist nicht zu finden: %1</source>
        <translation>The next eclipse cannot be found: %1</translation>
    </message>
    <message>
        <source>Keine Finsternis in den nächsten %1 Jahren sichtbar</source>
        <translation>No eclipse visible in the next %1 years</translation>
    </message>
    <message>
        <source>Nächste Finsternis hier: %1</source>
        <translation>Next eclipse here: %1</translation>
    </message>
</context>
<context>
    <name>kd::StoredLocation</name>
    <message>
        <source>Der Standort kann nicht geladen werden: %1</source>
        <translation>The location cannot be loaded: %1</translation>
    </message>
    <message>
        <source>in der Standort-Datenbank ist kein Standort gespeichert.</source>
        <translation>no location is stored in the location database.</translation>
    </message>
</context>
<context>
    <name>kd::TimetableCaptions</name>
    <message>
        <source>GMT %1</source>
        <translation>GMT %1</translation>
    </message>
</context>
<context>
    <name>kd::UserData</name>
    <message>
        <source>Die Ortedatenbanken konnten nicht nach %1 kopiert werden. Das Programm zeigt die mitgelieferten Orte und den mitgelieferten Standort; Änderungen an Standort und Orten lassen sich nicht speichern. Damit Sie speichern können, geben Sie bitte diesen Ordner zum Schreiben frei.</source>
        <translation>The places databases could not be copied to %1. The program shows the shipped places and the shipped location; changes to the location and the places cannot be saved. To be able to save, please make this folder writable.</translation>
    </message>
    <message>
        <source>Die Ortedatenbanken konnten nicht nach %1 kopiert werden. Änderungen an Standort und Orten lassen sich nicht speichern.</source>
        <translation>The places databases could not be copied to %1. Changes to the location and the places cannot be saved.</translation>
    </message>
    <message>
        <source>%1 konnte nicht ersetzt werden.</source>
        <translation>%1 could not be replaced.</translation>
    </message>
</context>
<context>
    <name>kd::WhenText</name>
    <message>
        <source>heute %1</source>
        <translation>today %1</translation>
    </message>
    <message>
        <source>morgen %1</source>
        <translation>tomorrow %1</translation>
    </message>
</context>
<context>
    <name>kd::Zodiac</name>
    <message>
        <source>Widder</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Stier</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Zwillinge</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Krebs</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Löwe</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Jungfrau</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Waage</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Skorpion</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Schütze</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Steinbock</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Wassermann</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pisces</translation>
    </message>
</context>
<context>
    <name>kd::frmdir</name>
    <message>
        <source>Ortedatenbank auswählen</source>
        <translation>Choose places database</translation>
    </message>
    <message>
        <source>Im Ordner „Orte/daten“ liegt keine Ortedatenbank (*.db).</source>
        <translation>The folder “Orte/daten” holds no places database (*.db).</translation>
    </message>
    <message>
        <source>Der Ordner „Orte/daten“ fehlt neben dem Programm.</source>
        <translation>The folder “Orte/daten” is missing beside the program.</translation>
    </message>
    <message>
        <source>Die Ortedatenbank „%1“ bleibt gewählt.</source>
        <translation>The places database “%1” stays chosen.</translation>
    </message>
</context>
<context>
    <name>kd::frmeinstellungen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Häusersystem:</source>
        <translation>House system:</translation>
    </message>
    <message>
        <source>Ayanamsa:</source>
        <translation>Ayanamsa:</translation>
    </message>
    <message>
        <source>Oberer Sonnenrand</source>
        <translation>Upper limb of the Sun</translation>
    </message>
    <message>
        <source>Der obere Rand der Sonne erreicht den Horizont, mit Lichtbrechung (wie in Kalendern üblich).</source>
        <translation>The upper limb of the Sun reaches the horizon, with refraction (as calendars give it).</translation>
    </message>
    <message>
        <source>Sonnenmitte</source>
        <translation>Centre of the Sun</translation>
    </message>
    <message>
        <source>Die Mitte der Sonnenscheibe erreicht den Horizont, mit Lichtbrechung.</source>
        <translation>The centre of the solar disc reaches the horizon, with refraction.</translation>
    </message>
    <message>
        <source>Hinduistisch</source>
        <translation>Hindu</translation>
    </message>
    <message>
        <source>Die Mitte der Sonnenscheibe, ohne Lichtbrechung, vom Erdmittelpunkt aus gesehen (der Sonnenaufgang des Panchang).</source>
        <translation>The centre of the solar disc, without refraction, seen from the centre of the Earth (the panchang&apos;s sunrise).</translation>
    </message>
    <message>
        <source>Sonnenaufgang:</source>
        <translation>Sunrise:</translation>
    </message>
</context>
<context>
    <name>kd::frmerinnerungen</name>
    <message>
        <source>Erinnerungen</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Erinnern an</source>
        <translation>Alert me to</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Vorlauf:</source>
        <translation>Lead time:</translation>
    </message>
    <message>
        <source>Beim Anmelden starten</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 beginnt</source>
        <translation>%1 begins</translation>
    </message>
    <message>
        <source>%1 endet</source>
        <translation>%1 ends</translation>
    </message>
    <message>
        <source>Auf- und absteigender Mond</source>
        <translation>Ascending and descending Moon</translation>
    </message>
</context>
<context>
    <name>kd::frmhimmelsereignisse</name>
    <message>
        <source>Himmelsereignisse</source>
        <translation>Sky Events</translation>
    </message>
    <message>
        <source>Ortszeit</source>
        <translation>Local time</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
</context>
<context>
    <name>kd::frminfo</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Freie Software unter der</source>
        <translation>Free software under the</translation>
    </message>
    <message>
        <source>GNU AGPL, Version 3;</source>
        <translation>GNU AGPL, version 3;</translation>
    </message>
    <message>
        <source>Quelltext auf der Webseite.</source>
        <translation>Source code on the website.</translation>
    </message>
    <message>
        <source>Ephemeriden: Swiss Ephemeris</source>
        <translation>Ephemerides: Swiss Ephemeris</translation>
    </message>
    <message>
        <source>Ohne jede Gewährleistung.</source>
        <translation>No warranty of any kind.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Häuser: %1
Ayanamsa: %2</source>
        <translation>Houses: %1
Ayanamsa: %2</translation>
    </message>
</context>
<context>
    <name>kd::frmmondkalender</name>
    <message>
        <source>Mondkalender</source>
        <translation>Moon Calendar</translation>
    </message>
    <message>
        <source>◄ Voriger Monat</source>
        <translation>◄ Previous month</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Nächster Monat ►</source>
        <translation>Next month ►</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>mondkalender-%1-%2.pdf</source>
        <translation>moon-calendar-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kd::frmorte</name>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ort an Standort übergeben</source>
        <translation>Use place as location</translation>
    </message>
    <message>
        <source>keine Datensätze gefunden</source>
        <translation>No records found</translation>
    </message>
    <message>
        <source>Sie haben den letzten Datensatz der Auswahl gelöscht! Geben Sie bitte einen neuen Suchbegriff ein!</source>
        <translation>You have deleted the last record of the selection. Please enter a new search term.</translation>
    </message>
    <message>
        <source>Ortedatenbank</source>
        <translation>Places database</translation>
    </message>
    <message>
        <source>von</source>
        <translation>of</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Möchten Sie den Ort %1 löschen?</source>
        <translation>Do you want to delete the place %1?</translation>
    </message>
    <message>
        <source>Ort löschen</source>
        <translation>Delete place</translation>
    </message>
</context>
<context>
    <name>kd::frmstandort</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>keine Datensätze gefunden</source>
        <translation>No records found</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Aus Ortedatenbank übernehmen</source>
        <translation>Take from places database</translation>
    </message>
</context>
<context>
    <name>kd::frmtageslauf</name>
    <message>
        <source>Tageslauf</source>
        <translation>Daily Timings</translation>
    </message>
    <message>
        <source>Was</source>
        <translation>What</translation>
    </message>
    <message>
        <source>Ortszeit</source>
        <translation>Local time</translation>
    </message>
</context>
<context>
    <name>kd::frmtimetable</name>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>TimeTable</source>
        <translation>TimeTable</translation>
    </message>
</context>
<context>
    <name>kd::main</name>
    <message>
        <source>Die Ausgabe ließ sich nicht schreiben. Prüfen Sie bitte, ob das Ziel der Ausgabe beschreibbar ist und freien Platz hat.
</source>
        <translation>The output could not be written. Please check that the output&apos;s destination is writable and has free space.
</translation>
    </message>
</context>
</TS>
