#include "coil/report/MyForm.h"

#include "coil/report/ReportSupport.h"
#include "coil/report/SheetOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace OndrixCoil {

namespace {

constexpr int kRowHeight = 255;
// Every step of a key on the note or the picture, twips.
constexpr int kKeyStep = 60;
// The picture dialog's filter: description and patterns of each choice.
constexpr const char *kPictureFilter =
    "BitMap (*.bmp;*.dib)|*.bmp|Images Gif (*.gif)|*.gif|Images JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
    "Metafile (*.wmf;*.emf)|*.wmf;*.emf|Icons (*.ico;*.cur)|*.ico;*.cur|All files (*.*)|*.*";

const QColor kWhite(0xFF, 0xFF, 0xFF);
// The desktop colour behind the sheet.
const QColor kDesktop(0x3A, 0x6E, 0xA5);

QLabel *label(ui::ControlArray<QLabel> &arr, int index, QWidget *parent, const char *caption, int left,
              int top, int width, Qt::Alignment align = Qt::AlignLeft)
{
    QLabel *l = ui::addLabel(arr, index, parent, caption, left, top, width, kRowHeight);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// A value label: right-aligned unless told otherwise, empty at design.
QLabel *value(ui::ControlArray<QLabel> &arr, int index, QWidget *parent, int left, int top, int width,
              Qt::Alignment align = Qt::AlignRight)
{
    return label(arr, index, parent, "", left, top, width, align);
}

QLabel *named(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
              Qt::Alignment align = Qt::AlignLeft)
{
    QLabel *l = ui::addLabel(parent, name, caption, left, top, width, kRowHeight);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QWidget *frame(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *f = ui::addControl<QFrame>(parent, name, left, top, width, height);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

prt::LayoutLine *line(QWidget *parent, const char *name, int y, int width)
{
    auto *l = new prt::LayoutLine(parent, 0, y, width, y);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

void setFontStyle(QLabel *l, bool bold, bool italic)
{
    QFont f = l->font();
    f.setBold(bold);
    f.setItalic(italic);
    l->setFont(f);
}

void setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The maker's logo of the sheet, drawn at the size it prints (2850 x 405
// twips at 600 dpi).
QPixmap logoPicture()
{
    QImage img(1188, 169, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 169, 169), QColor(0x00, 0x4B, 0x8D));
    p.setPen(Qt::white);
    QFont f = ui::programFont(8.25, true);
    f.setPixelSize(120);
    p.setFont(f);
    p.drawText(QRect(0, 0, 169, 169), Qt::AlignCenter, QStringLiteral("B"));
    p.setPen(QColor(0x00, 0x4B, 0x8D));
    f.setPixelSize(110);
    p.setFont(f);
    p.drawText(QRect(200, 0, 988, 169), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("BREVANT"));
    p.end();
    return QPixmap::fromImage(img);
}

// The VB filter "description|patterns|..." as Qt's "description (patterns);;...".
QString qtFilter(const QString &vb)
{
    const QStringList parts = vb.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

void setTop(QWidget *w, int top)
{
    ui::moveTopTwips(w, top - ui::topTwips(w));
}

} // namespace

MyForm::MyForm(std::shared_ptr<Calcoli> engine) : ui::Form(nullptr), engine_(engine)
{
    setObjectName(QStringLiteral("MyForm"));
    setWindowTitle(QStringLiteral("Ouput Video"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setBackground(this, kDesktop);
    ui::setClientSizeTwips(this, kDesignWidth, kDesignHeight);
    build();
}

MyForm::~MyForm() = default;

void MyForm::build()
{
    fraStampa = frame(this, "fraStampa", kSheetLeft, kSheetTop, 10515, 15615);

    fraDatiMat = frame(fraStampa, "fraDatiMat", 45, 9630, 10335, 2085);
    fraDatiMat->hide();
    fraUltDati = frame(fraStampa, "fraUltDati", -30, 11775, 10455, 2220);

    MyImage = named(fraStampa, "MyImage", "", 8550, 1125, 1365);
    ui::place(MyImage, 8550, 1125, 1365, 225);
    MyImage->setScaledContents(true);
    MyImage->setCursor(Qt::ArrowCursor);
    MyImage->setFocusPolicy(Qt::StrongFocus);
    MyImage->hide();

    // Right of the customer box, which holds a reference of 40 capitals.
    txtNote = ui::addControl<QPlainTextEdit>(fraStampa, "txtNote", 5100, 180, 2475, 285);
    txtNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPointSizeF(8.25);
    txtNote->setFont(noteFont);
    txtNote->hide();

    fraBase = frame(fraStampa, "fraBase", 0, 1395, 10455, 8535);

    TrayIcon = named(fraStampa, "TrayIcon", "", 6480, 45, 480);
    TrayIcon->hide();

    txtCustomer = ui::addText(fraStampa, "txtCustomer", 1140, 180, 3915, 285,
                              {.align = Qt::AlignLeft, .maxLength = 0});
    txtProject = ui::addText(fraStampa, "txtProject", 1140, 780, 6435, 285,
                             {.align = Qt::AlignLeft, .maxLength = 0});

    fraCodici = frame(fraStampa, "fraCodici", 0, 13320, 10395, 2295);
    fraCodici->hide();
    fraVentil = frame(fraStampa, "fraVentil", 60, 9840, 10395, 1995);

    imgLogo = named(fraStampa, "imgLogo", "", 7635, 180, 2850);
    ui::place(imgLogo, 7635, 180, 2850, 405);
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(logoPicture());

    value(lblOutPutB, 1, fraStampa, 1140, 480, 1455, Qt::AlignLeft); // the date, "13/12/2026"
    label(lblOutput, 2, fraStampa, "Progetto", 180, 780, 915);
    label(lblOutput, 1, fraStampa, "Data", 180, 480, 915);
    label(lblOutput, 0, fraStampa, "Cliente", 180, 180, 915);
    lblOndrix = named(fraStampa, "lblOndrix", "", 9165, 765, 795);
    lblCustomer = named(fraStampa, "lblCustomer", "", 7665, 765, 1455, Qt::AlignRight);

    buildBase();
    buildProperties();
    buildMaterials();
    buildFan();
    buildCodes();

    ui::addButton(Command1, 1, this, "&Uscita", 9540, 0, 975, 315);
    VScroll1 = ui::addControl<QScrollBar>(this, "VScroll1", 10620, 0, 195, kDesignHeight);
    VScroll1->setOrientation(Qt::Vertical);
    ui::addButton(Command1, 0, this, "&Stampa", 8280, 0, 1155, 315);
    ui::addButton(Command1, 2, this, "&Salva su file", 6060, 0, 2115, 315);
    ui::addButton(Command1, 3, this, "Stampa &Prezzo", 3840, 0, 2115, 315);
    Command1.onClick([this](int i) { onCommand(i); });
    for (const auto &[i, b] : Command1.items())
        b->setAutoDefault(false);

    mnuOptions = new QMenu(QStringLiteral("Opzioni"), this);
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuNote = mnuOptions->addAction(QStringLiteral("Note"));
    mnuNote->setObjectName(QStringLiteral("mnuNote"));
    mnuOggetto = mnuOptions->addAction(QStringLiteral("Inserisci oggetto"));
    mnuOggetto->setObjectName(QStringLiteral("mnuOggetto"));
    mnuLoad = new QMenu(QStringLiteral("Load"), this);
    mnuLoad->setObjectName(QStringLiteral("mnuLoad"));
    mnuLoadObject = mnuLoad->addAction(QStringLiteral("Carica oggetto"));
    mnuLoadObject->setObjectName(QStringLiteral("mnuLoadObject"));
    connect(mnuNote, &QAction::triggered, this, [this] { placeNote(); });
    connect(mnuOggetto, &QAction::triggered, this, [this] { insertObject(); });

    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { onScroll(v); });
    connect(VScroll1, &QScrollBar::sliderMoved, this, [this](int v) { onScroll(v); });

    // A press on a frame, a label or a box of the sheet stays there: only
    // the sheet's own surface and the picture answer it.
    for (QObject *o : fraStampa->children()) {
        if (auto *w = qobject_cast<QWidget *>(o))
            w->setAttribute(Qt::WA_NoMousePropagation);
    }
    fraStampa->installEventFilter(this);
    MyImage->installEventFilter(this);
    txtNote->installEventFilter(this);
    txtCustomer->installEventFilter(this);
    txtProject->installEventFilter(this);
}

void MyForm::buildBase()
{
    QWidget *b = fraBase;
    constexpr int W = 10455;
    line(b, "Line2", 60, W);
    line(b, "Line3", 1380, W);
    line(b, "Line4", 3060, W);
    line(b, "Line1", 6780, W);
    line(b, "Line5", 7920, W);
    line(b, "Line6", 8400, W);

    // Head of the block.
    label(lblOutput, 3, b, "Codice OXU", 180, 120, 1515);
    setFontStyle(value(lblOutPutB, 3, b, 1740, 120, 4935, Qt::AlignLeft), true, false);
    lblApplicazione = named(b, "lblApplicazione", "", 6780, 120, 1455);
    label(lblOutput, 49, b, "", 8520, 180, 1095)->hide();
    value(lblOutPutB, 49, b, 9660, 180, 795)->hide();
    label(lblOutput, 4, b, "Tipo aletta", 180, 420, 1515);
    // The fin geometry's name is long: it takes the middle of the row, and
    // the fin type and the standard marker stand at its right end.
    value(lblOutPutB, 4, b, 1740, 420, 2055, Qt::AlignLeft); // "36.6  X  31.7  Staggered"
    value(lblOutPutB, 68, b, 3840, 420, 4680, Qt::AlignLeft)->hide();
    lbltipoaletta = named(b, "lbltipoaletta", "", 8565, 420, 975);
    lblCalcStd = named(b, "lblCalcStd", "", 9555, 420, 615);
    label(lblOutput, 5, b, "Tipo tubo", 180, 720, 1515);
    value(lblOutPutB, 5, b, 1740, 720, 4935, Qt::AlignLeft);
    lblHoC = named(b, "lblHoC", "", 6780, 720, 2835);
    lblHoC->hide();
    label(lblOutput, 6, b, "Fluido", 180, 1020, 1515);
    value(lblOutPutB, 6, b, 1740, 1020, 4935, Qt::AlignLeft);

    // Coil figures.
    label(lblOutput, 7, b, "Tubi utilizzati", 180, 1500, 2535);
    value(lblOutPutB, 7, b, 2820, 1500, 1455, Qt::AlignLeft);
    label(lblOutput, 10, b, "HxLxP [mm]", 5580, 1500, 2955);
    value(lblOutPutB, 10, b, 8565, 1500, 1800, Qt::AlignLeft);
    label(lblOutput, 8, b, "Tubi non utilizzati", 180, 1800, 2535);
    value(lblOutPutB, 8, b, 2820, 1800, 1455, Qt::AlignLeft);
    label(lblOutput, 11, b, "Superficie esterna [m2]", 5580, 1800, 2955);
    value(lblOutPutB, 11, b, 8565, 1800, 810);
    label(lblOutput, 9, b, "Volume interno [l]", 180, 2100, 2535);
    value(lblOutPutB, 9, b, 2820, 2100, 1455, Qt::AlignLeft);
    label(lblOutput, 12, b, "Superficie frontale [m2]", 5580, 2100, 2955);
    value(lblOutPutB, 12, b, 8565, 2100, 810);
    label(lblOutput, 48, b, "Collettori", 180, 2400, 2535);
    value(lblOutPutB, 48, b, 2820, 2400, 2670, Qt::AlignLeft)->hide();
    label(lblOutput, 13, b, "Superficie interna [m2]", 5580, 2400, 2955);
    value(lblOutPutB, 13, b, 8565, 2400, 810);
    label(lblOutput, 22, b, "Tubi per circuito", 180, 2700, 2535);
    value(lblOutPutB, 22, b, 2820, 2700, 1455, Qt::AlignLeft);
    label(lblOutput, 50, b, "Profondità STD", 5580, 2700, 1275)->hide();
    value(lblOutPutB, 50, b, 6900, 2700, 615)->hide();
    label(lblOutput, 52, b, "Peso appr.", 7620, 2700, 1455)->hide(); // "Approx. weight"
    value(lblOutPutB, 66, b, 9555, 2700, 810)->hide();

    // Air side and fluid side.
    label(lblOutput, 57, b, "LATO ARIA", 180, 3180, 3495, Qt::AlignHCenter);
    label(lblOutput, 59, b, "LATO -", 5580, 3180, 3675, Qt::AlignHCenter);
    struct AirRow {
        int caption;
        const char *text;
        int top;
        int nominal; // -1 none
    };
    const AirRow air[] = {
        {14, "Temp. ingresso [°C]", 3540, -1},   {15, "UR Ingresso [%]", 3840, -1},
        {16, "Temp. uscita [°C]", 4140, 54},     {17, "UR uscita [%]", 4440, 55},
        {18, "Portata [m3/h]", 4740, -1},        {19, "Portata [kg/s]", 5040, -1},
        {20, "Velocita frontale [m/s]", 5340, -1}, {21, "Perdita di carico [Pa]", 5640, -1},
        {23, "Pressione barometrica [kPa]", 6120, -1}, {24, "Altitudine [m]", 6420, -1},
    };
    for (const AirRow &r : air) {
        label(lblOutput, r.caption, b, r.text, 180, r.top, 2535);
        value(lblOutPutB, r.caption, b, 2820, r.top, 855);
        if (r.nominal >= 0)
            setFontStyle(value(lblOutPutB, r.nominal, b, 3780, r.top, 855), true, true);
    }
    setFontStyle(value(lblOutPutB, 0, b, 3720, 5640, 855), true, true);
    QLabel *dry = value(lblOutPutB, 67, b, 4620, 5640, 855);
    setFontStyle(dry, true, true);
    dry->hide();

    struct FluidRow {
        int caption;
        int value;
        const char *text;
        int top;
        int nominal;
    };
    const FluidRow fluid[] = {
        {25, 25, "Temperatura Ingresso [°C]", 3540, -1},
        {26, 26, "Temperatura uscita [°C]", 3840, 56},
        {27, 27, "Portata massica [kg/h]", 4140, -1},
        {28, 28, "Portata volumetrica [l/h]", 4440, 57},
        {29, 29, "Portata per circuito [l/h]", 4740, -1},
        {30, 30, "Velocita [m/s]", 5040, -1},
        {31, 31, "Perdita di carico [kPa]", 5340, 58},
        {55, 62, "Velocita gas [m/s]", 5640, 63},
        {32, 32, "Perdita di carico totale [kPa]", 5940, 59},
        {33, 33, "Perdita di carico totale [kPa]", 6240, -1},
    };
    for (const FluidRow &r : fluid) {
        label(lblOutput, r.caption, b, r.text, 5580, r.top, 2955);
        value(lblOutPutB, r.value, b, 8565, r.top, 810);
        if (r.nominal >= 0)
            setFontStyle(value(lblOutPutB, r.nominal, b, 9405, r.top, 900), true, true);
    }
    // The gas velocity shows only for evaporators.
    lblOutPutB[62]->hide();

    // Results.
    label(lblOutput, 58, b, "Tipo di calcolo", 180, 6900, 2535);
    value(lblOutPutB, 52, b, 2820, 6900, 1455, Qt::AlignLeft);
    value(lblOutPutB, 51, b, 4320, 6900, 1215, Qt::AlignLeft);
    label(lblOutput, 34, b, "Resa totale [kW]", 5580, 6900, 2955);
    setFontStyle(value(lblOutPutB, 34, b, 8565, 6900, 810), true, false);
    setFontStyle(value(lblOutPutB, 60, b, 9405, 6900, 900), true, true);
    label(lblOutput, 46, b, "Fattore correttivo", 180, 7200, 2535);
    value(lblOutPutB, 46, b, 2820, 7200, 855);
    label(lblOutput, 35, b, "Resa sensibile [kW]", 5580, 7200, 2955);
    setFontStyle(value(lblOutPutB, 35, b, 8565, 7200, 810), true, false);
    setFontStyle(value(lblOutPutB, 61, b, 9405, 7200, 900), true, true);
    label(lblOutput, 47, b, "Lunghezza equivalente addiz.", 180, 7500, 2535);
    value(lblOutPutB, 47, b, 2820, 7500, 855);
    label(lblOutput, 56, b, "Acqua condensata [l/h]", 5580, 7500, 2955);
    value(lblOutPutB, 64, b, 8565, 7500, 810)->hide();
    setFontStyle(value(lblOutPutB, 69, b, 9405, 7500, 900), true, true);
    lblGhiaccio = named(b, "lblGhiaccio", "", 180, 8040, 4995);
    setFontStyle(lblGhiaccio, true, false);
    label(lblOutput, 53, b, "Riserva di resa %", 5580, 8040, 2595);
    value(lblOutPutB, 65, b, 8280, 8040, 975);
    value(lblOutPutB, 53, b, 9360, 8040, 975);
}

void MyForm::buildProperties()
{
    QWidget *f = fraUltDati;
    label(lblOutput, 51, f, "Fluido", 120, 180, 3555);
    value(lblOutPutB, 2, f, 3780, 180, 2175);
    struct Row {
        int index;
        const char *text;
        int top;
    };
    const Row fluidRows[] = {
        {42, "Densità alla temp. media [kg/m3]", 540},
        {43, "Calore spec. alla temp. media [J/kg°C]", 840},
        {44, "Viscosità alla temperatura media [m2/s]", 1140},
        {45, "Conduttività a temperatura media [W/mK]", 1440},
    };
    for (const Row &r : fluidRows) {
        label(lblOutput, r.index, f, r.text, 120, r.top, 3735);
        value(lblOutPutB, r.index, f, 3915, r.top, 975);
    }
    const Row airRows[] = {
        {38, "Temperatura di rugiada ingresso [°C]", 180},
        {36, "Densità aria ingresso [kg/m3]", 480},
        {37, "Calore spec. aria condiz. medie [J/kg °C]", 780},
        {39, "Umidità specifica aria ingresso [gr/gr]", 1080},
        {40, "Umidità specifica aria uscita [gr/gr]", 1380},
    };
    for (const Row &r : airRows) {
        label(lblOutput, r.index, f, r.text, 6060, r.top, 3195)->hide();
        value(lblOutPutB, r.index, f, 9360, r.top, 975)->hide();
    }
    QLabel *fin = label(lblOutput, 41, f, "Temperatura media alette [°C]", 4980, 720, 975, Qt::AlignHCenter);
    ui::place(fin, 4980, 720, 975, 615);
    fin->setWordWrap(true);
    fin->hide();
    value(lblOutPutB, 41, f, 4980, 1380, 975)->hide();
}

void MyForm::buildMaterials()
{
    QWidget *f = fraDatiMat;
    Line9 = line(f, "Line9", 1350, 10335);
    Line9->hide();
    label(lblMatDat, 0, f, "ALETTA", 120, 60, 3495, Qt::AlignHCenter);
    label(lblMatDat, 1, f, "TUBO", 5700, 60, 3495, Qt::AlignHCenter);
    label(lblMatDat, 2, f, "Spessore [mm]", 120, 405, 2535);
    value(lblMatDatB, 0, f, 2760, 405, 855);
    label(lblMatDat, 5, f, "Spessore [mm]", 5700, 405, 2535);
    value(lblMatDatB, 3, f, 8340, 405, 855);
    label(lblMatDat, 3, f, "Materiale", 120, 705, 2535);
    value(lblMatDatB, 1, f, 2760, 705, 2715);
    label(lblMatDat, 6, f, "Materiale", 5700, 705, 2535);
    value(lblMatDatB, 4, f, 8340, 705, 1935);
    label(lblMatDat, 4, f, "Conduttività [W/mK]", 120, 1005, 2535);
    value(lblMatDatB, 2, f, 2760, 1005, 855);
    label(lblMatDat, 7, f, "Conduttività [W/mK]", 5700, 1005, 2535);
    value(lblMatDatB, 5, f, 8340, 1005, 855);
    label(lblMatDat, 8, f, "Internal fouling  [m²K/W]", 90, 1440, 2535);
    value(lblMatDatB, 6, f, 2730, 1440, 855);
    label(lblMatDat, 10, f, "Surface overdimension [%]", 5715, 1440, 2535);
    value(lblMatDatB, 8, f, 8355, 1440, 855);
    label(lblMatDat, 9, f, "External fouling  [m²K/W]", 90, 1800, 2535);
    value(lblMatDatB, 7, f, 2730, 1800, 855);
    for (const auto &[i, l] : lblMatDat.items())
        l->hide();
    for (const auto &[i, l] : lblMatDatB.items())
        l->hide();
}

void MyForm::buildFan()
{
    QWidget *f = fraVentil;
    line(f, "Line7", 1920, 10395);
    label(lblVentil, 0, f, "Tipo ventilatore", 120, 120, 2535);
    value(lblVentilB, 0, f, 2760, 120, 3795);
    setFontStyle(label(lblVentil, 8, f, "mc/h", 6840, 120, 760, Qt::AlignRight), true, false);
    setFontStyle(label(lblVentil, 9, f, "Pa", 8520, 120, 700, Qt::AlignRight), true, false);
    const char *const extra[] = {"Perdita di carico addizionale: Fissa [Pa]",
                                 "Perdita di carico addizionale: Batteria [%]",
                                 "Perdita di carico addizionale: Ventilatore [%]"};
    for (int i = 0; i < 3; ++i) {
        label(lblVentil, 1 + i, f, extra[i], 120, 900 + 360 * i, 3375);
        value(lblVentilB, 1 + i, f, 3600, 900 + 360 * i, 855);
    }
    const char *const points[] = {"1)", "2)", "3)", "4)"};
    for (int i = 0; i < 4; ++i) {
        const int top = 540 + 360 * i;
        setFontStyle(label(lblVentil, 4 + i, f, points[i], 5520, top, 495), true, false);
        value(lblVentilB, 4 + i, f, 6600, top, 1000);
        value(lblVentilB, 8 + i, f, 8220, top, 1000);
    }
}

void MyForm::buildCodes()
{
    QWidget *f = fraCodici;
    line(f, "Line8", 0, 10395);
    lblDescModel = named(f, "lblDescModel", "Modello", 180, 120, 1935);
    lblModel = named(f, "lblModel", "Modello", 2160, 120, 3015);
    lblDescOxuCode = named(f, "lblDescOxuCode", "Codice OXU", 180, 420, 1935);
    lblOxuCode = named(f, "lblOxuCode", "", 2160, 420, 3015);
    for (int i = 0; i < 10; ++i) {
        const int top = 720 + 300 * (i / 2);
        if (i % 2 == 0)
            label(lblCampo1, i, f, "Codice1", 180, top, 4995);
        else
            label(lblCampo1, i, f, "Codice1", 5280, top, 5055);
    }
}

void MyForm::HideBorderStyle()
{
    for (QLabel *l : findChildren<QLabel *>()) {
        l->setFrameShape(QFrame::NoFrame);
        setBackground(l, kWhite);
    }
}

void MyForm::Form_Load()
{
    for (QLabel *l : findChildren<QLabel *>()) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, kWhite);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    ui::setClientSizeTwips(this, kDesignWidth, kLoadedHeight);
    setFixedSize(size());
    setTop(fraStampa, kSheetTop);
    for (QWidget *f : {fraStampa, fraCodici, fraBase, fraVentil, fraUltDati, fraDatiMat})
        setBackground(f, kWhite);
    scrollPos_ = 0;
    HideBorderStyle();

    ui::place(VScroll1, 10620, 0, 195, kLoadedHeight);
    const int step = 10 * ui::kTwipsPerPixel;
    VScroll1->setRange(0, 8520);
    VScroll1->setSingleStep(step);
    VScroll1->setPageStep(step);
    // The sheet opens at its top: customer, date, project and logo in view.
    VScroll1->setValue(0);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void MyForm::Form_Activate()
{
    Command1[1]->setFocus();
}

void MyForm::onScroll(int v)
{
    if (v == scrollPos_)
        return;
    ui::moveTopTwips(fraStampa, scrollPos_ - v);
    scrollPos_ = v;
}

void MyForm::onCommand(int index)
{
    switch (index) {
    case 0:
        vPrintSheet(*this);
        break;
    case 1:
        closeWith(ui::kCmdUscita);
        break;
    case 2:
        vSaveCoilList(*this);
        break;
    default:
        break; // "Stampa &Prezzo" does nothing
    }
}

void MyForm::placeNote()
{
    ui::place(txtNote, pointerX_, pointerY_, 2500, 285);
    txtNote->clear();
    txtNote->show();
    mnuNote->setEnabled(false);
}

void MyForm::insertObject()
{
    ui::place(MyImage, pointerX_, pointerY_, 2500, 2000);
    MyImage->show();
    mnuOggetto->setEnabled(false);
    if (picturePath_.empty())
        picturePath_ = engineFolder() + "/";
    const QString chosen = ownDialog([this] {
        QFileDialog dlg(this, QString(), QString::fromStdString(picturePath_),
                        qtFilter(QString::fromUtf8(kPictureFilter)));
        dlg.setObjectName(QStringLiteral("ComDiagOggetto"));
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setOption(QFileDialog::ReadOnly);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().front();
    });
    QImage picture;
    if (!chosen.isEmpty()) {
        picturePath_ = chosen.toStdString();
        QImageReader reader(chosen);
        picture = reader.read();
    }
    if (picture.isNull()) {
        // Cancelled, or the file is no picture.
        MyImage->clear();
        MyImage->hide();
        mnuOggetto->setEnabled(true);
        return;
    }
    MyImage->setPixmap(QPixmap::fromImage(picture));
}

void MyForm::mousePress(QWidget *on, QMouseEvent *e)
{
    const QPointF p = e->position();
    pointerX_ = static_cast<int>(std::lround(p.x() * ui::kTwipsPerPixel));
    pointerY_ = static_cast<int>(std::lround(p.y() * ui::kTwipsPerPixel));
    if (e->button() != Qt::RightButton)
        return;
    QMenu *menu = on == MyImage ? mnuLoad : mnuOptions;
    const QPoint global = on->mapToGlobal(p.toPoint());
    ownDialog([&] { return menu->exec(global); });
}

bool MyForm::moveOrSize(QWidget *w, QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods == Qt::ShiftModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    if (!shift && !ctrl)
        return false;
    int left = ui::leftTwips(w), top = ui::topTwips(w);
    int width = ui::widthTwips(w), height = ui::heightTwips(w);
    const auto placeAt = [&] {
        // A size that would vanish is kept as it was.
        if (width <= 0 || height <= 0)
            return;
        ui::place(w, left, top, width, height);
    };
    switch (e->key()) {
    case Qt::Key_Right:
        shift ? width += kKeyStep : left += kKeyStep;
        placeAt();
        return true;
    case Qt::Key_Left:
        shift ? width -= kKeyStep : left -= kKeyStep;
        placeAt();
        return true;
    case Qt::Key_Up:
        shift ? height -= kKeyStep : top -= kKeyStep;
        placeAt();
        return true;
    case Qt::Key_Down:
        shift ? height += kKeyStep : top += kKeyStep;
        placeAt();
        return true;
    default:
        break;
    }
    if (!ctrl)
        return false;
    if (e->key() == Qt::Key_Delete) {
        w->hide();
        (w == txtNote ? mnuNote : mnuOggetto)->setEnabled(true);
        return true;
    }
    if (w != txtNote)
        return false;
    QFont f = txtNote->font();
    switch (e->key()) {
    case Qt::Key_F:
        f.setPointSizeF(f.pointSizeF() + 1);
        break;
    case Qt::Key_G:
        if (f.pointSizeF() - 1 < 1)
            return true; // the font keeps a visible size
        f.setPointSizeF(f.pointSizeF() - 1);
        break;
    case Qt::Key_B:
        f.setBold(!f.bold());
        break;
    case Qt::Key_I:
        f.setItalic(!f.italic());
        break;
    default:
        return false;
    }
    txtNote->setFont(f);
    return true;
}

bool MyForm::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && (watched == fraStampa || watched == MyImage)) {
        mousePress(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(e));
        return true;
    }
    if (e->type() == QEvent::KeyPress && (watched == txtNote || watched == MyImage))
        return moveOrSize(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(e));
    if (e->type() == QEvent::FocusOut && (watched == txtCustomer || watched == txtProject)) {
        if (auto engine = engine_.lock()) {
            const std::string text = static_cast<QLineEdit *>(watched)->text().toStdString();
            if (watched == txtCustomer)
                engine->setCustomer(text);
            else
                engine->setProject(text);
        }
    }
    return ui::Form::eventFilter(watched, e);
}

void MyForm::changeEvent(QEvent *e)
{
    ui::Form::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && ownDialogs_ == 0)
        QTimer::singleShot(0, this, [this] { unloadIfLeft(); });
}

void MyForm::unloadIfLeft()
{
    if (!isVisible() || isActiveWindow() || ownDialogs_ != 0)
        return;
    // A window the sheet opened (a message about a print or a file) keeps it.
    for (QWidget *w = QApplication::activeWindow(); w; w = w->parentWidget()) {
        if (w == this)
            return;
    }
    closeWith(ui::kCmdUscita);
}

} // namespace OndrixCoil
