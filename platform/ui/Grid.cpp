#include "platform/ui/Grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>

#include <algorithm>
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
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // the selection model survives a reset; keep the signal connected
    });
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
