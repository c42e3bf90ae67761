/*
 * Reads what the engine's modal result sheet shows and drives the engine so that the sheet opens.
 * Each way of opening it first arms a modal helper through expectSheet; when MyForm appears, the
 * helper sets appeared, records every named control into shown, runs the test's action and closes
 * the sheet with Command1(1) if it is still visible. The helper is released right after the call
 * that opened the sheet, so it handles that one sheet only. rateThenShowAs rates with typeoutput
 * 0, applies the coil-type inputs and then shows the sheet through OutputVideo. The file also
 * builds the four test coils and a water coil whose inputs and results are all set directly.
 */
#include "SheetFixture.h"

#include "OndrixCoil/clRefrigeranti.h"
#include "platform/ui/Twips.h"
#include "support/Golden.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

namespace sheettest {

void Shown::read(MyForm &form)
{
    // Each read replaces the previous one, so a control gone from the form does not linger.
    controls_.clear();
    for (QWidget *w : form.findChildren<QWidget *>()) {
        // Controls are looked up by name, so unnamed widgets are skipped; of two widgets with one
        // name, the last one found is kept.
        if (w->objectName().isEmpty())
            continue;
        Control c;
        // Other widgets keep an empty text but still record their visibility and place.
        if (auto *l = qobject_cast<QLabel *>(w))
            c.text = l->text();
        else if (auto *t = qobject_cast<QLineEdit *>(w))
            c.text = t->text();
        else if (auto *n = qobject_cast<QPlainTextEdit *>(w))
            c.text = n->toPlainText();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            c.text = b->text();
        // This is the widget's own flag: a control inside a hidden frame still reads as visible.
        c.visible = !w->isHidden();
        c.left = ui::leftTwips(w);
        c.top = ui::topTwips(w);
        c.height = ui::heightTwips(w);
        controls_[w->objectName()] = c;
    }
}

const Control &Shown::at(const QString &name) const
{
    // After the failure is recorded, the caller gets an empty Control: text is empty, visible is
    // false and places are 0.
    static const Control none;
    const auto it = controls_.find(name);
    if (it == controls_.end()) {
        ADD_FAILURE() << "the sheet has no control " << name.toStdString();
        return none;
    }
    return it->second;
}

Coil waterHeating()
{
    return drvtest::heating(); // hot water 70/60 heating air at 20 degC
}

Coil wetCooling()
{
    return drvtest::wet(); // chilled water 7/12 on air at 27 degC, 50 %
}

Coil evaporator()
{
    return drvtest::wet();
}

Coil condenser()
{
    // Starts from the heating coil, which the engine can rate; only the position and the air inlet
    // temperature differ.
    Coil k = drvtest::heating();
    k.position = "06"; // a geometry offered for condensers
    k.airIn = 25;
    return k;
}

void evaporatorInputs(Calcoli &e)
{
    // Used by rateThenShowAs after a successful rating, so these values change only what the sheet
    // shows, not the rated result.
    auto r = e.Refrig();
    e.Batt()->setTipoBatt("E");
    r->setteva(5);
    r->settcond(40);
    r->setsott(5);
    r->setsurr(5);
    r->settevaingr(6);
    r->setxi(0.2f);
    e.setugas(8.5f);
    e.setugas0(7.25f);
}

void condenserInputs(Calcoli &e)
{
    auto r = e.Refrig();
    e.Batt()->setTipoBatt("C");
    r->settcond(45);
    r->setsott(3);
    r->setdesurr(20);
    e.settcusc(42);
}

void setFixedCoil(Calcoli &e)
{
    // Nothing here calls Calcolo: each input and result is set by hand, so the sheet shows exactly
    // these values.
    auto a = e.Aletta();
    auto t = e.Tubi();
    auto b = e.Batt();
    auto r = e.Refrig();
    auto coll = e.Coll();
    e.setOttim("04");
    e.setApplicazione(0);
    e.setvf1(true);
    a->setPalt(0.025f);
    a->setPtr(0.02165f);
    a->setConfig(1);
    a->setptr_st("22");
    a->setdit_st("10");
    a->setGeometria("1022");
    a->setTipoAletta("1022");
    a->setNome("geometry 1022 - 25 x 21.65 mm - tube 9.52 mm");
    a->setSpal(0.00012f);
    a->setcondal(200);
    t->setDit(0.00892f);
    t->setTipoTubo(0);
    t->setTipoTuboS("Liscio");
    t->setMattub("C");
    t->setSptub(0.00035f);
    t->setcondtubi(390);
    r->setPosrefr("01");
    r->setNome("Acqua");
    r->settingrfl(7);
    r->settuscfl(12);
    r->setPortglo(1.25f);
    b->setTipoBatt("W");
    b->setNtubi(24);
    b->setnr(4);
    b->setLpacco(1200); // mm
    b->setpa(2.1f);     // mm
    b->setNalim(8);
    b->setnts(12);
    b->setTypAll(1);
    b->setNtubiutilizzati(96);
    b->setntsalt(0);
    b->setVolint(9.87f);
    b->setTariaingr(27);
    b->setUrariaingr(50);
    b->setPortaria(5000);
    b->setMassica(1.62f);
    b->setVf(2.31f);
    b->setAltitudine(0);
    b->setPatm(101.325f);
    b->setec(0);
    b->setFKCorr(1);
    b->setLungeqagg(0.5f);
    b->setSeldiacoll(2);
    b->setMass(0);
    e.setNcoll(2);
    coll->setDcollExt(35);
    coll->setSpColl(1.5f);
    coll->setMatColl("CU");
    coll->setVolintColl(1.2f);
    coll->setDPcoll(3.4f);
    e.Vent()->setPercCurva(10);
    e.setA0(60.5f);
    e.setaf(0.72f);
    e.setai(4.3f);
    e.settariausc(14.2f);
    e.seturariausc(91.5f);
    e.setxingr(0.0112f);
    e.setxusc(0.0094f);
    e.setdpv(55.4f);
    e.setDpvSecca(41.2f);
    e.setUl(1.02f);
    e.setdpr(22.6f);
    e.setMedia(" 0.1%");
    e.setresa(25.5f);
    e.setqqsens(18.25f);
    e.setdenaria(1.17f);
    e.setcparia(1015);
    e.settr(15.7f);
    e.settmediasup(11.3f);
    e.setDenl(999.7f);
    e.setcpl(4195);
    e.setViscl(1.3e-6f);
    e.setcondl(0.575f);
    e.setAcquaCond(12.4f);
    e.setPesoAppr(48.5f);
    OndrixCoil::RunState &rs = OndrixCoil::runState(e);
    rs.disposizione = "Sfalsata";
    rs.passolong = 0.02165f;
    rs.ursatura = false;
}

void expectGolden(const QString &name, const QByteArray &actual)
{
    testsupport::expectGolden(actual, QStringLiteral("tests/coil/report/golden/") + name);
}

void SheetTest::SetUp()
{
    drvtest::DriverTest::SetUp();
    appeared = false;
}

void SheetTest::TearDown()
{
    // The helper is released before the driver fixture's TearDown, so a helper left armed by a
    // failed assertion is gone first.
    helper_.reset();
    drvtest::DriverTest::TearDown();
}

void SheetTest::expectSheet(const Action &act)
{
    appeared = false;
    // act is captured by value, so the helper keeps its own copy after the caller's reference is
    // gone. A failed ASSERT_NE returns from this lambda only.
    helper_ = std::make_unique<testsupport::ModalHelper>("MyForm", [this, act](QWidget *w) {
        auto *form = qobject_cast<MyForm *>(w);
        ASSERT_NE(form, nullptr);
        appeared = true;
        shown.read(*form);
        if (act)
            act(*form);
        // If the action closed the form itself, it is not clicked again.
        if (form->isVisible())
            testsupport::clickButton(form, "Command1(1)");
    });
}

int16_t SheetTest::rateOnSheet(const Coil &k, const Tweak &tweak, const Action &act)
{
    set(k);
    if (tweak)
        tweak(*engine);
    // With typeoutput 1 the rating opens the sheet itself; Calcolo waits in the modal sheet until
    // the helper closes it.
    engine->settypeoutput(1);
    expectSheet(act);
    const int16_t rc = engine->Calcolo();
    // Released so that no later modal form is caught by this helper.
    helper_.reset();
    return rc;
}

int16_t SheetTest::rateThenShowAs(const Coil &k, const Tweak &tweak, const Tweak &asType,
                                  const Action &act)
{
    set(k);
    if (tweak)
        tweak(*engine);
    // A typeoutput 0 rating shows no sheet.
    engine->settypeoutput(0);
    const int16_t rc = engine->Calcolo();
    // On a failed rating, asType and the sheet are skipped and appeared stays false.
    if (rc != 0)
        return rc;
    asType(*engine);
    showSheet(act);
    return 0;
}

void SheetTest::showSheet(const Action &act)
{
    expectSheet(act);
    // OutputVideo opens the modal sheet from the engine's present values, which the armed helper
    // reads and closes.
    engine->CalcComuni()->OutputVideo();
    helper_.reset();
}

QString SheetTest::readFile(const QString &name) const
{
    QFile f(engineFile(name));
    // A missing or unreadable file gives an empty string, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace sheettest
