#include "platform/ui/Grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <QItemSelectionModel>

namespace ui {

void XArrayModel::setArray(XArray *array)
{
    beginResetModel();
    array_ = array;
    endResetModel();
}

void XArrayModel::setColumns(std::vector<QString> captions)
{
    beginResetModel();
    captions_ = std::move(captions);
    align_.assign(captions_.size(), Qt::AlignLeft | Qt::AlignVCenter);
    endResetModel();
}

void XArrayModel::setCaption(int col, const QString &text)
{
    if (col < 0 || col >= static_cast<int>(captions_.size()))
        return;
    captions_[static_cast<size_t>(col)] = text;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

void XArrayModel::setAlignment(int col, Qt::Alignment a)
{
    if (col >= 0 && col < static_cast<int>(align_.size()))
        align_[static_cast<size_t>(col)] = a;
}

void XArrayModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int XArrayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !array_ ? 0 : array_->rowCount();
}

int XArrayModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (!captions_.empty())
        return static_cast<int>(captions_.size());
    return array_ ? array_->colCount() : 0;
}

QVariant XArrayModel::data(const QModelIndex &index, int role) const
{
    if (!array_ || !index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        if (index.row() >= array_->rowCount() || index.column() >= array_->colCount())
            return QString();
        return QString::fromStdString(array_->Value(index.row(), index.column()));
    }
    if (role == Qt::TextAlignmentRole && index.column() < static_cast<int>(align_.size()))
        return QVariant::fromValue(align_[static_cast<size_t>(index.column())]);
    return {};
}

QVariant XArrayModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal && section >= 0 && section < static_cast<int>(captions_.size()))
        return captions_[static_cast<size_t>(section)];
    if (o == Qt::Vertical)
        return section;
    return {};
}

Grid::Grid(QWidget *parent) : QTableView(parent), model_(new XArrayModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur, const QModelIndex &) { emit rowChanged(cur.isValid() ? cur.row() : -1); });
    QHeaderView *h = horizontalHeader();
    h->setDefaultAlignment(Qt::Alignment::fromInt(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    connect(h, &QHeaderView::sectionResized, this, [this, h](int c, int, int size) {
        if (fitting_ || c < 0)
            return;
        if (static_cast<size_t>(c) >= design_.size())
            design_.resize(static_cast<size_t>(c) + 1, -1);
        if (size > 0 || !h->isSectionHidden(c))
            design_[static_cast<size_t>(c)] = size;
        fitColumns();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, &Grid::fitColumns);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &Grid::fitColumns);
}

namespace {

// A caption as its lines are laid out ("\r\n" a line break).
QString captionText(const QString &caption)
{
    QString t = caption;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

void Grid::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    fitColumns();
}

void Grid::fitColumns()
{
    if (fitting_)
        return;
    fitting_ = true;
    QHeaderView *h = horizontalHeader();
    const int n = model_->columnCount();
    if (design_.size() < static_cast<size_t>(n))
        design_.resize(static_cast<size_t>(n), -1);
    const QFontMetrics hf = h->fontMetrics();
    const QFontMetrics cf = fontMetrics();
    const int hMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
    const int cMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    std::vector<int> cols, widths, least, captionLeast;
    for (int c = 0; c < n; ++c) {
        int &d = design_[static_cast<size_t>(c)];
        if (d < 0)
            d = h->sectionSize(c);
        if (h->isSectionHidden(c) || d <= 0)
            continue;
        int caption = 0, cells = 0;
        for (const QString &word : captionText(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString())
                                       .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            caption = std::max(caption, hf.horizontalAdvance(word) + hMargin);
        for (int r = 0; r < model_->rowCount(); ++r)
            cells = std::max(cells, cf.horizontalAdvance(model_->data(model_->index(r, c), Qt::DisplayRole).toString()) +
                                        cMargin);
        cols.push_back(c);
        captionLeast.push_back(caption);
        least.push_back(std::max(caption, cells));
    }
    // The room of the columns: the grid less its frame, its row header and
    // a vertical scroll bar (kept free whether it shows or not).
    const int room = width() - 2 * frameWidth() - (verticalHeader()->isVisible() ? verticalHeader()->width() : 0) -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Where the columns' cells together need more than the room, the last
    // column (the rows' notes) gives up room down to its caption: every
    // column stays in view, the last one's longest texts end at the edge.
    int leastTotal = 0;
    for (int w : least)
        leastTotal += w;
    if (!cols.empty() && leastTotal > room)
        least.back() = std::max(captionLeast.back(), least.back() - (leastTotal - room));
    for (size_t i = 0; i < cols.size(); ++i)
        widths.push_back(std::max(design_[static_cast<size_t>(cols[i])], least[i]));
    int total = 0, slack = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        total += widths[i];
        slack += widths[i] - least[i];
    }
    if (total > room && slack > 0) {
        // Each column gives up room in proportion to what it has above its
        // least width.
        const double share = std::min(1.0, double(total - room) / slack);
        for (size_t i = 0; i < cols.size(); ++i)
            widths[i] -= static_cast<int>(std::ceil((widths[i] - least[i]) * share));
    }
    int lines = 1;
    for (size_t i = 0; i < cols.size(); ++i) {
        h->resizeSection(cols[i], widths[i]);
        const QString cap = captionText(model_->headerData(cols[i], Qt::Horizontal, Qt::DisplayRole).toString());
        const QRect r = hf.boundingRect(QRect(0, 0, std::max(1, widths[i] - hMargin), 10000),
                                        Qt::AlignCenter | Qt::TextWordWrap, cap);
        lines = std::max(lines, (r.height() + hf.lineSpacing() - 1) / hf.lineSpacing());
    }
    h->setMinimumHeight(lines * hf.lineSpacing() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2);
    fitting_ = false;
}

void Grid::setColumnWidthForCaption(int col, int minPx)
{
    const QFontMetrics fm(horizontalHeader()->font());
    int text = 0;
    const QString caption = model_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    for (const QString &line : caption.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        text = std::max(text, fm.horizontalAdvance(line));
    setColumnWidth(col, std::max(minPx, text + 10));
}

int Grid::row() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.row() : -1;
}

void Grid::setRow(int r)
{
    if (r < 0 || r >= model_->rowCount()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(model_->index(r, 0));
}

QString Grid::text(int col) const
{
    const int r = row();
    if (r < 0)
        return {};
    return model_->data(model_->index(r, col), Qt::DisplayRole).toString();
}

void Grid::translateCaptions(const Translator &tr)
{
    caption_ = tr(caption_);
    for (int c = 0; c < static_cast<int>(model_->columns().size()); ++c)
        model_->setCaption(c, tr(model_->columns()[static_cast<size_t>(c)].trimmed()));
}

} // namespace ui
