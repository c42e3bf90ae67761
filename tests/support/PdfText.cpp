/*
 * Scans the recorded message boxes newest first for the PDF a print reported saving, and reads a
 * PDF's text by running pdftotext as a child process.
 */
#include "support/PdfText.h"

#include "platform/msg/MsgService.h"

#include <QProcess>

namespace testsupport {

QString lastSavedPdf(const ui::RecordingMsgService &msgs)
{
    for (auto it = msgs.boxes.rbegin(); it != msgs.boxes.rend(); ++it) {
        const auto pos = it->text.find('\n');
        if (it->icon == ui::MsgIcon::Information && pos != std::string::npos)
            return QString::fromStdString(it->text.substr(pos + 1));
    }
    return {};
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Gives up after 20 seconds and returns an empty string.
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testsupport
