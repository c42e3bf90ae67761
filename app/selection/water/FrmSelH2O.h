#pragma once
// What the brine-cooler and dry-cooler selection windows share: the control
// arrays, the result grid and its array, the list records, the load and
// activation, the button dispatch, the box reading and refusal of the field
// checks, the fluid lists, the picture, the grid's columns, sort and cart,
// and the common labels of the sheet. Each line's window derives from it
// and supplies its own fields, lists, checks, calculation and prints.
//
//   class FrmSelXyz : public FrmSelH2O {
//   public:
//       FrmSelXyz(QWidget *p) : FrmSelH2O(p, {.iKind = 8, .iFrmTitle = FRM_SEL_BRINE, .szImgDir = "H2OF"}) {}
//       void vInitForm() override;  void vCalcolo(int16_t iCatMode) override; ...
//   };
#include "app/catalog/CatRecords.h"
#include "app/catalog/OpzCbo.h"
#include "app/output/PrtRecord.h"
#include "app/selection/water/CoilH2O.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PrtLayout;
namespace db {
class Recordset;
}

// An option list of the "Opzioni / Specialita'" frame: list, caption
// label, caption, option type.
struct H2OOptList {
    int cmb;
    int lbl;
    const char *caption;
    int16_t type;
};

class FrmSelH2O : public ui::Form {
    Q_OBJECT
public:
    // What tells the two lines apart in the shared code.
    struct Line {
        int16_t iKind = 0;      // product kind: context, cart type, dialogs
        int iFrmTitle = 0;      // the window's title and status bar entry
        const char *szImgDir = ""; // the pictures' folder under Img
    };

    FrmSelH2O(QWidget *parent, const Line &line);
    ~FrmSelH2O() override;

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    QLabel *Img = nullptr;
    ui::Grid *TG = nullptr;

    // The grid's array.
    ui::XArray arr;
    // Records of the lists.
    ST_GAM stGam;
    ST_ITEM stItm;

    // Set-up, on load.
    virtual void vInitForm() = 0;
    void vSetFieldUm(int i, int iUm);
    bool bLoadPicture(const std::string &szName);

    // The calculation road of "&Calcolo" (1) and "Calcolo &Fuori Catalogo" (2).
    virtual void vCalcolo(int16_t iCatMode) = 0;

    // Result grid and row actions.
    virtual void vFillGrid() = 0;
    void vClearGrid();
    void vFillTbSort();
    virtual void vAddToCart() = 0;
    virtual void vTecSheet();
    virtual void vPrint() = 0;
    virtual void vPrintFile() = 0;

    // The buttons, by index, as the controls raise them.
    void Cmd_Click(int index);

