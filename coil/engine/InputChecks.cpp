// Input checks of a calculation (Controlli, ControlloValoriCTA) and the
// engine's error texts (InsertErrors, MyMsgBox).
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "coil/base/EngineText.h"
#include "coil/base/cDizioDLL.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace OndrixCoil {

namespace {

constexpr int kStyleError = vbCritical; // 16: error icon, one OK button

// Rows of InsertErrors that say which check refused when one code serves
// two checks: 1055 and 1056 of the air-handling-unit checks keep their own
// rows; the outlet-air refusals of condenser and evaporator coils, which
// return the same codes, take their texts from these rows.
constexpr int32_t kRowCondenserOutletAir = 1155;
constexpr int32_t kRowEvaporatorOutletAir = 1156;

// Column of InsertErrors for a language index; any other index shows the
// box whatever TypeErrorOutput says and gives "".
std::string szLanguageColumn(int32_t index)
{
    static const char *const columns[] = {"szItalian", "szEnglish", "szFrench", "szGerman",
                                          "szSpanish"};
    if (index >= 0 && index <= 4)
        return columns[index];
    Calcoli &engine = oCalcoli();
    engine.messages().MsgBox(engineDictionary(engine).Translate("Lingua specificata sconosciuta"),
                             kStyleError, "Error");
    return {};
}

// Absolute zero, degC.
constexpr double kAbsoluteZero = -273.15;

// A temperature the rating reads lies at or below absolute zero: the air
// inlet, its wet bulb (humidity from the wet bulb), the target outlet air
// (rows from the outlet air), and by the coil type the fluid inlet and the
// outlet when given ("W"), the evaporating and condensing temperatures
// ("E", "C").
bool belowAbsoluteZero(Calcoli &engine)
{
    const auto &batt = engine.Batt();
    const auto &refrig = engine.Refrig();
    // Compared as stored: -273.15 itself, a Single, is at absolute zero.
    const auto atOrBelow = [](float t) { return !(t > static_cast<float>(kAbsoluteZero)); };
    if (atOrBelow(batt->Tariaingr()) || (batt->UrBu() == 1 && atOrBelow(batt->TbUmido())) ||
        (batt->NrReTus() == 2 && atOrBelow(batt->TariaUsc10())))
        return true;
    const std::string &tipo = batt->TipoBatt();
    if (tipo == "W")
        return atOrBelow(refrig->tingrfl()) ||
               (engine.poscmbbatacqua() == 0 && atOrBelow(refrig->tuscfl()));
    if (tipo == "E")
        return atOrBelow(refrig->teva()) || atOrBelow(refrig->tcond());
    if (tipo == "C")
        return atOrBelow(refrig->tcond());
    return false;
}

std::string minValueSuffix(const std::string &value)
{
    return " Min Value is " + value + " C\xC2\xB0";
}

} // namespace

std::string clCalcComuni::InsertErrors(int32_t nrError)
{
    Calcoli &engine = oCalcoli();
    const uint8_t language = engine.Batt()->Language();
    if (szLanguageColumn(language).empty())
        throw vb::RuntimeError(vb::errInvalidCall,
                               "No column of InsertErrors for language " + std::to_string(language));
    if (std::optional<std::string> text = engineTables(engine).errorText(nrError, language))
        return *text;
    return engineDictionary(engine).Translate("Non esiste descrizione per l'errore ") +
           leadingSpace(static_cast<double>(nrError));
}

void clCalcComuni::MyMsgBox(const std::string &TextErrore, int32_t TypeError,
                            const std::string &TitleError)
{
    Calcoli &engine = oCalcoli();
    if (engine.TypeErrorOutput() == 1)
        engine.messages().MsgBox(TextErrore, TypeError, TitleError);
}

