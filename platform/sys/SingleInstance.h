#pragma once
// One running copy of the program per program folder: a lock file in the
// folder, held for the whole run. A lock left by a crashed copy is taken over.
#include <memory>
#include <string>

class QLockFile;

namespace sys {

class SingleInstance {
public:
    enum class Outcome {
        Taken,         // this copy holds the lock
        HeldByAnother, // another running copy holds it
        Failed,        // the lock file could not be made (see failure())
    };

    // Lock file "<folder>/<name>.lock".
    SingleInstance(const std::string &folder, const std::string &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Takes the lock (a lock this copy holds already counts as taken).
    Outcome take();
    // Takes the lock; false when another running copy holds it or the lock
    // file could not be made.
    bool tryLock() { return take() == Outcome::Taken; }
    bool isLocked() const;
    void unlock();
    std::string lockPath() const { return path_; }
    // Why the last take() failed (an Italian text), "" after any other outcome.
    const std::string &failure() const { return failure_; }

private:
    std::string path_;
    std::string folder_;
    std::unique_ptr<QLockFile> lock_;
    std::string failure_;
};

} // namespace sys
