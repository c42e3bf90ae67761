#include "app/output/FrmHlp.h"

#include <QImageReader>

#include "app/catalog/CatRecords.h"
#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "platform/sys/FileLookup.h"
#include "platform/print/LayoutPage.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Twips.h"

namespace {
constexpr int kWidth = 10040;
constexpr int kHeight = 7840;
} // namespace

FrmHlp::FrmHlp(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmHlp"));
    setWindowTitle(QStringLiteral("Visualizzazione Scheda Tecnica"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Lbl = new QLabel(this);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    Lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Lbl->setWordWrap(true);
    ui::setSansFont(Lbl, 19.5);
    ui::place(Lbl, -60, 4140, 3915, 1215);

    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setScaledContents(true);
    ui::place(Img, 0, 0, 4335, 2115);
    Img->hide();
}

void FrmHlp::Form_Load()
{
    vTranslateFrm(this);
    int16_t ctx = giCtxType;
    vLoadHlpPicture(ctx);
}

void FrmHlp::vLoadHlpPicture(int16_t &iCtx)
{
    std::string name;
    switch (iCtx) {
    case 1: name = stLng.szAero; break;
    case 2: name = stLng.szCond; break;
    case 3:
        name = stLng.szCong;
        setWindowTitle(QString());
        break;
    case 4: name = stLng.szDryC; break;
    case 8: name = stLng.szBrin; break;
    default: break;
    }
    if (name.empty())
        return;
    // Only a file of the help folder, its name matched without regard to case.
    const std::string path = szFindPicture(sys::programFolder() + "/Img/Help", name);
    QImage pic;
    if (!path.empty())
        pic = QImageReader(QString::fromStdString(path)).read();
    if (!pic.isNull()) {
        Img->setPixmap(QPixmap::fromImage(pic));
        Lbl->hide();
    } else {
        // A missing file, or one that is not a picture.
        Img->hide();
        Lbl->setText(QString::fromStdString(szTranslate("Spiacente Help indisponibile")));
    }
}

void FrmHlp::Form_Activate()
{
    if (ui::widthTwips(this) == kWidth)
        return;
    ui::place(this, 800, 400, kWidth, kHeight);
    setFixedSize(size());
    if (ui::widthTwips(Img) != kWidth - 20) {
        ui::place(Img, 10, 10, kWidth - 20, kHeight - 20);
        Img->show();
    }
    ui::place(Lbl, ui::leftTwips(Lbl), 4140, kWidth - 20, ui::heightTwips(Lbl));
    Lbl->raise(); // the message stays readable over an empty picture
}
