#pragma once
// MyForm: the engine's result sheet. A printable sheet (fraStampa) with the
// inputs and results of one calculation, four buttons above it and a
// vertical scroll bar beside it. clCalcComuni::OutputVideo fills it and shows
// it modally; on it the user corrects the customer and project texts, places
// one note and one picture, prints the sheet, appends the calculation to the
// coil list, or closes it.
//
// Places are in twips relative to the container, as the sheet is designed.
// Every caption and value is a label of the arrays lblOutput (captions) and
// lblOutPutB (values), named "lblOutput(3)", "lblOutPutB(3)", ...
//
// The sheet unloads when it is closed with "&Uscita" or by its frame, and
// when the user moves to another window; its own pop-up menus, file dialog
// and messages do not close it.
#include "OndrixCoil/Calcoli.h"
#include "platform/print/LayoutPage.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <memory>
#include <string>

namespace OndrixCoil {

class MyForm : public ui::Form {
    Q_OBJECT
public:
    // The sheet of the engine whose calculation it shows (the header texts
    // are written back to it).
    explicit MyForm(std::shared_ptr<Calcoli> engine);
    ~MyForm() override;

    // Design size and the height after load, twips.
    static constexpr int kDesignWidth = 10830;
    static constexpr int kDesignHeight = 13170;
    static constexpr int kLoadedHeight = 8415;
    // The sheet frame's place when it is scrolled to the top.
    static constexpr int kSheetLeft = 60;
    static constexpr int kSheetTop = 360;

    // Every label gets no border and a white background.
    void HideBorderStyle();

    // The engine the sheet belongs to (empty once it has ended).
    std::shared_ptr<Calcoli> engine() const { return engine_.lock(); }

    // Runs a modal step of the sheet's own (menu, file dialog, message):
    // the sheet does not unload while it runs.
    template <class F>
    auto ownDialog(F &&f)
    {
        ++ownDialogs_;
        struct Done {
            int &n;
            ~Done() { --n; }
        } done{ownDialogs_};
        return f();
    }

    // ---- Controls of the window.
    QWidget *fraStampa = nullptr;
    QWidget *fraBase = nullptr;
    QWidget *fraDatiMat = nullptr;
    QWidget *fraUltDati = nullptr;
    QWidget *fraVentil = nullptr;
    QWidget *fraCodici = nullptr;
    QLabel *MyImage = nullptr;
    QPlainTextEdit *txtNote = nullptr;
    QLabel *TrayIcon = nullptr;
    QLineEdit *txtCustomer = nullptr;
    QLineEdit *txtProject = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblOndrix = nullptr;
    QLabel *lblCustomer = nullptr;
    QLabel *lblApplicazione = nullptr;
    QLabel *lbltipoaletta = nullptr;
    QLabel *lblCalcStd = nullptr;
    QLabel *lblHoC = nullptr;
    QLabel *lblGhiaccio = nullptr;
    QLabel *lblDescModel = nullptr;
    QLabel *lblModel = nullptr;
    QLabel *lblDescOxuCode = nullptr;
    QLabel *lblOxuCode = nullptr;
    QScrollBar *VScroll1 = nullptr;
    prt::LayoutLine *Line9 = nullptr;

    ui::ControlArray<QLabel> lblOutput{"lblOutput"};
    ui::ControlArray<QLabel> lblOutPutB{"lblOutPutB"};
    ui::ControlArray<QLabel> lblMatDat{"lblMatDat"};
    ui::ControlArray<QLabel> lblMatDatB{"lblMatDatB"};
    ui::ControlArray<QLabel> lblVentil{"lblVentil"};
    ui::ControlArray<QLabel> lblVentilB{"lblVentilB"};
    ui::ControlArray<QLabel> lblCampo1{"lblCampo1"};
    ui::ControlArray<QPushButton> Command1{"Command1"};

    // Pop-up menus: "Opzioni" (Note, Inserisci oggetto) on the sheet,
    // "Load" (Carica oggetto) on the picture.
    QMenu *mnuOptions = nullptr;
    QAction *mnuNote = nullptr;
    QAction *mnuOggetto = nullptr;
    QMenu *mnuLoad = nullptr;
    QAction *mnuLoadObject = nullptr;

    // ---- Window state.
    int scrollPosition() const { return scrollPos_; }
    // x and y of the last mouse press on the sheet or the picture, twips.
    int pointerX() const { return pointerX_; }
    int pointerY() const { return pointerY_; }
    const std::string &picturePath() const { return picturePath_; }

    // The menu entries' actions (also what a click on them does).
    void placeNote();
    void insertObject();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void build();
    void buildBase();
    void buildProperties();
    void buildMaterials();
    void buildFan();
    void buildCodes();
    void onCommand(int index);
    void onScroll(int value);
    void mousePress(QWidget *on, QMouseEvent *e);
    // Keys on the note and the picture; true when the key was used.
    bool moveOrSize(QWidget *w, QKeyEvent *e);
    void unloadIfLeft();

    std::weak_ptr<Calcoli> engine_;
    int scrollPos_ = 0;
    int pointerX_ = 0;
    int pointerY_ = 0;
    std::string picturePath_;
    int ownDialogs_ = 0;
};

} // namespace OndrixCoil
