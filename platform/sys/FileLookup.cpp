#include "platform/sys/FileLookup.h"

#include "platform/vb/Text.h"

#include <QDir>
#include <QFileInfo>

std::string szFindPicture(const std::string &szFolder, const std::string &szName)
{
    const QString name = QString::fromStdString(vb::Trim(szName));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QDir dir(QString::fromStdString(szFolder));
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact.toStdString();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e).toStdString();
    return {};
}
