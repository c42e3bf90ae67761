#pragma once
// Picture names of the catalogue (families, ranges, models, technical
// drawings) and the lookup of a picture file inside its picture folder.
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/FamGamItmCbo.h"

// The model's technical-drawing name, trimmed: kind 1 szImgFrT; kind 2
// szImgFrV for vertical air flow (1) else szImgFrH; kind 4 szImgH2V / szImgH2H;
// any other kind szImgH2T.
std::string szGetImgTec(const ST_ITEM &st, int16_t iKind, int16_t iOrient);
// The default technical drawing: program folder & "/Img/TecDef.Jpg".
std::string szGetImgTecDef();
// The family's picture name (TbFam.szImg of iFami whose kind bits hold iType),
// trimmed; "" without a row, for a Null column or a failed query.
std::string szGetImgFam(const ST_FAM &st);
// The range's picture name (TbGam.szImg of iFami, iGamm whose kind bits hold
// iType), trimmed; "" as above.
std::string szGetImgGam(const ST_GAM &st);
// The model's picture name (kinds 1 and 2 szImgFre, others szImgH2o), "" when
// the model, the column or the query is missing.
std::string szGetImgItm(int16_t iKind, int16_t iFami, int16_t iGamm, const std::string &szCod);

// The full path of the file named `szName` inside `szFolder`, the name
// compared without regard to letter case; "" when the name is not a plain
// file name (a folder separator, "." or "..") or no file of the folder has it.
// A name read from a table never reaches outside its picture folder.
std::string szFindPicture(const std::string &szFolder, const std::string &szName);