int32_t clCalcComuni::Controlli()
{
    Calcoli &engine = oCalcoli();
    const auto batt = engine.Batt();
    const auto tubi = engine.Tubi();
    const auto aletta = engine.Aletta();
    const auto refrig = engine.Refrig();

    // Fetches the text of the code (row 1000 for 1001), joins the suffix,
    // shows it when the client asked for boxes and returns the code.
    auto refuse = [&](int32_t code, const std::string &suffix = {}) {
        MyMsgBox(InsertErrors(code == 1001 ? 1000 : code) + suffix, kStyleError, "Error");
        return code;
    };
    // The same, with the box shown whatever TypeErrorOutput says.
    auto refuseAlways = [&](int32_t code, int32_t row) {
        engine.messages().MsgBox(InsertErrors(row), kStyleError, "Error");
        return code;
    };

    // 1. Rows.
    if (!batt->NrReTusForce()) {
        if (!engine.vf1())
            tubi->setMattub("C");
        switch (batt->NrReTus()) {
        case 0:
            if (batt->nr() <= 0)
                return refuse(1001);
            NominalRecord::setTariaUsc10(*batt, 0);
            NominalRecord::setResa10(*batt, 0);
            break;
        case 1:
            if (batt->Resa10() <= 0)
                return refuse(1003);
            batt->setnr(0);
            NominalRecord::setTariaUsc10(*batt, 0);
            break;
        case 2:
            batt->setnr(0);
            NominalRecord::setResa10(*batt, 0);
            break;
        default:
            break;
        }
    }

    // 2. Circuits.
    switch (batt->NalimNts()) {
    case 0:
        if (batt->Nalim() == 0)
            return refuse(1004);
        batt->setnts(0);
        batt->setMaxDPR(0);
        break;
    case 1:
        if (batt->nts() <= 0)
            return refuse(1005);
        batt->setMaxDPR(0);
        batt->setNalim(0);
        break;
    case 2:
        if (batt->MaxDPR() <= 0)
            return refuse(1006);
        batt->setNalim(0);
        batt->setnts(0);
        break;
    default:
        break;
    }

    // 3, 4. Pack length and humidity.
    if (batt->Lpacco() <= 0)
        return refuse(1007);
    if (batt->Urariaingr() < 0)
        return refuse(1008);

    // 5. Air flow (a flow that is not above zero has no meaning).
    switch (batt->Mass()) {
    case 0:
        if (!(batt->Portaria() > 0))
            return refuse(1009);
        batt->setMassica(0);
        batt->setVf(0);
        break;
    case 1:
        if (!(batt->Massica() > 0))
            return refuse(1010);
        batt->setPortaria(0);
        batt->setVf(0);
        break;
    case 2:
        if (!(batt->Vf() > 0))
            return refuse(1011);
        batt->setMassica(0);
        batt->setPortaria(0);
        break;
    default:
        break;
    }

    // 6. Fluid quantity (likewise above zero).
    switch (engine.poscmbbatacqua()) {
    case 0:
        refrig->setPortglo(0);
        refrig->setPortVolFlu(0);
        break;
    case 1:
        if (!(refrig->PortVolFlu() > 0))
            return refuse(1014);
        refrig->setPortglo(0);
        refrig->settuscfl(0);
        break;
    case 2:
        if (!(refrig->Portglo() > 0))
            return refuse(1015);
        refrig->setPortVolFlu(0);
        refrig->settuscfl(0);
        break;
    default:
        break;
    }

    // 7. Fin geometry.
    if (vb::Trim(aletta->Nome()).empty() && !engine.vf1()) {
        if (aletta->CaricaGeometria(engine.Ottim(), batt->TipoBatt()) != 0)
            return refuse(1016);
    }

    // 8. Fin material.
    switch (batt->TypAll()) {
    case 0: return refuse(1017);
    case 1: aletta->setMatale("A"); aletta->setcondal(200); break;
    case 2: aletta->setMatale("C"); aletta->setcondal(300); break;
    case 3: aletta->setMatale("P"); aletta->setcondal(170); break;
    case 4: aletta->setMatale("H"); aletta->setcondal(200); break;
    case 5: aletta->setMatale("T"); aletta->setcondal(250); break;
    case 6: aletta->setMatale("I"); aletta->setcondal(58); break;
    default: break;
    }

    // 9, 10. Fluid and air-side factor.
    if (refrig->Posrefr().empty())
        return refuse(1018);
    if (batt->FKCorr() <= 0) {
        EngineState &state = engineState(engine);
        state.fkcorrTaken = true;
        state.fkcorrGiven = batt->FKCorr();
        batt->setFKCorr(1);
    }

    // 10a. No temperature the rating reads lies at or below absolute zero.
    const std::string &tipo = batt->TipoBatt();
    if (belowAbsoluteZero(engine))
        return refuse(ErrTemperatureBelowAbsoluteZero);

    // 11. Operating temperatures by coil type (the letter's case counts).
    const double ta = batt->Tariaingr();
    const double tin = refrig->tingrfl();
    const double tout = refrig->tuscfl();
    const double tcond = refrig->tcond();
    const double sott = refrig->sott();
    const double teva = refrig->teva();
    const double dt = engine.dt();
    if (tipo == "W") {
        if (tubi->TipoTubo() != 0)
            return refuse(1046);
        if (tin == ta)
            return refuse(1019);
        if (ta < tin && engine.poscmbbatacqua() == 0 && tin < tout)
            return refuse(1020);
        if (ta > tin && engine.poscmbbatacqua() == 0 && tin > tout)
            return refuse(1021);
        if (ta > tin && vb::Trim(refrig->Nome()) == "Aria Compressa")
            return refuse(1022);
    } else if (tipo == "E") {
        if (tcond - sott <= teva && engine.device() == 0) {
            const float minValue = vb::CSng(vb::Int(teva * 100) / 100 + sott + 5);
            return refuse(1042, minValueSuffix(leadingSpace(minValue)));
        }
        if (teva + refrig->surr() >= ta) {
            const double minValue = vb::Int((dt + teva) * 100 + 0.5) / 100 + 1;
            return refuse(1044, minValueSuffix(leadingSpace(minValue)));
        }
    } else if (tipo == "C") {
        if (tcond - sott - dt <= ta) {
            const double minValue = vb::Int((tcond - sott - dt) * 100 + 0.5) / 100 - 1;
            return refuse(1041, minValueSuffix(leadingSpace(minValue)));
        }
    }

    // 12. Target outlet air temperature.
    if (batt->NrReTus() == 2) {
        const double tu = batt->TariaUsc10();
        if (tipo == "W") {
            if (ta > tin && tu > ta)
                return refuse(1047);
            if (ta < tin && tu < ta)
                return refuse(1048);
        } else if (tipo == "C") {
            if (ta < tcond && tu < ta)
                return refuseAlways(1055, kRowCondenserOutletAir);
        } else if (tipo == "E") {
            if (ta > teva && tu > ta)
                return refuseAlways(1056, kRowEvaporatorOutletAir);
        }
    }

    // 12a. Coil type and fluid: an evaporator or condenser boils or condenses
    // its fluid, so a liquid position cannot serve it (rated, it would heat
    // air and fluid both).
    if (const std::string &type = batt->TipoBatt(); type == "E" || type == "C") {
        const FluidRow *row = engineTables(engine).fluid(refrig->Posrefr());
        if (row == nullptr || !row->gasRow)
            return refuse(ErrCoilTypeNotForFluid);
    }

    // 13. Reload of the fin geometry. Outside the free-geometry mode a row
    // must exist (a fin name the caller set skips step 7): a coil is never
    // rated on the fin row of another position or coil type.
    if (!ChangeAletta() && aletta->CaricaGeometria(engine.Ottim(), batt->TipoBatt()) != 0 &&
        !engine.vf1())
        return refuse(1016);

    // 14, 15. Humidity and the inlet air state at the pressure.
    if (batt->Urariaingr() > 100)
        return refuse(1045);
    // A pressure that is not above zero holds no air at all.
    if (!(batt->Patm() > 0) ||
        (static_cast<double>(batt->Patm()) * 1000 < pst(batt->Tariaingr()) &&
         batt->Urariaingr() != 0))
        return refuse(1029);
    return 0;
}

