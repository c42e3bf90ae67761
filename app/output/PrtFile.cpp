#include "app/output/PrtFile.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QSaveFile>

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/FrmFileName.h"
#include "app/catalog/CatalogSupport.h"
#include "platform/print/WholeFile.h"
#include "platform/msg/MsgService.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Text.h"

#include <cerrno>
#include <cstring>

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
    failed_ = false;
    file_ = std::make_unique<QSaveFile>(QString::fromStdString(szPath));
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error_ = file_->errorString().toStdString();
        file_.reset();
        return false;
    }
    return true;
}

bool PrtFile::isOpen() const { return file_ != nullptr; }

void PrtFile::printLine(const std::string &szLine)
{
    // The lines go straight to the file, so that the first write that fails
    // gives its own reason (a write cut short inside a buffer gives none);
    // after it nothing more is written and the reason is kept.
    if (!file_ || failed_)
        return;
    const std::string line = szLine + "\r\n";
    if (!prt::writeAllBytes(file_->handle(), line.data(), line.size())) {
        failed_ = true;
        error_ = std::strerror(errno);
    }
}

bool PrtFile::close()
{
    if (!file_)
        return false;
    // A file not written whole is dropped, never put in place.
    const bool ok = !failed_ && file_->commit();
    if (!ok) {
        if (error_.empty())
            error_ = file_->errorString().toStdString();
        file_->cancelWriting();
    }
    file_.reset();
    failed_ = false;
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
    // A relative folder lies in the program folder.
    const QString dir = QString::fromStdString(vb::Trim(stUsrCfg.szReportDir));
    const QDir program(QString::fromStdString(sys::programFolder()));
    return QDir::cleanPath(dir.isEmpty() ? program.path() : program.absoluteFilePath(dir)).toStdString();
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

const std::vector<PrtCell> kPrtRowAero = {{'R', 7}, {'L', 15}, {'R', 7}, {'R', 7}, {'R', 11}, {'R', 5}, {'R', 6}, {'R', 8}, {'R', 8}, {'R', 7}};
const std::vector<PrtCell> kPrtRowCond = {{'R', 7}, {'L', 15}, {'R', 8}, {'R', 7}, {'R', 7}, {'R', 8}, {'R', 5}, {'R', 7}, {'R', 7}};
const std::vector<PrtCell> kPrtRowBrin = {{'R', 7}, {'L', 15}, {'R', 7}, {'R', 7}, {'R', 11}, {'R', 6}, {'R', 8}, {'R', 8}, {'R', 8}, {'R', 7}};
const std::vector<PrtCell> kPrtRowDryC = {{'R', 7}, {'L', 18}, {'R', 7}, {'R', 11}, {'R', 6}, {'R', 8}, {'R', 8}, {'R', 6}, {'R', 9}, {'R', 5}, {'R', 5}};
const std::vector<PrtCell> kPrtRowRese = {{'L', 15}, {'L', 15}, {'R', 7}, {'R', 7}, {'R', 11}, {'R', 5}, {'R', 6}, {'R', 8}, {'R', 8}, {'R', 7}};

std::string szPrtTitleRow(const ST_PRT &stPrt, int r, const std::vector<PrtCell> &cells)
{
    std::vector<std::string> texts;
    for (size_t c = 0; c < cells.size(); ++c) {
        const size_t f = 131 + 11 * static_cast<size_t>(r) + c;
        texts.push_back(f < stPrt.size() ? stPrt[f] : std::string());
    }
    return szPrtRow(cells, texts);
}

void vPrtFileTbPrt0(PrtFile &file, const std::vector<PrtCell> &cells)
{
    static const char *const cols[] = {"sz0", "sz1", "sz2", "sz3", "sz4", "sz5", "sz6", "sz7", "sz8", "sz9", "szA"};
    db::Recordset rs;
    if (!bCatOpen("VARNEL", "Select * from TbPrt0", rs))
        return;
    while (!rs.Eof()) {
        std::vector<std::string> texts;
        for (size_t c = 0; c < cells.size() && c < 11; ++c)
            texts.push_back(szVar2Str(rs[cols[c]]));
        file.printLine(szPrtRow(cells, texts));
        rs.MoveNext();
    }
    rs.Close();
}

void vPrtFileFooter(PrtFile &file, const ST_PRT &stPrt, const std::vector<PrtCell> &cells)
{
    file.printLine(szPrtAlignL(stPrt[435], 180));
    vPrtEmptyLines(file, 2);
    file.printLine(szPrtAlignL(stPrt[307], 180));
    std::vector<std::string> texts;
    for (size_t c = 0; c < cells.size(); ++c)
        texts.push_back(315 + c < stPrt.size() ? stPrt[315 + c] : std::string());
    file.printLine(szPrtRow(cells, texts));
}

bool bPrtFileBegin(PrtFile &file)
{
    {
        FrmFileName frm;
        if (frm.showModal() != CMD_OK)
            return false;
    }
    const std::string path = szPrtFileTarget(gszFilePrt);
    if (path.empty())
        return false;
    if (!file.open(path)) {
        vMsgErrRaw(szTranslate("Impossibile scrivere il file") + " " + path + ": " + file.error());
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return true;
}

bool bPrtFileEnd(PrtFile &file)
{
    const bool ok = file.close();
    QApplication::restoreOverrideCursor();
    if (!ok)
        vMsgErrRaw(szTranslate("Impossibile scrivere il file") + " " + file.path() + ": " + file.error());
    else
        ui::msgService().show("Varnel", szTranslate("Stampa salvata nel file") + "\n" + file.path(),
                              ui::MsgIcon::Information, ui::MsgButtons::Ok);
    return ok;
}
