#pragma once
// A disk that fills up while a file is written: for as long as the guard
// lives, no file of this process can grow past `bytes` (the write that would
// cross the limit is cut there and the next one fails, as on a full disk).
// The signal the kernel sends for such a write is ignored, so the write
// returns its error to the caller. Both are restored when the guard ends.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class DiskFull {
public:
    explicit DiskFull(rlim_t bytes)
    {
        ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = saved_;
        lim.rlim_cur = bytes;
        ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &lim) == 0;
        EXPECT_TRUE(ok_) << "the file size limit could not be set";
    }
    ~DiskFull()
    {
        if (ok_)
            setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

} // namespace testsupport
