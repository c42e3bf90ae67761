// Draws the program's own pictures into data/Img: the two logos of the
// printed sheets, the default technical drawing and the help pictures of
// every product line in Italian and English.
//
//   cmake --build <build> --target make_varnel_pictures
//   <build>/tests/app/output/make_varnel_pictures <source>/data/Img
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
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
          "«Stampa» mostra l'anteprima della scheda tecnica; «File» scrive il risultato in un file di testo "
          "nella cartella dei report.",
          "«Carrello» aggiunge il modello all'ordine."}},
        {"HlpAero_E.jpg", 3, "Unit cooler selection",
         {"Choose family, range, refrigerant and the options of the model.",
          "Enter room temperature, relative humidity and evaporating temperature; "
          "after a cold-room calculation its values are proposed.",
          "Enter the required capacity: the models within the tolerance of the settings are listed.",
          "\"Calculation\" starts the selection; results are ordered by price. "
          "Click a column heading to sort the grid.",
          "\"Verification\" rates only the chosen model at the given conditions.",
          "\"Print\" shows the preview of the technical sheet; \"File\" writes the result as a text file "
          "into the report folder.",
          "\"Cart\" adds the model to the order."}},
        {"HlpCond_I.jpg", 4, "Selezione condensatori ad aria",
         {"Scegliere famiglia, gamma, refrigerante e opzioni.",
          "Inserire temperatura dell'aria in ingresso e temperatura di condensazione.",
          "Scegliere il flusso dell'aria: verticale (V) od orizzontale (H).",
          "Indicare la potenza da smaltire: sono proposti i modelli entro la tolleranza.",
          "La griglia mostra capacità, margine, livello sonoro e classe di efficienza energetica.",
          "«Stampa», «File» e «Carrello» come nelle altre selezioni."}},
        {"HlpCond_E.jpg", 4, "Air-cooled condenser selection",
         {"Choose family, range, refrigerant and options.",
          "Enter the inlet air temperature and the condensing temperature.",
          "Choose the air flow: vertical (V) or horizontal (H).",
          "Enter the heat to reject: the models within the tolerance are listed.",
          "The grid shows capacity, margin, sound level and energy-efficiency class.",
          "\"Print\", \"File\" and \"Cart\" work as in the other selections."}},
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
    for (const Help &h : helps)
        ok = save(helpPicture(h), img.filePath(QStringLiteral("Help/") + QString::fromLatin1(h.file)), "JPG") && ok;
    return ok ? 0 : 1;
}
