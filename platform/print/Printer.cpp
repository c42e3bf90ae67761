#include "platform/print/Printer.h"
#include "platform/print/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QBuffer>
#include <cmath>

namespace prt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
// Line width on paper: about a screen pixel.
constexpr double kLineWidthTwips = 10.0;

QString qs(const std::string &s) { return QString::fromStdString(s); }

// The font a page draws a caption with: the printer's sans-serif at the
// caption's size, in twips (the page's unit).
QFont pageFont(const TextFont &font)
{
    QFont f(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
    f.setItalic(font.italic);
    f.setBold(font.bold);
    return f;
}

// Draws with a QPainter on a paged device whose painter origin is the top-left
// corner of the printable area; the painter is scaled so that one unit is a twip.
class PainterSurface : public PageSurface {
public:
    // Takes ownership of the device.
    // A device that writes into `buffer` (a PDF writer) has the buffer
    // written to the file `path` when the document ends.
    template <class Device>
    PainterSurface(std::unique_ptr<Device> device, double widthTw, double heightTw,
                   std::unique_ptr<QBuffer> buffer = nullptr, std::string path = {})
        : buffer_(std::move(buffer)), path_(std::move(path)), device_(std::move(device)), width_(widthTw),
          height_(heightTw)
    {
        paged_ = static_cast<Device *>(device_.get());
        ok_ = painter_.begin(paged_);
        if (ok_) {
            const double sx = paged_->logicalDpiX() / kTwipsPerInch;
            const double sy = paged_->logicalDpiY() / kTwipsPerInch;
            painter_.scale(sx, sy);
            painter_.setRenderHint(QPainter::Antialiasing, true);
            painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        }
    }
    ~PainterSurface() override
    {
        if (painter_.isActive())
            painter_.end();
    }
    double pageWidth() const override { return width_; }
    double pageHeight() const override { return height_; }

    void text(double x, double y, const std::string &text, const TextFont &font, const QRectF &) override
    {
        if (!ok_)
            return;
        painter_.setFont(pageFont(font));
        painter_.setPen(Qt::black);
        // The text cell's top at y, left-aligned at x, never clipped.
        painter_.drawText(QRectF(x, y, 1.0, 1.0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, qs(text));
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        if (!ok_)
            return;
        QPen pen(Qt::black);
        pen.setWidthF(kLineWidthTwips);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void picture(const QImage &image, const QRectF &rect) override
    {
        if (ok_ && !image.isNull())
            painter_.drawImage(rect, image);
    }
    void newPage() override
    {
        if (ok_)
            paged_->newPage();
    }
    bool finish(std::string &error) override
    {
        if (!ok_) {
            error = "Impossibile aprire la stampante";
            return false;
        }
        if (!painter_.end()) {
            error = "La stampante ha rifiutato il documento";
            return false;
        }
        // The PDF writer does not tell of a short write: the document is
        // made in memory and the file takes it whole or not at all.
        if (buffer_ && !writeWholeFile(path_, buffer_->data())) {
            error = "Impossibile scrivere il file";
            return false;
        }
        return true;
    }
    void abandon() override
    {
        if (painter_.isActive())
            painter_.end();
    }

private:
    std::unique_ptr<QBuffer> buffer_; // declared first: it outlives the writer that writes into it
    std::string path_;
    std::shared_ptr<void> device_;
    QPagedPaintDevice *paged_ = nullptr;
    QPainter painter_;
    double width_;
    double height_;
    bool ok_ = false;
};

class RecordingSurface : public PageSurface {
public:
    RecordingSurface(Recorder &rec, const std::string &device) : rec_(rec)
    {
        rec_.documents.push_back({});
        rec_.documents.back().device = device;
        index_ = rec_.documents.size() - 1;
    }
    double pageWidth() const override { return rec_.pageWidth; }
    double pageHeight() const override { return rec_.pageHeight; }
    void text(double x, double y, const std::string &text, const TextFont &font, const QRectF &cell) override
    {
        Recorder::Item it;
        it.kind = Recorder::Kind::Text;
        it.page = doc().pages - 1;
        it.x = x;
        it.y = y;
        it.text = text;
        it.font = font;
        it.cell = cell;
        doc().items.push_back(it);
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        Recorder::Item it;
        it.kind = Recorder::Kind::Line;
        it.page = doc().pages - 1;
        it.x = x1;
        it.y = y1;
        it.x2 = x2;
        it.y2 = y2;
        doc().items.push_back(it);
    }
    void picture(const QImage &image, const QRectF &rect) override
    {
        Recorder::Item it;
        it.kind = Recorder::Kind::Picture;
        it.page = doc().pages - 1;
        it.x = rect.left();
        it.y = rect.top();
        it.x2 = rect.right();
        it.y2 = rect.bottom();
        it.pictureSize = image.size();
        it.picture = image;
        doc().items.push_back(it);
    }
    void newPage() override { ++doc().pages; }
    bool finish(std::string &) override
    {
        doc().ended = true;
        return true;
    }
    void abandon() override { doc().ended = true; }

private:
    Recorder::Document &doc() { return rec_.documents[index_]; }
    Recorder &rec_;
    size_t index_ = 0;
};

// The recorder's copy of a document that also goes to the device: the device
// draws it, the recorder notes it; the page is the device's.
class TeeSurface : public PageSurface {
public:
    TeeSurface(std::unique_ptr<PageSurface> device, Recorder &rec, const std::string &name)
        : device_(std::move(device)), record_(rec, name)
    {
    }
    double pageWidth() const override { return device_->pageWidth(); }
    double pageHeight() const override { return device_->pageHeight(); }
    void text(double x, double y, const std::string &text, const TextFont &font, const QRectF &cell) override
    {
        device_->text(x, y, text, font, cell);
        record_.text(x, y, text, font, cell);
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        device_->line(x1, y1, x2, y2);
        record_.line(x1, y1, x2, y2);
    }
    void picture(const QImage &image, const QRectF &rect) override
    {
        device_->picture(image, rect);
        record_.picture(image, rect);
    }
    void newPage() override
    {
        device_->newPage();
        record_.newPage();
    }
    bool finish(std::string &error) override
    {
        std::string ignored;
        record_.finish(ignored);
        return device_->finish(error);
    }
    void abandon() override
    {
        record_.abandon();
        device_->abandon();
    }

private:
    std::unique_ptr<PageSurface> device_;
    RecordingSurface record_;
};

// A document that cannot be made: draws nothing and fails at its end.
class FailedSurface : public PageSurface {
public:
    explicit FailedSurface(std::string why) : why_(std::move(why)) {}
    double pageWidth() const override { return 11906; }
    double pageHeight() const override { return 16838; }
    void text(double, double, const std::string &, const TextFont &, const QRectF &) override {}
    void line(double, double, double, double) override {}
    void picture(const QImage &, const QRectF &) override {}
    void newPage() override {}
    bool finish(std::string &error) override
    {
        error = why_;
        return false;
    }

private:
    std::string why_;
};

std::function<std::vector<std::string>()> &listProvider()
{
    static std::function<std::vector<std::string>()> provider;
    return provider;
}

void setA4Portrait(QPagedPaintDevice &dev, bool fullPage)
{
    dev.setPageSize(QPageSize(QPageSize::A4));
    dev.setPageOrientation(QPageLayout::Portrait);
    if (fullPage)
        dev.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

const Recorder::Item *Recorder::findText(const std::string &text) const
{
    if (documents.empty())
        return nullptr;
    for (const Item &it : documents.back().items)
        if (it.kind == Kind::Text && it.text == text)
            return &it;
    return nullptr;
}

static std::vector<Recorder::Item> itemsOf(const Recorder &r, Recorder::Kind kind)
{
    std::vector<Recorder::Item> out;
    if (r.documents.empty())
        return out;
    for (const auto &it : r.documents.back().items)
        if (it.kind == kind)
            out.push_back(it);
    return out;
}

std::vector<Recorder::Item> Recorder::texts() const { return itemsOf(*this, Kind::Text); }
std::vector<Recorder::Item> Recorder::lines() const { return itemsOf(*this, Kind::Line); }
std::vector<Recorder::Item> Recorder::pictures() const { return itemsOf(*this, Kind::Picture); }

Printer::Printer() : device_(defaultPrinterName()) {}
Printer::~Printer() = default;

PageSurface &Printer::surface()
{
    if (surface_)
        return *surface_;
    drawn_ = false;
    pdfPath_.clear();
    failedDetail_.clear();
    if (!toDevice()) {
        surface_ = std::make_unique<RecordingSurface>(*recorder_, device_);
    } else if (device_ == kPdfDevice) {
        pdfPath_ = newPdfPath(pdfFolder_);
        if (pdfPath_.empty()) {
            surface_ = std::make_unique<FailedSurface>("Impossibile creare la cartella dei report");
            failedDetail_ = QDir(qs(pdfFolder_.empty() ? std::string(".") : pdfFolder_)).absolutePath().toStdString();
        } else {
            // The document is made in memory and reaches its file only whole.
            auto buffer = std::make_unique<QBuffer>();
            buffer->open(QIODevice::WriteOnly);
            auto pdf = std::make_unique<QPdfWriter>(buffer.get());
            setA4Portrait(*pdf, true);
            pdf->setResolution(1200);
            pdf->setCreator(QStringLiteral("Varnel32"));
            const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
            const double w = mm.width() / 25.4 * kTwipsPerInch;
            const double h = mm.height() / 25.4 * kTwipsPerInch;
            surface_ = std::make_unique<PainterSurface>(std::move(pdf), w, h, std::move(buffer), pdfPath_);
        }
    } else {
        auto p = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(qs(device_)), QPrinter::HighResolution);
        setA4Portrait(*p, false);
        const QRectF paint = p->pageLayout().paintRect(QPageLayout::Inch);
        const double w = paint.width() * kTwipsPerInch;
        const double h = paint.height() * kTwipsPerInch;
        surface_ = std::make_unique<PainterSurface>(std::move(p), w, h);
    }
    if (recorder_ && recorder_->alsoToDevice)
        surface_ = std::make_unique<TeeSurface>(std::move(surface_), *recorder_, device_);
    return *surface_;
}

double Printer::pageWidth() { return surface().pageWidth(); }
double Printer::pageHeight() { return surface().pageHeight(); }

void Printer::printText(double x, double y, const std::string &text)
{
    drawn_ = true;
    surface().text(x - scaleLeft, y - scaleTop, text, font, QRectF());
}

void Printer::printText(double x, double y, const std::string &text, double cellWidth, double cellHeight)
{
    drawn_ = true;
    surface().text(x - scaleLeft, y - scaleTop, text, font, QRectF(x - scaleLeft, y - scaleTop, cellWidth, cellHeight));
}

void Printer::line(double x1, double y1, double x2, double y2)
{
    drawn_ = true;
    surface().line(x1 - scaleLeft, y1 - scaleTop, x2 - scaleLeft, y2 - scaleTop);
}

void Printer::paintPicture(const QImage &image, double x, double y, double w, double h)
{
    drawn_ = true;
    surface().picture(image, QRectF(x - scaleLeft, y - scaleTop, w, h));
}

void Printer::newPage() { surface().newPage(); }

EndDocResult Printer::endDoc()
{
    EndDocResult r;
    if (!surface_)
        return r;
    r.printed = drawn_;
    r.ok = surface_->finish(r.error);
    r.detail = failedDetail_;
    failedDetail_.clear();
    const bool pdf = toDevice() && device_ == kPdfDevice;
    surface_.reset();
    // A PDF that failed was never put in place: the name stays free, or
    // keeps what it held.
    if (pdf) {
        if (r.ok) {
            r.pdfPath = pdfPath_;
            if (recorder_ && !recorder_->documents.empty())
                recorder_->documents.back().file = pdfPath_;
        } else if (r.detail.empty()) {
            r.detail = pdfPath_;
        }
    }
    pdfPath_.clear();
    return r;
}

void Printer::killDoc()
{
    if (!surface_)
        return;
    surface_->abandon();
    surface_.reset();
    pdfPath_.clear();
    failedDetail_.clear();
}

double textWidth(const std::string &text, const TextFont &font)
{
    return QFontMetricsF(pageFont(font)).horizontalAdvance(qs(text));
}

double lineHeight(const TextFont &font) { return QFontMetricsF(pageFont(font)).lineSpacing(); }

namespace {

// The words of `text` on lines no wider than `width` at this font.
std::vector<QString> wrapText(const QString &text, const TextFont &font, double width)
{
    const QFontMetricsF fm(pageFont(font));
    std::vector<QString> lines;
    QString line;
    auto put = [&](const QString &word) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(joined) <= width) {
            line = joined;
            return;
        }
        if (!line.isEmpty())
            lines.push_back(line);
        line.clear();
        // A word wider than the line is cut where the line ends.
        QString rest = word;
        while (fm.horizontalAdvance(rest) > width && rest.size() > 1) {
            int n = rest.size() - 1;
            while (n > 1 && fm.horizontalAdvance(rest.left(n)) > width)
                --n;
            lines.push_back(rest.left(n));
            rest = rest.mid(n);
        }
        line = rest;
    };
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        put(word);
    if (!line.isEmpty() || lines.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

FittedText fitText(const std::string &text, const TextFont &font, double width, double height, double minSize)
{
    const QString t = qs(text);
    const double top = font.size, bottom = std::min(minSize, font.size);
    auto attempt = [&](double size, size_t most, FittedText &out, bool anyHeight = false) {
        TextFont f = font;
        f.size = size;
        const std::vector<QString> lines = wrapText(t, f, width);
        if (lines.size() > most || (!anyHeight && lines.size() * lineHeight(f) > height + 0.5))
            return false;
        // One line is the text as it is, blanks and all, where it fits so
        // (the wrapped line has one blank between words); a smaller size is
        // tried before the blanks go.
        const bool asItIs = lines.size() == 1 && QFontMetricsF(pageFont(f)).horizontalAdvance(t) <= width;
        if (lines.size() == 1 && !asItIs && most == 1 && !anyHeight)
            return false;
        out.size = size;
        out.lines.clear();
        if (asItIs) {
            out.lines.push_back(text);
            return true;
        }
        for (const QString &l : lines)
            out.lines.push_back(l.toStdString());
        return true;
    };
    FittedText fit;
    if (QFontMetricsF(pageFont(font)).horizontalAdvance(t) <= width) {
        fit.size = top;
        fit.lines = {t.toStdString()};
        return fit;
    }
    for (size_t lines = 1; lines <= 8; ++lines)
        for (double size = top; size >= bottom - 1e-9; size -= 0.25)
            if (attempt(size, lines, fit))
                return fit;
    // Nothing fits the height: the smallest size, on the lines the width asks for.
    attempt(bottom, static_cast<size_t>(-1), fit, true);
    return fit;
}

Printer &printer()
{
    static Printer p;
    return p;
}

std::vector<std::string> installedPrinters()
{
    if (listProvider())
        return listProvider()();
    std::vector<std::string> out;
    for (const QString &name : QPrinterInfo::availablePrinterNames())
        out.push_back(name.toStdString());
    out.push_back(kPdfDevice);
    return out;
}

std::string defaultPrinterName()
{
    if (listProvider()) {
        const auto list = listProvider()();
        return list.empty() ? std::string(kPdfDevice) : list.front();
    }
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? std::string(kPdfDevice) : name.toStdString();
}

void setPrinterListProvider(std::function<std::vector<std::string>()> provider)
{
    listProvider() = std::move(provider);
}

std::string newPdfPath(const std::string &folder)
{
    QDir dir(qs(folder.empty() ? std::string(".") : folder));
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return {};
    const QString stem = QStringLiteral("Varnel_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = dir.absoluteFilePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.absoluteFilePath(stem + QStringLiteral("_%1.pdf").arg(n));
    return path.toStdString();
}

} // namespace prt
