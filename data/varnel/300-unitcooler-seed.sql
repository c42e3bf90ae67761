-- Unit-cooler catalogue: refrigerant order of the lists, the CO2, ammonia and R410A families, the
-- double-flow family's static pressures and the capacities of the ranges rated by the polynomial model.
-- Our own catalogue: invented models, plausible but no maker's data.

-- Refrigerants in list order. The windows read fixed list positions (counted from 0): R410A at 5
-- (family 58), CO2 at 13 (family 6), NH3 at 14 (family 7). Lists are filled "ORDER BY iNdxV", so
-- position p is iNdxV p + 1; the refrigerant flagged for the technical office (bFlag) stay after
-- position 5, so that the lists that leave them out keep R410A at 5 too.
UPDATE TbFre SET iNdxV = CASE szDes
    WHEN 'R404A' THEN 1 WHEN 'R507A' THEN 2 WHEN 'R448A' THEN 3 WHEN 'R449A' THEN 4 WHEN 'R452A' THEN 5
    WHEN 'R410A' THEN 6 WHEN 'R407C' THEN 7 WHEN 'R407F' THEN 8 WHEN 'R134a' THEN 9 WHEN 'R513A' THEN 10
    WHEN 'R450A' THEN 11 WHEN 'R22' THEN 12 ELSE iNdxV END;

-- R454C: a newer blend, listed but referred to the technical office by the condenser and
-- capacity-table windows. CO2 (direct expansion) and NH3 (pumped ammonia): the NH3 unit coolers of
-- calculation kind 1 take the ammonia rating factor, so their N set stays near 1.
INSERT INTO TbFre (szDes, iNdxV, flVT0, flVT1, flVT2, flVT3, flVT4, flVT5, flVT6, flVT7, flVT8, flVT9, flVF0, flVF1, flVF2, flVF3, flVF4, flVF5, flVF6, flVF7, flVF8, flVCo, flNT0, flNT1, flNT2, flNT3, flNT4, flNT5, flNT6, flNT7, flNT8, flNT9, flNF0, flNF1, flNF2, flNF3, flNF4, flNF5, flNF6, flNF7, flNF8, flNCo, iCalT, flMCo, flMSu, flMDf, bFlag) VALUES
  ('R454C', 13, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.88, 0.89, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 0.99, 1, 60, 65, 30, 1),
  ('CO2', 14, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.06, 1.065, 1.07, 1.075, 1.08, 1.085, 1.09, 1.095, 1.1, 1.105, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.08, 1.085, 1.09, 1.095, 1.1, 1.105, 1.11, 1.115, 1.12, 1.125, 1, 40, 60, 25, 0),
  ('NH3', 15, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.1, 1.105, 1.11, 1.115, 1.12, 1.125, 1.13, 1.135, 1.14, 1.145, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.98, 0.985, 0.99, 0.995, 1, 1.005, 1.01, 1.015, 1.02, 1.025, 1, 55, 70, 30, 0);

-- Family 58 holds the R410A products of both kinds: its condenser range 1 and the unit-cooler range 2.
UPDATE TbFam SET iType = 3, szDes = 'Scambiatori per R410A' WHERE iFami = 58;
INSERT INTO TbFam (iFami, iType, szDes, iFlag, iFlgT, szImg, iNdxV) VALUES
  (6, 1, 'Aeroevaporatori per CO2', 0, 0, 'FamCO.jpg', 4),
  (7, 1, 'Aeroevaporatori per NH3', 0, 0, 'FamNH.jpg', 5);

-- Calculation kind 0 rates flResaUn x 10 x flRiduz / 0.86 (W). The rows of the kind-0 ranges held the
-- capacity in W that kind 1 reads (flResaUn x flWetf); their value at 8 K and 0 °C in kind 0 is
-- flResaUn x flWetf(8, 0) x 0.86 / (10 x flRiduz(8, 0)) = flResaUn x 1.2105263 x 0.86 / 6.9869566.
-- The double-flow range of 6 mm becomes kind 1 (its values are those of kind 1 already).
UPDATE TbGam SET iCalc = 1 WHERE iType = 1 AND iFami = 5 AND iGamm = 2;
UPDATE ColdItem SET iCalType = 1 WHERE iFami = 5 AND iGamm = 2;
UPDATE ColdItem SET flResaUn = ROUND(flResaUn * 1.2105263 * 0.86 / 6.9869566, 1)
  WHERE (iFami = 1 AND iGamm = 1) OR (iFami = 5 AND iGamm = 1);

-- The double-flow models (family 5) hold their available static pressure (Pa) in flLivSon, which the
-- selection shows beside the air flow.
UPDATE ColdItem SET flLivSon = 40 + 5 * iNdxVisu WHERE iFami = 5 AND iGamm = 1;
UPDATE ColdItem SET flLivSon = 60 + 6 * iNdxVisu WHERE iFami = 5 AND iGamm = 2;

