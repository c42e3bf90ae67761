#include "app/core/FrmMain.h"

#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmAbout.h"
#include "app/core/FrmSetup.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "platform/sys/Links.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <cmath>
#include <map>

const char *const kOxuWebUrl = "https://www.oxu-group.example/";
const char *const kOxuMailUrl = "mailto:info@oxu-group.example";

namespace {

std::map<int, MainTool> &tools()
{
    static std::map<int, MainTool> t;
    return t;
}

MainTool &cartTool()
{
    static MainTool t;
    return t;
}

QPointer<FrmMain> gMain;

constexpr int kProductButtons[] = {0, 1, 2, 3, 4, 8, 9};

} // namespace

void vSetMainTool(int iCmd, MainTool tool)
{
    if (tool)
        tools()[iCmd] = std::move(tool);
    else
        tools().erase(iCmd);
    if (gMain)
        gMain->vEnableTools();
}

void vSetRoomTools(RoomTools t)
{
    if (!t.defCell) {
        vSetMainTool(0, {});
        return;
    }
    vSetMainTool(0, [t] {
        t.defCell();
        if (giRetCmd != CMD_OK)
            return;
        const int16_t app = t.iApplica ? t.iApplica() : 0;
        if (app == 3) {
            giCtxType = 3;
            if (t.hlp)
                t.hlp();
            QCoreApplication::processEvents();
            if (t.defCellCong)
                t.defCellCong();
        } else if (app == 4) {
            giCtxType = 4;
            if (t.defCellCong)
                t.defCellCong();
        } else {
            QCoreApplication::processEvents();
            if (t.defCellCons)
                t.defCellCons();
        }
    });
}

// The main window's own caption: program name and version.
static QString mainCaption()
{
    return QString::fromStdString(vb::Trim(stApp.szPrgName) + " " + vb::Trim(stApp.szVersion));
}

void vAppendMainCaption(const std::string &szTitle)
{
    // After the program's own caption, never after what an earlier window
    // appended: the caption does not grow with every window opened.
    if (FrmMain *m = pFrmMain())
        m->setWindowTitle(mainCaption() + QLatin1Char(' ') + QString::fromStdString(vb::Trim(szTitle)));
}

void vSetCartTool(MainTool tool) { cartTool() = std::move(tool); }

bool bMainToolWired(int iCmd) { return tools().count(iCmd) != 0; }

void vClearMainTools() { tools().clear(); }

FrmMain *pFrmMain() { return gMain.data(); }

