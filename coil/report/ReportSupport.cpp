/*
 * Answers whether a window may be shown from the calling thread and where the engine's own files
 * go, and reports an unwritten file through the engine's message sink.
 */
#include "coil/report/ReportSupport.h"

#include "coil/base/EngineDb.h"
#include "coil/base/EngineText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace OndrixCoil {

bool onWindowThread()
{
    // A plain QCoreApplication, or none, casts to null, so a process without widgets never counts
    // as on the window thread.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app != nullptr && QThread::currentThread() == app->thread();
}

std::string engineFolder()
{
    const QFileInfo db(QString::fromStdString(EngineDb::location()));
    // Two steps up from the database file: for ".../lib/data/x.db", db.absolutePath() gives
    // ".../lib/data" and its parent gives ".../lib".
    return QFileInfo(db.absolutePath()).absolutePath().toStdString();
}

std::string coilListFolder()
{
    return engineFolder() + "/CoilList";
}

bool makeFolder(const std::string &folder)
{
    const QString path = QString::fromStdString(folder);
    // An existing folder returns true without calling mkpath.
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

std::string tr(const std::string &italian)
{
    return engineTranslate(italian);
}

void reportFileNotWritten(Calcoli &engine, const std::string &path)
{
    engine.messages().MsgBox(tr("Impossibile scrivere il file") + "\n" + path, vbCritical, "Error");
}

} // namespace OndrixCoil
