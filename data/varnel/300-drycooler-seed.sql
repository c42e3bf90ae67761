-- Dry coolers (product kind 4): families, ranges, the fin materials of the exchanger options and
-- the EC fan motors of the new ranges. The models themselves and the largest model of each range
-- are written by the catalogue generator (310-drycooler-models.sql).
-- Our own catalogue: invented, plausible figures, no maker's data.
--
-- What the dry-cooler selection knows of these rows:
--   range 11   vertical air flow only (iFlgF 1)
--   range 12   horizontal air flow only (iFlgF 2); the fan letter is the 7th character of szDes
--   range 13   both air flows (iFlgF 3, models iFluType 3): at most six results, models ordered by
--              their group and, within it, from the largest; fan letter as range 12
--   range 1001 outside the energy classes; the "E" models have their own EC fans (supply mask
--              2048) and are kept only when the EC motors (motor option 10) are chosen

INSERT INTO TbFam (iFami, iType, szDes, iFlag, iFlgT, szImg, iNdxV) VALUES
  (30, 4, 'Dry cooler', 0, 0, 'FamDRY.jpg', 30),
  (31, 4, 'Dry cooler speciali', 0, 0, 'FamDRS.jpg', 31);

-- Option masks as bit values: exchanger 111 = bits 0, 1, 2, 3 (stops the calculation), 5 and 6;
-- supply 7 = bits 0-2, 6 = bits 1-2, 2049 = bits 0 and 11; motors 1795 = codes 0, 1, 8, 9, 10 (EC).
INSERT INTO TbGam (iType, iFami, iGamm, szDes, iCalc, iFlgF, iFlgScam, iFlgCarr, iFlgAlim, iFlgMoto, iFlgSbri, iDefScam, iDefCarr, iDefAlim, iDefMoto, iDefSbri, szImg, iNdxV) VALUES
  (4, 30, 11, 'Serie DV - flusso verticale', 0, 1, 111, 0, 7, 1795, 0, 1, 0, 1, 1, 0, 'GamDV.jpg', 30),
  (4, 30, 12, 'Serie DH - flusso orizzontale', 0, 2, 111, 0, 7, 1795, 0, 1, 0, 2, 1, 0, 'GamDH.jpg', 31),
  (4, 30, 13, 'Serie DX - verticale e orizzontale', 0, 3, 111, 0, 6, 1795, 0, 1, 0, 2, 1, 0, 'GamDX.jpg', 32),
  (4, 31, 1001, 'Serie DS - speciale', 0, 2, 111, 0, 2049, 1795, 0, 1, 0, 1, 1, 0, 'GamDS.jpg', 33);

-- The exchanger options carry the engine's fin-material code in flCo1 (1 aluminium, 2 copper,
-- 3 pre-painted, 4 hydrophilic, 5 tinned copper), which the dry-cooler rating hands to the engine;
-- a code above 1 also makes the rating correct the fluid pressure drop, flow and air outlet.
UPDATE TbOpz SET flCo1 = 3 WHERE iOpzT = 1 AND iBitP = 1;
INSERT INTO TbOpz (iOpzT, iBitP, szDes, szMsg, szSfx, iStop, flCo0, flCo1, flCoP, iNoPz, szMsP, iNdxV) VALUES
  (1, 5, 'Alette idrofiliche', '', 'HY', 0, 0.99, 4, 0.1, 0, '', 6),
  (1, 6, 'Alette in rame stagnato', '', 'CS', 0, 1.01, 5, 0.3, 0, '', 7);

-- EC fan motors of the new ranges, per motor: ranges 12 and 13 by fan letter (N normal speed in
-- delta, S low speed in star), ranges 11 and 1001 without a letter, by connection (1 delta, 0 star).
-- Price (EUR), current (A), power (W), speed (rpm), supply, highest current (A) and power (W).
INSERT INTO TbPreMot (iFami, iGamm, flDiaVen, szLetVen, iDelStar, flPreVen, flAssVen, flPotVen, flGirMin, szAlimen, flAMxVen, flPMxVen) VALUES
  (30, 11, 500, '', 1, 220, 1.05, 330, 900, '230V/1/50-60Hz', 1.6, 480),
  (30, 11, 500, '', 0, 220, 0.42, 120, 680, '230V/1/50-60Hz', 1.6, 480),
  (30, 12, 630, 'N', 1, 275, 1.6, 610, 900, '400V/3/50-60Hz', 2.3, 900),
  (30, 12, 630, 'S', 0, 275, 0.6, 210, 680, '400V/3/50-60Hz', 2.3, 900),
  (30, 13, 800, 'N', 1, 390, 2.5, 1500, 900, '400V/3/50-60Hz', 3.6, 2100),
  (30, 13, 800, 'S', 0, 390, 0.9, 420, 680, '400V/3/50-60Hz', 3.6, 2100),
  (31, 1001, 500, '', 1, 225, 1.0, 320, 900, '230V/1/50-60Hz', 1.55, 470),
  (31, 1001, 500, '', 0, 225, 0.35, 80, 760, '230V/1/50-60Hz', 1.55, 470);
