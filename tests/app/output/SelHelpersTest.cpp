// The selection helpers the technical sheet uses.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/selection/Pictures.h"
#include "app/selection/SelHelpers.h"

TEST(SelHelpers, EnergyClassBounds)
{
    const std::pair<double, const char *> cases[] = {
        {240, "A++"}, {1000, "A++"}, {239.99, "A+"}, {160, "A+"}, {110, "A"}, {70, "B"},
        {45, "C"}, {30, "D"}, {29.9, "E"}, {0, "E"}, {-5, "E"},
    };
    for (const auto &[ratio, cls] : cases)
        EXPECT_EQ(szClsEff(ratio), cls) << ratio;
    // One unit's capacity over its fans' power; no fan power, no class.
    EXPECT_EQ(szClsEffUnit(24000, 150), "A+");
    EXPECT_EQ(szClsEffUnit(24000, 0), "");
    EXPECT_EQ(szClsEffUnit(24000, -1), "");
}

TEST(SelHelpers, HeaderVariants)
{
    ST_ITEM st;
    st.iCollet0 = 12;
    st.iCircui0 = 4;
    st.iCollet9 = 7;
    st.iCircui9 = 9;
    st.flDtReal = 3;
    st.flResaUn = 1000;
    EXPECT_EQ(iSetCollVar(st, 0), 4);
    EXPECT_EQ(st.iCollett, 12);
    EXPECT_EQ(st.iCollNdx, 0);
    EXPECT_EQ(st.flDtReal, 0);
    EXPECT_EQ(st.flResaUn, 0);
    EXPECT_EQ(iSetCollVar(st, 9), 9);
    EXPECT_EQ(st.iCollett, 7);
    st.flResaUn = 5;
    EXPECT_EQ(iSetCollVar(st, 10), 9); // outside 0-9: kept as it was
    EXPECT_EQ(st.iCollNdx, 10);
    EXPECT_EQ(st.iCollett, 7);
    EXPECT_EQ(st.flResaUn, 0);
    EXPECT_EQ(iSetCollVar(st, 1), 0); // no variant 1
}

TEST(SelHelpers, TechnicalDrawingNames)
{
    ST_ITEM st;
    st.szImgFrT = " FrT ";
    st.szImgH2T = "H2T";
    st.szImgFrH = " FrH";
    st.szImgFrV = "FrV";
    st.szImgH2H = "H2H";
    st.szImgH2V = "H2V";
    EXPECT_EQ(szGetImgTec(st, 1, 1), "FrT");
    EXPECT_EQ(szGetImgTec(st, 2, 0), "FrH");
    EXPECT_EQ(szGetImgTec(st, 2, 1), "FrV");
    EXPECT_EQ(szGetImgTec(st, 4, 1), "H2V");
    EXPECT_EQ(szGetImgTec(st, 4, 3), "H2H");
    EXPECT_EQ(szGetImgTec(st, 8, 1), "H2T");
}

TEST(SelHelpers, PictureLookupStaysInsideItsFolder)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Img/Help");
    for (const char *f : {"Img/Help/HlpAero_I.jpg", "Img/secret.jpg"}) {
        QFile file(tmp.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::string help = tmp.filePath("Img/Help").toStdString();
    EXPECT_EQ(szFindPicture(help, "HlpAero_I.jpg"), help + "/HlpAero_I.jpg");
    EXPECT_EQ(szFindPicture(help, " hlpaero_i.JPG "), help + "/HlpAero_I.jpg");
    for (const char *bad : {"../secret.jpg", "..\\secret.jpg", "..", ".", "", "Mancante.jpg", "/etc/passwd"})
        EXPECT_EQ(szFindPicture(help, bad), "") << bad;
}