int32_t clCalcComuni::ControlloValoriCTA()
{
    Calcoli &engine = oCalcoli();
    const auto tubi = engine.Tubi();
    const auto aletta = engine.Aletta();
    const auto batt = engine.Batt();
    auto refuse = [&](int32_t code) {
        MyMsgBox(InsertErrors(code), kStyleError, "Error");
        return code;
    };
    // Bounds in mm taken in metres at single precision; a bound passes.
    auto outside = [](float value, double minMm, double maxMm) {
        return value < vb::CSng(minMm / 1000) || value > vb::CSng(maxMm / 1000);
    };
    // The tube object holds its outside diameter in mm (as the fin-geometry
    // table gives it): compared in mm, so that 9.52 mm passes.
    const float dia = tubi->dia();
    if (dia < vb::CSng(9.52) || dia > vb::CSng(16.0))
        return refuse(1054);
    if (outside(tubi->Sptub(), 0.27, 1))
        return refuse(1055);
    if (outside(tubi->Dit(), 7, 15.5))
        return refuse(1056);
    if (tubi->Mattub() != "C")
        return refuse(1057);
    if (outside(aletta->Spal(), 0.09, 1))
        return refuse(1058);
    if (batt->TypAll() < 1 || batt->TypAll() > 6)
        return refuse(1059);
    return 0;
}

} // namespace OndrixCoil
