// The brine-cooler window in both modes with a filled grid, and its sheet,
// as a user sees them in Italian and in English: no caption, value or
// button text is wider than its control, and in English every text shown
// has its English words.
#include "BrineFixture.h"

#include "support/WaterLineChecks.h"

using namespace testsupport;

namespace {

class BrineTextFit : public WaterTextFitFixture {};

TEST_P(BrineTextFit, WindowAndSheet)
{
    FrmSelBrine w;
    w.load();
    ASSERT_GE(w.Cmb[3]->count(), 3);
    w.Cmb[3]->setCurrentIndex(2); // the cubic brine coolers
    duty(w, "20", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    walkWindowAndSheet(w, "PrtBrine", "Rossi Frutta e Verdura S.r.l.");

    if (std::string(GetParam().lingua) == "1") {
        db::Recordset rs;
        ASSERT_TRUE(CDatabase::instance().RSOpen(
            "DICTIO", "SELECT szItalian FROM TBDICTIONARY WHERE szEnglish IS NULL OR szEnglish = ''", rs));
        QStringList missing;
        for (; !rs.Eof(); rs.MoveNext())
            missing << QString::fromStdString(szVar2Str(rs.Fields("szItalian")));
        rs.Close();
        EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BrineTextFit, watertest::languages(), watertest::languageName);

} // namespace
