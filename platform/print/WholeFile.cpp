#include "platform/print/WholeFile.h"

#include <QFile>
#include <QSaveFile>

namespace prt {

bool writeWholeFile(const std::string &path, const QByteArray &bytes)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A write that stops short may still report itself as whole when it sat
    // in the file's buffer, and the commit does not look at the flush that
    // sends the buffer out: the flush is asked on its own.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool appendWholeFile(const std::string &path, const QByteArray &bytes)
{
    QByteArray content;
    QFile old(QString::fromStdString(path));
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return false;
        content = old.readAll();
        const bool read = old.error() == QFileDevice::NoError && content.size() == old.size();
        old.close();
        if (!read)
            return false;
    }
    content += bytes;
    return writeWholeFile(path, content);
}

} // namespace prt
