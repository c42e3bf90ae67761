// Draws the guidance picture of the storage-room window: room relative
// humidity against the temperature difference Δt between room air and
// evaporator, two columns of seven lines ("98 %  <->  Δt 3.5").
//
// Usage: MakeHumidityPicture <output.png>
// The picture in data/Img/Cella/UmiDt.png was made with this program.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s output.png\n", argv[0]);
        return 2;
    }
    struct Line {
        int rh;
        const char *dt;
    };
    const Line lines[14] = {{98, "3.5"}, {95, "4.0"}, {92, "4.5"}, {90, "5.0"}, {87, "5.5"},
                            {85, "6.0"}, {83, "6.5"}, {81, "7.0"}, {79, "7.5"}, {77, "8.0"},
                            {75, "8.5"}, {73, "9.0"}, {72, "9.5"}, {70, "10.0"}};

    const int w = 300, h = 180;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 225));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, w - 1, h - 1);

    QFont head(QStringLiteral("Sans Serif"));
    head.setPixelSize(12);
    head.setBold(true);
    p.setFont(head);
    p.drawText(QRect(0, 4, w, 18), Qt::AlignCenter, QStringLiteral("U.R. %  \u2194  \u0394t (K)"));
    p.drawLine(8, 24, w - 8, 24);
    p.drawLine(w / 2, 28, w / 2, h - 8);

    QFont body(QStringLiteral("Sans Serif"));
    body.setPixelSize(12);
    p.setFont(body);
    const int top = 32, step = 20;
    for (int i = 0; i < 14; ++i) {
        const int col = i / 7, row = i % 7;
        const int x = col * (w / 2);
        const int y = top + row * step;
        p.drawText(QRect(x + 10, y, 40, step), Qt::AlignRight | Qt::AlignVCenter, QString::number(lines[i].rh));
        p.drawText(QRect(x + 52, y, 30, step), Qt::AlignCenter, QStringLiteral("\u2194"));
        p.drawText(QRect(x + 84, y, 60, step), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("\u0394t ") + QString::fromLatin1(lines[i].dt));
    }
    p.end();
    if (!img.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
