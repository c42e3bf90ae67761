// Program folder, single instance, links and the OS line.
#include "platform/sys/Links.h"
#include "platform/sys/OsVersion.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/SingleInstance.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramFolder, OverrideAndCurrentDirectory)
{
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    sys::setProgramFolder(dir.path().toStdString() + "/");
    EXPECT_EQ(sys::programFolder(), QDir::cleanPath(dir.path()).toStdString());
    EXPECT_EQ(sys::programFile("Varnel32.CFG"), QDir(dir.path()).filePath("Varnel32.CFG").toStdString());
    EXPECT_TRUE(sys::setCurrentToProgramFolder());
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    QDir::setCurrent(saved);
    sys::setProgramFolder("");
    EXPECT_NE(sys::programFolder(), QDir::cleanPath(dir.path()).toStdString());
}

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    sys::SingleInstance first(dir.path().toStdString(), "Varnel32");
    sys::SingleInstance second(dir.path().toStdString(), "Varnel32");
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(first.tryLock()); // already held by this copy
    EXPECT_FALSE(second.tryLock());
    EXPECT_EQ(second.take(), sys::SingleInstance::Outcome::HeldByAnother);
    EXPECT_EQ(second.failure(), "");
    first.unlock();
    EXPECT_TRUE(second.tryLock());
}

TEST(SingleInstance, LockFileThatCannotBeMadeIsNoSecondCopy)
{
    QTemporaryDir dir;
    const std::string gone = dir.path().toStdString() + "/removed";
    sys::SingleInstance lock(gone, "Varnel32");
    EXPECT_EQ(lock.take(), sys::SingleInstance::Outcome::Failed);
    EXPECT_EQ(lock.failure(), "la cartella del programma non esiste");
    EXPECT_FALSE(lock.isLocked());
    // Once the folder is there, the same object takes the lock.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(gone)));
    EXPECT_EQ(lock.take(), sys::SingleInstance::Outcome::Taken);
    EXPECT_EQ(lock.failure(), "");
}

TEST(Links, OpenerCanBeReplaced)
{
    std::string seen;
    sys::setLinkOpener([&](const std::string &u) {
        seen = u;
        return true;
    });
    EXPECT_TRUE(sys::openLink("mailto:info@example.com"));
    EXPECT_EQ(seen, "mailto:info@example.com");
    sys::setLinkOpener({});
}

TEST(OsVersion, NeverEmpty) { EXPECT_FALSE(sys::osVersionLine().empty()); }
