#include "app/catalog/ColdRoomRecords.h"

ST_CELLA stCella;
ST_CELLA stCellaUlt;
ST_FLU_USR stFluUsr;
ST_LMT_DIM stLmtDim;

namespace {
// vResetState puts the shared records of this file back as at launch.
const bool kStateResetAdded = (vAddStateReset([] {
                                   stCella = {};
                                   stCellaUlt = {};
                                   stFluUsr = {};
                                   stLmtDim = {};
                               }),
                               true);
} // namespace

void vResetStCella(ST_CELLA &st)
{
    const int16_t bUlt = st.bUltCalc;
    st = ST_CELLA{};
    st.szIsolan.fill("0");
    st.bUltCalc = bUlt;
}

void vCopyStCella(const ST_CELLA &src, ST_CELLA &dst)
{
    if (&src == &dst)
        return;
    const int16_t bUlt = dst.bUltCalc;
    dst = src;
    dst.bUltCalc = bUlt;
}

void vResetStColCalc(ST_COL_CALC &st) { st = ST_COL_CALC{}; }

void vResetStFluUsr(ST_FLU_USR &st) { st = ST_FLU_USR{}; }

void vResetStLmtDim(ST_LMT_DIM &st) { st = ST_LMT_DIM{}; }
