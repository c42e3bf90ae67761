#pragma once
// Golden files: the expected output of a test kept as a file of the source
// tree (a golden/ folder beside the test). A test compares its output with
// the file byte for byte; run with the environment variable
// VARNEL_WRITE_GOLDEN set (any value), it writes the file from its output
// first. Review the difference (git diff) before committing a rewritten file.
// A test that compares with a golden file has "Golden" in its name, so that
// `VARNEL_WRITE_GOLDEN=1 ctest -R Golden` rewrites them all.
//
//   testsupport::expectGolden(text, "tests/app/brine/golden/brine-print.txt");
#include "support/ProgramFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// True when the tests are to write their golden files.
inline bool bWriteGolden() { return qEnvironmentVariableIsSet("VARNEL_WRITE_GOLDEN"); }

// `actual` equals the golden file `relative` (a path of the source tree);
// with VARNEL_WRITE_GOLDEN set, the file is written from `actual` first.
inline void expectGolden(const QByteArray &actual, const QString &relative)
{
    const QString path = sourceFile(relative);
    if (bWriteGolden()) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(out.write(actual), actual.size()) << path.toStdString();
    }
    QFile golden(path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(actual.toStdString(), golden.readAll().toStdString());
}

} // namespace testsupport
