#pragma once
// The in-memory array behind a grid: a 2-D array of texts, rows numbered
// from 0 and columns from 0. An array sized to rows 0 to -1 holds no row.
#include <string>
#include <vector>

namespace ui {

class XArray {
public:
    XArray() = default;
    XArray(int rowUpper, int colUpper) { ReDim(rowUpper, colUpper); }

    // Sizes the array to rows 0..rowUpper and columns 0..colUpper, clearing
    // it; rowUpper -1 gives an empty array.
    void ReDim(int rowUpper, int colUpper);
    // Adds rows or columns keeping the values already held.
    void ReDimPreserve(int rowUpper, int colUpper);
    // Upper bound of dimension 1 (rows) or 2 (columns); -1 when empty.
    int UpperBound(int dimension) const;
    int rowCount() const { return rows_; }
    int colCount() const { return cols_; }

    // Value at row, col; throws vb::RuntimeError-like std::out_of_range
    // ("Subscript out of range") outside the bounds.
    const std::string &Value(int row, int col) const;
    void setValue(int row, int col, std::string text);

    void Clear() { ReDim(-1, cols_ - 1); }
    // Inserts an empty row before `row` (row == rowCount() appends).
    void InsertRow(int row);
    void DeleteRow(int row);

private:
    size_t index(int row, int col) const;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::string> cells_;
};

} // namespace ui
