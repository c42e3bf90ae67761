#include "platform/ui/XArray.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

void XArray::ReDim(int rowUpper, int colUpper)
{
    rows_ = std::max(0, rowUpper + 1);
    cols_ = std::max(0, colUpper + 1);
    cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), std::string());
}

void XArray::ReDimPreserve(int rowUpper, int colUpper)
{
    XArray n(rowUpper, colUpper);
    for (int r = 0; r < std::min(rows_, n.rows_); ++r)
        for (int c = 0; c < std::min(cols_, n.cols_); ++c)
            n.cells_[n.index(r, c)] = std::move(cells_[index(r, c)]);
    *this = std::move(n);
}

int XArray::UpperBound(int dimension) const
{
    if (dimension == 1)
        return rows_ - 1;
    if (dimension == 2)
        return cols_ - 1;
    throw std::out_of_range("Subscript out of range");
}

size_t XArray::index(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw std::out_of_range("Subscript out of range");
    return static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
}

const std::string &XArray::Value(int row, int col) const { return cells_[index(row, col)]; }

void XArray::setValue(int row, int col, std::string text) { cells_[index(row, col)] = std::move(text); }

void XArray::InsertRow(int row)
{
    if (row < 0 || row > rows_)
        throw std::out_of_range("Subscript out of range");
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(row) * cols_, static_cast<size_t>(cols_), std::string());
    ++rows_;
}

void XArray::DeleteRow(int row)
{
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 0));
    cells_.erase(first, first + cols_);
    --rows_;
}

} // namespace ui
