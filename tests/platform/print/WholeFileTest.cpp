// Files written whole or not at all, on a disk that fills up in the middle of
// the write: a short write that sat in the file's buffer as well as one that
// went straight to the disk; and additions of two writers at once.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/print/WholeFile.h"
#include "support/DiskFull.h"

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct Case {
    const char *name;
    bool append;
    int oldSize;  // bytes in the file before; -1: no file
    int newSize;  // bytes written or appended
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class WholeFileOnAFullDisk : public ::testing::TestWithParam<Case> {};

TEST_P(WholeFileOnAFullDisk, LeavesTheFileAsItWasThenWritesWholeWithRoom)
{
    const Case c = GetParam();
    QTemporaryDir tmp;
    const QString path = tmp.filePath("OutPut.txt");
    const QByteArray old = c.oldSize < 0 ? QByteArray() : QByteArray(c.oldSize, 'o');
    if (c.oldSize >= 0)
        put(path, old);
    const QByteArray add(c.newSize, 'n');
    auto write = [&] {
        return c.append ? prt::appendWholeFile(path.toStdString(), add) : prt::writeWholeFile(path.toStdString(), add);
    };
    {
        // Room for what was there and part of the new bytes.
        testsupport::DiskFull full(static_cast<rlim_t>(std::max(c.oldSize, 0) + c.newSize / 2));
        EXPECT_FALSE(write());
    }
    EXPECT_EQ(bytesOf(path), c.oldSize < 0 ? QByteArray("<missing>") : old);
    // No scrap of the failed write is left beside it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), c.oldSize < 0 ? QStringList{} : QStringList{"OutPut.txt"});

    ASSERT_TRUE(write());
    EXPECT_EQ(bytesOf(path), c.append ? old + add : add);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeFileOnAFullDisk,
    ::testing::Values(Case{"ReplaceBufferedWrite", false, 300, 5000}, Case{"ReplaceDirectWrite", false, 300, 200000},
                      Case{"CreateBufferedWrite", false, -1, 5000}, Case{"AppendOneLine", true, 4000, 120},
                      Case{"AppendLarge", true, 100, 100000}, Case{"AppendToNoFile", true, -1, 120}),
    [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

TEST(WholeFile, TwoWritersAppendingAtOnceLoseNoLine)
{
    QTemporaryDir tmp;
    const std::string path = tmp.filePath("OutPut.txt").toStdString();
    constexpr int kLines = 300;
    auto writer = [&](char who, bool &allWritten) {
        allWritten = true;
        for (int i = 0; i < kLines; ++i) {
            const QByteArray line = QByteArray(1, who) + QByteArray::number(i) + QByteArray(60, who) + "\r\n";
            allWritten = prt::appendWholeFile(path, line) && allWritten;
        }
    };
    bool aWritten = false, bWritten = false;
    std::thread a(writer, 'a', std::ref(aWritten));
    std::thread b(writer, 'b', std::ref(bWritten));
    a.join();
    b.join();
    EXPECT_TRUE(aWritten);
    EXPECT_TRUE(bWritten);
    const QList<QByteArray> lines = bytesOf(QString::fromStdString(path)).split('\n');
    ASSERT_EQ(lines.size(), 2 * kLines + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    // Every line whole, each writer's in its own order.
    int next[2] = {0, 0};
    for (int i = 0; i < 2 * kLines; ++i) {
        const QByteArray &l = lines[i];
        ASSERT_TRUE(l.startsWith('a') || l.startsWith('b')) << l.toStdString();
        const char who = l[0];
        const QByteArray n = QByteArray::number(next[who - 'a']++);
        EXPECT_EQ(l, QByteArray(1, who) + n + QByteArray(60, who) + "\r");
    }
    EXPECT_EQ(next[0], kLines);
    EXPECT_EQ(next[1], kLines);
}

TEST(WholeFile, AFileThatCannotBeOpenedIsNotWritten)
{
    QTemporaryDir tmp;
    EXPECT_FALSE(prt::writeWholeFile(tmp.filePath("missing/dir/x.txt").toStdString(), "x"));
    EXPECT_FALSE(prt::appendWholeFile(tmp.filePath("missing/dir/x.txt").toStdString(), "x"));
    // A folder where the file should be.
    ASSERT_TRUE(QDir(tmp.path()).mkdir("OutPut.txt"));
    EXPECT_FALSE(prt::appendWholeFile(tmp.filePath("OutPut.txt").toStdString(), "x"));
    EXPECT_TRUE(QFileInfo(tmp.filePath("OutPut.txt")).isDir());
}

} // namespace
