#pragma once
// The main window: a row of product buttons that open each tool as a modal
// window, the service, calculation and exit menus, three link buttons and
// the status bar that every window writes through vSetStsBar.
#include "platform/ui/ControlArray.h"

#include <QMainWindow>
#include <QPushButton>
#include <functional>
#include <string>

class QAction;
class QMenu;
namespace ui {
class StatusBar;
}

// ---- Tools of the main window -----------------------------------------------
// Buttons Cmd(0) to Cmd(4), Cmd(8) and Cmd(9) (and the "&Calcolo" items of
// the same index) stay disabled until a tool is wired to them:
//   vSetMainTool(1, [] { FrmSelAeroe f; f.showModal(); });
// The action runs when the button is clicked; for Cmd(8) and Cmd(9) gbStereo
// is set first (-1 two circuits, 0 one circuit).
using MainTool = std::function<void()>;
void vSetMainTool(int iCmd, MainTool tool);
bool bMainToolWired(int iCmd);
void vClearMainTools();

// The cold-room button: the room definition, then by the room's application
// (read after the definition returned with "&Ok", giRetCmd 101) the help
// picture and the freezing-room step (3), the freezing-room step alone (4),
// or the storage-room step (any other). Wires Cmd(0) and its menu item.
struct RoomTools {
    std::function<void()> defCell;         // FrmDefCell
    std::function<int16_t()> iApplica;     // stCella.iApplica after it
    std::function<void()> hlp;             // FrmHlp (giCtxType set to 3 first)
    std::function<void()> defCellCong;     // FrmDefCellCong
    std::function<void()> defCellCons;     // FrmDefCellCons
};
void vSetRoomTools(RoomTools tools);

// What the service menu's "&Carrello" item opens (the cart window). The item
// itself stays hidden and disabled; its handler runs the tool when it is
// triggered, then the main window takes its own caption again.
void vSetCartTool(MainTool tool);

// Appends a window's title to the main window's own caption (program name
// and version), in place of what an earlier window appended (windows opened
// from the main window call it when they load; the main window restores its
// own caption when it is active again).
void vAppendMainCaption(const std::string &szTitle);

// Addresses of the maker's web page and contact mail (Cmd(6), Cmd(7)).
extern const char *const kOxuWebUrl;
extern const char *const kOxuMailUrl;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 11895;
    static constexpr int kDesignHeight = 7920;

    explicit FrmMain(QWidget *parent = nullptr);
    ~FrmMain() override;

    // Load: button layout, translation, room records reset (once).
    void Form_Load();
    // Shows the window and returns when it has been unloaded.
    void showModal();

    void vPlaceBtn(bool bCella, bool bFanTwo, bool bFanOne);
    void vLnk2Oxu(QWidget *frm, const std::string &szUrl, int iWndStyle);
    // Enables the product buttons and menu items whose tool is wired.
    void vEnableTools();

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::StatusBar *Sts = nullptr;
    QAction *mnuSrv[2] = {};
    QAction *mnuCalc[5] = {};
    QAction *mnuChiudi = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void Cmd_Click(int index);
    void Form_Activate();
    void Form_Unload();

    QWidget *client_ = nullptr;
    bool loaded_ = false;
    bool unloaded_ = false;
};

// The main window while it exists (nullptr otherwise).
FrmMain *pFrmMain();

// ---- Status bar -------------------------------------------------------------
// Shows a window's title and code (form-title entry iFrm) on the main window.
void vSetStsBar(int16_t iFrm);
void vSetStsBarTxt(const std::string &szTitle, const std::string &szCode);
// Panels 2 to 5 show only on a window wider than 5000 twips.
void vSizeStsBar(QWidget *frm, ui::StatusBar *sts);
