#pragma once
// A copy of the built program folder in a temporary folder, the program's
// folder for as long as it lives: the set-up of the benchmarks that run a
// line's selection over the seed catalogue. StartedCopy also starts the
// program on it as far as its main window (settings, databases, dictionary,
// grid captions) and closes the databases again at the end.
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <initializer_list>

namespace bench {

class ProgramCopy {
public:
    // Copies the files named (paths inside the folder) or, with none, the
    // whole folder but the program itself and its shared libraries, each
    // copy writable.
    explicit ProgramCopy(std::initializer_list<const char *> files = {})
    {
        const QDir src(QStringLiteral(VARNEL_PROGRAM_DIR));
        if (files.size() > 0) {
            for (const char *f : files)
                QFile::copy(src.filePath(QString::fromLatin1(f)), dir_.filePath(QString::fromLatin1(f)));
        } else {
            QDirIterator it(src.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString from = it.next();
                const QString rel = src.relativeFilePath(from);
                if (rel == QLatin1String("Varnel32") || rel.contains(QLatin1String(".so")))
                    continue;
                const QString to = dir_.filePath(rel);
                QDir().mkpath(QFileInfo(to).path());
                QFile::copy(from, to);
                QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
            }
        }
        sys::setProgramFolder(dir_.path().toStdString());
        sys::setProgramBaseName("Varnel32");
    }
    ProgramCopy(const ProgramCopy &) = delete;
    ProgramCopy &operator=(const ProgramCopy &) = delete;

    // Appends a setting line ("KEY=value") to the copy's Varnel32.CFG.
    void appendCfg(const char *line)
    {
        QFile cfg(dir_.filePath(QStringLiteral("Varnel32.CFG")));
        cfg.open(QIODevice::Append);
        cfg.write("\n");
        cfg.write(line);
        cfg.write("\n");
        cfg.close();
    }

private:
    QTemporaryDir dir_;
};

class StartedCopy : public ProgramCopy {
public:
    // The whole folder with "." as its decimal symbol, started.
    StartedCopy()
    {
        appendCfg("SEPARATORE DECIMALE=.");
        ok_ = vInitApp() && bOpenDatabases();
        vInitDict();
        vInitGrdCap();
    }
    ~StartedCopy()
    {
        CDatabase &db = CDatabase::instance();
        db.CloseConnection("DICTIO");
        db.CloseConnection("RZTLCL");
        db.CloseConnection("VARNEL");
        vReleaseInstance();
    }
    // The start-up reached the main window.
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

} // namespace bench
