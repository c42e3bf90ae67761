-- Brine coolers (product kind 8): families, ranges, header sizes, the exchanger option that the
-- rating corrects for, and the EC fan motors of the new ranges. The models themselves and the
-- largest model of each range are written by the catalogue generator (310-brine-models.sql).
-- Our own catalogue: invented, plausible figures, no maker's data.

-- Families. Family 3 range 73 offers its fin pitches without an "all pitches" entry.
INSERT INTO TbFam (iFami, iType, szDes, iFlag, iFlgT, szImg, iNdxV) VALUES
  (3, 8, 'Brine cooler industriali', 0, 0, 'FamBI.jpg', 20),
  (4, 8, 'Brine cooler cubici', 0, 0, 'FamBC.jpg', 21);

-- Ranges: the cubic ones in two fan speeds (iFlgF 3: 1 high, 2 low), the industrial ones in one.
-- Option masks: exchanger bits 0, 1, 2 (and 3, which stops the calculation); casing 0, 1; supply
-- 0, 1, 2; motors 0, 1, 8, 9, 10; defrost 0 to 3. Defaults are bit values (electric defrost).
INSERT INTO TbGam (iType, iFami, iGamm, szDes, iCalc, iFlgF, iFlgScam, iFlgCarr, iFlgAlim, iFlgMoto, iFlgSbri, iDefScam, iDefCarr, iDefAlim, iDefMoto, iDefSbri, szImg, iNdxV) VALUES
  (8, 4, 41, 'BC - 4.5 mm', 0, 3, 15, 3, 7, 1795, 15, 1, 1, 1, 1, 2, 'GamBC45.jpg', 20),
  (8, 4, 42, 'BC - 7 mm', 0, 3, 15, 3, 7, 1795, 15, 1, 1, 1, 1, 2, 'GamBC70.jpg', 21),
  (8, 3, 71, 'BI - 7 mm', 0, 1, 15, 3, 6, 1795, 15, 1, 1, 2, 1, 2, 'GamBI70.jpg', 22),
  (8, 3, 73, 'BI - 10 / 12 mm', 0, 1, 15, 3, 6, 1795, 15, 1, 1, 2, 1, 2, 'GamBI10.jpg', 23);

-- Copper fins: the engine's fin-material code 2 (dry coolers hand it over as the fin material);
-- a factor above 1 also makes the brine-cooler rating correct the fluid pressure drop and flow.
UPDATE TbOpz SET flCo1 = 2 WHERE iOpzT = 1 AND iBitP = 2;

-- A larger copper header for the biggest industrial models (EN 1057 64 x 2, a size of the
-- engine's table MnCollettori).
INSERT INTO TbCol (iCodColl, flDiaEst, szDiaGas) VALUES
  (8, 64, '64 mm');

-- EC fan motors of the new ranges (letter Z, the star/delta code 2 of the models): price (EUR),
-- current (A), power (W), speed (rpm), supply, highest current (A) and power (W) of one motor.
INSERT INTO TbPreMot (iFami, iGamm, flDiaVen, szLetVen, iDelStar, flPreVen, flAssVen, flPotVen, flGirMin, szAlimen, flAMxVen, flPMxVen) VALUES
  (4, 41, 450, 'Z', 2, 150, 0.7, 118, 1300, '230V/1/50-60Hz', 1.1, 190),
  (4, 42, 450, 'Z', 2, 150, 0.7, 118, 1300, '230V/1/50-60Hz', 1.1, 190),
  (3, 71, 500, 'Z', 2, 175, 0.95, 160, 1250, '230V/1/50-60Hz', 1.45, 250),
  (3, 73, 500, 'Z', 2, 175, 0.95, 160, 1250, '230V/1/50-60Hz', 1.45, 250);
