#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sys {

namespace {
std::string gFolder;
std::string gBaseName;
} // namespace

std::string programFolder()
{
    if (!gFolder.empty())
        return gFolder;
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir::cleanPath(dir).toStdString();
}

void setProgramFolder(const std::string &folder)
{
    gFolder = folder.empty() ? std::string() : QDir::cleanPath(QString::fromStdString(folder)).toStdString();
}

std::string programBaseName()
{
    if (!gBaseName.empty())
        return gBaseName;
    if (QCoreApplication::instance()) {
        const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!base.isEmpty())
            return base.toStdString();
    }
    return "Varnel32";
}

void setProgramBaseName(const std::string &name) { gBaseName = name; }

bool setCurrentToProgramFolder() { return QDir::setCurrent(QString::fromStdString(programFolder())); }

std::string programFile(const std::string &name)
{
    return QDir(QString::fromStdString(programFolder())).filePath(QString::fromStdString(name)).toStdString();
}

} // namespace sys
