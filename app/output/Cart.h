#pragma once
// The cart: products picked in the selections, kept in TbCart of the
// catalogue database until the user empties it (it survives the end of the
// program). A selection fills an ST_CART and hands it to vAddCart, which
// writes the row and opens the cart window:
//
//   ST_CART st;
//   st.iType = 8; st.iFami = ...; st.iGamm = ...; st.szCod = ...; st.szDes = ...;
//   st.i_Qta = n; st.szOpt = options text; st.szCus = gszCus; st.szNo0 = gszNo0; st.szNo1 = gszNo1;
//   vAddCart(st);   // st.iRowN holds the row number afterwards
//
// Texts are stored as given (trimmed), apostrophes included.
#include <cstdint>
#include <string>
#include <vector>

struct ST_CART {
    int16_t iRowN = 1; // row number, set by vAddCart
    int16_t iType = 0; // product kind: 1 unit cooler, 2 condenser, 4 dry cooler, 8 brine cooler
    int16_t iFami = 0;
    int16_t iGamm = 0;
    std::string szCod;
    std::string szDes;
    int16_t i_Qta = 0; // number of units
    std::string szOpt; // options as one text
    std::string szCus; // customer reference
    std::string szNo0;
    std::string szNo1;
};

// Writes one cart row (row number: the number of rows with a row number, plus
// one) and shows the cart window modally; returns when it closes. A row that
// cannot be written is reported and the cart opens without it.
void vAddCart(ST_CART &st);

// ---- The cart's rows, without the window --------------------------------
// One row as the cart window lists it; lRowId identifies the stored row.
struct CartRow {
    int64_t lRowId = 0;
    std::string szQta, szCod, szOpt, szCus, szFami, szGamm, szType, szRowN;
};
// Writes the row and sets st.iRowN; false (reported once) when it was not
// written, nothing stored then. A cart of 32767 rows takes no more.
bool bAddCartRow(ST_CART &st);
// The rows ordered by model code; false when the query failed (reported by
// the database object).
bool bReadCart(std::vector<CartRow> &rows);
// Deletes exactly the row shown (its row id, checked against the seven
// columns it was shown with); false (reported) when the statement failed.
bool bDelCartRow(const CartRow &row);
// Empties TbCart and HdrCarr together; false (reported, both kept) when a
// statement failed.
bool bEmptyCart();

// The order form lists at most this many rows.
inline constexpr int kCartOrderSlots = 10;