    // An error left a handler: no row of the failed action stays on show.
    void Form_ActionFailed() override { vClearGrid(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    virtual void vSetOptSfx(int iLabel) = 0;

    bool bSelMode() const;
    std::string szCap(int iLabel) const;

    // The controls both windows have at the same place: the "Calcolo" frame
    // with "Selezione" and "Verifica", the picture at y, the options frame
    // (its lists and the suffix label at sfxY); the handlers of the buttons,
    // the lists and the grid's header (TG_HeadClick).
    QGroupBox *addCalcFrame();
    void vAddPicture(int y);
    QGroupBox *addOptionsFrame(const H2OOptList *opts, int n, int height, int sfxY);
    void vConnectControls(const std::function<void(int)> &cmbClick, const std::function<void(int)> &headClick);
    // The grid's captions and design widths (twips, widened where a caption
    // would be cut) of its nShown result columns, then its note column
    // iColNote (the hidden key columns in between), the header's height.
    void vSetGridColumns(const std::vector<std::string> &caps, const int *widths, int nShown, int iColNote);
    // The note column's design width, twips.
    static constexpr int kNoteWidth = 3000;
    // The two items of the fluid-side list, the first chosen.
    void vFillFluidSideList();
    // Every option list of `opts` filled for stGam with its preset; then
    // the suffix label 30.
    void vLoadOptionLists(const H2OOptList *opts, int n, const int16_t *masks, const int16_t *presets);
    // A list of the fluid: the user's fluid asks for its properties first;
    // the mixtures follow the fluid.
    void vFluidClick();

    // A box shown with its value in the display format of the unit kind
    // iUm, the exact value kept with that kind.
    void vShowBox(int i, double v, int iUm);
    // A box read into SI as the unit kind iUm of its caption: the exact
    // value the window showed there in that kind while the box still shows
    // it, else the text read in the units of that kind (never a value kept
    // from a read under another caption; flTxtVal).
    double flPeekBox(int i, int iUm) const;
    // The same, the value written back in the display format and kept.
    double flReadBox(int i, int iUm);
    // A box read as a number that holds what is not one ("-", "6-", "--5",
    // letters): the message naming its field (szCaption), the focus in it,
    // its text kept: -1; else 0. A blank box is left to the field's own rule.
    int16_t iRefuseNotNumber(int i, const std::string &szCaption);
    // The message, the box emptied, the focus in it: -1.
    int16_t iRefuseBox(int i, const std::string &msg);
    // The message and the focus in the box, its text kept (two boxes that
    // disagree: either may hold the value to mend): -1.
    int16_t iBlameBox(int i, const std::string &msg);
    // A temperature box that must hold a value: left blank, holding what is
    // not a number ("-", "5-"), or at or below absolute zero (whatever the
    // fluid), it gets its own message (the caption and why, the bound for a
    // temperature) and the focus, its text kept: -1; else 0.
    int16_t iRefuseTempBox(int i, const std::string &szCaption);
    // The fluid temperatures against the fluid of the lists: the inlet (box
    // 1) and, when given, the outlet (box 2, pflTemUsc) at or below the
    // mixture's freezing point (flMixF2), or outside the range the engine
    // rates the fluid in, are refused naming the fluid and the limit, the
    // focus in the box; -1, else 0. The user-defined fluid has neither.
    int16_t iCheckFluidTemps(COndrix &ondrix, int16_t iCodFlu, double flMixF0, double flMixF2, const std::string &szMix,
                             double flTemIng, const double *pflTemUsc);
    // The field checks both lines make alike, each 0 or -1 (refused): the
    // required capacity (box 0) above 0; the fluid side (box 2) as the flow,
    // above 0, or as the outlet temperature; the largest pressure drop (box
    // 5) above 0 and at most 150 kPa. A box read as a number that holds
    // none is refused first (iRefuseNotNumber).
    int16_t iCheckCapacity(double &flCapReq);
    int16_t iCheckFluidSide(bool bFlowGiven, double &flFluPor, double &flTemUsc);
    int16_t iCheckMaxDP(double &flMaxDP);
    // The fluid and mixture of the lists into the record; false when either
    // is empty.
    template <class Sel>
    bool bGetFluidOf(Sel &s);
    // The outcome of a verification: the row, or no row and why (the
    // engine's text of its code, for the duty d of the mixture szMix; a
    // failed catalogue read was said already).
    void vShowVerifica(int16_t r, COndrix &ondrix, const ST_H2O_DUTY &d, const std::string &szMix);
    // The rows of an earlier calculation dropped before a new one is made:
    // the grid and the copy its sorting reads.
    void vDropRows();

    // The array filled from ItmAppo (nCols cells a row through `cells`), the
    // fluid column's caption after the fluid-side mode first; the rows, or
    // -1 when the query failed.
    int iFillGridRows(int nCols, int iFluidCol, bool bFlowGiven,
                      const std::function<void(const db::Recordset &, std::vector<std::string> &)> &cells);
    void vSortGridBy(int iCol, bool bText, int nCols);
    // The customer dialog, then the cart row of the current grid row.
    template <class Sel>
    void vAddToCartOf(int iColFam, Sel &sel);

    // The sheet's labels both prints share: the record's, the version, the
    // customer (caption label szCliKey) and first note, the fan notes.
    void vPrtCommon(PrtLayout &prt, const ST_PRT &p, const char *szCliKey, const std::string &szCus,
                    const std::string &szNo0);
    // The technical block of grid row r's model (family, range, code and
    // header variant from iColFam on; the maker's logo unless a QXH model;
    // the supply option when one was chosen), then the sheet shown.
    void vPrtModelAndShow(PrtLayout &prt, int r, int iColFam, int16_t iOrient, const std::string &szDesSbr,
                          const std::string &szCodSbr, int16_t iBitAlim, const std::string &szOpzAlim);

    const Line line_;

private:
    void vFluidOf(std::string &szFluDes, std::string &szMixDes, ST_REF_H2O &mix);
    bool bCartOf(int iColFam, const std::string &szOpt, std::string &szCus, std::string &szNo0, std::string &szNo1);
};

template <class Sel>
bool FrmSelH2O::bGetFluidOf(Sel &s)
{
    ST_REF_H2O mix;
    vFluidOf(s.szFluDes, s.szMixDes, mix);
    s.iCodFlu = mix.iCodi;
    s.flMixF0 = mix.flF0;
    s.flMixF1 = mix.flF1;
    s.flMixF2 = mix.flF2;
    s.flMixF3 = mix.flF3;
    return !s.szFluDes.empty() && !s.szMixDes.empty();
}

template <class Sel>
void FrmSelH2O::vAddToCartOf(int iColFam, Sel &sel)
{
    bCartOf(iColFam, sel.szSfxCap, sel.szCus, sel.szNo0, sel.szNo1);
}
