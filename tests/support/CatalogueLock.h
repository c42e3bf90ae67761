#pragma once
// Another program on the same catalogue file, as a second instance adding
// cart rows is:
//
// - CatalogueLock holds the file locked at the moment the program begins one
//   chosen read, as a writer does while it commits; the program's read waits
//   its busy time and fails with SQLite's "database is locked". The file is
//   locked when the program's connection begins the n-th statement whose
//   text holds `sql` (counted from the guard's start) and released when it
//   begins its next statement: the reads before and after succeed, as when
//   the writer's commit outlasts the wait of one read only. While the guard
//   lives the program waits `waitMs` for a lock, not its own 2 s.
// - CatalogueWriter holds a cart row written and not yet committed for as
//   long as it lives, as a writer does between its statements: the program
//   reads all the same.
//
//   CatalogueLock lock(*CDatabase::instance().connection("VARNEL"), "FROM TbGam", 2);
//   ... the program reads ...
//   EXPECT_TRUE(lock.bTook());   // the second read of TbGam met the lock
#include "platform/db/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace testsupport {

class CatalogueLock {
public:
    CatalogueLock(db::Connection &program, std::string sql, int n, int waitMs = 20)
        : program_(program), sql_(std::move(sql)), n_(n)
    {
        EXPECT_EQ(SQLITE_OK, sqlite3_open(program.path().c_str(), &other_));
        sqlite3_busy_timeout(program_.handle(), waitMs);
        sqlite3_trace_v2(program_.handle(), SQLITE_TRACE_STMT, &CatalogueLock::onStatement, this);
    }
    ~CatalogueLock()
    {
        sqlite3_trace_v2(program_.handle(), 0, nullptr, nullptr);
        vRelease();
        sqlite3_close(other_);
        sqlite3_busy_timeout(program_.handle(), kProgramWaitMs);
    }
    CatalogueLock(const CatalogueLock &) = delete;
    CatalogueLock &operator=(const CatalogueLock &) = delete;

    // The chosen read began with the file locked.
    bool bTook() const { return took_; }
    // Every statement the program began under the guard, in order.
    const std::vector<std::string> &statements() const { return seen_; }

private:
    // The wait the program's connection sets for itself.
    static constexpr int kProgramWaitMs = 2000;

    static int onStatement(unsigned, void *self, void *, void *text)
    {
        auto *me = static_cast<CatalogueLock *>(self);
        const std::string sql = text ? static_cast<const char *>(text) : "";
        me->seen_.push_back(sql);
        me->vRelease();
        if (sql.find(me->sql_) != std::string::npos && ++me->met_ == me->n_)
            me->vLock();
        return 0;
    }

    void vLock()
    {
        // Refused (busy) while the program's own transaction reads the file.
        if (sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK)
            took_ = locked_ = true;
        else if (!sqlite3_get_autocommit(other_))
            sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    void vRelease()
    {
        if (locked_)
            sqlite3_exec(other_, "COMMIT", nullptr, nullptr, nullptr);
        locked_ = false;
    }

    db::Connection &program_;
    std::string sql_;
    int n_;
    int met_ = 0;
    sqlite3 *other_ = nullptr;
    bool locked_ = false;
    bool took_ = false;
    std::vector<std::string> seen_;
};

class CatalogueWriter {
public:
    explicit CatalogueWriter(const std::string &path)
    {
        EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &other_));
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(other_,
                                          "BEGIN IMMEDIATE; INSERT INTO TbCart (iRowN, iType, iFami, iGamm, i_Qta, "
                                          "szCod, szDes, szOpt, szCus, szNo0, szNo1) VALUES (1, 1, 1, 1, 1, "
                                          "'IN10-305', 'Aeroevaporatore', '', 'Cliente', '', '')",
                                          nullptr, nullptr, nullptr));
    }
    ~CatalogueWriter()
    {
        sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other_);
    }
    CatalogueWriter(const CatalogueWriter &) = delete;
    CatalogueWriter &operator=(const CatalogueWriter &) = delete;

private:
    sqlite3 *other_ = nullptr;
};

} // namespace testsupport
