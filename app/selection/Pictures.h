#pragma once
// Picture names of the catalogue: families, ranges, models. The technical
// drawing's name is szGetImgTec (app/catalog/TecImg.h), the lookup of a
// picture file inside its picture folder szFindPicture
// (platform/sys/FileLookup.h).
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/FamGamItmCbo.h"
#include "app/catalog/TecImg.h"
#include "platform/sys/FileLookup.h"

// The family's picture name (TbFam.szImg of iFami whose kind bits hold iType),
// trimmed; "" without a row, for a Null column or a failed query.
std::string szGetImgFam(const ST_FAM &st);
// The range's picture name (TbGam.szImg of iFami, iGamm whose kind bits hold
// iType), trimmed; "" as above.
std::string szGetImgGam(const ST_GAM &st);
// The model's picture name (kinds 1 and 2 szImgFre, others szImgH2o), "" when
// the model, the column or the query is missing.
std::string szGetImgItm(int16_t iKind, int16_t iFami, int16_t iGamm, const std::string &szCod);
