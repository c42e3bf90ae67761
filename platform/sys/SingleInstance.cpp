#include "platform/sys/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace sys {

SingleInstance::SingleInstance(const std::string &folder, const std::string &name)
    : path_(QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name + ".lock")).toStdString()),
      folder_(folder), lock_(std::make_unique<QLockFile>(QString::fromStdString(path_)))
{
    // A copy that has held the lock for a day without updating it is not
    // assumed dead: only a lock whose process is gone is stale.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::take()
{
    failure_.clear();
    if (lock_->isLocked() || lock_->tryLock(0))
        return Outcome::Taken;
    switch (lock_->error()) {
    case QLockFile::LockFailedError: return Outcome::HeldByAnother;
    case QLockFile::PermissionError:
        failure_ = "accesso negato: la cartella del programma non si può scrivere";
        break;
    default: {
        const QFileInfo dir(QString::fromStdString(folder_));
        failure_ = !dir.exists() ? "la cartella del programma non esiste" : "errore sconosciuto";
        break;
    }
    }
    return Outcome::Failed;
}

bool SingleInstance::isLocked() const { return lock_->isLocked(); }

void SingleInstance::unlock() { lock_->unlock(); }

} // namespace sys
