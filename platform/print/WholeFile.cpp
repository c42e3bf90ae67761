#include "platform/print/WholeFile.h"

#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool writeAllBytes(int fd, const char *p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0)
            return false;
        if (w == 0) {
            errno = EIO; // nothing written and no reason given
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool appendWholeFile(const std::string &path, const QByteArray &bytes)
{
    // A writer that created the file and could not fill it removes it again;
    // one that opened that file meanwhile finds it gone once it holds the
    // lock, and opens the path anew.
    for (int attempt = 0; attempt < 100; ++attempt) {
        bool created = true;
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT)
                continue; // removed between the two opens
        }
        if (fd < 0)
            return false;
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat st {};
        if (locked != 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        if (st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        const off_t before = st.st_size;
        const bool ok = writeAllBytes(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
        if (!ok) {
            // Cut back to the earlier length: the next addition starts a line
            // of its own, and a file made here for nothing goes again.
            int cut;
            do {
                cut = ::ftruncate(fd, before);
            } while (cut != 0 && errno == EINTR);
            struct stat now {};
            if (created && before == 0 && ::stat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino &&
                now.st_dev == st.st_dev)
                ::unlink(path.c_str());
        }
        ::close(fd); // and the lock with it
        return ok;
    }
    return false;
}

} // namespace prt
