#include "platform/sys/SingleInstance.h"

#include <QDir>
#include <QLockFile>

namespace sys {

SingleInstance::SingleInstance(const std::string &folder, const std::string &name)
    : path_(QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name + ".lock")).toStdString()),
      lock_(std::make_unique<QLockFile>(QString::fromStdString(path_)))
{
    // A copy that has held the lock for a day without updating it is not
    // assumed dead: only a lock whose process is gone is stale.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryLock() { return lock_->isLocked() || lock_->tryLock(0); }

bool SingleInstance::isLocked() const { return lock_->isLocked(); }

void SingleInstance::unlock() { lock_->unlock(); }

} // namespace sys
