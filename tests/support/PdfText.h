#pragma once
// What a print to "PDF" left: the file named by the last box that told where
// the print was saved, and the text of a PDF file (pdftotext, page layout
// kept).
#include <QString>

namespace ui {
class RecordingMsgService;
}

namespace testsupport {

// The PDF file named by the last information box of two lines ("saved in
// the file", then the path); "" when no such box was shown.
QString lastSavedPdf(const ui::RecordingMsgService &msgs);
// The text of a PDF file; "" when it cannot be read.
QString pdfText(const QString &path);

} // namespace testsupport
