#include "app/core/UsrCfg.h"

#include "app/core/CConfig.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"

#include <vector>

namespace {

int16_t iSetting(const std::string &text)
{
    // A number beyond the 16-bit range counts as not a number.
    try {
        return iVar2Int(vb::Variant(text));
    } catch (const vb::RuntimeError &) {
        return 0;
    }
}

} // namespace

void vLoadUsrCfg()
{
    CConfig &cfg = CConfig::instance();
    ST_USR_CFG &u = stUsrCfg;
    u.szSocieta = cfg.GetCfg("SOCIETA");
    u.szIndirizzo = cfg.GetCfg("INDIRIZZO");
    u.szCap = cfg.GetCfg("CAP");
    u.szCitta = cfg.GetCfg("CITTA");
    u.szNazione = cfg.GetCfg("NAZIONE");
    u.szReferente = cfg.GetCfg("REFERENTE");
    u.szEMail = cfg.GetCfg("E-MAIL");
    u.szTelefono = cfg.GetCfg("TELEFONO");
    u.szFax = cfg.GetCfg("FAX");
    u.iLingua = iSetting(cfg.GetCfg("LINGUA"));
    u.iImperial = iSetting(cfg.GetCfg("SISTEMA METRICO"));
    u.szReportDir = cfg.GetCfg("REPORTDIR");
    u.szPrnPref = cfg.GetCfg("DEFAULT PRINTER");
    u.szSepDec = cfg.GetCfg("SEPARATORE DECIMALE");
    u.iIsoDef = iSetting(cfg.GetCfg("ISOLANTE DI DEFAULT"));
    u.flLmtInfGasEva = flVar2Dbl(cfg.GetCfgLmt("LMTINFGASEVA"));
    u.flLmtSupGasEva = flVar2Dbl(cfg.GetCfgLmt("LMTSUPGASEVA"));
    u.flLmtInfGasCon = flVar2Dbl(cfg.GetCfgLmt("LMTINFGASCON"));
    u.flLmtSupGasCon = flVar2Dbl(cfg.GetCfgLmt("LMTSUPGASCON"));
    u.flLmtInfH2OBri = flVar2Dbl(cfg.GetCfgLmt("LMTINFH2OBRI"));
    u.flLmtSupH2OBri = flVar2Dbl(cfg.GetCfgLmt("LMTSUPH2OBRI"));
    u.flLmtInfH2ODry = flVar2Dbl(cfg.GetCfgLmt("LMTINFH2ODRY"));
    u.flLmtSupH2ODry = flVar2Dbl(cfg.GetCfgLmt("LMTSUPH2ODRY"));
    u.flLmtNumGasEva = flVar2Dbl(cfg.GetCfgLmt("LMTNUMGASEVA"));
    u.flLmtNumGasCon = flVar2Dbl(cfg.GetCfgLmt("LMTNUMGASCON"));
    u.flLmtNumH2OBri = flVar2Dbl(cfg.GetCfgLmt("LMTNUMH2OBRI"));
    u.flLmtNumH2ODry = flVar2Dbl(cfg.GetCfgLmt("LMTNUMH2ODRY"));
}

bool bSaveUsrCfg()
{
    const bool ok = CConfig::instance().bSaveUsrCfg();
    if (!ok)
        vMsgErr("Impossibile salvare la configurazione: il file precedente è rimasto invariato");
    return ok;
}
