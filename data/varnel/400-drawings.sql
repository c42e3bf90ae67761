-- The technical drawing of a model shows its own number of fans: each model
-- names the drawing of its range, air flow and fan count (the range's
-- drawing "CA4_V" for a three-fan model is "CA4_V3", Img/TecS/CA4_V3.gif).
-- The brine coolers have no drawings; their sheets say so.
UPDATE ColdItem SET szImgFrT = szImgFrT || iNumMoto WHERE trim(szImgFrT) <> '' AND iNumMoto > 0;
UPDATE Hot_Item SET szImgFrH = szImgFrH || iNumMoto WHERE trim(szImgFrH) <> '' AND iNumMoto > 0;
UPDATE Hot_Item SET szImgFrV = szImgFrV || iNumMoto WHERE trim(szImgFrV) <> '' AND iNumMoto > 0;
UPDATE Hot_Item SET szImgH2H = szImgH2H || iNumMoto WHERE trim(szImgH2H) <> '' AND iNumMoto > 0;
UPDATE Hot_Item SET szImgH2V = szImgH2V || iNumMoto WHERE trim(szImgH2V) <> '' AND iNumMoto > 0;
