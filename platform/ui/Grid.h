#pragma once
// A grid over an XArray: one row per array row, column captions of its own,
// a current row; the program refreshes it after changing the array.
#include "platform/ui/FormTranslate.h"
#include "platform/ui/XArray.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

namespace ui {

class XArrayModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit XArrayModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    void setArray(XArray *array);
    XArray *array() const { return array_; }
    // Captions of the columns shown (the array may hold more columns).
    void setColumns(std::vector<QString> captions);
    const std::vector<QString> &columns() const { return captions_; }
    void setCaption(int col, const QString &text);
    void setAlignment(int col, Qt::Alignment a);
    // Re-reads the array (after the program changed it).
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    XArray *array_ = nullptr;
    std::vector<QString> captions_;
    std::vector<Qt::Alignment> align_;
};

// The columns keep the widths the program gives them as far as the grid's
// width allows: every column shows in the grid without scrolling sideways,
// none narrower than the longest word of its caption or its widest cell
// (but the last, the rows' notes, where the cells together need more than
// the grid's width), and the captions break between words onto as many
// lines as they need.
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    XArrayModel *model() const { return model_; }
    // Binds the array (the grid shows it from now on).
    void setArray(XArray *array) { model_->setArray(array); }
    void setColumns(std::vector<QString> captions) { model_->setColumns(std::move(captions)); }
    void ReBind() { model_->refresh(); }
    void Refresh() { model_->refresh(); }

    // The grid's own caption (shown above the columns when not empty).
    QString caption() const { return caption_; }
    void setCaption(const QString &text) { caption_ = text; }

    // A column's width: minPx, or wider where a line of its caption would
    // be cut.
    void setColumnWidthForCaption(int col, int minPx);

    // Current row (-1 when none).
    int row() const;
    void setRow(int row);
    // Text of the cell of the current row.
    QString text(int col) const;

    void translateCaptions(const Translator &tr);

    // Fits the columns and the header again (done by itself when the rows,
    // the captions, a column's width or the grid's size change).
    void fitColumns();

signals:
    void rowChanged(int row);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    XArrayModel *model_;
    QString caption_;
    std::vector<int> design_; // the width the program gave each column, px
    bool fitting_ = false;
};

} // namespace ui
