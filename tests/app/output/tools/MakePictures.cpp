// Draws the program's own pictures into data/Img: the two logos of the
// printed sheets, the technical drawings of the catalogue's ranges, one per
// air flow and number of fans, each clear of the labels its sheet prints
// over it (GIF, in Img/TecS), the three views of the RZT
// dry coolers (GIF, in Img/TecS/RZT: the defaults, the user-length blanks, the
// centre views of the catalogue's pack lengths and the side views of every
// collector arrangement), the pictures of the unit-cooler
// families, ranges and models (Img/FreF), of the condensers (Img/FreH), of
// the brine coolers (Img/H2OF) and of the dry coolers (Img/H2OH), and the
// help pictures of every product line in Italian and English. A help
// picture names the buttons by the captions its window shows.
//
//   cmake --build <build> --target make_varnel_pictures
//   <build>/tests/app/output/make_varnel_pictures <source>/data/Img
#include <QDir>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QColor kBlue(0x1f, 0x4e, 0x8c);
const QColor kIce(0xd8, 0xe8, 0xf6);
const QColor kGrey(0x55, 0x55, 0x55);

QFont font(double px, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(px));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

bool save(const QImage &img, const QString &path, const char *format, int quality = 92)
{
    if (!img.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A six-armed snowflake of radius r centred at c.
void snowflake(QPainter &p, QPointF c, double r, const QColor &col, double width)
{
    p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const QPointF tip(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        p.drawLine(c, tip);
        for (double t : {0.55, 0.8}) {
            const QPointF m(c.x() + t * r * std::cos(a), c.y() + t * r * std::sin(a));
            const double b = 0.28 * r * (1.1 - t);
            p.drawLine(m, QPointF(m.x() + b * std::cos(a + 0.8), m.y() + b * std::sin(a + 0.8)));
            p.drawLine(m, QPointF(m.x() + b * std::cos(a - 0.8), m.y() + b * std::sin(a - 0.8)));
        }
    }
}

QImage logoVarnel()
{
    QImage img(900, 340, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    snowflake(p, QPointF(150, 160), 115, kBlue, 14);
    p.setPen(kBlue);
    p.setFont(font(118, true));
    p.drawText(QRectF(290, 20, 600, 200), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VARNEL"));
    p.setPen(kGrey);
    p.setFont(font(46));
    p.drawText(QRectF(295, 215, 600, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("heat exchangers"));
    return img;
}

QImage logoGroup()
{
    QImage img(800, 342, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlue, 18));
    p.setBrush(kIce);
    p.drawEllipse(QPointF(150, 171), 120, 120);
    p.setPen(kBlue);
    p.setFont(font(120, true));
    p.drawText(QRectF(30, 51, 240, 240), Qt::AlignCenter, QStringLiteral("O"));
    p.setFont(font(130, true));
    p.drawText(QRectF(300, 40, 500, 180), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("OXU"));
    p.setPen(kGrey);
    p.setFont(font(70));
    p.drawText(QRectF(305, 210, 500, 100), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Group"));
    return img;
}

// A coil casing seen from the front with n fans.
void unitSketch(QPainter &p, const QRectF &r, int fans)
{
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(kIce);
    p.drawRect(r);
    const double d = std::min(r.height() * 0.7, r.width() / fans * 0.8);
    for (int i = 0; i < fans; ++i) {
        const QPointF c(r.left() + r.width() * (i + 0.5) / fans, r.center().y());
        p.setBrush(Qt::white);
        p.drawEllipse(c, d / 2, d / 2);
        p.drawEllipse(c, d / 10, d / 10);
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2 + 0.4;
            p.drawLine(QPointF(c.x() + d / 10 * std::cos(a), c.y() + d / 10 * std::sin(a)),
                       QPointF(c.x() + d / 2.3 * std::cos(a + 0.5), c.y() + d / 2.3 * std::sin(a + 0.5)));
        }
    }
}

// A GIF89a file of an 8-bit picture. Every pixel is written as its own LZW
// code of 9 bits, with a clear code often enough that the code width never
// grows: larger than a compressing writer, and valid for every reader.
QByteArray gif(const QImage &rgb)
{
    QVector<QRgb> palette;
    for (int i = 0; i < 256; ++i) {
        const int v = i < 216 ? 0 : 0; // filled below
        palette.push_back(qRgb(v, v, v));
    }
    for (int r = 0, i = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b, ++i)
                palette[i] = qRgb(r * 51, g * 51, b * 51);
    for (int i = 216; i < 256; ++i) {
        const int v = (i - 216) * 255 / 39;
        palette[i] = qRgb(v, v, v);
    }
    const QImage img = rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    QByteArray out("GIF89a");
    auto u16 = [&out](int v) {
        out.append(static_cast<char>(v & 0xff));
        out.append(static_cast<char>((v >> 8) & 0xff));
    };
    u16(img.width());
    u16(img.height());
    out.append(static_cast<char>(0xF7)); // global colour table of 256
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < img.colorCount() ? img.color(i) : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    out.append(',');
    u16(0);
    u16(0);
    u16(img.width());
    u16(img.height());
    out.append('\0');
    out.append(static_cast<char>(8)); // minimum code size
    // LZW: codes from 9 to 12 bits, the table cleared when it is full.
    QByteArray data;
    quint32 acc = 0;
    int bits = 0;
    int width = 9;
    auto code = [&](int c) {
        acc |= static_cast<quint32>(c) << bits;
        bits += width;
        while (bits >= 8) {
            data.append(static_cast<char>(acc & 0xff));
            acc >>= 8;
            bits -= 8;
        }
    };
    const int clear = 256, end = 257;
    QHash<quint32, int> table; // (prefix code << 8 | byte) -> code
    int next = 258;
    code(clear);
    int prefix = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar *line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const uchar k = line[x];
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            const quint32 key = (static_cast<quint32>(prefix) << 8) | k;
            const auto it = table.constFind(key);
            if (it != table.constEnd()) {
                prefix = it.value();
                continue;
            }
            code(prefix);
            if (next < 4096) {
                table.insert(key, next);
                // The reader widens its codes once the table reaches the width.
                if (next == (1 << width) && width < 12)
                    ++width;
                ++next;
            } else {
                code(clear);
                table.clear();
                next = 258;
                width = 9;
            }
            prefix = k;
        }
    }
    if (prefix >= 0)
        code(prefix);
    code(end);
    if (bits > 0)
        data.append(static_cast<char>(acc & 0xff));
    for (int i = 0; i < data.size(); i += 255) {
        const int n = std::min<int>(255, data.size() - i);
        out.append(static_cast<char>(n));
        out.append(data.mid(i, n));
    }
    out.append('\0');
    out.append(';');
    return out;
}

bool saveGif(const QImage &img, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(gif(img)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// ---- Technical drawings of the catalogue's models ----------------------
//
// A sheet stretches the drawing into one rectangle on paper and into
// another in its preview, and places some of its labels over that place
// (the application, the dimension letters, the evaporating temperature and
// the surface of the unit coolers; the dimension letters of the condensers
// and the dry coolers). A drawing puts its lines and letters only where
// both placings leave the paper empty: every part is drawn inside a zone of
// the sheet's frame (twips) that no label cell meets, in the picture's
// pixels whose paper and preview places both lie in that zone.

// Where a sheet shows its drawing, in twips of its frame fraTop.
struct Sheet {
    const char *name;
    QRectF paper;               // the picture on paper (print place less the frame's place)
    QRectF screen;              // the picture in the preview
    std::vector<QRectF> labels; // the label cells over either place
};

// PrtAeroE: printed at (120, 5730) 10130 x 5065, frame at (60, 360). The
// EC rows at 5880 are never filled on a unit cooler.
const Sheet kAeroSheet{"PrtAeroE",
                       QRectF(60, 5370, 10130, 5065),
                       QRectF(360, 5520, 9500, 4750),
                       {QRectF(5280, 6660, 5175, 255),   // application H050, H051
                        QRectF(120, 7200, 10215, 1110),  // dimension letters Q, four rows
                        QRectF(120, 8805, 5055, 540),    // evaporating temperature, surface B006, B008
                        QRectF(5280, 10455, 5115, 480)}}; // old-range dimensions P003, P013
// PrtConde: printed at (140, 6500) 10130 x 5065.
const Sheet kCondeSheet{"PrtConde",
                        QRectF(80, 6140, 10130, 5065),
                        QRectF(360, 6360, 9495, 4755),
                        {QRectF(120, 5880, 10215, 255),    // EC rows T170 to T175
                         QRectF(120, 7200, 10215, 1110),   // dimension letters
                         QRectF(5280, 11295, 5115, 465)}}; // old-range dimensions
// PrtDryCo: printed at (140, 6450) 10130 x 5065.
const Sheet kDrySheet{"PrtDryCo",
                      QRectF(80, 6090, 10130, 5065),
                      QRectF(360, 6240, 9495, 4755),
                      {QRectF(120, 5775, 10215, 255),    // the last result row
                       QRectF(120, 8040, 10215, 1110),   // dimension letters
                       QRectF(5280, 11170, 5115, 460)}}; // old-range dimensions

constexpr int kDrawW = 1200, kDrawH = 600;

// A drawing being made for a sheet; each part names its zone (frame twips).
class TechSheetDrawing {
public:
    explicit TechSheetDrawing(const Sheet &sheet) : sheet_(sheet), img_(kDrawW, kDrawH, QImage::Format_RGB32)
    {
        img_.fill(Qt::white);
        p_.begin(&img_);
        p_.setRenderHint(QPainter::Antialiasing, true);
    }
    QImage done()
    {
        p_.end();
        return img_;
    }
    bool ok() const { return ok_; }
    QPainter &painter() { return p_; }

    // The pixels whose paper and preview places both lie in `zone`; a
    // zone that meets a label cell is a fault of the generator.
    QRectF px(const QRectF &zone)
    {
        for (const QRectF &l : sheet_.labels)
            if (zone.adjusted(-45, -45, 45, 45).intersects(l)) {
                std::fprintf(stderr, "%s: zone (%g, %g, %g x %g) meets a label (%g, %g, %g x %g)\n", sheet_.name,
                             zone.x(), zone.y(), zone.width(), zone.height(), l.x(), l.y(), l.width(), l.height());
                ok_ = false;
            }
        const QRectF &a = sheet_.paper, &b = sheet_.screen;
        const double u0 = std::max((zone.left() - a.left()) / a.width(), (zone.left() - b.left()) / b.width());
        const double u1 = std::min((zone.right() - a.left()) / a.width(), (zone.right() - b.left()) / b.width());
        const double v0 = std::max((zone.top() - a.top()) / a.height(), (zone.top() - b.top()) / b.height());
        const double v1 = std::min((zone.bottom() - a.top()) / a.height(), (zone.bottom() - b.top()) / b.height());
        if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1 || u1 <= u0 || v1 <= v0) {
            std::fprintf(stderr, "%s: zone (%g, %g, %g x %g) leaves the drawing\n", sheet_.name, zone.x(), zone.y(),
                         zone.width(), zone.height());
            ok_ = false;
            return {};
        }
        return QRectF(u0 * kDrawW, v0 * kDrawH, (u1 - u0) * kDrawW, (v1 - v0) * kDrawH);
    }

    // The casing seen from the front with its fans.
    void front(const QRectF &zone, int fans) { unitSketch(p_, px(zone), fans); }
    // The unit seen from its end, with the two connections on the right.
    void side(const QRectF &zone)
    {
        const QRectF r = px(zone);
        const double stub = r.width() * 0.2;
        const QRectF body(r.left(), r.top(), r.width() - stub, r.height());
        p_.setPen(QPen(Qt::black, 3));
        p_.setBrush(kIce);
        p_.drawRect(body);
        p_.setPen(QPen(Qt::black, 2));
        for (double f : {0.2, 0.8})
            p_.drawLine(QPointF(body.right(), body.top() + f * body.height()),
                        QPointF(r.right(), body.top() + f * body.height()));
    }
    // A dimension line along the zone's length (dashed).
    void measure(const QRectF &zone)
    {
        const QRectF r = px(zone);
        p_.setPen(QPen(kGrey, 2, Qt::DashLine));
        if (r.width() >= r.height())
            p_.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        else
            p_.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    }
    // A text filling the zone's height, centred.
    void text(const QRectF &zone, const QString &t, double scale = 0.8)
    {
        const QRectF r = px(zone);
        p_.setPen(Qt::black);
        p_.setFont(font(r.height() * scale, true));
        p_.drawText(r, Qt::AlignCenter, t);
    }
    // The air flow: an arrow along the zone, upwards or to the left.
    void airFlow(const QRectF &zone, bool up)
    {
        const QRectF r = px(zone);
        p_.setPen(QPen(kBlue, 5, Qt::SolidLine, Qt::RoundCap));
        if (up) {
            const double x = r.center().x(), head = std::min(r.width() / 2, r.height() / 3);
            p_.drawLine(QPointF(x, r.bottom()), QPointF(x, r.top()));
            p_.drawLine(QPointF(x, r.top()), QPointF(x - head, r.top() + head));
            p_.drawLine(QPointF(x, r.top()), QPointF(x + head, r.top() + head));
        } else {
            const double y = r.center().y(), head = std::min(r.height() / 2, r.width() / 3);
            p_.drawLine(QPointF(r.right(), y), QPointF(r.left(), y));
            p_.drawLine(QPointF(r.left(), y), QPointF(r.left() + head, y - head));
            p_.drawLine(QPointF(r.left(), y), QPointF(r.left() + head, y + head));
        }
    }

private:
    const Sheet &sheet_;
    QImage img_;
    QPainter p_;
    bool ok_ = true;
};

// The front view of `fans` fans from `left`, its width growing with the
// fans up to `widest`; its length A below it (line at `aLine`, the letter
// in `aLetter` rows), its height B on its right.
struct FrontPlan {
    double left, top, bottom;
    double pitch, widest;
    double aLine, aLetterTop, aLetterBottom;
};

QRectF frontView(TechSheetDrawing &d, const FrontPlan &f, int fans)
{
    const double w = std::min(f.widest, f.pitch * (fans + 0.6));
    const QRectF casing(f.left, f.top, w, f.bottom - f.top);
    d.front(casing, fans);
    // A line's zone is wide enough to hold it under both placings.
    d.measure(QRectF(casing.left(), f.aLine - 100, casing.width(), 200));
    d.text(QRectF(casing.center().x() - 250, f.aLetterTop, 500, f.aLetterBottom - f.aLetterTop), QStringLiteral("A"));
    d.measure(QRectF(casing.right() + 20, casing.top(), 400, casing.height()));
    d.text(QRectF(casing.right() + 300, casing.center().y() - 220, 600, 440), QStringLiteral("B"));
    return casing;
}

// The side view in `zone` with its depth C below it.
void sideView(TechSheetDrawing &d, const QRectF &zone, double cLine, double cLetterTop, double cLetterBottom)
{
    d.side(zone);
    d.measure(QRectF(zone.left(), cLine - 100, zone.width() * 0.8, 200));
    d.text(QRectF(zone.left() + zone.width() * 0.4 - 250, cLetterTop, 500, cLetterBottom - cLetterTop),
           QStringLiteral("C"));
}

// The unit-cooler drawing: the front view across the top of the place,
// clear of the application on the right; the side view and the air flow on
// the right below the dimension letters; the range's name on the left below
// the evaporating temperature and the surface.
QImage techAero(const QString &title, int fans, bool *ok)
{
    TechSheetDrawing d(kAeroSheet);
    frontView(d, {450, 5650, 6330, 1200, 7950, 6440, 6540, 7080}, fans);
    sideView(d, QRectF(5600, 8500, 1500, 950), 9600, 9680, 10150);
    d.airFlow(QRectF(7700, 8800, 1700, 360), false);
    d.text(QRectF(450, 9500, 4450, 600), title, 0.7);
    *ok = d.ok() && *ok;
    return d.done();
}

// The condenser and dry-cooler drawings: the range's name above the
// dimension letters, the views below them (condensers); or the views above
// the letters and the name below them (dry coolers). A V drawing shows the
// air leaving upwards over the fans, an H drawing sideways over the side
// view.
QImage techHot(const Sheet &sheet, const QString &title, int fans, bool vertical, bool *ok)
{
    TechSheetDrawing d(sheet);
    const bool conde = &sheet == &kCondeSheet;
    const FrontPlan f = conde ? FrontPlan{450, 8950, 9750, 1050, 6900, 9840, 9950, 10500}
                              : FrontPlan{450, 6780, 7360, 1000, 6000, 7440, 7520, 7960};
    const QRectF casing = frontView(d, f, fans);
    const QRectF sideZone = conde ? QRectF(8350, 8950, 1150, 800) : QRectF(7900, 6780, 1150, 580);
    sideView(d, sideZone, f.aLine, f.aLetterTop, f.aLetterBottom);
    const double flowTop = conde ? 8450 : 6320, flowBottom = casing.top() - 60;
    if (vertical)
        d.airFlow(QRectF(casing.center().x() - 200, flowTop, 400, flowBottom - flowTop), true);
    else
        d.airFlow(QRectF(sideZone.left(), flowTop + 40, sideZone.width(), flowBottom - flowTop - 80), false);
    d.text(conde ? QRectF(450, 6450, 9300, 650) : QRectF(450, 9500, 9300, 650), title, 0.7);
    *ok = d.ok() && *ok;
    return d.done();
}

// A product picture of the selection windows: the casing in a three-quarter
// view with its fans, the name below; `units` casings side by side for a
// family.
QImage productPicture(const QString &title, int fans, int units, const QColor &accent)
{
    QImage img(480, 320, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = units > 1 ? 190 : 360, h = units > 1 ? 110 : 150, depth = units > 1 ? 28 : 40;
    for (int u = 0; u < units; ++u) {
        const double x0 = units > 1 ? 30 + u * 220 : 50, y0 = units > 1 ? 80 + u * 30 : 70;
        const QRectF front(x0, y0 + depth, w, h);
        // Top and side faces.
        QPolygonF top({QPointF(x0, y0 + depth), QPointF(x0 + depth, y0), QPointF(x0 + w + depth, y0),
                       QPointF(x0 + w, y0 + depth)});
        QPolygonF side({QPointF(x0 + w, y0 + depth), QPointF(x0 + w + depth, y0), QPointF(x0 + w + depth, y0 + h),
                        QPointF(x0 + w, y0 + depth + h)});
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(kIce.darker(105));
        p.drawPolygon(top);
        p.setBrush(kIce.darker(115));
        p.drawPolygon(side);
        unitSketch(p, front, fans);
        p.setPen(QPen(accent, 6));
        p.drawLine(QPointF(front.left() + 4, front.bottom() - 6), QPointF(front.right() - 4, front.bottom() - 6));
    }
    p.setPen(kBlue);
    p.setFont(font(30, true));
    p.drawText(QRectF(0, 262, 480, 50), Qt::AlignCenter, title);
    return img;
}

struct Help {
    const char *file;
    int fans;
    const char *title;
    QStringList lines;
};

QImage helpPicture(const Help &h)
{
    // 10020 x 7820 twips shown at 1.5 times the screen's pixels.
    QImage img(1002, 782, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 1002, 110), kBlue);
    snowflake(p, QPointF(62, 55), 38, Qt::white, 6);
    p.setPen(Qt::white);
    p.setFont(font(44, true));
    p.drawText(QRectF(120, 0, 870, 110), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(h.title));

    if (h.fans > 0) {
        unitSketch(p, QRectF(640, 160, 320, 130), h.fans);
    } else {
        // A cold room: walls, door and a unit cooler on the ceiling.
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(kIce);
        p.drawRect(QRectF(650, 150, 300, 180));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(690, 230, 70, 100));
        p.setBrush(kBlue);
        p.drawRect(QRectF(820, 160, 110, 36));
    }

    p.setPen(Qt::black);
    p.setFont(font(27));
    double y = 140;
    int n = 1;
    for (const QString &line : h.lines) {
        const QRectF box(40, y, h.fans >= 0 && y < 330 ? 580 : 920, 400);
        QRectF used;
        p.setFont(font(27, true));
        p.drawText(QRectF(40, y, 40, 40), Qt::AlignLeft | Qt::AlignTop, QString::number(n++) + QLatin1Char('.'));
        p.setFont(font(27));
        p.drawText(box.adjusted(44, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line, &used);
        y += used.height() + 22;
    }
    return img;
}

} // namespace

// ---- RZT dry coolers: side views (A right, B left) and centre views ------

// The end of the unit: casing, the coil block in a V, the supports and the
// collectors of each circuit (HT above, LT below), odd or even tubes in
// series marked by the side the collectors stand on.
QImage rztSide(bool container, int colH, bool oddH, int colL, bool oddL, bool right, const QString &caption)
{
    QImage img(160, 160, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(160.0 / 240, 160.0 / 240);
    const double w = container ? 150 : 164; // the container width is narrower
    const double x0 = (240 - w) / 2;
    p.setPen(QPen(kBlue, 2));
    p.drawRect(QRectF(x0, 40, w, 120));
    p.setPen(QPen(kGrey, 1.5));
    p.drawLine(QPointF(x0 + 10, 50), QPointF(120, 150));
    p.drawLine(QPointF(x0 + w - 10, 50), QPointF(120, 150));
    for (double x : {x0 + 8, x0 + w - 14})
        p.fillRect(QRectF(x, 160, 6, 50), kGrey);
    auto collectors = [&](int n, bool odd, double y, const QColor &c) {
        const double cx = (right != odd) ? x0 + w + 14 : x0 - 14;
        p.setPen(QPen(c, 2));
        for (int i = 0; i < n; ++i)
            p.drawEllipse(QPointF(cx, y + i * 14), 5, 5);
    };
    collectors(colH, oddH, 52, QColor(0xc0, 0x30, 0x30));
    collectors(colL, oddL, 104, kBlue);
    p.setPen(kGrey);
    p.setFont(font(13));
    p.drawText(QRectF(0, 214, 240, 22), Qt::AlignCenter, caption);
    return img;
}

// The front of the unit with its fans, one a module.
QImage rztCentre(int fans, const QString &caption)
{
    QImage img(640, 160, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(640.0 / 960, 160.0 / 240);
    p.setPen(QPen(kBlue, 2));
    p.drawRect(QRectF(20, 40, 920, 120));
    const int n = std::max(fans, 1);
    const double m = 920.0 / n;
    for (int i = 0; i < n; ++i) {
        const QPointF c(20 + m * (i + 0.5), 100);
        p.setPen(QPen(kBlue, 2));
        p.drawEllipse(c, std::min(50.0, m * 0.4), std::min(50.0, m * 0.4));
        p.setPen(QPen(kGrey, 1));
        if (i > 0)
            p.drawLine(QPointF(20 + m * i, 40), QPointF(20 + m * i, 160));
    }
    for (double x : {30.0, 920.0})
        p.fillRect(QRectF(x, 160, 10, 50), kGrey);
    p.setPen(kGrey);
    p.setFont(font(14));
    p.drawText(QRectF(0, 214, 960, 22), Qt::AlignCenter, caption);
    return img;
}

bool rztDrawings(const QDir &img)
{
    img.mkpath(QStringLiteral("TecS/RZT"));
    auto path = [&img](const QString &name) { return img.filePath(QStringLiteral("TecS/RZT/") + name); };
    bool ok = true;
    // Defaults of each view, with and without the container width, and the
    // blanks of a pack length the user types.
    ok = saveGif(rztSide(true, 0, false, 0, false, true, QString()), path("_DefDxSiConSize.gif")) && ok;
    ok = saveGif(rztSide(false, 0, false, 0, false, true, QString()), path("_DefDxNoConSize.gif")) && ok;
    ok = saveGif(rztSide(true, 0, false, 0, false, false, QString()), path("_DefSxSiConSize.gif")) && ok;
    ok = saveGif(rztSide(false, 0, false, 0, false, false, QString()), path("_DefNoSiConSize.gif")) && ok;
    ok = saveGif(rztCentre(0, QString()), path("_DefCentrale.gif")) && ok;
    ok = saveGif(rztSide(false, 0, false, 0, false, true, QStringLiteral("a richiesta")), path("_BlkA.gif")) && ok;
    ok = saveGif(rztSide(false, 0, false, 0, false, false, QStringLiteral("a richiesta")), path("_BlkB.gif")) && ok;
    ok = saveGif(rztCentre(0, QStringLiteral("a richiesta")), path("_BlkCentrale.gif")) && ok;
    // Centre views: the module length of each catalogue pack length and its
    // number of fans ("1865x06": 11190 mm with 6 fans).
    const struct {
        int module, from, to;
    } modules[] = {{1770, 1, 6}, {1865, 1, 6}, {2065, 1, 6}, {2250, 1, 6}, {2300, 5, 5}};
    for (const auto &m : modules)
        for (int n = m.from; n <= m.to; ++n) {
            const QString stem = QStringLiteral("%1x%2").arg(m.module).arg(n, 2, 10, QLatin1Char('0'));
            ok = saveGif(rztCentre(n, QStringLiteral("%1 x %2").arg(m.module).arg(n)), path(stem + ".gif")) && ok;
        }
    // Side views of the collector arrangements the catalogue's coils give:
    // up to 4 collectors a circuit (HT 0 in one-circuit units).
    for (bool container : {false, true})
        for (int colH = 0; colH <= 4; ++colH)
            for (bool oddH : {false, true}) {
                if (colH == 0 && oddH)
                    continue;
                for (int colL = 1; colL <= 4; ++colL)
                    for (bool oddL : {false, true}) {
                        const QString stem = QStringLiteral("%1H%2%3L%4%5")
                                                 .arg(container ? "C" : "S")
                                                 .arg(colH)
                                                 .arg(oddH ? "D" : "P")
                                                 .arg(colL)
                                                 .arg(oddL ? "D" : "P");
                        ok = saveGif(rztSide(container, colH, oddH, colL, oddL, true, stem), path(stem + "A.gif")) && ok;
                        ok = saveGif(rztSide(container, colH, oddH, colL, oddL, false, stem), path(stem + "B.gif")) && ok;
                    }
            }
    return ok;
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data/Img folder>\n", argv[0]);
        return 2;
    }
    const QDir img(QString::fromLocal8Bit(argv[1]));
    for (const char *sub : {"Logo", "Help"})
        img.mkpath(QString::fromLatin1(sub));
    bool ok = save(logoVarnel(), img.filePath("Logo/Logo0.png"), "PNG") &&
              save(logoGroup(), img.filePath("Logo/Logo1.png"), "PNG");

    const Help helps[] = {
        {"HlpAero_I.jpg", 3, "Selezione aeroevaporatori",
         {"Scegliere famiglia, gamma, refrigerante e opzioni del modello.",
          "Inserire temperatura cella e Delta T (o temperatura di evaporazione): l'umidità relativa "
          "della cella ne è ricavata; con una cella calcolata i valori sono già proposti.",
          "Indicare la potenza richiesta: sono proposti i modelli entro la tolleranza delle impostazioni.",
          "«Calcolo» avvia la selezione; i risultati sono ordinati per prezzo. "
          "Un clic sull'intestazione di una colonna ordina la griglia.",
          "«Verifica» calcola il solo modello scelto alle condizioni date.",
          "«Rese» mostra le tabelle di resa di una gamma o di un modello; "
          "«Limiti dimensionali» esclude i modelli fuori misura.",
          "«Stampa» mostra l'anteprima della scheda tecnica e la stampa."}},
        {"HlpAero_E.jpg", 3, "Unit cooler selection",
         {"Choose family, range, refrigerant and the options of the model.",
          "Enter the room temperature and the delta T (or the evaporating temperature): the room's "
          "relative humidity follows from them; after a cold-room calculation its values are proposed.",
          "Enter the required capacity: the models within the tolerance of the settings are listed.",
          "\"Calculation\" starts the selection; results are ordered by price. "
          "Click a column heading to sort the grid.",
          "\"Check\" rates only the chosen model at the given conditions.",
          "\"Capacities\" shows the capacity tables of a range or a model; "
          "\"Size limits\" leaves out the models that do not fit.",
          "\"Print\" shows the preview of the technical sheet and prints it."}},
        {"HlpCond_I.jpg", 4, "Selezione condensatori ad aria",
         {"Scegliere famiglia, gamma, refrigerante e opzioni.",
          "Inserire temperatura dell'aria in ingresso e temperatura di condensazione.",
          "Scegliere il flusso dell'aria: verticale (V) od orizzontale (H).",
          "Indicare la potenza da smaltire: sono proposti i modelli entro la tolleranza.",
          "La griglia mostra capacità, margine, livello sonoro e classe di efficienza energetica.",
          "«Verifica» calcola il solo modello scelto; «Stampa» mostra l'anteprima della scheda tecnica "
          "e la stampa."}},
        {"HlpCond_E.jpg", 4, "Air-cooled condenser selection",
         {"Choose family, range, refrigerant and options.",
          "Enter the inlet air temperature and the condensing temperature.",
          "Choose the air flow: vertical (V) or horizontal (H).",
          "Enter the heat to reject: the models within the tolerance are listed.",
          "The grid shows capacity, margin, sound level and energy-efficiency class.",
          "\"Check\" rates only the chosen model; \"Print\" shows the preview of the technical sheet "
          "and prints it."}},
        {"HlpBrin_I.jpg", 3, "Selezione brine cooler",
         {"Scegliere famiglia, gamma e fluido; per le miscele scegliere la concentrazione.",
          "Inserire temperatura e umidità dell'aria in ingresso.",
          "Inserire le temperature del fluido in ingresso e in uscita, oppure la portata.",
          "Indicare la potenza richiesta.",
          "Ogni modello è calcolato con tutte le varianti di collettori: "
          "la griglia mostra capacità, portata, perdite di carico e circuiti.",
          "«Stampa», «File» e «Carrello» come nelle altre selezioni."}},
        {"HlpBrin_E.jpg", 3, "Brine cooler selection",
         {"Choose family, range and fluid; for mixtures choose the concentration.",
          "Enter temperature and humidity of the inlet air.",
          "Enter the fluid inlet and outlet temperatures, or the flow.",
          "Enter the required capacity.",
          "Every model is rated with each header variant: the grid shows capacity, flow, "
          "pressure drops and circuits.",
          "\"Print\", \"File\" and \"Cart\" work as in the other selections."}},
        {"HlpDryC_I.jpg", 4, "Selezione dry cooler",
         {"Scegliere famiglia, gamma e fluido con la sua concentrazione.",
          "Inserire la temperatura dell'aria in ingresso.",
          "Inserire le temperature del fluido in ingresso e in uscita.",
          "Scegliere il flusso dell'aria: verticale (V) od orizzontale (H).",
          "Indicare la potenza da smaltire: la griglia mostra capacità, margine, portata, "
          "perdite di carico, livello sonoro e classe energetica.",
          "«Stampa», «File» e «Carrello» come nelle altre selezioni."}},
        {"HlpDryC_E.jpg", 4, "Dry cooler selection",
         {"Choose family, range and fluid with its concentration.",
          "Enter the inlet air temperature.",
          "Enter the fluid inlet and outlet temperatures.",
          "Choose the air flow: vertical (V) or horizontal (H).",
          "Enter the heat to reject: the grid shows capacity, margin, flow, pressure drops, "
          "sound level and energy class.",
          "\"Print\", \"File\" and \"Cart\" work as in the other selections."}},
        {"HlpCong_I.jpg", 0, "Calcolo cella frigorifera",
         {"Scegliere l'applicazione: conservazione, congelamento, abbattimento o calcolo libero.",
          "Inserire le dimensioni interne della cella e le temperature interna ed esterna.",
          "Definire pareti, soffitto e pavimento con il loro isolamento.",
          "Scegliere i prodotti, la quantità giornaliera e l'imballo.",
          "Indicare persone, illuminazione e ore di lavoro al giorno.",
          "«Calcolo» mostra il carico termico giornaliero e la potenza oraria; "
          "per il congelamento anche il tempo di congelamento.",
          "Il risultato diventa il valore proposto nelle selezioni dei prodotti."}},
        {"HlpCong_E.jpg", 0, "Cold room calculation",
         {"Choose the application: storage, freezing, blast chilling or free calculation.",
          "Enter the inside dimensions of the room and the inside and outside temperatures.",
          "Define walls, ceiling and floor with their insulation.",
          "Choose the products, the daily quantity and the packaging.",
          "Enter people, lighting and working hours per day.",
          "\"Calculation\" shows the daily heat load and the hourly capacity; "
          "for freezing also the freezing time.",
          "The result becomes the proposed duty of the product selections."}},
    };
    // The technical drawings: one per range, air flow and number of fans
    // ("CA4_V" with 3 fans is CA4_V3.gif), as the catalogue's models name
    // them.
    img.mkpath(QStringLiteral("TecS"));
    const struct {
        const char *stem;
        const char *title;
        const Sheet *sheet;
        int maxFans;
        bool vertical;
    } drawings[] = {
        {"CB45_T", "CB 4.5", &kAeroSheet, 6, false},   {"CB70_T", "CB 7", &kAeroSheet, 6, false},
        {"IN60_T", "IN 6", &kAeroSheet, 6, false},     {"IN10_T", "IN 10", &kAeroSheet, 6, false},
        {"DF40_T", "DF 4", &kAeroSheet, 6, false},     {"DF60_T", "DF 6", &kAeroSheet, 6, false},
        {"CO70_T", "CO 7 - CO2", &kAeroSheet, 6, false}, {"CO10_T", "CO 10 - CO2", &kAeroSheet, 6, false},
        {"NH60_T", "NH 6 - NH3", &kAeroSheet, 6, false}, {"QXH10_T", "QXH 10 - R410A", &kAeroSheet, 6, false},
        {"CA4_H", "CA 4 - H", &kCondeSheet, 6, false}, {"CA4_V", "CA 4 - V", &kCondeSheet, 6, true},
        {"CA6_H", "CA 6 - H", &kCondeSheet, 6, false}, {"CA6_V", "CA 6 - V", &kCondeSheet, 6, true},
        {"CR_H", "CR - H", &kCondeSheet, 6, false},    {"CR_V", "CR - V", &kCondeSheet, 6, true},
        {"DV_V", "DV - V", &kDrySheet, 5, true},       {"DH_H", "DH - H", &kDrySheet, 5, false},
        {"DX_V", "DX - V", &kDrySheet, 5, true},       {"DX_H", "DX - H", &kDrySheet, 5, false},
        {"DS_H", "DS - H", &kDrySheet, 5, false},
    };
    for (const auto &d : drawings)
        for (int fans = 1; fans <= d.maxFans; ++fans) {
            bool drawn = true;
            const QString title = QString::fromLatin1(d.title);
            const QImage pic = d.sheet == &kAeroSheet ? techAero(title, fans, &drawn)
                                                      : techHot(*d.sheet, title, fans, d.vertical, &drawn);
            ok = drawn && saveGif(pic, img.filePath(QStringLiteral("TecS/%1%2.gif").arg(QLatin1String(d.stem)).arg(fans))) &&
                 ok;
        }

    // Unit coolers: the default picture, families, ranges and models (one
    // picture per range), as the catalogue rows name them.
    img.mkpath(QStringLiteral("FreF"));
    const QColor kCO2(0x2e, 0x8b, 0x57), kNH3(0xc0, 0x7a, 0x10), kR410(0x8b, 0x2e, 0x5a);
    const struct {
        const char *file;
        const char *title;
        int fans, units;
        QColor accent;
    } products[] = {
        {"DefFreF.jpg", "Aeroevaporatore", 2, 1, kBlue},
        {"FamCB.jpg", "Cubici", 2, 2, kBlue},        {"FamIN.jpg", "Industriali", 3, 2, kBlue},
        {"FamDF.jpg", "Doppio flusso", 2, 2, kGrey}, {"FamCO.jpg", "CO2", 2, 2, kCO2},
        {"FamNH.jpg", "NH3", 3, 2, kNH3},            {"FamCR.jpg", "R410A", 3, 2, kR410},
        {"GamCB45.jpg", "CB 4.5", 2, 1, kBlue},      {"GamCB70.jpg", "CB 7", 2, 1, kBlue},
        {"GamIN60.jpg", "IN 6", 3, 1, kBlue},        {"GamIN10.jpg", "IN 10", 3, 1, kBlue},
        {"GamDF40.jpg", "DF 4", 2, 1, kGrey},        {"GamDF60.jpg", "DF 6", 2, 1, kGrey},
        {"GamCO70.jpg", "CO 7", 2, 1, kCO2},         {"GamCO10.jpg", "CO 10", 3, 1, kCO2},
        {"GamNH60.jpg", "NH 6", 3, 1, kNH3},         {"GamQXH.jpg", "QXH 10", 3, 1, kR410},
        {"CB45.jpg", "CB45", 1, 1, kBlue},           {"CB70.jpg", "CB70", 1, 1, kBlue},
        {"IN60.jpg", "IN60", 1, 1, kBlue},           {"IN10.jpg", "IN10", 1, 1, kBlue},
        {"DF40.jpg", "DF40", 1, 1, kGrey},           {"DF60.jpg", "DF60", 1, 1, kGrey},
        {"CO70.jpg", "CO70", 1, 1, kCO2},            {"CO10.jpg", "CO10", 1, 1, kCO2},
        {"NH60.jpg", "NH60", 1, 1, kNH3},            {"QXH10.jpg", "QXH10", 1, 1, kR410},
    };
    for (const auto &d : products)
        ok = save(productPicture(QString::fromUtf8(d.title), d.fans, d.units, d.accent),
                  img.filePath(QStringLiteral("FreF/") + QString::fromLatin1(d.file)), "JPG") &&
             ok;

    // Condensers: the default picture, families, ranges and models (one
    // picture per range), as the catalogue rows name them.
    img.mkpath(QStringLiteral("FreH"));
    const QColor kCon(0x6a, 0x6a, 0x6a);
    const struct {
        const char *file;
        const char *title;
        int fans, units;
        QColor accent;
    } cond[] = {
        {"DefFreH.jpg", "Condensatore", 2, 1, kCon},
        {"FamCA.jpg", "Condensatori", 3, 2, kCon},  {"FamCR.jpg", "R410A", 3, 2, kR410},
        {"FamDC.jpg", "Doppio circuito", 2, 2, kBlue},
        {"GamCA4.jpg", "CA - 4 poli", 3, 1, kCon},  {"GamCA6.jpg", "CA - 6 poli", 3, 1, kCon},
        {"GamCR.jpg", "CR - R410A", 3, 1, kR410},   {"GamDC.jpg", "DC", 2, 1, kBlue},
        {"GamQXH.jpg", "QXH", 2, 1, kCO2},          {"GamJVD.jpg", "JVD", 4, 1, kCO2},
        {"CA4.jpg", "CA4", 1, 1, kCon},             {"CA6.jpg", "CA6", 1, 1, kCon},
        {"CR.jpg", "CR", 1, 1, kR410},              {"DC.jpg", "DC", 1, 1, kBlue},
        {"QXH.jpg", "QXH", 1, 1, kCO2},             {"JVD.jpg", "JVD", 1, 1, kCO2},
    };
    for (const auto &d : cond)
        ok = save(productPicture(QString::fromUtf8(d.title), d.fans, d.units, d.accent),
                  img.filePath(QStringLiteral("FreH/") + QString::fromLatin1(d.file)), "JPG") &&
             ok;

    // Brine coolers: the default picture, families, ranges and models (one
    // picture per range), as the catalogue rows name them.
    img.mkpath(QStringLiteral("H2OF"));
    const QColor kBrine(0x1f, 0x8c, 0x8c);
    const struct {
        const char *file;
        const char *title;
        int fans, units;
        QColor accent;
    } brine[] = {
        {"DefH2OF.jpg", "Brine cooler", 2, 1, kBrine},
        {"FamBC.jpg", "Cubici", 2, 2, kBrine},     {"FamBI.jpg", "Industriali", 3, 2, kBrine},
        {"GamBC45.jpg", "BC 4.5", 2, 1, kBrine},   {"GamBC70.jpg", "BC 7", 2, 1, kBrine},
        {"GamBI70.jpg", "BI 7", 3, 1, kBrine},     {"GamBI10.jpg", "BI 10 / 12", 3, 1, kBrine},
        {"BC45.jpg", "BC45", 1, 1, kBrine},        {"BC70.jpg", "BC70", 1, 1, kBrine},
        {"BI70.jpg", "BI70", 1, 1, kBrine},        {"BI10.jpg", "BI10", 1, 1, kBrine},
    };
    for (const auto &d : brine)
        ok = save(productPicture(QString::fromUtf8(d.title), d.fans, d.units, d.accent),
                  img.filePath(QStringLiteral("H2OF/") + QString::fromLatin1(d.file)), "JPG") &&
             ok;

    // Dry coolers: the default picture, families, ranges and models (one
    // picture per range), as the catalogue rows name them.
    img.mkpath(QStringLiteral("H2OH"));
    const QColor kDry(0xb0, 0x3a, 0x2e);
    const struct {
        const char *file;
        const char *title;
        int fans, units;
        QColor accent;
    } dry[] = {
        {"DefH2OH.jpg", "Dry cooler", 2, 1, kDry},
        {"FamDRY.jpg", "Dry cooler", 3, 2, kDry}, {"FamDRS.jpg", "Speciali", 2, 2, kGrey},
        {"GamDV.jpg", "DV - V", 2, 1, kDry},       {"GamDH.jpg", "DH - H", 3, 1, kDry},
        {"GamDX.jpg", "DX - V/H", 4, 1, kDry},     {"GamDS.jpg", "DS", 3, 1, kGrey},
        {"DV.jpg", "DV", 1, 1, kDry},              {"DH.jpg", "DH", 1, 1, kDry},
        {"DX.jpg", "DX", 1, 1, kDry},              {"DS.jpg", "DS", 1, 1, kGrey},
    };
    for (const auto &d : dry)
        ok = save(productPicture(QString::fromUtf8(d.title), d.fans, d.units, d.accent),
                  img.filePath(QStringLiteral("H2OH/") + QString::fromLatin1(d.file)), "JPG") &&
             ok;

    for (const Help &h : helps)
        ok = save(helpPicture(h), img.filePath(QStringLiteral("Help/") + QString::fromLatin1(h.file)), "JPG") && ok;
    ok = rztDrawings(img) && ok;
    return ok ? 0 : 1;
}
