#include "app/catalog/CollVar.h"

namespace {
using Member = int16_t ST_ITEM::*;
constexpr Member kCollet[10] = {&ST_ITEM::iCollet0, &ST_ITEM::iCollet1, &ST_ITEM::iCollet2, &ST_ITEM::iCollet3,
                                &ST_ITEM::iCollet4, &ST_ITEM::iCollet5, &ST_ITEM::iCollet6, &ST_ITEM::iCollet7,
                                &ST_ITEM::iCollet8, &ST_ITEM::iCollet9};
constexpr Member kCircui[10] = {&ST_ITEM::iCircui0, &ST_ITEM::iCircui1, &ST_ITEM::iCircui2, &ST_ITEM::iCircui3,
                                &ST_ITEM::iCircui4, &ST_ITEM::iCircui5, &ST_ITEM::iCircui6, &ST_ITEM::iCircui7,
                                &ST_ITEM::iCircui8, &ST_ITEM::iCircui9};
constexpr Member kColleN[10] = {&ST_ITEM::iColleN0, &ST_ITEM::iColleN1, &ST_ITEM::iColleN2, &ST_ITEM::iColleN3,
                                &ST_ITEM::iColleN4, &ST_ITEM::iColleN5, &ST_ITEM::iColleN6, &ST_ITEM::iColleN7,
                                &ST_ITEM::iColleN8, &ST_ITEM::iColleN9};
int16_t variantField(const ST_ITEM &st, const Member (&fields)[10], int n)
{
    return n >= 0 && n <= 9 ? st.*fields[n] : 0;
}
} // namespace

int16_t iCollVarCode(const ST_ITEM &st, int n) { return variantField(st, kCollet, n); }
int16_t iCollVarCircuits(const ST_ITEM &st, int n) { return variantField(st, kCircui, n); }
int16_t iCollVarCount(const ST_ITEM &st, int n) { return variantField(st, kColleN, n); }

int16_t iSetCollVar(ST_ITEM &st, int16_t n)
{
    st.flDtReal = 0;
    st.flResaUn = 0;
    st.iCollNdx = n;
    if (n >= 0 && n <= 9) {
        st.iCollett = iCollVarCode(st, n);
        st.iCircuit = iCollVarCircuits(st, n);
    }
    return st.iCircuit;
}
