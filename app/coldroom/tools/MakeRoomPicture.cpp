// Draws the picture of the room-definition window's dimensions frame: the
// room as a box in a three-quarter view with its length L, width W and
// height H marked, and the outside air beside it.
//
// Usage: MakeRoomPicture <output.png>
// The picture in data/Img/Cella/DimCel.png was made with this program.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s output.png\n", argv[0]);
        return 2;
    }
    // Drawn at four times the size shown, so that the scaled picture stays sharp.
    const int w = 240, h = 400;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor blue(0x1f, 0x4e, 0x8c), ice(0xd8, 0xe8, 0xf6);
    // Front face, top and side of the room.
    const double x0 = 30, y0 = 150, fw = 130, fh = 150, d = 50;
    const QPolygonF front({QPointF(x0, y0), QPointF(x0 + fw, y0), QPointF(x0 + fw, y0 + fh), QPointF(x0, y0 + fh)});
    const QPolygonF top({QPointF(x0, y0), QPointF(x0 + d, y0 - d), QPointF(x0 + fw + d, y0 - d), QPointF(x0 + fw, y0)});
    const QPolygonF side({QPointF(x0 + fw, y0), QPointF(x0 + fw + d, y0 - d), QPointF(x0 + fw + d, y0 + fh - d),
                          QPointF(x0 + fw, y0 + fh)});
    p.setPen(QPen(blue, 4));
    p.setBrush(ice);
    p.drawPolygon(front);
    p.setBrush(ice.darker(108));
    p.drawPolygon(top);
    p.setBrush(ice.darker(118));
    p.drawPolygon(side);
    // The door.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x0 + 45, y0 + 60, 40, fh - 60));

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(x0, y0 + fh + 8, fw, 50), Qt::AlignCenter, QStringLiteral("L"));
    p.drawText(QRectF(x0 + fw + 8, y0 + fh - d - 10, 60, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("W"));
    p.drawText(QRectF(0, y0 + 20, x0 - 2, 50), Qt::AlignCenter, QStringLiteral("H"));

    // The outside air: a thermometer above the room.
    p.setPen(QPen(Qt::red, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 20), QPointF(200, 60));
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(200, 68), 9, 9);
    p.end();
    if (!img.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
