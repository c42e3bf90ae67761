-- Condenser catalogue: the double-circuit family, the compact microchannel range sold without the
-- maker's logo, a special microchannel range outside the energy classes, their options and fan
-- motors. Our own catalogue: invented models, plausible but no maker's data.
--
-- What the condenser selection knows of these rows:
--   family 8, range 1  two circuits: flFrecci holds the capacity of the second circuit (W per unit),
--                      shown beside the first; fan letter at position 6 of szDes (N normal, S silent)
--   family 10, range 3 descriptions "QXH...": accepted whatever their outlet air; codes "QXH-MF..."
--                      print without the logos and without the "MF" option suffix; vertical and
--                      horizontal units in one row (iFluType 3), motors rated up to 45 °C
--   family 10, range 1001  codes "JVD-...": horizontal units, no energy class; one model with its
--                      own EC fans (supply iFlgAlim 2048) sold only with the EC motors

-- Options: the microchannel coil (suffix "MF") and the supply of the models with built-in EC fans.
INSERT INTO TbOpz (iOpzT, iBitP, szDes, szMsg, szSfx, iStop, flCo0, flCo1, flCoP, iNoPz, szMsP, iNdxV) VALUES
  (1, 4, 'Scambiatore a microcanale', '', 'MF', 0, 1.04, 1, 0.12, 0, '', 5),
  (3, 11, 'Ventilatori EC integrati', '', 'ECI', 0, 1, 1, 0, 0, '', 4);

INSERT INTO TbFam (iFami, iType, szDes, iFlag, iFlgT, szImg, iNdxV) VALUES
  (8, 2, 'Condensatori a doppio circuito', 0, 0, 'FamDC.jpg', 12);

-- Option masks as bit values: exchanger 7 = bits 0-2, 17 = bits 0 and 4 (default 16, microchannel);
-- supply 6 = bits 1-2, 2049 = bits 0 and 11; motors 1795 = codes 0, 1, 8, 9 and 10 (EC).
INSERT INTO TbGam (iType, iFami, iGamm, szDes, iCalc, iFlgF, iFlgScam, iFlgCarr, iFlgAlim, iFlgMoto, iFlgSbri,
                   iDefScam, iDefCarr, iDefAlim, iDefMoto, iDefSbri, szImg, iNdxV) VALUES
  (2, 8, 1, 'Serie DC - doppio circuito', 0, 1, 7, 0, 6, 1795, 0, 1, 0, 2, 1, 0, 'GamDC.jpg', 12),
  (2, 10, 3, 'Serie QXH - compatta a microcanale', 1, 3, 17, 0, 6, 1795, 0, 16, 0, 2, 1, 0, 'GamQXH.jpg', 13),
  (2, 10, 1001, 'Serie JVD - microcanale speciale', 1, 2, 17, 0, 2049, 1795, 0, 16, 0, 1, 1, 0, 'GamJVD.jpg', 14);

-- The models: the sizes of a CA range under their own codes (the digits of the CA code kept),
-- capacity and price scaled per range; then what sets each range apart.
CREATE TEMP TABLE NewGam (iFami INTEGER, iGamm INTEGER, iGamSrc INTEGER, szPfx TEXT, szDes TEXT, flResa REAL,
                          flPrice REAL);
INSERT INTO NewGam VALUES
  (8, 1, 1, 'DC-', 'Serie DC doppio circuito', 0.96, 1.22),
  (10, 3, 1, 'QXH-MF', 'compatto a microcanale', 0.9, 0.82),
  (10, 1001, 2, 'JVD-', 'microcanale speciale', 1.06, 1.3);
CREATE TEMP TABLE NewItm AS
  SELECT n.iFami AS iNewFam, n.iGamm AS iNewGam, h.* FROM NewGam n JOIN Hot_Item h ON h.iFami = 10 AND h.iGamm = n.iGamSrc;
UPDATE NewItm SET (iFami, iGamm, szCod, szDes, flResaUn, flPrisNH, flPrisEV, flPrisWW) = (
  SELECT n.iFami, n.iGamm, n.szPfx || substr(NewItm.szCod, 5), n.szDes, ROUND(NewItm.flResaUn * n.flResa, 0),
         ROUND(NewItm.flPrisNH * n.flPrice, 0), ROUND(NewItm.flPrisEV * n.flPrice, 0),
         ROUND(NewItm.flPrisWW * n.flPrice, 0)
  FROM NewGam n WHERE n.iFami = NewItm.iNewFam AND n.iGamm = NewItm.iNewGam);

-- Two circuits: vertical units; the second circuit takes 60 % of the first. The description begins
-- with the code's digits and the fan letter; two silent models (S): fewer revolutions, less air,
-- less noise.
UPDATE NewItm SET flFrecci = ROUND(flResaUn * 0.6, 0), iFluType = 1, iCalType = 0, iDelStar = 1,
                  szDes = 'DC' || substr(szCod, 4) || 'N ' || szDes,
                  szImgFre = 'DC.jpg', szImgFrV = 'DC_V', szImgFrH = '', iFlgScam = 7, iFlgAlim = 6, iStdAlim = 2
  WHERE iFami = 8;
