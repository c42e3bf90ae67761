// The three RZT sheets in English, as the configurator fills them after a
// selection and after a verification, with two circuits and with one: no
// text of theirs is left in Italian.
#include "RztWinFixture.h"

#include "support/SheetWords.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

namespace {

class RztSheetWords : public RztWinFixture {
protected:
    // Prints a page and keeps what the sheet showed.
    void print(FrmRztConfg *w, int page, int expectedSheet)
    {
        prtPage = page;
        sheetPage = 0;
        clickButton(w, "Cmd(1)");
        ASSERT_EQ(expectedSheet, sheetPage);
        for (const auto &[key, text] : sheet)
            if (!vb::Trim(text).empty())
                shown.push_back(vb::Trim(text));
    }
    std::vector<std::string> shown;
    std::set<std::string> fromWindow;
};

TEST_F(RztSheetWords, EveryTextOfTheThreePagesIsInEnglish)
{
    folder->setCfg("LINGUA", "1");
    Start();
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        auto w = open(two);
        typeIn(w.get(), 0, "101");
        clickButton(w.get(), "Cmd(101)");
        ASSERT_NE(0, w->conf().stCalOut.flLenPak) << (errors().empty() ? "" : errors().back());
        // The mixtures' names are copied as their lists show them.
        for (int mix : {144, 244})
            fromWindow.insert(chosen(w.get(), mix).toStdString());
        ASSERT_NO_FATAL_FAILURE(print(w.get(), 0, 1));
        ASSERT_NO_FATAL_FAILURE(print(w.get(), 1, 2));
        // A verification of the same unit, and its dimensions page.
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        choose(w.get(), 52, QString::number(std::lround(w->conf().stCalOut.flLenPak * 1000)));
        clickButton(w.get(), "Cmd(101)");
        ASSERT_NE(0, w->conf().stCalOut.flLenPak) << (errors().empty() ? "" : errors().back());
        ASSERT_NO_FATAL_FAILURE(print(w.get(), 0, 1));
        childAs<QCheckBox>(w.get(), "Chk(1)")->click();
        ASSERT_NO_FATAL_FAILURE(print(w.get(), 1, 4));
    }
    EXPECT_GT(shown.size(), 100u);
    std::string all;
    for (const std::string &f : testsupport::italianOnSheet(shown, {}, fromWindow))
        all += "  " + f + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

} // namespace
