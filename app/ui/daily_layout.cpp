#include "app/ui/daily_layout.h"

#include "app/ui/picture_names.h"

#include <QCoreApplication>

#include <array>

namespace kd {
namespace {

// The window's own pictures (file names in Img/).
QString fixedPicture(const QString& control) {
    const std::string_view file = fixedPictureFile(control.toStdString());
    return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

constexpr double kSmallPoint = 9.75;
constexpr double kDefaultPoint = 8.25;  // the window's own font
const QString kDesignAngle = QStringLiteral("33° 33' 33''");

ControlDesign label(const char* name, int left, int top, int width, int height,
                    Qt::Alignment align = Qt::AlignLeft, const QString& text = {}) {
    ControlDesign c;
    c.name = QString::fromUtf8(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.align = align;
    c.text = text;
    return c;
}

ControlDesign picture(const QString& name, ControlKind kind, int left, int top,
                      const QString& file = {}) {
    ControlDesign c;
    c.name = name;
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.width = 300;
    c.height = 300;
    c.text = file;
    return c;
}

ControlDesign small(ControlDesign c) {
    c.pointSize = kSmallPoint;
    return c;
}

// The tops of the body rows, top to bottom; the body table says which body stands in which row.
constexpr std::array<int, 13> kBodyRowTops = {1320, 1665, 1995, 2340, 2685, 3000, 3360,
                                              3705, 4035, 4380, 4725, 5040, 5400};

struct HouseRowDesign {
    const char* numberLabel;
    const char* caption;
    Qt::Alignment align;
    int cuspTop;
    int pictureTop;
};

constexpr std::array<HouseRowDesign, 12> kHouseRows = {{
    {"Label6", QT_TRANSLATE_NOOP("kd::DailyLayout", "AC"), Qt::AlignLeft, 1320, 1320},
    {"Label8", "2", Qt::AlignRight, 1665, 1665},
    {"Label10", "3", Qt::AlignRight, 1995, 1995},
    {"Label11", QT_TRANSLATE_NOOP("kd::DailyLayout", "IC"), Qt::AlignRight, 2340, 2340},
    {"Label12", "5", Qt::AlignRight, 2685, 2685},
    {"Label13", "6", Qt::AlignRight, 3015, 3000},
    {"Label14", QT_TRANSLATE_NOOP("kd::DailyLayout", "DC"), Qt::AlignLeft, 3360, 3360},
    {"Label15", "8", Qt::AlignRight, 3705, 3705},
    {"Label16", "9", Qt::AlignRight, 4035, 4035},
    {"Label17", QT_TRANSLATE_NOOP("kd::DailyLayout", "MC"), Qt::AlignLeft, 4380, 4380},
    {"Label18", "11", Qt::AlignRight, 4725, 4725},
    {"Label19", "12", Qt::AlignRight, 5040, 5055},
}};

std::vector<ControlDesign> buildControls() {
    std::vector<ControlDesign> cs;
    const auto centre = Qt::AlignHCenter;
    const auto right = Qt::AlignRight;

    // Top block: clock, date, weekday, UT, location.
    ControlDesign nowT = label("LabelNowT", 45, 105, 2850, 405, centre);
    nowT.bold = true;
    cs.push_back(nowT);
    cs.push_back(label("LabelWochentag", 70, 450, 580, 300, right));
    ControlDesign nowD = label("LabelNowD", 680, 450, 1695, 300, centre);
    nowD.bold = true;
    cs.push_back(nowD);
    cs.push_back(picture(QStringLiteral("imgwochentag"), ControlKind::StretchedPicture, 2330, 450));
    ControlDesign gmt = small(label("labelgmt", 75, 840, 2760, 300, centre));
    gmt.color = kGmtColor;
    cs.push_back(gmt);
    ControlDesign standort = label("standort", 3080, 140, 1935, 400);
    standort.wordWrap = true;
    cs.push_back(standort);
    cs.push_back(small(label("Label5(1)", 3080, 520, 975, 300, Qt::AlignLeft,
                             QString::fromUtf8(QT_TRANSLATE_NOOP("kd::DailyLayout", "Länge")))));
    cs.push_back(small(label("Label5(2)", 3080, 845, 975, 300, Qt::AlignLeft,
                             QString::fromUtf8(QT_TRANSLATE_NOOP("kd::DailyLayout", "Breite")))));
    cs.push_back(small(label("laenge_grad", 4080, 520, 360, 300)));
    cs.push_back(small(label("laenge_minuten", 4440, 520, 345, 300)));
    cs.push_back(small(label("ew", 4785, 520, 300, 300, right)));
    cs.push_back(small(label("breite_grad", 4080, 845, 360, 300)));
    cs.push_back(small(label("breite_minuten", 4440, 845, 345, 300)));
    cs.push_back(small(label("ns", 4785, 845, 300, 300, right)));

    // Body rows: symbol, retrograde mark, degree, sign picture, house.
    for (const BodyInfo& body : kBodies) {
        if (body.windowRow < 0) continue;
        const int top = kBodyRowTops[body.windowRow];
        const QString symbol = toQString(body.symbolPicture);
        cs.push_back(
            picture(symbol, ControlKind::FixedPicture, 195, top, toQString(body.symbolFile)));
        // Sun and Moon never move backwards, but their rows keep the mark's (empty) label.
        ControlDesign retro = label("", 525, top, 135, 300, centre);
        retro.name = toQString(body.retroLabel);
        retro.color = kRetroColor;
        cs.push_back(retro);
        ControlDesign degree = label("", 720, top, 1215, 300, right, kDesignAngle);
        degree.name = toQString(body.degreeLabel);
        degree.column = QStringLiteral("degrees");
        cs.push_back(degree);
        cs.push_back(picture(toQString(body.signPicture), ControlKind::Picture, 1920, top));
        ControlDesign house = label("", 2400, top, 495, 300);
        house.name = toQString(body.houseLabel);
        house.column = QStringLiteral("houses");
        cs.push_back(house);
    }

    // House rows: number, cusp, cusp sign picture.
    for (std::size_t i = 0; i < kHouseRows.size(); ++i) {
        const HouseRowDesign& row = kHouseRows[i];
        const int top = kBodyRowTops[i];
        // "AC", "DC" and "MC" run on to the right where a narrow design font would have ended;
        // the wider frame keeps them from being cut while they start where the design has them.
        const int width = row.align == Qt::AlignLeft ? 480 : 300;
        cs.push_back(label(row.numberLabel, 3080, top, width, 300, row.align,
                           QString::fromLatin1(row.caption)));
        // Where the cusp of an angle's row is not that angle, the row shows its number instead.
        const int house = static_cast<int>(i) + 1;
        if (house % 3 == 1) {
            ControlDesign number =
                label("", 3080, top, 300, 300, Qt::AlignRight, QString::number(house));
            number.name = QStringLiteral("hausnummer%1").arg(house);
            number.hidden = true;
            cs.push_back(number);
        }
        ControlDesign cusp = label("", 3600, row.cuspTop, 1215, 300, right, kDesignAngle);
        cusp.name = QStringLiteral("haus%1").arg(i + 1);
        cusp.column = QStringLiteral("cusps");
        cs.push_back(cusp);
        cs.push_back(picture(QStringLiteral("imghaus%1").arg(i + 1), ControlKind::Picture, 4800,
                             row.pictureTop));
    }

    // Below the cusps: which system they are in, and on a line of its own the Ascendant and the MC
    // where the system's cusps are not those angles.
    ControlDesign system = small(label("haussystem", 3080, 5355, 1935, 240));
    system.color = kGmtColor;
    cs.push_back(system);
    ControlDesign angles = small(label("hausachsen", 3080, 5595, 2110, 225));
    angles.color = kGmtColor;
    cs.push_back(angles);

    // Bottom block: lunar phase, next sign, nakshatra, sidereal Moon.
    cs.push_back(picture(QStringLiteral("imgmondphase"), ControlKind::FixedPicture, 195, 5990,
                         fixedPicture(QStringLiteral("imgmondphase"))));
    cs.push_back(label("Label7", 645, 5990, 2220, 300));
    cs.push_back(label("labelmondphasenende", 2760, 5990, 2505, 300));

    cs.push_back(picture(QStringLiteral("Image2"), ControlKind::FixedPicture, 195, 6350,
                         fixedPicture(QStringLiteral("Image2"))));
    cs.push_back(
        small(label("Label3", 600, 6350, 1455, 300, centre, QStringLiteral("----------->"))));
    cs.push_back(picture(QStringLiteral("imgmondwechsel"), ControlKind::Picture, 2160, 6350));
    cs.push_back(label("labelmondwechsel", 2760, 6350, 2505, 300));

    cs.push_back(picture(QStringLiteral("Image1"), ControlKind::FixedPicture, 195, 6720,
                         fixedPicture(QStringLiteral("Image1"))));
    ControlDesign nak = label("Label1(0)", 440, 6820, 370, 255, Qt::AlignLeft,
                              QString::fromUtf8(QT_TRANSLATE_NOOP("kd::DailyLayout", "Nak")));
    nak.pointSize = kDefaultPoint;
    cs.push_back(nak);
    cs.push_back(label("Label9", 810, 6720, 2220, 300));
    cs.push_back(label("labelkonstellationwechsel", 2760, 6720, 2460, 300));

    cs.push_back(picture(QStringLiteral("imgsid"), ControlKind::FixedPicture, 195, 7100,
                         fixedPicture(QStringLiteral("imgsid"))));
    ControlDesign sid = label("Label4", 435, 7200, 405, 255, Qt::AlignLeft,
                              QString::fromUtf8(QT_TRANSLATE_NOOP("kd::DailyLayout", "Sid")));
    sid.pointSize = kDefaultPoint;
    cs.push_back(sid);
    cs.push_back(label("Mondsideralgrad", 840, 7100, 1215, 300, centre));
    cs.push_back(picture(QStringLiteral("imgzeichenms"), ControlKind::Picture, 2160, 7100));

    // Right of the visible area: the coordinates the houses read, the calculation options, the
    // receiver of the tray icon's messages and the daylight-saving verdict of the chosen moment.
    ControlDesign lat =
        label("geolat", 6360, 1320, 1215, 285, Qt::AlignLeft, QStringLiteral("53.34"));
    lat.kind = ControlKind::TextBox;
    cs.push_back(lat);
    ControlDesign lon =
        label("geolon", 6360, 1680, 1215, 285, Qt::AlignLeft, QStringLiteral("9.59"));
    lon.kind = ControlKind::TextBox;
    cs.push_back(lon);
    const std::array<std::pair<const char*, const char*>, 3> options = {{
        {"et_flag", "Ephemeris time"},
        {"is_apparent", "apparent pos."},
        {"is_sidereal", "sidereal"},
    }};
    int optionTop = 2160;
    for (const auto& [name, caption] : options) {
        ControlDesign box =
            label(name, 6360, optionTop, 1935, 255, Qt::AlignLeft, QString::fromLatin1(caption));
        box.kind = ControlKind::CheckBox;
        box.pointSize = kDefaultPoint;
        cs.push_back(box);
        optionTop += 360;
    }
    ControlDesign picture1 = picture(QStringLiteral("Picture1"), ControlKind::Picture, 6360, 360);
    picture1.width = 495;
    picture1.height = 375;
    cs.push_back(picture1);
    ControlDesign zone = label("lblCurrentTimezone2", 6360, 3360, 1215, 255, Qt::AlignLeft,
                               QStringLiteral("Label1"));
    zone.hidden = true;
    cs.push_back(zone);
    return cs;
}

}  // namespace

QString shownText(const ControlDesign& design) {
    if (design.kind != ControlKind::Label && design.kind != ControlKind::CheckBox)
        return design.text;
    // Looked up when the window is built, in the language chosen by then.
    return QCoreApplication::translate("kd::DailyLayout", design.text.toUtf8().constData());
}

const std::vector<ControlDesign>& dailyControls() {
    static const std::vector<ControlDesign> controls = buildControls();
    return controls;
}

const std::vector<LineDesign>& dailyLines() {
    static const std::vector<LineDesign> lines = {
        {120, 1200, 5190, 1200},
        {120, 5830, 5190, 5830},
        {2920, 50, 2920, 1130},
        {2920, 1300, 2920, 5750},
    };
    return lines;
}

}  // namespace kd
