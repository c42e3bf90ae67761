#include "app/core/CConfig.h"

#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <array>

namespace {

constexpr const char *kTitleVarnel = "Varnel";
constexpr const char *kTitleGetCfg = "GetCfg";

struct LmtDefault {
    const char *szKey;
    const char *szDefault;
};
// The twelve selection limits and their defaults.
constexpr std::array<LmtDefault, 12> kLmtDefaults{{
    {"LMTINFGASEVA", "15"},
    {"LMTSUPGASEVA", "25"},
    {"LMTINFGASCON", "15"},
    {"LMTSUPGASCON", "25"},
    {"LMTINFH2OBRI", "8"},
    {"LMTSUPH2OBRI", "16"},
    {"LMTINFH2ODRY", "8"},
    {"LMTSUPH2ODRY", "16"},
    {"LMTNUMGASEVA", "15"},
    {"LMTNUMGASCON", "15"},
    {"LMTNUMH2OBRI", "5"},
    {"LMTNUMH2ODRY", "20"},
}};

// The lines of a text: ends CR LF, LF or CR; a last line without an end counts.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        lines.push_back(cur);
    return lines;
}

bool readFile(const std::string &path, std::string &text)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    text.assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

// Writes the whole text or nothing: the old file stays until the new one is complete.
bool writeFileAtomic(const std::string &path, const std::string &text)
{
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write can sit unnoticed in the file's buffer, and the commit does
    // not check the flush that sends it out: the flush is asked on its own.
    if (f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// A value as one line of the file: a CR, LF or NUL in it would end the line
// early and let the rest be read as a line of its own (another key); each
// becomes a blank.
std::string szCfgLineValue(const std::string &value)
{
    std::string v = value;
    for (char &c : v)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return vb::Trim(v);
}

void showError(const char *title, const std::string &text)
{
    ui::msgService().show(title, text, ui::MsgIcon::Critical, ui::MsgButtons::Ok);
}

} // namespace

bool CConfig::NoCase::operator()(const std::string &a, const std::string &b) const
{
    return vb::UCase(a) < vb::UCase(b);
}

CConfig &CConfig::instance()
{
    static CConfig cfg;
    return cfg;
}

bool CConfig::Init() { return LoadCFG(sys::programBaseName()); }

bool CConfig::LoadCFG(const std::string &szFileCfg)
{
    colCfg_.clear();
    lNumKeys_ = 0;
    szCfgPath_ = sys::programFolder() + "/" + szFileCfg + ".CFG";

    const QFileInfo info(QString::fromStdString(szCfgPath_));
    if (!info.exists() || !info.isFile()) {
        showError(kTitleVarnel, "File:" + szCfgPath_ + " inesistente");
        return false;
    }
    std::string text;
    if (!readFile(szCfgPath_, text)) {
        // There but unreadable (permissions, lock): the program cannot run on it.
        showError(kTitleVarnel, vb::RuntimeError(vb::errPathFileAccess).message() + ": " + szCfgPath_);
        return false;
    }
    for (const std::string &line : splitLines(text)) {
        if (line.empty() || line.rfind("\\\\", 0) == 0)
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = vb::Trim(std::string_view(line).substr(0, eq));
        const std::string value = vb::Trim(std::string_view(line).substr(eq + 1));
        if (key.empty())
            continue; // nobody looks up an empty key
        auto it = colCfg_.find(key);
        if (it != colCfg_.end()) {
            colCfg_.erase(it);
            colCfg_.emplace(key, value);
        } else {
            ++lNumKeys_;
            colCfg_.emplace(key, value);
        }
    }
    return true;
}

bool CConfig::bFind(const std::string &szKey, std::string &szValue) const
{
    const auto it = colCfg_.find(szKey);
    if (it == colCfg_.end())
        return false;
    szValue = it->second;
    return true;
}

std::string CConfig::GetCfg(const std::string &szLabel)
{
    if (szLabel.empty() || lNumKeys_ == 0)
        return {};
    try {
        std::string value;
        if (bFind(vb::Trim(szLabel), value))
            return value;
        showError(kTitleGetCfg, "Label:" + szLabel + " inesistente");
    } catch (const vb::RuntimeError &e) {
        showError(kTitleGetCfg, e.message());
    }
    return {};
}

std::string CConfig::GetCfgLmt(const std::string &szLabel)
{
    if (szLabel.empty() || lNumKeys_ == 0)
        return {};
    try {
        std::string value;
        if (bFind(vb::Trim(szLabel), value))
            return value;
        for (const LmtDefault &d : kLmtDefaults)
            if (szLabel == d.szKey)
                return d.szDefault;
    } catch (const vb::RuntimeError &e) {
        showError(kTitleGetCfg, e.message());
    }
    return {};
}

std::string CConfig::GetCfgQuiet(const std::string &szLabel) const
{
    std::string value;
    if (szLabel.empty() || !bFind(vb::Trim(szLabel), value))
        return {};
    return value;
}

void CConfig::SetCfg(const std::string &szLabel, const std::string &szData)
{
    if (szLabel.empty() || lNumKeys_ == 0)
        return;
    const auto it = colCfg_.find(szLabel);
    if (it == colCfg_.end())
        return;
    const std::string key = it->first;
    colCfg_.erase(it);
    colCfg_.emplace(key, szData);
}

bool CConfig::bRewriteCfg(const std::vector<CfgValue> &values, bool bAppendUnseenLimits)
{
    const std::string cfgPath =
        szCfgPath_.empty() ? sys::programFolder() + "/" + sys::programBaseName() + ".CFG" : szCfgPath_;
    const std::string bckPath = cfgPath.substr(0, cfgPath.size() - 4) + ".BCK";

    std::string old;
    if (!readFile(cfgPath, old))
        return false;

    std::vector<bool> seen(values.size(), false);
    std::string out;
    for (const std::string &line : splitLines(old)) {
        const size_t eq = line.find('=');
        bool rewritten = false;
        if (!line.empty() && eq != std::string::npos) {
            const std::string key = vb::UCase(vb::Trim(std::string_view(line).substr(0, eq)));
            for (size_t i = 0; i < values.size(); ++i) {
                if (key == values[i].szKey) {
                    out += values[i].szKey + "=" + szCfgLineValue(values[i].szValue) + "\r\n";
                    seen[i] = true;
                    rewritten = true;
                    break;
                }
            }
        }
        if (!rewritten)
            out += line + "\r\n";
    }
    // A setting without a line gets one (a file without "SEPARATORE DECIMALE"
    // would otherwise show the first-run window at every start); a limit
    // only once the user has confirmed the limits.
    for (size_t i = 0; i < values.size(); ++i)
        if (!seen[i] && (!values[i].bLimit || bAppendUnseenLimits))
            out += values[i].szKey + "=" + szCfgLineValue(values[i].szValue) + "\r\n";

    // The backup first: it holds the file as it was before this save. Both
    // writes replace their file only once complete, so a failure at any step
    // leaves the configuration file as it was.
    if (!writeFileAtomic(bckPath, old))
        return false;
    return writeFileAtomic(cfgPath, out);
}

void CConfig::vSaveUsrCfg() { bSaveUsrCfg(); }

bool CConfig::bSaveUsrCfg()
{
    const ST_USR_CFG &u = stUsrCfg;
    const auto lmt = [](const char *key, double value) { return CfgValue{key, vb::CStr(value), true}; };
    const std::vector<CfgValue> values{
        {"SOCIETA", u.szSocieta},
        {"INDIRIZZO", u.szIndirizzo},
        {"CAP", u.szCap},
        {"CITTA", u.szCitta},
        {"NAZIONE", u.szNazione},
        {"REFERENTE", u.szReferente},
        {"E-MAIL", u.szEMail},
        {"TELEFONO", u.szTelefono},
        {"FAX", u.szFax},
        {"LINGUA", std::to_string(u.iLingua)},
        {"SISTEMA METRICO", std::to_string(u.iImperial)},
        {"REPORTDIR", u.szReportDir},
        {"DEFAULT PRINTER", u.szPrnPref},
        {"SEPARATORE DECIMALE", u.szSepDec},
        lmt("LMTINFGASEVA", u.flLmtInfGasEva),
        lmt("LMTSUPGASEVA", u.flLmtSupGasEva),
        lmt("LMTINFGASCON", u.flLmtInfGasCon),
        lmt("LMTSUPGASCON", u.flLmtSupGasCon),
        lmt("LMTINFH2OBRI", u.flLmtInfH2OBri),
        lmt("LMTSUPH2OBRI", u.flLmtSupH2OBri),
        lmt("LMTINFH2ODRY", u.flLmtInfH2ODry),
        lmt("LMTSUPH2ODRY", u.flLmtSupH2ODry),
        lmt("LMTNUMGASEVA", u.flLmtNumGasEva),
        lmt("LMTNUMGASCON", u.flLmtNumGasCon),
        lmt("LMTNUMH2OBRI", u.flLmtNumH2OBri),
        lmt("LMTNUMH2ODRY", u.flLmtNumH2ODry),
    };
    // The save shows nothing; a failure leaves the file as it was.
    try {
        return bRewriteCfg(values, gbLmtConfirmed);
    } catch (const vb::RuntimeError &) {
        return false;
    }
}
