#include "support/PaperFit.h"

#include "platform/ui/Grid.h"
#include "support/RecorderScope.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

constexpr double kTwipsPerPoint = 20.0;
// What a word box may pass its text's box, or touch another text, by: the
// anti-aliased edge of a glyph and the rounding of the PDF's coordinates.
constexpr double kSlack = 12;

// The text without blanks, the fonts' ligatures back to their letters.
QString compact(const QString &s)
{
    static const std::pair<char16_t, const char *> ligatures[] = {
        {0xFB00, "ff"}, {0xFB01, "fi"}, {0xFB02, "fl"}, {0xFB03, "ffi"}, {0xFB04, "ffl"}};
    QString out;
    for (QChar c : s) {
        if (c.isSpace())
            continue;
        bool lig = false;
        for (const auto &[code, letters] : ligatures)
            if (c.unicode() == code) {
                out += QLatin1String(letters);
                lig = true;
            }
        if (!lig)
            out += c;
    }
    return out;
}

QString where(const QRectF &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4) tw")
        .arg(std::lround(r.left()))
        .arg(std::lround(r.top()))
        .arg(std::lround(r.right()))
        .arg(std::lround(r.bottom()));
}

// One printed text with the words of the page that carry it.
struct Placed {
    const prt::Recorder::Item *item = nullptr;
    size_t order = 0;
    std::vector<QRectF> boxes;
    QRectF extent;
};

// The words of `text` drawn at its place: on its line (tops within a third
// of the font's height), from its left edge rightwards, as long as they spell
// the text. A word that spells the rest of the text and more is a text glued
// to the next one.
Placed locate(const prt::Recorder::Item &it, size_t order, const std::vector<PdfWord> &words, QStringList &faults)
{
    Placed p;
    p.item = &it;
    p.order = order;
    const QString target = compact(QString::fromStdString(it.text));
    const double em = it.font.size * kTwipsPerPoint;
    std::vector<const PdfWord *> line;
    for (const PdfWord &w : words)
        if (w.page == it.page && std::abs(w.box.top() - it.y) <= em / 3 && w.box.left() >= it.x - em / 2)
            line.push_back(&w);
    std::sort(line.begin(), line.end(), [](const PdfWord *a, const PdfWord *b) { return a->box.left() < b->box.left(); });
    // The first word starts at the text's left edge.
    QString got;
    size_t k = 0;
    while (k < line.size() && std::abs(line[k]->box.left() - it.x) > em / 2)
        ++k;
    for (; k < line.size() && got.size() < target.size(); ++k) {
        const QString w = line[k]->text;
        const QString rest = target.mid(got.size());
        if (rest.startsWith(w)) {
            got += w;
            p.boxes.push_back(line[k]->box);
        } else if (w.startsWith(rest)) {
            got += rest;
            p.boxes.push_back(line[k]->box);
            faults << QStringLiteral("\"%1\" runs into the next text (\"%2\" at %3)")
                          .arg(QString::fromStdString(it.text), w, where(line[k]->box));
        } else {
            break;
        }
    }
    if (got != target)
        faults << QStringLiteral("\"%1\" did not reach the page whole: \"%2\" read at %3")
                      .arg(QString::fromStdString(it.text), got, where(QRectF(it.x, it.y, 1, 1)));
    for (const QRectF &b : p.boxes)
        p.extent = p.extent.isNull() ? b : p.extent.united(b);
    return p;
}

bool meet(const QRectF &a, const QRectF &b)
{
    return a.adjusted(kSlack, kSlack, -kSlack, -kSlack).intersects(b.adjusted(kSlack, kSlack, -kSlack, -kSlack));
}

// Whether a pixel of a picture carries ink: anything but the white (or
// nearly white) of empty paper.
bool ink(QRgb c)
{
    return qRed(c) < 235 || qGreen(c) < 235 || qBlue(c) < 235;
}

