#pragma once
// What the keys let into a numeric box that is no number ("-", "6-",
// "--5"), typed by a user into each numeric box of a selection window before
// "&Calcolo" (or of a dialog before "&Ok", the same button index): the
// window refuses it with the message naming the field, the focus in the
// box, and never reads it as 0 (the box is not written back "0" and, where
// the window rates, nothing is rated). Texts the keys keep out ("abc",
// "1,2,3") can be put into the box whole as well.
//
//   expectNotNumbersRefused(w.get(), msgs, {{0, "Capacita' richiesta"}, {6, "Altitudine"}},
//                           [&](int box) { ... a duty the window takes, box's section shown ... });
#include "platform/msg/MsgService.h"
#include "platform/ui/NumberText.h"
#include "support/ModalHelper.h"
#include "support/UserTyping.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A numeric box of a window and the name its messages give it.
struct NumberBox {
    int box;
    std::string caption;
};

// The refusal of a text that is not a number, "." in effect.
inline std::string notNumberMsg(const std::string &caption)
{
    return caption + ": Il testo non e\u00b4 un numero. Simbolo decimale: \".\"";
}

// For each box and each text: fill(box) types a duty the window takes (and
// shows the box), the text is typed into the box over what it held (the
// texts of `whole` put into it as they are), and "&Calcolo" (Cmd(101)) is
// clicked. One error box names the field, the focus is in the box, the box
// does not read 0, and unchanged() (when given: the ratings made, say)
// holds.
inline void expectNotNumbersRefused(QWidget *w, ui::ScopedRecordingMsgService &msgs,
                                    const std::vector<NumberBox> &boxes, const std::function<void(int)> &fill,
                                    const std::function<void()> &unchanged = {},
                                    const std::vector<QString> &whole = {})
{
    std::vector<std::pair<QString, bool>> texts; // the text, typed
    for (const char *t : {"-", "6-", "--5"})
        texts.emplace_back(QString::fromLatin1(t), true);
    for (const QString &t : whole)
        texts.emplace_back(t, false);
    for (const NumberBox &b : boxes) {
        for (const auto &[text, typed] : texts) {
            SCOPED_TRACE("box " + std::to_string(b.box) + " (" + b.caption + "): \"" + text.toStdString() + "\"" +
                         (typed ? "" : " whole"));
            fill(b.box);
            QLineEdit *box = childAs<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(b.box));
            ASSERT_FALSE(box->isHidden());
            ASSERT_TRUE(box->isEnabled());
            if (typed)
                keyIn(box, text);
            else
                box->setText(text);
            // What the keys let through (a two-digit box holds "--").
            ASSERT_FALSE(box->text().isEmpty());
            ASSERT_FALSE(ui::readNumber(box->text(), QStringLiteral(".")).has_value()) << box->text().toStdString();
            msgs.clear();
            clickButton(w, "Cmd(101)");
            std::vector<std::string> errors;
            for (const auto &m : msgs.boxes)
                if (m.icon == ui::MsgIcon::Critical)
                    errors.push_back(m.text);
            ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string() : errors.back());
            EXPECT_EQ(errors.back(), notNumberMsg(b.caption));
            EXPECT_EQ(w->focusWidget(), box);
            EXPECT_NE(box->text(), QStringLiteral("0"));
            if (unchanged)
                unchanged();
        }
    }
}

// The set-up of a window's not-a-number test, in SI (false) and imperial
// (true) units, over the window's own fixture: the program started with "."
// as separator, in(si, imperial) the text of the units in use, keyIn the
// keys of a user typing into Txt(i).
template <class Fixture>
class NotNumberFixture : public Fixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Fixture::Start(".", GetParam());
    }
    const char *in(const char *si, const char *imperial) const { return GetParam() ? imperial : si; }
    static void keyIn(QWidget *w, int i, const char *text)
    {
        testsupport::keyIn(childAs<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(i)), text);
    }
};

} // namespace testsupport
