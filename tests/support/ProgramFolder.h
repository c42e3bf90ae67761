#pragma once
// A fresh, writable copy of the built program folder (configuration and
// databases) for one test, removed when the test ends.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class ProgramFolder {
public:
    // What is copied: the configuration, databases and pictures (tests link
    // the program's code), or the whole folder with the program and the
    // engine library, to be started as it is.
    enum class Copy { Data, Whole };
    explicit ProgramFolder(Copy what = Copy::Data);
    // Folder path, with no trailing separator.
    QString path() const { return dir_.path(); }
    // Full path of a file inside the folder.
    QString file(const QString &name) const { return dir_.filePath(name); }
    // Replaces (or adds) one "KEY=value" line of the copied Varnel32.CFG.
    void setCfg(const QString &key, const QString &value);
    // The path of the built program folder the copy was taken from.
    static QString source();

private:
    QTemporaryDir dir_;
};

// Absolute path of a file of the source tree, e.g. "data/Varnel32.CFG".
QString sourceFile(const QString &relative);

// SQLite's file change counter of a database file (header bytes 24-27):
// every transaction that writes the file moves it. 0 when the file cannot
// be read.
quint32 fileChangeCounter(const QString &path);

} // namespace testsupport