// The first place (page twips) where the word box `b` lies on ink of the
// picture `pic`, stretched into its rectangle; a null point when the box
// lies on empty paper.
QPointF inkUnder(const QRectF &b, const prt::Recorder::Item &pic)
{
    const QRectF rect(QPointF(pic.x, pic.y), QPointF(pic.x2, pic.y2));
    const QRectF on = b.adjusted(kSlack, kSlack, -kSlack, -kSlack).intersected(rect);
    const QImage &img = pic.picture;
    if (on.isEmpty() || img.isNull())
        return {};
    const double sx = img.width() / rect.width(), sy = img.height() / rect.height();
    const int x0 = std::max(0, static_cast<int>(std::floor((on.left() - rect.left()) * sx)));
    const int x1 = std::min(img.width() - 1, static_cast<int>(std::ceil((on.right() - rect.left()) * sx)));
    const int y0 = std::max(0, static_cast<int>(std::floor((on.top() - rect.top()) * sy)));
    const int y1 = std::min(img.height() - 1, static_cast<int>(std::ceil((on.bottom() - rect.top()) * sy)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (ink(img.pixel(x, y)))
                return {rect.left() + x / sx, rect.top() + y / sy};
    return {};
}

// Where a label's text stands on screen when the label fills `box`: its
// lines' widest advance placed by the label's alignment, from the box's top.
QRectF textPlace(const QLabel *l, const QRectF &box)
{
    const QFontMetricsF fm(l->font());
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    double w = 0;
    for (const QString &line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    double x = box.left();
    if (l->alignment() & Qt::AlignRight)
        x = box.right() - w;
    else if (l->alignment() & Qt::AlignHCenter)
        x = box.center().x() - w / 2;
    return QRectF(x, box.top(), w, fm.height() * lines.size());
}

} // namespace

std::vector<PdfWord> pdfWords(const QString &path, QSizeF *pageSize)
{
    std::vector<PdfWord> out;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return out;
    QXmlStreamReader xml(p.readAllStandardOutput());
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++page;
            if (page == 0 && pageSize)
                *pageSize = QSizeF(a.value(QLatin1String("width")).toDouble() * kTwipsPerPoint,
                                   a.value(QLatin1String("height")).toDouble() * kTwipsPerPoint);
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord w;
            w.page = page;
            const double x0 = a.value(QLatin1String("xMin")).toDouble() * kTwipsPerPoint;
            const double y0 = a.value(QLatin1String("yMin")).toDouble() * kTwipsPerPoint;
            const double x1 = a.value(QLatin1String("xMax")).toDouble() * kTwipsPerPoint;
            const double y1 = a.value(QLatin1String("yMax")).toDouble() * kTwipsPerPoint;
            w.box = QRectF(QPointF(x0, y0), QPointF(x1, y1));
            w.text = compact(xml.readElementText());
            out.push_back(w);
        }
    }
    return out;
}

QStringList overlappingWords(const std::vector<PdfWord> &words)
{
    QStringList faults;
    for (size_t a = 0; a < words.size(); ++a)
        for (size_t b = a + 1; b < words.size(); ++b) {
            const PdfWord &x = words[a], &y = words[b];
            if (x.page != y.page)
                continue;
            // One line: the boxes share at least half the height of the lower one.
            const double v = std::min(x.box.bottom(), y.box.bottom()) - std::max(x.box.top(), y.box.top());
            if (v < std::min(x.box.height(), y.box.height()) / 2)
                continue;
            const double h = std::min(x.box.right(), y.box.right()) - std::max(x.box.left(), y.box.left());
            if (h > kSlack)
                faults << QStringLiteral("the words \"%1\" and \"%2\" are printed over each other (%3 tw): %4 and %5")
                              .arg(x.text, y.text)
                              .arg(std::lround(h))
                              .arg(where(x.box), where(y.box));
        }
    return faults;
}

