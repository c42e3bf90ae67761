/*
 * Tests the customer, file-name and help dialogs, which hand their results back through global
 * state: giRetCmd, gszCus, gszNo0, gszNo1, gszFilePrt and the preferred printer in stUsrCfg. Both
 * fixtures reset that state before and after each test and record message boxes. DialogTest
 * supplies a fixed list of three printers. HelpTest sets a program folder and the help picture
 * names in stLng, then checks which picture, apology text, title and size each context gives.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/catalog/CatRecords.h"
#include "app/core/State.h"
#include "app/output/FrmDefCus.h"
#include "app/output/FrmFileName.h"
#include "app/output/FrmHlp.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "support/ProgramFolder.h"

namespace {

// The printer list Ufficio, Magazzino, PDF is set in SetUp and removed in TearDown. Combo index 2
// is therefore "PDF".
struct DialogTest : ::testing::Test {
    ui::ScopedRecordingMsgService msg;
    void SetUp() override
    {
        vResetState();
        prt::setPrinterListProvider([] { return std::vector<std::string>{"Ufficio", "Magazzino", "PDF"}; });
    }
    void TearDown() override
    {
        prt::setPrinterListProvider({});
        vResetState();
    }
};

} // namespace

// In context 1 the third box is hidden. Cmd(101) confirms: the texts come back trimmed at both
// ends with inner double spaces kept, and the printer chosen in the combo becomes the preferred
// one.
TEST_F(DialogTest, CustomerDialogHandsBackTrimmedTextsAndThePrinter)
{
    gszCus = "Rossi";
    gszNo0 = "prima";
    gszNo1 = "  seconda  ";
    stUsrCfg.szPrnPref = "Magazzino";
    giCtxType = 1;
    FrmDefCus frm;
    frm.load();
    EXPECT_EQ(frm.Cmb->count(), 3);
    EXPECT_EQ(frm.Cmb->currentText(), "Magazzino");
    EXPECT_TRUE(msg.boxes.empty());
    EXPECT_TRUE(frm.Txt[2]->isHidden());
    frm.Txt[0]->setText("  Bianchi Srl  ");
    frm.Txt[1]->setText(" nota  uno ");
    frm.Cmb->setCurrentIndex(2);
    frm.Cmd[101]->click();
    EXPECT_EQ(giRetCmd, 101);
    EXPECT_EQ(gszCus, "Bianchi Srl");
    EXPECT_EQ(gszNo0, "nota  uno");
    EXPECT_EQ(gszNo1, "seconda"); // its box is never shown
    EXPECT_EQ(stUsrCfg.szPrnPref, "PDF");
}

// Context 16 hides the note label and box, and confirming clears both notes even though they were
// set before.
TEST_F(DialogTest, CustomerDialogForTheColdRoomHasNoNotes)
{
    gszNo0 = "prima";
    gszNo1 = "seconda";
    giCtxType = 16;
    stUsrCfg.szPrnPref = "PDF";
    FrmDefCus frm;
    frm.load();
    EXPECT_TRUE(frm.Lbl[1]->isHidden());
    EXPECT_TRUE(frm.Txt[1]->isHidden());
    frm.Cmd[101]->click();
    EXPECT_EQ(gszNo0, "");
    EXPECT_EQ(gszNo1, "");
}

// The printer name is matched with its letter case, so "ufficio" is not found. One message asks
// for a preferred printer. With an empty printer list, confirming leaves the preference empty.
TEST_F(DialogTest, CustomerDialogWithAnUnknownPrinterSaysSo)
{
    stUsrCfg.szPrnPref = "ufficio"; // letter case differs
    FrmDefCus frm;
    frm.load();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.last().text, "Definire la stampante preferita");
    EXPECT_EQ(frm.Cmb->currentText(), "PDF"); // the last printer stays selected

    prt::setPrinterListProvider([] { return std::vector<std::string>{}; });
    FrmDefCus none;
    none.load();
    none.Cmd[101]->click();
    EXPECT_EQ(stUsrCfg.szPrnPref, "");
}

// Cmd(100) cancels and keeps the previous name. Cmd(101) accepts only a bare file name.
TEST_F(DialogTest, FileNameDialog)
{
    gszFilePrt = "ultimo.txt";
    {
        FrmFileName frm;
        frm.load();
        EXPECT_EQ(frm.Txt[0]->text(), "ultimo.txt");
        frm.Txt[0]->setText("altro.txt");
        frm.Cmd[100]->click();
        EXPECT_EQ(giRetCmd, 100);
        EXPECT_EQ(gszFilePrt, "ultimo.txt");
    }
    struct Case {
        const char *typed;
        const char *message;
    };
    const Case refused[] = {
        {"   ", "Nome del file di output: Campo obbligatorio"},
        {"../ultimo.txt", "Indicare solo il nome del file, senza cartella"},
        {"/tmp/x.txt", "Indicare solo il nome del file, senza cartella"},
        {"..", "Indicare solo il nome del file, senza cartella"},
    };
    // Each refused name leaves the form open with one message and the old name. Cmd(100) then
    // closes the form before the next case.
    for (const Case &c : refused) {
        msg.clear();
        FrmFileName frm;
        frm.show();
        frm.Txt[0]->setText(c.typed);
        frm.Cmd[101]->click();
        EXPECT_TRUE(frm.isVisible()) << c.typed; // stays open
        ASSERT_EQ(msg.boxes.size(), 1u) << c.typed;
        EXPECT_EQ(msg.last().text, c.message);
        EXPECT_EQ(gszFilePrt, "ultimo.txt");
        frm.Cmd[100]->click();
    }
    FrmFileName frm;
    frm.show();
    // Surrounding spaces are trimmed while the inner space is kept.
    frm.Txt[0]->setText("  risultato brine.txt ");
    frm.Cmd[101]->click();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(giRetCmd, 101);
    EXPECT_EQ(gszFilePrt, "risultato brine.txt");
}

// Five help picture names are placed in stLng, and the program folder points at the test folder.
struct HelpTest : ::testing::Test {
    testsupport::ProgramFolder folder;
    ui::ScopedRecordingMsgService msg;
    void SetUp() override
    {
        vResetState();
        sys::setProgramFolder(folder.path().toStdString());
        stLng = {"HlpAero_I.jpg", "HlpCond_E.jpg", "Mancante.jpg", "hlpdryc_e.JPG", "HlpCong_I.jpg"};
    }
    void TearDown() override
    {
        sys::setProgramFolder("");
        stLng = {};
        vResetState();
    }
};

// Contexts 1, 2 and 4 show a picture with the apology label hidden and the sheet title. Context 3
// shows a picture with an empty title.
TEST_F(HelpTest, ShowsThePictureOfTheContext)
{
    for (int16_t ctx : {1, 2, 4}) {
        giCtxType = ctx;
        FrmHlp frm;
        frm.load();
        EXPECT_FALSE(frm.Img->pixmap().isNull()) << ctx;
        EXPECT_TRUE(frm.Lbl->isHidden()) << ctx;
        EXPECT_EQ(frm.windowTitle(), "Visualizzazione Scheda Tecnica");
    }
    giCtxType = 3; // the main window: the cold-room picture, no title
    FrmHlp frm;
    frm.load();
    EXPECT_FALSE(frm.Img->pixmap().isNull());
    EXPECT_EQ(frm.windowTitle(), "");
    EXPECT_TRUE(msg.boxes.empty());
}

// With no picture the apology label spans the window: 10020 twips wide in a 10040-twip window,
// placed 4140 twips down.
TEST_F(HelpTest, MissingPictureShowsTheApologyAcrossTheWindow)
{
    giCtxType = 8;
    FrmHlp frm;
    frm.show();
    EXPECT_EQ(frm.Lbl->text(), "Spiacente Help indisponibile");
    EXPECT_FALSE(frm.Lbl->isHidden());
    EXPECT_TRUE(frm.Img->pixmap().isNull());
    EXPECT_EQ(ui::widthTwips(&frm), 10040);
    EXPECT_EQ(ui::widthTwips(frm.Lbl), 10020);
    EXPECT_EQ(ui::topTwips(frm.Lbl), 4140);
    EXPECT_TRUE(msg.boxes.empty());
    frm.close();
}

// A name leading out of the help folder with ".." shows the apology like a missing file. Context
// 21 shows neither picture nor apology, yet keeps the title.
TEST_F(HelpTest, NamesOutsideTheHelpFolderAndOtherContextsShowNothing)
{
    stLng.szBrin = "../Logo/Logo0.png";
    giCtxType = 8;
    FrmHlp outside;
    outside.load();
    EXPECT_TRUE(outside.Img->pixmap().isNull());
    EXPECT_EQ(outside.Lbl->text(), "Spiacente Help indisponibile");

    giCtxType = 21;
    FrmHlp other;
    other.load();
    EXPECT_TRUE(other.Img->pixmap().isNull());
    EXPECT_EQ(other.Lbl->text(), "");
    EXPECT_EQ(other.windowTitle(), "Visualizzazione Scheda Tecnica");
}

// Showing the window again after hide keeps the moved position and the width set on the first
// show.
TEST_F(HelpTest, ComingBackDoesNotSizeOrMoveTheWindowAgain)
{
    giCtxType = 1;
    FrmHlp frm;
    frm.show();
    EXPECT_EQ(ui::widthTwips(&frm), 10040);
    EXPECT_EQ(ui::widthTwips(frm.Img), 10020);
    EXPECT_FALSE(frm.Img->isHidden());
    frm.move(5, 5);
    frm.hide();
    frm.show(); // activated again
    EXPECT_EQ(frm.pos(), QPoint(5, 5));
    EXPECT_EQ(ui::widthTwips(&frm), 10040);
    frm.close();
}