UPDATE NewItm SET szCod = szCod || 'S', szDes = replace(szDes, 'N Serie DC', 'S Serie DC') || ' silenziata',
                  flGirMin = 680, flPorAri = ROUND(flPorAri * 0.8, 0), flLivSon = flLivSon - 6,
                  flSonNor = flSonNor - 6, flPreSon = flPreSon - 6, flAsWatt = ROUND(flAsWatt * 0.7, 0)
  WHERE szCod IN ('DC-204', 'DC-408');
-- Compact microchannel: both air flows, little air for its capacity (its outlet air comes close to
-- the condensing temperature), motors rated up to 45 °C.
UPDATE NewItm SET szDes = szCod || ' ' || szDes, flPorAri = ROUND(flPorAri * 0.4, 0), flTMaxMo = 45, iFluType = 3,
                  iFlgScam = 17, flPasAle = 2.5, szPasAle = '2.5', flVolInt = ROUND(flVolInt * 0.35, 1),
                  szImgFre = 'QXH.jpg', szImgFrV = 'QXH_V', szImgFrH = 'QXH_H'
  WHERE iFami = 10 AND iGamm = 3;
-- Special microchannel: horizontal units on single-phase supply; the EC model has its own fans.
UPDATE NewItm SET szDes = szCod || ' ' || szDes, iFluType = 2, iCalType = 1, iFlgScam = 17, iFlgAlim = 1,
                  iStdAlim = 1, iDelStar = 0, flPasAle = 2.5, szPasAle = '2.5', flVolInt = ROUND(flVolInt * 0.35, 1),
                  szImgFre = 'JVD.jpg', szImgFrV = '', szImgFrH = 'JVD_H', szQuotaZ = '230V/1/50Hz'
  WHERE iGamm = 1001;
UPDATE NewItm SET szCod = 'JVD-407EC', szDes = 'JVD-407EC microcanale speciale EC', iFlgAlim = 2048,
                  iStdAlim = 2048, flAsWatt = ROUND(flAsWatt * 0.75, 0), szQuotaZ = '230V/1/50-60Hz'
  WHERE szCod = 'JVD-407';
ALTER TABLE NewItm DROP COLUMN iNewFam;
ALTER TABLE NewItm DROP COLUMN iNewGam;
INSERT INTO Hot_Item SELECT * FROM NewItm;
DROP TABLE NewItm;
DROP TABLE NewGam;

-- EC fan motors of the new ranges, per motor: family 8 by fan letter (N normal, S silent), the
-- other ranges without a letter.
INSERT INTO TbPreMot (iFami, iGamm, flDiaVen, szLetVen, iDelStar, flPreVen, flAssVen, flPotVen, flGirMin, szAlimen,
                      flAMxVen, flPMxVen) VALUES
  (8, 1, 500, 'N', 1, 215, 0.62, 300, 900, '400V/3/50-60Hz', 0.95, 450),
  (8, 1, 630, 'N', 1, 270, 0.98, 520, 880, '400V/3/50-60Hz', 1.45, 760),
  (8, 1, 800, 'N', 1, 385, 1.6, 900, 700, '400V/3/50-60Hz', 2.35, 1300),
  (8, 1, 910, 'N', 1, 465, 2.1, 1250, 620, '400V/3/50-60Hz', 3.05, 1800),
  (8, 1, 630, 'S', 1, 290, 0.7, 360, 680, '400V/3/50-60Hz', 1.05, 540),
  (8, 1, 800, 'S', 1, 405, 1.15, 630, 540, '400V/3/50-60Hz', 1.7, 910),
  (10, 3, 500, '', 1, 210, 0.62, 300, 900, '400V/3/50-60Hz', 0.95, 450),
  (10, 3, 630, '', 1, 265, 0.98, 520, 880, '400V/3/50-60Hz', 1.45, 760),
  (10, 3, 800, '', 1, 380, 1.6, 900, 700, '400V/3/50-60Hz', 2.35, 1300),
  (10, 3, 910, '', 1, 460, 2.1, 1250, 620, '400V/3/50-60Hz', 3.05, 1800),
  (10, 1001, 500, '', 0, 225, 0.53, 240, 700, '230V/1/50-60Hz', 0.81, 360),
  (10, 1001, 630, '', 0, 280, 0.83, 416, 680, '230V/1/50-60Hz', 1.23, 608),
  (10, 1001, 800, '', 0, 395, 1.36, 720, 500, '230V/1/50-60Hz', 2, 1040),
  (10, 1001, 910, '', 0, 475, 1.78, 1000, 420, '230V/1/50-60Hz', 2.59, 1440);
