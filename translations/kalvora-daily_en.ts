<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AlertText</name>
    <message>
        <source>um %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ayanamsas</name>
    <message>
        <source>Fagan/Bradley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ayanamsa der westlichen siderischen Astrologie (Cyril Fagan und Donald Bradley).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lahiri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das amtliche Ayanamsa Indiens (Chitrapaksha), die Vorgabe der vedischen Astrologie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach B. V. Raman; etwa 1,5° kleiner als Lahiri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krishnamurti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach K. S. Krishnamurti (KP-System); nahe bei Lahiri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yukteshwar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Sri Yukteshwar (»Die heilige Wissenschaft«).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galaktisches Zentrum auf 0° Schütze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zentrum der Milchstraße steht auf 0° Schütze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Frühlingspunkt zur Epoche J2000 als Nullpunkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J1900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Frühlingspunkt zur Epoche J1900 als Nullpunkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B1950</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Frühlingspunkt zur Epoche B1950 als Nullpunkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wahre Chitra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stern Spica (Chitra) steht stets genau auf 0° Waage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wahre Revati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stern Zeta Piscium (Revati) steht stets auf 29°50&apos; Fische.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wahres Pushya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stern Delta Cancri (Pushya) steht stets auf 16° Krebs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wahre Mula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stern Lambda Scorpii (Mula) steht stets auf 0° Schütze (nach Chandra Hari).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ayanamsa »%1« der Swiss Ephemeris (Nummer %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyMenus</name>
    <message>
        <source>E&amp;xtras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageslauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseSystems</name>
    <message>
        <source>Placidus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drittelt die Zeit, die jeder Grad der Ekliptik vom Horizont bis zum Meridian braucht. Jenseits der Polarkreise nicht definiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koch (Geburtsort)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drittelt den Halbbogen des Medium Coeli in der Zeit, bezogen auf den Geburtsort. Jenseits der Polarkreise nicht definiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porphyry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drittelt jeden Quadranten zwischen Aszendent und Medium Coeli gleichmäßig auf der Ekliptik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regiomontanus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den Himmelsäquator in zwölf gleiche Teile und überträgt sie über Kreise durch Nord- und Südpunkt des Horizonts auf die Ekliptik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campanus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den ersten Vertikal (den Kreis durch Zenit, Ost- und Westpunkt) in zwölf gleiche Teile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Äqual (vom Aszendenten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwölf Häuser von je 30°; das erste beginnt am Aszendenten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Haus ist ein ganzes Tierkreiszeichen; das erste ist das Zeichen des Aszendenten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcabitius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drittelt den Tag- und den Nachtbogen des Aszendentengrades in der Zeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den Äquator vom Meridian an in zwölf gleiche Teile und überträgt sie über die Pole der Ekliptik; ohne Aszendent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topozentrisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Polich und Page: nähert Placidus mit Kegeln um die Erdachse an; auch in hohen Breiten berechenbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridian (axial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den Äquator vom Meridian an in Schritte von 30° und überträgt sie über die Pole des Äquators; gleich an jedem Ort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimutal (Horizont)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den Horizont vom Ostpunkt an in zwölf gleiche Teile; die Häuser folgen dem Azimut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krusinski-Pisa-Goelzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den Großkreis durch Aszendent und Zenit in zwölf gleiche Teile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Äqual nach Vehlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwölf Häuser von je 30°; der Aszendent liegt in der Mitte des ersten Hauses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Äqual (vom Medium Coeli)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwölf Häuser von je 30°; das zehnte beginnt am Medium Coeli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzzeichen ab Widder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Haus ist ein ganzes Tierkreiszeichen; das erste ist immer der Widder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carter (poli-äquatorial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den Äquator vom Aszendenten an in Schritte von 30°.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sripati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porphyry-Häuser, deren Spitzen in die Mitte zwischen zwei Porphyry-Spitzen rücken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APC-Häuser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilen den Parallelkreis des Aszendenten in gleiche Zeitabschnitte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pullen (Sinus-Differenz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadranten wie bei Porphyry; die Größe der Häuser folgt einer Sinuskurve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pullen (Sinus-Verhältnis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadranten wie bei Porphyry; die Häuser stehen im Verhältnis einer Sinuskurve zueinander.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunshine (Makransky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt den Tag- und den Nachtbogen der Sonne in je sechs gleiche Teile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassPresenter</name>
    <message>
        <source>Jenseits der Polarkreise sind die Häuser nach %1 nicht definiert; gezeigt werden die Häuser nach Porphyry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmeinstellungen</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häusersystem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayanamsa:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmerinnerungen</name>
    <message>
        <source>Wechsel des Mondzeichens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechsel des Nakshatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster Phasenschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginn Mond im Leerlauf (void of course)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende Mond im Leerlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnern an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlauf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Anmelden starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frminfo</name>
    <message>
        <source>Häuser: %1
Ayanamsa: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmtageslauf</name>
    <message>
        <source>Tageslauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortszeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kd</name>
    <message>
        <source>Die Einstellungsdatei &quot;%1&quot; ist fehlerhaft; Erinnerungen bleiben aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Erinnerungen] %1=%2 ist weder true noch false; die Erinnerung bleibt aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Erinnerungen] %1=%2 ist keine ganze Zahl von 0 bis 1440; der Vorlauf ist 0 Minuten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen ließen sich nicht in &quot;%1&quot; schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Autostart-Eintrag &quot;%1&quot; ließ sich nicht löschen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Autostart-Eintrag &quot;%1&quot; ließ sich nicht schreiben: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei &quot;%1&quot; kann nicht gelesen werden; es gelten die Vorgaben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Häusersystem &quot;%1&quot; in %2 ([Berechnung] hausSystem); es gilt Placidus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Ayanamsa &quot;%1&quot; in %2 ([Berechnung] ayanamsa); es gilt Lahiri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht in &quot;%1&quot; gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mondaufgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sonne geht heute nicht auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Mond geht heute nicht auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monduntergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sonne geht heute nicht unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Mond geht heute nicht unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageslauf am %1 (Ortszeit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diesen Tag liefern die Ephemeridendateien keine Positionen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonne und Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planetenstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Tagstunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Nachtstunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Planetenstunden: kein Sonnenauf- oder -untergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tithi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond ohne Kurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heute nicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kd::AlertEvents</name>
    <message>
        <source>Mond ohne Kurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond ohne Kurs endet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kd::CalculationPass</name>
    <message>
        <source>Dieser Zeitpunkt ist kein gültiges Datum des gregorianischen Kalenders. Wählen Sie bitte ein anderes Datum.</source>
        <translation type="unfinished"></translation>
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
        <source>Für diesen Tag liefern die Ephemeridendateien in &quot;%1&quot; keine Positionen (sie reichen von 1800 bis 2399): %2</source>
        <translation>The ephemeris files in &quot;%1&quot; give no positions for this day (they cover 1800 to 2399): %2</translation>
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
</context>
<context>
    <name>kd::Headless</name>
    <message>
        <source>Der Bericht ließ sich nicht vollständig ausgeben. Prüfen Sie bitte, ob das Ziel der Ausgabe beschreibbar ist und freien Platz hat.</source>
        <translation>The report could not be written completely. Please check that the output&apos;s destination is writable and has free space.</translation>
    </message>
    <message>
        <source>in der Standort-Datenbank ist kein Standort gespeichert.</source>
        <translation>no location is stored in the location database.</translation>
    </message>
    <message>
        <source>Der Standort kann nicht geladen werden: %1</source>
        <translation>The location cannot be loaded: %1</translation>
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
        <source>Geografische Breite in Dezimalgrad, Nord positiv (für --json, --almanac, --calendar).</source>
        <translation>Geographic latitude in decimal degrees, north positive (for --json, --almanac, --calendar).</translation>
    </message>
    <message>
        <source>Geografische Länge in Dezimalgrad, Ost positiv (für --json, --almanac, --calendar).</source>
        <translation>Geographic longitude in decimal degrees, east positive (for --json, --almanac, --calendar).</translation>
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
        <source>Arten des Kalenders, durch Kommas getrennt: sign, nakshatra, phase (Vorgabe), yoga, karana, voc, sunrise, sunset, moonrise, moonset.</source>
        <translation>Kinds of the calendar, separated by commas: sign, nakshatra, phase (default), yoga, karana, voc, sunrise, sunset, moonrise, moonset.</translation>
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
        <source>
Daten:
  Standort und Ortedatenbanken liegen im Ordner Orte/ neben dem Programm, wenn er
  beschreibbar ist, sonst in ~/.local/share/kalvora-daily/Orte (beim ersten Start
  aus /usr/share/kalvora-daily/Orte kopiert).

Beispiele:
  %1 --json --ut &quot;2026-12-16 12:34:56&quot; --lat 53.55 --lon 9.99
  %1 --calendar --from 2027-01-01 --days 365 &gt; mond-2027.ics
  %1 --almanac --date 2027-03-28 --lat 53.55 --lon 9.99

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

Exit codes: %2 success, %3 no graphical desktop or output not possible,
%4 invalid input (also an option outside its mode), %5 no ephemeris data
for the moment or an unusable stored location.
</translation>
    </message>
</context>
<context>
    <name>kd::MoonChangeFinder</name>
    <message>
        <source>Der nächste Wechsel ließ sich aus den Positionen der Ephemeriden-Dateien nicht bestimmen. Prüfen Sie bitte die Dateien im Ordner %1 und ersetzen Sie sie gegebenenfalls durch die Dateien des Pakets swe-basic-data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kd::PlaceFields</name>
    <message>
        <source>%1 „%2“ ist keine Zahl. Geben Sie den Ort bitte im Ortsfenster neu ein und speichern Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kd::PlaceList</name>
    <message>
        <source>In der Datenbank „%1“ ist kein Ort gespeichert, der zur Abfrage passt. Geben Sie bitte einen Ort ein und speichern Sie ihn, oder wählen Sie eine andere Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kd::PlacesDatabase</name>
    <message>
        <source>Es wurde nichts geändert: Der Ort ist in der Datenbank „%1“ nicht mehr vorhanden; ein anderes Programm hat ihn inzwischen geändert oder gelöscht. Ihre Eingaben bleiben im Fenster. Schließen Sie bitte das Fenster, öffnen Sie es wieder und versuchen Sie es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kd::UserData</name>
    <message>
        <source>Die Ortedatenbanken konnten nicht nach %1 kopiert werden. Das Programm zeigt die mitgelieferten Orte und den mitgelieferten Standort; Änderungen an Standort und Orten lassen sich nicht speichern. Damit Sie speichern können, geben Sie bitte diesen Ordner zum Schreiben frei.</source>
        <translation type="unfinished"></translation>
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
