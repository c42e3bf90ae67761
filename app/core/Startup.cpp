#include "app/core/Startup.h"

#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/FrmMiniCfg.h"
#include "app/core/FrmSetupExt.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/UsrCfg.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/QtMsgService.h"
#include "platform/ui/StatusBar.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

#include <memory>

namespace {
std::unique_ptr<sys::SingleInstance> gInstance;

QDateTime qNow()
{
    const vb::Date d = vb::Now();
    return QDateTime(QDate(vb::Year(d), vb::Month(d), vb::Day(d)), QTime(vb::Hour(d), vb::Minute(d), vb::Second(d)));
}
} // namespace

StartupHooks &startupHooks()
{
    static StartupHooks h;
    return h;
}

void vReleaseInstance() { gInstance.reset(); }

void vInitDecSep()
{
    gszDecSep = stUsrCfg.szSepDec;
    const std::string regional = szRegGetVal("Control Panel\\International", "sDecimal", HKEY_CURRENT_USER);
    if (!regional.empty())
        gszDecSep = regional;
}

bool vInitApp()
{
    sys::setCurrentToProgramFolder();
    // A second copy ends here, silently, before it reads the configuration
    // or opens a database. A lock file that cannot be made (a folder that
    // cannot be written) is no second copy: the program says why it ends.
    gInstance = std::make_unique<sys::SingleInstance>(sys::programFolder(), sys::programBaseName());
    switch (gInstance->take()) {
    case sys::SingleInstance::Outcome::Taken: break;
    case sys::SingleInstance::Outcome::HeldByAnother: gInstance.reset(); return false;
    case sys::SingleInstance::Outcome::Failed:
        ui::msgService().show("Varnel", "Impossibile creare il file " + gInstance->lockPath() + vb::vbCrLf +
                                            gInstance->failure(),
                              ui::MsgIcon::Critical, ui::MsgButtons::Ok);
        gInstance.reset();
        return false;
    }
    if (!CConfig::instance().Init())
        return false;
    vSetVersion();
    vLoadUsrCfg();
    vInitDecSep();
    vInitTab();
    return true;
}

bool bOpenDatabases()
{
    // Each database is checked as it opens: a file that opens but lacks a
    // table or is damaged ends the start too, with its name.
    CDatabase &db = CDatabase::instance();
    return db.OpenConnection("VARNEL", true) && db.bCheckConnection("VARNEL") &&
           db.OpenConnection("RZTLCL", false) && db.bCheckConnection("RZTLCL") &&
           db.OpenConnection("DICTIO", false) && db.bCheckConnection("DICTIO");
}

bool bCheckEngineDatabase()
{
    // Once here, not at each engine object's creation: the check reads the
    // whole file.
    return !startupHooks().checkEngineDatabase || startupHooks().checkEngineDatabase();
}

void vInitDict()
{
    CDictionary &d = CDictionary::instance();
    d.vLanguageIN(0);
    d.vLanguageOUT(stUsrCfg.iLingua);
    d.Initialize();
    vSetTranslator([](const std::string &s) { return szTranslate(s); });
    ui::setDecimalSeparatorProvider([] { return QString::fromStdString(gszDecSep); });
    ui::setRefusalSink([](const std::string &italian, const std::string &tail) { vMsgErrRaw(szTranslate(italian) + tail); });
    ui::setMsgButtonTranslator([](const std::string &s) { return szTranslate(s); });
    if (startupHooks().loadLanguageRecord)
        startupHooks().loadLanguageRecord();
}

void vResetRoomRecords()
{
    if (startupHooks().resetRoomRecords)
        startupHooks().resetRoomRecords();
}

void vChkLmtCfg()
{
    const std::string bad = szLmtOutOfRange();
    if (!bad.empty())
        vMsgErrRaw(szTranslate("Limiti di selezione fuori dall´intervallo del setup esteso:") + bad);
}

std::string szDecSepConflictMsg(const std::string &szSetting)
{
    const std::string machine = szRegGetVal("Control Panel\\International", "sDecimal", HKEY_CURRENT_USER);
    if (szSetting.empty() || machine.empty() || szSetting == machine)
        return {};
    return szTranslate("Il sistema usa un altro simbolo decimale, che prevale sull´impostazione. Sistema, impostazione:") +
           " \"" + machine + "\", \"" + szSetting + "\"";
}

void vChkDecSep()
{
    const std::string msg = szDecSepConflictMsg(stUsrCfg.szSepDec);
    if (!msg.empty())
        ui::msgService().show("Varnel", msg, ui::MsgIcon::Information, ui::MsgButtons::Ok);
}

int Main()
{
    ui::setDecimalSeparatorProvider([] { return QString::fromStdString(gszDecSep); });
    ui::StatusBar::setClock(qNow);
    if (!vInitApp()) {
        vReleaseInstance();
        return 1;
    }
    if (!bOpenDatabases() || !bCheckEngineDatabase()) {
        vReleaseInstance();
        return 1;
    }
    vInitDict();
    vChkLmtCfg();
    vChkDecSep();
    vInitGrdCap();
    if (startupHooks().loadCatalogueLists)
        startupHooks().loadCatalogueLists();
    if (stUsrCfg.szSepDec.empty()) {
        FrmMiniCfg f;
        f.showModal();
    }
    if (startupHooks().wireMainTools)
        startupHooks().wireMainTools();
    {
        FrmMain frm;
        frm.showModal();
    }
    vReleaseInstance();
    return 0;
}