FrmMain::FrmMain(QWidget *parent) : QMainWindow(parent)
{
    gMain = this;
    setObjectName(QStringLiteral("FrmMain"));
    setFont(ui::programFont());
    setAttribute(Qt::WA_DeleteOnClose, false);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, QColor(96, 125, 204));
    pal.setColor(QPalette::WindowText, Qt::white);
    client_->setPalette(pal);
    setCentralWidget(client_);

    struct Btn {
        int index;
        const char *caption;
        int left, top, width, height;
    };
    const Btn btns[] = {
        {0, "Cella", 120, 220, 1380, 300},       {1, "Aeroevaporatori", 1680, 220, 1620, 300},
        {2, "Condensatori", 3480, 220, 1620, 300}, {3, "Brine Cooler", 5280, 220, 1500, 300},
        {4, "Dry Cooler", 6960, 220, 1740, 300},  {8, "Ventilatori", 8760, 220, 1380, 300},
        {9, "Vent Mono", 10320, 220, 1500, 300},  {5, "Credits", 7080, 6900, 1300, 300},
        {6, "internet", 8760, 6900, 1300, 300},   {7, "Contacts", 10440, 6900, 1300, 300},
        {10, "Vent Mono", 10320, 6900, 1300, 300},
    };
    for (const Btn &b : btns) {
        QPushButton *c = ui::addButton(Cmd, b.index, client_, b.caption, b.left, b.top, b.width, b.height);
        if (b.index <= 4 || b.index == 8 || b.index == 9)
            c->setFont(ui::programFont(8.25, true));
    }
    Cmd[10]->setHidden(true);
    Cmd.onClick([this](int i) { Cmd_Click(i); });

    QMenuBar *mb = menuBar();
    QMenu *mSrv = mb->addMenu(QStringLiteral("S&ervizio"));
    mSrv->setObjectName(QStringLiteral("mnuServizio"));
    mnuSrv[0] = mSrv->addAction(QStringLiteral("&Carrello"));
    mnuSrv[0]->setObjectName(QStringLiteral("mnuSrv(0)"));
    mnuSrv[0]->setVisible(false);
    mnuSrv[0]->setEnabled(false);
    connect(mnuSrv[0], &QAction::triggered, this, [this] {
        if (cartTool())
            cartTool()();
        Form_Activate();
    });
    mnuSrv[1] = mSrv->addAction(QStringLiteral("&Setup"));
    mnuSrv[1]->setObjectName(QStringLiteral("mnuSrv(1)"));
    connect(mnuSrv[1], &QAction::triggered, this, [this] {
        {
            FrmSetup f;
            f.showModal();
        }
        Form_Activate();
    });
    QMenu *mCalc = mb->addMenu(QStringLiteral("&Calcolo"));
    mCalc->setObjectName(QStringLiteral("mnuCalcolo"));
    const char *calc[] = {"Cella", "Aeroevaporatori", "Condensatori", "Brine Cooler", "Dry Cooler"};
    for (int i = 0; i < 5; ++i) {
        mnuCalc[i] = mCalc->addAction(QString::fromUtf8(calc[i]));
        mnuCalc[i]->setObjectName(QStringLiteral("mnuCalc(%1)").arg(i));
        connect(mnuCalc[i], &QAction::triggered, this, [this, i] { Cmd_Click(i); });
    }
    QMenu *mUsc = mb->addMenu(QStringLiteral("&Uscita"));
    mUsc->setObjectName(QStringLiteral("mnuUscita"));
    mnuChiudi = mUsc->addAction(QStringLiteral("&Chiudi"));
    mnuChiudi->setObjectName(QStringLiteral("mnuChiudi"));
    connect(mnuChiudi, &QAction::triggered, this, &QWidget::close);

    Sts = new ui::StatusBar(5, this);
    Sts->setObjectName(QStringLiteral("Sts"));
    setStatusBar(Sts);
    Sts->setPanelWidth(2, 3000);
    Sts->setPanelWidth(3, 1500);
    Sts->setPanelWidth(4, 1200);
    Sts->setPanelWidth(5, 1200);
    Sts->setPanelStyle(4, ui::StatusBar::Style::Date);
    Sts->setPanelStyle(5, ui::StatusBar::Style::Time);

    // The client area of the design; the menu and status bars come on top.
    client_->setMinimumSize(ui::twipsToPx(kDesignWidth), ui::twipsToPx(7590));
    resize(ui::twipsToPx(kDesignWidth), ui::twipsToPx(kDesignHeight));
    client_->setMinimumSize(0, 0);
    vSizeStsBar(this, Sts);
}

FrmMain::~FrmMain()
{
    if (gMain == this)
        gMain = nullptr;
}

void FrmMain::vEnableTools()
{
    for (int i : kProductButtons) {
        Cmd[i]->setEnabled(bMainToolWired(i));
        Cmd[i]->setHidden(false);
    }
    for (int i = 0; i < 5; ++i)
        mnuCalc[i]->setEnabled(bMainToolWired(i));
}

void FrmMain::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    vEnableTools();
    vPlaceBtn((stApp.iFeatMask & 2) != 0, true, true);
    vTranslateFrm(this);
    vResetRoomRecords();
}

void FrmMain::showModal()
{
    Form_Load();
    ui::execWindow(this);
}

void FrmMain::showEvent(QShowEvent *e)
{
    Form_Load();
    QMainWindow::showEvent(e);
    Form_Activate();
}

void FrmMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void FrmMain::Form_Activate()
{
    setWindowTitle(mainCaption());
    vSetStsBar(FRM_MAIN);
}

void FrmMain::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    vSizeStsBar(this, Sts);
}

void FrmMain::vPlaceBtn(bool bCella, bool bFanTwo, bool bFanOne)
{
    const int n = 4 + (bCella ? 1 : 0) + (bFanTwo ? 1 : 0) + (bFanOne ? 1 : 0);
    const int m = n == 4 ? 320 : n == 5 ? 240 : 160;
    const int w = static_cast<int>(std::nearbyint(static_cast<double>(ui::widthTwips(this) - m * (n + 2)) / n));
    std::vector<int> row;
    if (bCella)
        row.push_back(0);
    for (int i = 1; i <= 4; ++i)
        row.push_back(i);
    if (bFanTwo)
        row.push_back(8);
    if (bFanOne)
        row.push_back(9);
    for (size_t k = 0; k < row.size(); ++k) {
        QPushButton *b = Cmd[row[k]];
        ui::setLeftTwips(b, m * static_cast<int>(k + 1) + w * static_cast<int>(k));
        ui::setWidthTwips(b, w);
    }
}

void FrmMain::vLnk2Oxu(QWidget *, const std::string &szUrl, int)
{
    sys::openLink(szUrl);
}

void FrmMain::Cmd_Click(int index)
{
    switch (index) {
    case 5: {
        FrmAbout f(this);
        f.showModal();
        break;
    }
    case 6: vLnk2Oxu(this, kOxuWebUrl, 0); break;
    case 7: vLnk2Oxu(this, kOxuMailUrl, 0); break;
    case 8:
    case 9:
        if (!bMainToolWired(index))
            break;
        gbStereo = index == 8 ? -1 : 0;
        tools()[index]();
        break;
    default:
        if (bMainToolWired(index))
            tools()[index]();
        break;
    }
    // Back from a tool: the caption and the status bar show this window again.
    if (isVisible())
        Form_Activate();
}

void FrmMain::closeEvent(QCloseEvent *e)
{
    Form_Unload();
    QMainWindow::closeEvent(e);
}

void FrmMain::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    CDatabase &db = CDatabase::instance();
    db.CloseConnection("DICTIO");
    db.CloseConnection("RZTLCL");
    db.CloseConnection("VARNEL");
}

// ---- Status bar -------------------------------------------------------------

void vSetStsBar(int16_t iFrm)
{
    giFrmAct = iFrm;
    if (iFrm < 0 || iFrm >= kFrmTitles)
        return;
    const ST_FRM_TITLE &t = stFrmTitle[static_cast<size_t>(iFrm)];
    vSetStsBarTxt(t.szTitle, t.szCode);
}

void vSetStsBarTxt(const std::string &szTitle, const std::string &szCode)
{
    FrmMain *m = pFrmMain();
    if (!m || !m->Sts)
        return;
    m->Sts->setPanelText(1, QString::fromStdString(stUsrCfg.szSocieta + "   -  " + szGetDbVer()));
    m->Sts->setPanelText(2, QString::fromStdString(szTitle));
    m->Sts->setPanelText(3, QString::fromStdString(szCode));
    m->Sts->refreshClock();
}

void vSizeStsBar(QWidget *frm, ui::StatusBar *sts)
{
    if (!frm || !sts)
        return;
    const int width = ui::widthTwips(frm);
    if (width > 5000) {
        for (int i = 2; i <= 5; ++i)
            sts->setPanelVisible(i, true);
        sts->setPanelWidth(1, width - sts->panelWidth(2) - sts->panelWidth(3) - sts->panelWidth(4) -
                                  sts->panelWidth(5));
    } else {
        for (int i = 2; i <= 5; ++i)
            sts->setPanelVisible(i, false);
        sts->setPanelWidth(1, width);
    }
}
