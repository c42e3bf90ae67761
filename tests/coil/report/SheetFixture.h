#pragma once
// The engine's result sheet as a user meets it: a coil rated with
// typeoutput 1 opens the modal sheet; a helper reads what it shows, may act
// on it, and closes it with "&Uscita".
#include "coil/driver/DriverFixture.h"
#include "coil/driver/GoldenCases.h"
#include "coil/report/MyForm.h"
#include "support/ModalHelper.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <map>

// QString in the messages of failed expectations.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sheettest {

using drvtest::Coil;
using OndrixCoil::Calcoli;
using OndrixCoil::MyForm;
using Tweak = std::function<void(Calcoli &)>;

// What the sheet showed, by control name: the text of a label or a box,
// its own visibility flag and its place (twips).
struct Control {
    QString text;
    bool visible = false;
    int left = 0;
    int top = 0;
    int height = 0;
};

class Shown {
public:
    void read(MyForm &form);
    bool has(const QString &name) const { return controls_.count(name) != 0; }
    const Control &at(const QString &name) const;
    QString text(const QString &name) const { return at(name).text; }
    bool visible(const QString &name) const { return at(name).visible; }
    int top(const QString &name) const { return at(name).top; }

private:
    std::map<QString, Control> controls_;
};

// The four coils of the sheet's tests.
Coil waterHeating();
Coil wetCooling();
Coil evaporator();
Coil condenser();
// The coil-type inputs of an evaporator and of a condenser.
void evaporatorInputs(Calcoli &e);
void condenserInputs(Calcoli &e);

// A water coil whose inputs and results are set one by one, without a
// rating: its sheet, dump and coil list line do not move when the physics
// of the engine does.
void setFixedCoil(Calcoli &e);

// The golden text of a file of golden/ (written again from the result when
// the test runs with VARNEL_WRITE_GOLDEN=1: review the difference before
// committing it).
void expectGolden(const QString &name, const QByteArray &actual);

class SheetTest : public drvtest::DriverTest {
protected:
    void SetUp() override;
    void TearDown() override;

    using Action = std::function<void(MyForm &)>;

    // Rates the coil with typeoutput 1; `act` runs on the shown sheet after
    // it has been read, then "&Uscita" closes it (when `act` has not).
    int16_t rateOnSheet(const Coil &k, const Tweak &tweak = nullptr, const Action &act = nullptr);
    // Shows the sheet of the engine's present values (OutputVideo), read
    // and acted on the same way.
    void showSheet(const Action &act = nullptr);
    // The sheet of an evaporator or condenser coil (the coil type and its
    // refrigerant-side inputs set by `asType`): the engine's fluids are
    // liquids, which a rating refuses for such a coil type, so the coil is
    // rated as a liquid coil and its sheet shown as that type.
    int16_t rateThenShowAs(const Coil &k, const Tweak &tweak, const Tweak &asType,
                           const Action &act = nullptr);

    // The engine's folder of this test (the copied program folder).
    QString engineFile(const QString &name) const { return folder.file(name); }
    QString readFile(const QString &name) const;

    Shown shown;
    bool appeared = false;

private:
    void expectSheet(const Action &act);
    std::unique_ptr<testsupport::ModalHelper> helper_;
};

} // namespace sheettest
