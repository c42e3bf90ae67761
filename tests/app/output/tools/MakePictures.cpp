// Draws the program's own pictures into data/Img: the two logos of the
// printed sheets, the default technical drawing, the technical drawings of
// the catalogue's ranges (GIF, in Img/TecS), the three views of the RZT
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

// A coil casing seen from the front with n fans, and its dimension letters.
void unitSketch(QPainter &p, const QRectF &r, int fans, bool letters)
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
    if (!letters)
        return;
    p.setPen(QPen(kGrey, 2, Qt::DashLine));
    p.drawLine(QPointF(r.left(), r.bottom() + 40), QPointF(r.right(), r.bottom() + 40));
    p.drawLine(QPointF(r.right() + 40, r.top()), QPointF(r.right() + 40, r.bottom()));
    p.setPen(Qt::black);
    p.setFont(font(40, true));
    p.drawText(QRectF(r.center().x() - 40, r.bottom() + 45, 80, 50), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRectF(r.right() + 50, r.center().y() - 25, 60, 50), Qt::AlignCenter, QStringLiteral("B"));
}

QImage techDefault()
{
    QImage img(1200, 800, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    unitSketch(p, QRectF(150, 180, 800, 300), 3, true);
    p.setPen(kGrey);
    p.setFont(font(38, false, true));
    p.drawText(QRectF(0, 640, 1200, 60), Qt::AlignCenter, QStringLiteral("Disegno tecnico non disponibile"));
    p.drawText(QRectF(0, 700, 1200, 60), Qt::AlignCenter, QStringLiteral("Technical drawing not available"));
    return img;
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

// The technical drawing of a range: front view with its fans and the
// dimension letters, and the side view; V drawings show the air upwards.
QImage techDrawing(const QString &title, int fans, bool vertical)
{
    QImage img(900, 600, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF front(60, 150, 560, 220);
    unitSketch(p, front, fans, true);
    // Side view with the connections.
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(kIce);
    const QRectF side(730, 150, 110, 220);
    p.drawRect(side);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(side.right(), side.top() + 40), QPointF(side.right() + 30, side.top() + 40));
    p.drawLine(QPointF(side.right(), side.bottom() - 40), QPointF(side.right() + 30, side.bottom() - 40));
    p.setPen(QPen(kGrey, 2, Qt::DashLine));
    p.drawLine(QPointF(side.left(), side.bottom() + 40), QPointF(side.right(), side.bottom() + 40));
    p.setPen(Qt::black);
    p.setFont(font(40, true));
    p.drawText(QRectF(side.center().x() - 40, side.bottom() + 45, 80, 50), Qt::AlignCenter, QStringLiteral("C"));
    // Air flow.
    p.setPen(QPen(kBlue, 5));
    if (vertical) {
        p.drawLine(QPointF(340, 130), QPointF(340, 40));
        p.drawLine(QPointF(340, 40), QPointF(325, 60));
        p.drawLine(QPointF(340, 40), QPointF(355, 60));
    } else {
        p.drawLine(QPointF(850, 110), QPointF(740, 110));
        p.drawLine(QPointF(740, 110), QPointF(760, 95));
        p.drawLine(QPointF(740, 110), QPointF(760, 125));
    }
    p.setPen(Qt::black);
    p.setFont(font(34, true));
    p.drawText(QRectF(0, 520, 900, 60), Qt::AlignCenter, title);
    return img;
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
        unitSketch(p, front, fans, false);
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
        unitSketch(p, QRectF(640, 160, 320, 130), h.fans, false);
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
              save(logoGroup(), img.filePath("Logo/Logo1.png"), "PNG") &&
              save(techDefault(), img.filePath("TecDef.Jpg"), "JPG");

    const Help helps[] = {
        {"HlpAero_I.jpg", 3, "Selezione aeroevaporatori",
         {"Scegliere famiglia, gamma, refrigerante e opzioni del modello.",
          "Inserire temperatura cella, umidità relativa e temperatura di evaporazione; "
          "con una cella calcolata i valori sono già proposti.",
          "Indicare la potenza richiesta: sono proposti i modelli entro la tolleranza delle impostazioni.",
          "«Calcolo» avvia la selezione; i risultati sono ordinati per prezzo. "
          "Un clic sull'intestazione di una colonna ordina la griglia.",
          "«Verifica» calcola il solo modello scelto alle condizioni date.",
          "«Rese» mostra le tabelle di resa di una gamma o di un modello; "
          "«Limiti dimensionali» esclude i modelli fuori misura.",
          "«Stampa» mostra l'anteprima della scheda tecnica e la stampa."}},
        {"HlpAero_E.jpg", 3, "Unit cooler selection",
         {"Choose family, range, refrigerant and the options of the model.",
          "Enter room temperature, relative humidity and evaporating temperature; "
          "after a cold-room calculation its values are proposed.",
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
    img.mkpath(QStringLiteral("TecS"));
    const struct {
        const char *stem;
        const char *title;
        int fans;
        bool vertical;
    } drawings[] = {
        {"CB45_T", "CB 4.5", 3, false}, {"CB70_T", "CB 7", 3, false},   {"IN60_T", "IN 6", 4, false},
        {"IN10_T", "IN 10", 4, false},  {"DF40_T", "DF 4", 3, false},   {"DF60_T", "DF 6", 3, false},
        {"CA4_H", "CA 4 - H", 4, false}, {"CA4_V", "CA 4 - V", 4, true}, {"CA6_H", "CA 6 - H", 4, false},
        {"CA6_V", "CA 6 - V", 4, true}, {"CR_H", "CR - H", 3, false},   {"CR_V", "CR - V", 3, true},
        {"CO70_T", "CO 7 - CO2", 3, false}, {"CO10_T", "CO 10 - CO2", 4, false}, {"NH60_T", "NH 6 - NH3", 4, false},
        {"QXH10_T", "QXH 10 - R410A", 4, false},
        {"DV_V", "DV - V", 3, true},    {"DH_H", "DH - H", 3, false},   {"DX_V", "DX - V", 4, true},
        {"DX_H", "DX - H", 4, false},   {"DS_H", "DS - H", 3, false},
    };
    for (const auto &d : drawings)
        ok = saveGif(techDrawing(QString::fromLatin1(d.title), d.fans, d.vertical),
                     img.filePath(QStringLiteral("TecS/") + QString::fromLatin1(d.stem) + QStringLiteral(".gif"))) && ok;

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
