#include "platform/sys/OsVersion.h"

#include <QString>
#include <QSysInfo>

namespace sys {

std::string osVersionLine()
{
    QString line = QSysInfo::kernelType();
    if (!line.isEmpty())
        line[0] = line[0].toUpper();
    const QString pretty = QSysInfo::prettyProductName();
    if (!pretty.isEmpty())
        line += QLatin1Char(' ') + pretty;
    const QString kernel = QSysInfo::kernelVersion();
    if (!kernel.isEmpty())
        line += QLatin1Char(' ') + kernel;
    line = line.trimmed();
    return line.isEmpty() ? std::string("unknown") : line.toStdString();
}

} // namespace sys
