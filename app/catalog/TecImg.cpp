#include "app/catalog/TecImg.h"

#include "platform/vb/Text.h"

std::string szGetImgTec(const ST_ITEM &st, int16_t iKind, int16_t iOrient)
{
    switch (iKind) {
    case 1: return vb::Trim(st.szImgFrT);
    case 2: return vb::Trim(iOrient == 1 ? st.szImgFrV : st.szImgFrH);
    case 4: return vb::Trim(iOrient == 1 ? st.szImgH2V : st.szImgH2H);
    default: return vb::Trim(st.szImgH2T);
    }
}
