// The program folder as a user installs it: copied to another place, with
// the build tree out of reach, it starts, finds its engine library and its
// databases beside itself, computes a storage room and prints it to PDF.
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kBuildDir = QStringLiteral(VARNEL_BUILD_DIR);

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A way to start a command with the build tree hidden under an empty
// folder (a mount namespace of its own), or an empty list where the system
// allows none: the open files are checked then.
QStringList hidingPrefix()
{
    for (const QStringList &unshare : {QStringList{QStringLiteral("-m")}, QStringList{QStringLiteral("-r"), QStringLiteral("-m")}}) {
        QProcess probe;
        probe.start(QStringLiteral("unshare"), unshare + QStringList{QStringLiteral("--propagation"), QStringLiteral("private"),
                                                                     QStringLiteral("sh"), QStringLiteral("-c"),
                                                                     QStringLiteral("mount -t tmpfs none \"$0\""), kBuildDir});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return QStringList{QStringLiteral("unshare")} + unshare +
                   QStringList{QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("sh"),
                               QStringLiteral("-c"), QStringLiteral("mount -t tmpfs none \"$0\" && exec \"$1\""), kBuildDir};
    }
    return {};
}

// The storage room of the cold-room road: 6 × 4 × 3 m, broccoli, printed.
const char *const kStorageRoom = R"(window FrmMain
click Cmd(0)
window FrmDefCell
type Txt(0) 6
type Txt(1) 4
type Txt(2) 3
type Txt(3) 32
type Txt(4) 50
click Cmd(0)
window FrmSelIso
row TG Poliuretano espanso
click Cmd(101)
window FrmDefCell
type Txt(110) 32
type Txt(111) 32
type Txt(112) 25
type Txt(113) 32
type Txt(114) 15
type Txt(115) 32
combo Cmb Verdura
row TG Broccoli
check Opt(5)
click Cmd(101)
window FrmDefCellCons
type Txt(0) 2
type Txt(1) 90
type Txt(2) 20
type Txt(3) 12
type Txt(7) 100
type Txt(8) 15
type Txt(9) 2
type Txt(10) 4
type Txt(12) 100
row TG Legno
type Txt(13) 10
type Txt(16) 16
click Cmd(101)
window FrmDefCus
type Txt(0) Rossi Frutta
click Cmd(101)
window PrtCelCons
click Cmd(1)
box
window PrtCelCons
dump
click Cmd(0)
window FrmMain
close FrmMain
)";

} // namespace

TEST(ProgramFolderCopy, StartsElsewhereAndComputesARoom)
{
    testsupport::ProgramFolder copy(testsupport::ProgramFolder::Copy::Whole);
    ASSERT_FALSE(copy.path().startsWith(kBuildDir)) << "the copy must lie outside the build tree";
    copy.setCfg(QStringLiteral("SEPARATORE DECIMALE"), QStringLiteral("."));
    ASSERT_TRUE(QFile::exists(copy.file(QStringLiteral("Varnel32"))));
    ASSERT_TRUE(QFile::exists(copy.file(QStringLiteral("libOndrixCoil.so"))));

    // The driver plugin and its script live beside the copy, not in the build tree.
    QTemporaryDir aside;
    ASSERT_TRUE(aside.isValid());
    ASSERT_TRUE(QDir().mkpath(aside.filePath(QStringLiteral("plugins/generic"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VARNEL_UI_DRIVER), aside.filePath(QStringLiteral("plugins/generic/libdriver.so"))));
    const QString script = aside.filePath(QStringLiteral("road.txt"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kStorageRoom);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *k : {"LD_LIBRARY_PATH", "ONDRIXCOIL_DB", "QT_PLUGIN_PATH", "QT_QPA_GENERIC_PLUGINS"})
        env.remove(QString::fromLatin1(k));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), aside.filePath(QStringLiteral("plugins")));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("varneldriver:") + script);

    const QString program = copy.file(QStringLiteral("Varnel32"));
    const QStringList hide = hidingPrefix();
    QProcess run;
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(aside.path()); // the program moves into its own folder
    if (hide.isEmpty())
        run.start(program, {});
    else
        run.start(hide.first(), hide.mid(1) + QStringList{program});
    ASSERT_TRUE(run.waitForStarted(10000));
    const bool ended = run.waitForFinished(180000);
    if (!ended)
        run.kill();
    const QString out = readText(script + QStringLiteral(".out"));
    ASSERT_TRUE(ended) << "the program did not end; the driver saw:\n" << out.toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << out.toStdString() << run.readAllStandardError().toStdString();
    ASSERT_TRUE(out.contains(QStringLiteral("done: close FrmMain"))) << out.toStdString();

    // The report went to the copy's own report folder.
    const QString saved = QStringLiteral("box: Stampa salvata nel file\\n");
    const int at = out.indexOf(saved);
    ASSERT_GE(at, 0) << out.toStdString();
    const QString pdf = out.mid(at + saved.size()).section('\n', 0, 0);
    EXPECT_TRUE(pdf.startsWith(copy.file(QStringLiteral("Report/")))) << pdf.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString body = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(body.contains(QStringLiteral("Broccoli"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("128.938"))) << body.toStdString(); // the day's total, kWh
    EXPECT_TRUE(body.contains(QStringLiteral("8.059"))) << body.toStdString();   // the hourly load, kW

    // Everything the program had mapped or open came from the copy or the
    // system: the engine library and the databases beside it, nothing of
    // the build tree.
    QStringList mapped;
    for (const QString &line : out.split('\n'))
        if (line.startsWith(QStringLiteral("map: ")))
            mapped << line.mid(5);
    ASSERT_FALSE(mapped.isEmpty()) << out.toStdString();
    for (const QString &path : mapped)
        EXPECT_FALSE(path.startsWith(kBuildDir + '/')) << path.toStdString();
    for (const char *own : {"libOndrixCoil.so", "Varnel.db", "Dictio.db"})
        EXPECT_TRUE(mapped.contains(copy.file(QString::fromLatin1(own)))) << own << " not from the copy";
}
