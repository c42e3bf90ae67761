#include "app/output/PrtFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/vb/Text.h"

std::string szPrtAlignL(const std::string &szTxt, int16_t n)
{
    if (n <= 0)
        return {};
    return vb::Left(szTxt + vb::Space(n), n);
}

std::string szPrtAlignR(const std::string &szTxt, int16_t n)
{
    if (n <= 0)
        return {};
    if (vb::Len(szTxt) > n)
        return vb::Left(szTxt, n - 1) + ".";
    return vb::Right(vb::Space(n) + szTxt, n);
}

std::string szPrtRow(const std::vector<PrtCell> &cells, const std::vector<std::string> &texts)
{
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string &t = i < texts.size() ? texts[i] : std::string();
        if (i > 0)
            row += " | ";
        row += cells[i].cAlign == 'R' ? szPrtAlignR(t, cells[i].iWidth) : szPrtAlignL(t, cells[i].iWidth);
    }
    return row;
}

PrtFile::PrtFile() = default;
PrtFile::~PrtFile()
{
    if (file_)
        file_->cancelWriting();
}

bool PrtFile::open(const std::string &szPath)
{
    path_ = szPath;
    error_.clear();
    file_ = std::make_unique<QSaveFile>(QString::fromStdString(szPath));
    if (!file_->open(QIODevice::WriteOnly)) {
        error_ = file_->errorString().toStdString();
        file_.reset();
        return false;
    }
    return true;
}

bool PrtFile::isOpen() const { return file_ != nullptr; }

void PrtFile::printLine(const std::string &szLine)
{
    if (!file_)
        return;
    file_->write(szLine.data(), static_cast<qint64>(szLine.size()));
    file_->write("\r\n", 2);
}

bool PrtFile::close()
{
    if (!file_)
        return false;
    const bool ok = file_->commit();
    if (!ok)
        error_ = file_->errorString().toStdString();
    file_.reset();
    return ok;
}

void vPrtEmptyLines(PrtFile &file, int16_t n)
{
    for (int i = 0; i < n; ++i)
        file.printLine("");
}

void vPrtFileTitle(PrtFile &file, const ST_PRT &stPrt, int16_t iFrmTitle)
{
    std::string title;
    if (iFrmTitle >= 0 && iFrmTitle < kFrmTitles)
        title = stFrmTitle[iFrmTitle].szTitle;
    file.printLine(szPrtAlignL(szTranslate("Stampa") + " " + title, 40) + "   " + szPrtAlignL(stPrt[0], 8));
}

void vPrtFileUser(PrtFile &file, const ST_PRT &stPrt)
{
    file.printLine(szPrtAlignL(stPrt[1], 40) + szPrtAlignL(stPrt[2], 30) + szPrtAlignL(stPrt[4], 10));
}

void vPrtFileCustomer(PrtFile &file, const std::string &szCus, const std::string &szNo0, const std::string &szNo1)
{
    if (vb::Trim(szCus).empty())
        return;
    file.printLine(szTranslate("Riferimento Cliente") + " " + vb::Trim(szCus));
    if (!vb::Trim(szNo0).empty())
        file.printLine(vb::Trim(szNo0));
    if (!vb::Trim(szNo1).empty())
        file.printLine(vb::Trim(szNo1));
}

std::string szPrtHeaderRow(const ST_PRT &stPrt, int r, bool bEmptyUnit)
{
    const int f = 5 + 6 * r;
    if (r < 0 || f + 2 >= kPrtFields)
        return {};
    return szPrtAlignL(stPrt[f], 55) + (bEmptyUnit ? vb::Space(15) : szPrtAlignL(stPrt[f + 1], 15)) +
           szPrtAlignR(stPrt[f + 2], 15);
}

bool bPrtFileNameOk(const std::string &szName, std::string &szWhy)
{
    const std::string name = vb::Trim(szName);
    if (name.empty()) {
        szWhy = "Campo obbligatorio";
        return false;
    }
    bool bad = name == "." || name == "..";
    for (unsigned char ch : name)
        if (ch == '/' || ch == '\\' || ch < 0x20 || ch == 0x7f)
            bad = true;
    if (bad) {
        szWhy = "Indicare solo il nome del file, senza cartella";
        return false;
    }
    return true;
}

std::string szReportDir()
{
    const std::string dir = vb::Trim(stUsrCfg.szReportDir);
    return dir.empty() ? std::string(".") : dir;
}

std::string szPrtFileTarget(const std::string &szName)
{
    std::string why;
    if (!bPrtFileNameOk(szName, why)) {
        vMsgErr(why);
        return {};
    }
    QDir dir(QString::fromStdString(szReportDir()));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        vMsgErrRaw(szTranslate("Impossibile creare la cartella dei report") + " " + dir.absolutePath().toStdString());
        return {};
    }
    const QString path = dir.absoluteFilePath(QString::fromStdString(vb::Trim(szName)));
    if (QFileInfo(path).isDir()) {
        vMsgErr("Indicare solo il nome del file, senza cartella");
        return {};
    }
    if (bFileExist(path.toStdString()) && iMsgQuestion("Il file esiste gia'. Sostituirlo?") != 6)
        return {};
    return path.toStdString();
}
