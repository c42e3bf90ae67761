#pragma once
// A user at a selection window: a box's text replaced key by key, the box
// left for the next one, the boxes still holding what was typed, whether a
// window of a name is open, and the labels of a sheet previewed from a
// window's print button (the customer dialog answered).
//
//   keyIn(w->Txt[1], "7");              // select all, Backspace, the keys
//   leaveBox(w->Txt[1]);                // the focus moves on
//   const auto p = sheetLabels(w->Cmd[1], "PrtBrine", {"H002", "F155"});
//
// The test target links Qt6::Test (QTest) and app_output (PrtLayout).
#include "app/output/PrtLayout.h"
#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Types a text into a box with the keyboard, over what it held.
inline void keyIn(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}
inline void keyIn(QLineEdit *box, const std::string &text) { keyIn(box, QString::fromStdString(text)); }
inline void keyIn(QLineEdit *box, const char *text) { keyIn(box, QString::fromUtf8(text)); }

// The box loses the focus: the user moves on to another control.
inline void leaveBox(QLineEdit *box)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &out);
}

// Each box still holds the number typed into it (whatever format it was
// written back in), or nothing when nothing was typed.
inline void expectBoxesHold(const std::vector<std::pair<QLineEdit *, std::string>> &typed)
{
    for (const auto &[box, text] : typed) {
        if (text.empty()) {
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
        } else {
            EXPECT_EQ(box->text().toDouble(), std::stod(text)) << box->objectName().toStdString();
        }
    }
}

// Whether a window of that name is open (a preview left open, say).
inline bool bWindowOpen(const char *szName)
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String(szName) && t->isVisible())
            return true;
    return false;
}

// The texts of some labels of the sheet szSheet that `print` previews; the
// customer dialog, when it asks, is answered with a reference.
inline std::map<std::string, std::string> sheetLabels(QAbstractButton *print, const char *szSheet,
                                                      const std::vector<const char *> &keys)
{
    std::map<std::string, std::string> out;
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        childAs<QLineEdit>(d, "Txt(0)")->setText("Rossi");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt(QString::fromUtf8(szSheet), [&](QWidget *p) {
        for (const char *k : keys)
            out[k] = static_cast<PrtLayout *>(p)->lbl(k)->text().toStdString();
        clickButton(p, "Cmd(0)");
    });
    print->click();
    EXPECT_TRUE(prt.appeared());
    return out;
}

} // namespace testsupport
