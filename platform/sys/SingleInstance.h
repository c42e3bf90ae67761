#pragma once
// One running copy of the program per program folder: a lock file in the
// folder, held for the whole run. A lock left by a crashed copy is taken over.
#include <memory>
#include <string>

class QLockFile;

namespace sys {

class SingleInstance {
public:
    // Lock file "<folder>/<name>.lock".
    SingleInstance(const std::string &folder, const std::string &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Takes the lock; false when another running copy holds it.
    bool tryLock();
    bool isLocked() const;
    void unlock();
    std::string lockPath() const { return path_; }

private:
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace sys