-- New ranges, each with the options, fan speeds and pictures of the range it is drawn from:
--   6/1 CO2 7 mm (from CB 7 mm), 6/4 CO2 10 mm (from IN 10 mm), 7/1 NH3 6 mm (from IN 6 mm),
--   58/2 R410A 10 mm (from IN 10 mm; model codes QXH, a range sold without the maker's logo).
CREATE TEMP TABLE NewGam (iFami INTEGER, iGamm INTEGER, iFamSrc INTEGER, iGamSrc INTEGER, szDes TEXT,
                          szImg TEXT, iNdxV INTEGER, szPfx TEXT, szSrcPfx TEXT, szImgFre TEXT, szImgFrT TEXT,
                          flResa REAL, flPrice REAL);
INSERT INTO NewGam VALUES
  (6, 1, 1, 2, 'Serie CO - CO2 passo 7 mm', 'GamCO70.jpg', 7, 'CO70', 'CB70', 'CO70.jpg', 'CO70_T', 1.05, 1.18),
  (6, 4, 2, 2, 'Serie CO - CO2 passo 10 mm', 'GamCO10.jpg', 8, 'CO10', 'IN10', 'CO10.jpg', 'CO10_T', 1.04, 1.2),
  (7, 1, 2, 1, 'Serie NH - NH3 passo 6 mm', 'GamNH60.jpg', 9, 'NH60', 'IN60', 'NH60.jpg', 'NH60_T', 1.1, 1.35),
  (58, 2, 2, 2, 'Serie QXH - R410A passo 10 mm', 'GamQXH.jpg', 10, 'QXH10', 'IN10', 'QXH10.jpg', 'QXH10_T', 0.97, 0.92);

INSERT INTO TbGam (iType, iFami, iGamm, szDes, iCalc, iFlgF, iFlgScam, iFlgCarr, iFlgAlim, iFlgMoto, iFlgSbri,
                   iDefScam, iDefCarr, iDefAlim, iDefMoto, iDefSbri, szImg, iNdxV)
  SELECT 1, n.iFami, n.iGamm, n.szDes, g.iCalc, g.iFlgF, g.iFlgScam, g.iFlgCarr, g.iFlgAlim, g.iFlgMoto, g.iFlgSbri,
         g.iDefScam, g.iDefCarr, g.iDefAlim, g.iDefMoto, g.iDefSbri, n.szImg, n.iNdxV
  FROM NewGam n JOIN TbGam g ON g.iFami = n.iFamSrc AND g.iGamm = n.iGamSrc;

-- The models: the source range's sizes under their own codes, capacity and price scaled per range.
CREATE TEMP TABLE NewItm AS
  SELECT n.iNdxV AS iNewGam, c.* FROM ColdItem c JOIN NewGam n ON c.iFami = n.iFamSrc AND c.iGamm = n.iGamSrc;
UPDATE NewItm SET (iFami, iGamm, szCod, szImgFre, szImgFrT, flResaUn, flPrisNH, flPrisEV, flPrisWW) = (
  SELECT n.iFami, n.iGamm, n.szPfx || substr(NewItm.szCod, length(n.szSrcPfx) + 1), n.szImgFre, n.szImgFrT,
         ROUND(NewItm.flResaUn * n.flResa, 0), ROUND(NewItm.flPrisNH * n.flPrice, 0),
         ROUND(NewItm.flPrisEV * n.flPrice, 0), ROUND(NewItm.flPrisWW * n.flPrice, 0)
  FROM NewGam n WHERE n.iNdxV = NewItm.iNewGam);
UPDATE NewItm SET szDes = (SELECT 'Serie ' || substr(n.szDes, 7, instr(substr(n.szDes, 7), ' ') - 1)
                           FROM NewGam n WHERE n.iNdxV = NewItm.iNewGam) || ' ' || szCod;
ALTER TABLE NewItm DROP COLUMN iNewGam;
INSERT INTO ColdItem SELECT * FROM NewItm;

-- Electronically commutated fan motors of the new ranges: those of the source range (family 58 is
-- priced as family 2, whose rows exist already).
INSERT INTO TbPreMot (iFami, iGamm, flDiaVen, szLetVen, iDelStar, flPreVen, flAssVen, flPotVen, flGirMin, szAlimen,
                      flAMxVen, flPMxVen)
  SELECT n.iFami, n.iGamm, p.flDiaVen, p.szLetVen, p.iDelStar, p.flPreVen, p.flAssVen, p.flPotVen, p.flGirMin,
         p.szAlimen, p.flAMxVen, p.flPMxVen
  FROM NewGam n JOIN TbPreMot p ON p.iFami = n.iFamSrc AND p.iGamm = n.iGamSrc
  WHERE n.iFami <> 58;

DROP TABLE NewItm;
DROP TABLE NewGam;