QStringList paperFaults(const prt::Recorder::Document &doc, const QString &pdfPath, const QStringList &captions)
{
    QStringList faults;
    QSizeF page;
    const std::vector<PdfWord> words = pdfWords(pdfPath, &page);
    if (words.empty() || page.isEmpty())
        return {QStringLiteral("no words read from ") + pdfPath};

    // Every caption the layout shows went to the printer whole.
    std::vector<QString> printed;
    for (const auto &it : doc.items)
        if (it.kind == prt::Recorder::Kind::Text)
            printed.push_back(QString::fromStdString(it.text));
    for (const QString &c : captions)
        if (std::find(printed.begin(), printed.end(), c) == printed.end())
            faults << QStringLiteral("\"%1\" is shown but was not printed").arg(c);

    faults << overlappingWords(words);

    std::vector<Placed> texts;
    for (size_t i = 0; i < doc.items.size(); ++i) {
        const auto &it = doc.items[i];
        if (it.kind == prt::Recorder::Kind::Text && !compact(QString::fromStdString(it.text)).isEmpty())
            texts.push_back(locate(it, i, words, faults));
    }

    const QRectF printable(kPrintableMargin, kPrintableMargin, page.width() - 2 * kPrintableMargin,
                           page.height() - 2 * kPrintableMargin);
    for (const Placed &t : texts) {
        if (t.boxes.empty())
            continue;
        const QString name = QString::fromStdString(t.item->text);
        const QRectF &cell = t.item->cell;
        if (!cell.isEmpty() && (t.extent.right() > cell.right() + kSlack || t.extent.bottom() > cell.bottom() + kSlack))
            faults << QStringLiteral("\"%1\" is %2 wide, its box %3: drawn %4 in %5")
                          .arg(name)
                          .arg(std::lround(t.extent.right() - cell.left()))
                          .arg(std::lround(cell.width()))
                          .arg(where(t.extent), where(cell));
        if (!printable.contains(t.extent))
            faults << QStringLiteral("\"%1\" leaves the printable area: %2").arg(name, where(t.extent));
        for (size_t j = 0; j < doc.items.size(); ++j) {
            const auto &pic = doc.items[j];
            if (pic.kind != prt::Recorder::Kind::Picture || pic.page != t.item->page)
                continue;
            if (j > t.order) {
                if (meet(t.extent, QRectF(QPointF(pic.x, pic.y), QPointF(pic.x2, pic.y2))))
                    faults << QStringLiteral("\"%1\" lies under a picture drawn after it").arg(name);
                continue;
            }
            // A text over a picture lies on its empty paper, never across
            // a line or a letter of the drawing.
            for (const QRectF &b : t.boxes) {
                const QPointF at = inkUnder(b, pic);
                if (!at.isNull()) {
                    faults << QStringLiteral("\"%1\" crosses the drawing at (%2, %3) tw")
                                  .arg(name)
                                  .arg(std::lround(at.x()))
                                  .arg(std::lround(at.y()));
                    break;
                }
            }
        }
        for (const auto &ln : doc.items) {
            if (ln.kind != prt::Recorder::Kind::Line || ln.page != t.item->page)
                continue;
            // A rule through the middle band of a word (not its edges).
            for (const QRectF &b : t.boxes) {
                const QRectF mid = b.adjusted(kSlack, b.height() / 4, -kSlack, -b.height() / 4);
                const QRectF seg = QRectF(QPointF(std::min(ln.x, ln.x2), std::min(ln.y, ln.y2)),
                                          QPointF(std::max(ln.x, ln.x2), std::max(ln.y, ln.y2)))
                                       .adjusted(-1, -1, 1, 1);
                if (mid.intersects(seg)) {
                    faults << QStringLiteral("a rule at %1 strikes through \"%2\"").arg(where(seg), name);
                    break;
                }
            }
        }
    }
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b) {
            if (texts[a].item->page != texts[b].item->page)
                continue;
            bool overlap = false;
            for (const QRectF &x : texts[a].boxes)
                for (const QRectF &y : texts[b].boxes)
                    overlap = overlap || meet(x, y);
            if (overlap)
                faults << QStringLiteral("\"%1\" overlaps \"%2\"")
                              .arg(QString::fromStdString(texts[a].item->text), QString::fromStdString(texts[b].item->text));
        }
    faults.removeDuplicates();
    return faults;
}

QStringList previewFaults(const QWidget *form)
{
    QStringList faults;
    auto shown = [form](const QWidget *w) {
        for (const QWidget *p = w; p && p != form; p = p->parentWidget())
            if (p->isHidden())
                return false;
        return true;
    };
    const QList<QLabel *> labels = form->findChildren<QLabel *>();
    // Every shown caption whole in its box on screen.
    for (const QLabel *l : labels) {
        if (!l->pixmap().isNull() || l->property("prtImage").toBool() || l->text().trimmed().isEmpty() || !shown(l))
            continue;
        const QFontMetricsF fm(l->font());
        const QStringList lines = l->text().split(QLatin1Char('\n'));
        for (const QString &line : lines)
            if (fm.horizontalAdvance(line) > l->width() + 1)
                faults << QStringLiteral("\"%1\" is cut in the preview: %2 px in a box of %3")
                              .arg(line)
                              .arg(std::lround(fm.horizontalAdvance(line)))
                              .arg(l->width());
        if (fm.lineSpacing() * lines.size() > l->height() + 2)
            faults << QStringLiteral("\"%1\" is cut in the preview: %2 lines in a box %3 px high")
                          .arg(l->text())
                          .arg(lines.size())
                          .arg(l->height());
    }
    // No two shown texts over each other: each text where its label's
    // alignment puts it, as far as its label shows it.
    struct Shown {
        const QLabel *label;
        QRectF text;
    };
    std::vector<Shown> texts;
    for (const QLabel *l : labels) {
        if (!l->pixmap().isNull() || l->property("prtImage").toBool() || l->text().trimmed().isEmpty() || !shown(l))
            continue;
        const QRectF box(l->mapTo(form, QPoint(0, 0)), QSizeF(l->size()));
        const QRectF text = textPlace(l, box).intersected(box);
        if (!text.isEmpty())
            texts.push_back({l, text});
    }
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const QRectF on = texts[a].text.intersected(texts[b].text);
            if (on.width() > 1 && on.height() > 1)
                faults << QStringLiteral("\"%1\" and \"%2\" are shown over each other in the preview")
                              .arg(texts[a].label->text(), texts[b].label->text());
        }
    for (const QLabel *pic : labels) {
        if (!pic->objectName().startsWith(QLatin1String("TechImg")) || pic->pixmap().isNull() || !shown(pic) ||
            pic->width() <= 0 || pic->height() <= 0)
            continue;
        const QImage img = pic->pixmap().toImage();
        const double sx = double(img.width()) / pic->width(), sy = double(img.height()) / pic->height();
        for (const QLabel *l : labels) {
            if (!l->pixmap().isNull() || l->property("prtImage").toBool() || l->text().trimmed().isEmpty() ||
                !shown(l) || l->parentWidget() != pic->parentWidget())
                continue;
            const QRectF text = textPlace(l, l->geometry()).adjusted(1, 1, -1, -1);
            const QRectF on = text.intersected(QRectF(pic->geometry()));
            if (on.isEmpty())
                continue;
            bool crossed = false;
            for (int y = int((on.top() - pic->y()) * sy); !crossed && y < int((on.bottom() - pic->y()) * sy); ++y)
                for (int px = int((on.left() - pic->x()) * sx); px < int((on.right() - pic->x()) * sx); ++px)
                    if (px >= 0 && y >= 0 && px < img.width() && y < img.height() && ink(img.pixel(px, y))) {
                        crossed = true;
                        break;
                    }
            if (crossed)
                faults << QStringLiteral("\"%1\" crosses the drawing in the preview").arg(l->text());
        }
    }
    return faults;
}

