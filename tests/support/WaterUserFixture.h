#pragma once
// A brine-cooler or dry-cooler window opened for a test, and the user at
// it: boxes typed key by key, "&Calcolo" clicked, the last error said, the
// labels of the sheet of the current row.
//
//   class BrineRefusals : public WaterUserFixture<FrmSelBrine> {};
//   duty("20", "7", "12", "20");  calc();  ... w->arr, lastError()
#include "app/selection/water/CoilH2O.h"
#include "support/UserTyping.h"
#include "support/WaterWindowFixture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

template <class Window>
class WaterUserFixture : public WaterWindowFixture {
protected:
    void SetUp() override
    {
        WaterWindowFixture::SetUp();
        w = std::make_unique<Window>();
        w->load();
    }
    void TearDown() override
    {
        w.reset();
        WaterWindowFixture::TearDown();
    }
    void keyIn(int i, const std::string &text) const { testsupport::keyIn(w->Txt[i], text); }
    // Capacity, fluid in, fluid out (or flow), air, typed.
    void duty(const std::string &cap, const std::string &tIn, const std::string &tOut, const std::string &tAir) const
    {
        keyIn(0, cap);
        keyIn(1, tIn);
        keyIn(2, tOut);
        keyIn(3, tAir);
    }
    // "&Calcolo", the boxes of earlier steps forgotten.
    void calc()
    {
        msgs.clear();
        w->Cmd[101]->click();
    }
    std::string lastError() const
    {
        const auto e = errors();
        return e.empty() ? std::string() : e.back();
    }
    // The thermal boxes typed (fluid in, fluid out, air), the box at fault
    // and what the refusal says.
    struct BoxCase {
        const char *tIn, *tOut, *tAir;
        int box;
        const char *msg;
    };
    // With the capacity szCap, each case is refused with its message and the
    // focus in the box at fault, keeps every value typed and rates nothing.
    void expectBoxRefusals(const char *szCap, const std::vector<BoxCase> &cases)
    {
        const int64_t before = lH2ORatings();
        for (const BoxCase &c : cases) {
            SCOPED_TRACE(c.msg);
            duty(szCap, c.tIn, c.tOut, c.tAir);
            calc();
            ASSERT_EQ(errors().size(), 1u);
            EXPECT_EQ(lastError(), c.msg);
            EXPECT_EQ(w->focusWidget(), w->Txt[c.box]);
            testsupport::expectBoxesHold({{w->Txt[1], c.tIn}, {w->Txt[2], c.tOut}, {w->Txt[3], c.tAir}});
        }
        EXPECT_EQ(lH2ORatings(), before);
    }
    // The texts of some labels of the sheet szSheet of the current row.
    std::map<std::string, std::string> sheet(const char *szSheet, const std::vector<const char *> &keys) const
    {
        return testsupport::sheetLabels(w->Cmd[1], szSheet, keys);
    }

    std::unique_ptr<Window> w;
};

// The same, the program started in SI (false) or imperial (true) units as
// the test's parameter says; in(si, imperial) the text of the units in use.
template <class Window>
class WaterUnitsFixture : public WaterUserFixture<Window>, public ::testing::WithParamInterface<bool> {
protected:
    bool imperialUnits() const override { return GetParam(); }
    const char *in(const char *si, const char *imperial) const { return GetParam() ? imperial : si; }
};
