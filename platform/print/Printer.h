#pragma once
// The program's printer object: the chosen device, the page set-up in twips
// and the current font, and one page-drawing surface per document. A document
// goes to a system printer (QPrinter), to a PDF file in the report folder
// (device "PDF"), or, when a test installed one, to a recorder.
#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prt {

// The device name that stands for "write a PDF file into the report folder".
inline constexpr const char *kPdfDevice = "PDF";

// The font a caption is printed with: the face stays the printer's sans-serif.
struct TextFont {
    bool italic = false;
    bool bold = false;
    double size = 8.25; // points
    bool operator==(const TextFont &) const = default;
};

// One page surface, in twips from the top-left corner of the printable area.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    virtual double pageWidth() const = 0;  // twips
    virtual double pageHeight() const = 0; // twips
    // `cell` is the box the text was laid out for (a label's place and size),
    // empty when the text has none.
    virtual void text(double x, double y, const std::string &text, const TextFont &font, const QRectF &cell) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void picture(const QImage &image, const QRectF &rect) = 0;
    virtual void newPage() = 0;
    // Ends the document; false (with a reason) when the device refused it.
    virtual bool finish(std::string &error) = 0;
    // Drops the document: nothing goes to the device, no file is written.
    virtual void abandon() {}
};

// What a test reads: every item drawn, in page twips (after the origin shift).
class Recorder {
public:
    enum class Kind { Text, Line, Picture };
    struct Item {
        Kind kind = Kind::Text;
        int page = 0;
        double x = 0, y = 0;   // text: position; line: start; picture: top-left
        double x2 = 0, y2 = 0; // line: end; picture: bottom-right
        std::string text;
        QRectF cell;           // text: the box it was laid out for, empty when none
        TextFont font;
        QSize pictureSize; // size in pixels of the picture drawn
        QImage picture;    // the picture drawn (shared, not copied)
    };
    struct Document {
        std::string device;
        std::vector<Item> items;
        int pages = 1;
        bool ended = false;
        std::string file; // the PDF file written beside the recorder, or ""
    };

    double pageWidth = 11906;  // A4 portrait, twips
    double pageHeight = 16838;
    // When set, every document also goes to the device as without a recorder
    // (a PDF file for "PDF"), and the page size is the device's.
    bool alsoToDevice = false;
    std::vector<Document> documents;

    const Document &last() const { return documents.back(); }
    // The first text item of the last document whose text equals `text`, or nullptr.
    const Item *findText(const std::string &text) const;
    std::vector<Item> texts() const;
    std::vector<Item> lines() const;
    std::vector<Item> pictures() const;
};

struct EndDocResult {
    bool ok = true;
    bool printed = false;  // something was drawn
    std::string pdfPath;   // the file written, for the "PDF" device
    std::string error;     // why the device refused the document (an Italian text for the dictionary)
    std::string detail;    // what it concerns, not translated (the folder that could not be made, the
                           // PDF file that could not be written), or ""
};

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // The current device: a system printer's name or "PDF".
    const std::string &deviceName() const { return device_; }
    void setDeviceName(const std::string &name) { device_ = name; }

    // Folder of the PDF files (the report folder of the settings); created
    // when missing.
    void setPdfFolder(const std::string &folder) { pdfFolder_ = folder; }
    const std::string &pdfFolder() const { return pdfFolder_; }

    // Page set-up. Only portrait A4 is produced; the values are kept as set.
    int orientation = 1; // 1 portrait
    int paperSize = 9;   // 9 A4
    double scaleLeft = 0; // twips: page x = x - scaleLeft
    double scaleTop = 0;

    // Current font.
    TextFont font;

    // Size of the page's printable area, in twips (starts the document).
    double pageWidth();
    double pageHeight();

    // Drawing, in the scale's coordinates (twips).
    void printText(double x, double y, const std::string &text);
    // The same, for a text laid out in a box of cellWidth x cellHeight at (x, y).
    void printText(double x, double y, const std::string &text, double cellWidth, double cellHeight);
    void line(double x1, double y1, double x2, double y2);
    // Draws the picture stretched into the rectangle (x, y, width, height).
    void paintPicture(const QImage &image, double x, double y, double w, double h);
    void newPage();
    // Ends the document and sends it to the device.
    EndDocResult endDoc();
    // Drops the document without sending it.
    void killDoc();
    bool documentOpen() const { return surface_ != nullptr; }

    // A test recorder that receives every document instead of the device
    // (nullptr restores the devices). The caller keeps ownership.
    void setRecorder(Recorder *recorder) { recorder_ = recorder; }
    Recorder *recorder() const { return recorder_; }

private:
    PageSurface &surface();
    bool toDevice() const { return !recorder_ || recorder_->alsoToDevice; }

    std::string device_;
    std::string pdfFolder_ = "Report";
    std::string pdfPath_;
    std::string failedDetail_; // the detail of a document that could not be started
    std::unique_ptr<PageSurface> surface_;
    Recorder *recorder_ = nullptr;
    bool drawn_ = false;
};

// The program's one printer object.
Printer &printer();

// The width in twips of a text printed on a page with this font.
double textWidth(const std::string &text, const TextFont &font);
// The distance in twips of two lines of text printed with this font.
double lineHeight(const TextFont &font);

// A text fitted into a box: the size it prints at and its lines.
struct FittedText {
    double size = 0; // points
    std::vector<std::string> lines;
};
// Fits `text` into a box of `width` x `height` twips: on one line at the
// font's size when it fits, else on one line at the largest smaller size
// down to `minSize` (by quarter points), else on as few lines as fit, each
// at the largest size that fits; lines break between words (inside a word
// only when the word alone is too wide). When nothing fits, the smallest
// size on the fewest lines that hold the width.
FittedText fitText(const std::string &text, const TextFont &font, double width, double height, double minSize);

// The installed printers in the system's order, then "PDF" (with no print
// server, "PDF" alone).
std::vector<std::string> installedPrinters();
// The system's default printer, or "PDF" when there is none.
std::string defaultPrinterName();
// Replaces the list of installed printers (tests); an empty function restores
// the system's list.
void setPrinterListProvider(std::function<std::vector<std::string>()> provider);

// A free file name for a new PDF in `folder`: "Varnel_<date>_<time>.pdf",
// with a counter when that name is taken. Creates the folder when missing;
// "" when it cannot be created.
std::string newPdfPath(const std::string &folder);

} // namespace prt