QStringList shownCaptions(const QWidget *form)
{
    QStringList out;
    for (const QLabel *l : form->findChildren<QLabel *>()) {
        if (!l->pixmap().isNull() || l->property("prtImage").toBool() || l->text().trimmed().isEmpty())
            continue;
        bool shown = true;
        for (const QWidget *p = l; p && p != form; p = p->parentWidget())
            shown = shown && !p->isHidden();
        if (shown)
            out << l->text().split(QLatin1Char('\n')); // a caption of several lines prints them one by one
    }
    return out;
}

QStringList printedFaults(QWidget *layout, const QString &what, prt::Printer &printer, const QString &button,
                          const QStringList *captions)
{
    auto *print = layout->findChild<QAbstractButton *>(button);
    if (!print)
        return {what + QStringLiteral(": no print button")};
    QStringList faults;
    for (const QString &f : previewFaults(layout))
        faults << what + QStringLiteral(": ") + f;
    const QStringList shown = captions ? *captions : shownCaptions(layout);
    RecorderScope scope(printer, true);
    print->click();
    const prt::Recorder &rec = scope.recorder();
    if (rec.documents.empty() || rec.last().file.empty())
        return {what + QStringLiteral(": no PDF written")};
    const QString pdf = QString::fromStdString(rec.last().file);
    for (const QString &f : paperFaults(rec.last(), pdf, shown))
        faults << what + QStringLiteral(": ") + f;
    const QString keep = qEnvironmentVariable("VARNEL_PAPER_DIR");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + QLatin1Char('/') + what + QStringLiteral(".pdf"));
        QFile::copy(pdf, keep + QLatin1Char('/') + what + QStringLiteral(".pdf"));
    }
    return faults;
}

bool printedWhole(const prt::Recorder::Document &doc, const std::string &text)
{
    const QString want = QString::fromStdString(text).simplified();
    std::vector<const prt::Recorder::Item *> texts;
    for (const auto &it : doc.items)
        if (it.kind == prt::Recorder::Kind::Text)
            texts.push_back(&it);
    for (size_t i = 0; i < texts.size(); ++i) {
        QString got = QString::fromStdString(texts[i]->text).simplified();
        double y = texts[i]->y;
        for (size_t j = i + 1; want.startsWith(got) && got != want && j < texts.size(); ++j)
            if (texts[j]->page == texts[i]->page && texts[j]->x == texts[i]->x && texts[j]->y > y) {
                got += QLatin1Char(' ') + QString::fromStdString(texts[j]->text).simplified();
                y = texts[j]->y;
            }
        if (got == want)
            return true;
    }
    return false;
}

void chooseLongest(QComboBox *list)
{
    int best = -1;
    for (int i = 0; i < list->count(); ++i)
        if (best < 0 || list->itemText(i).trimmed().size() > list->itemText(best).trimmed().size())
            best = i;
    if (best >= 0 && best != list->currentIndex()) {
        list->setCurrentIndex(best);
        emit list->activated(best);
    }
}

int longestModelRow(ui::Grid &g)
{
    int best = 0;
    for (int r = 0; r < g.model()->rowCount(); ++r)
        if (g.model()->index(r, 1).data().toString().trimmed().size() >
            g.model()->index(best, 1).data().toString().trimmed().size())
            best = r;
    return best;
}

} // namespace testsupport
