-- Catalogue seed: families, ranges, options, refrigerants, fin-pitch limits, collectors, fluids.
-- Our own catalogue: invented models, plausible but no maker's data.

-- Families (iType: 1 unit coolers, 2 condensers).
INSERT INTO TbFam (iFami, iType, szDes, iFlag, iFlgT, szImg, iNdxV) VALUES
  (1, 1, 'Aeroevaporatori cubici', 0, 0, 'FamCB.jpg', 1),
  (2, 1, 'Aeroevaporatori industriali', 0, 0, 'FamIN.jpg', 2),
  (5, 1, 'Aeroevaporatori a doppio flusso', 0, 0, 'FamDF.jpg', 3),
  (10, 2, 'Condensatori ad aria', 0, 0, 'FamCA.jpg', 10),
  (58, 2, 'Condensatori per R410A', 0, 0, 'FamCR.jpg', 11);

-- Ranges: option masks (bit n = option with iBitP n allowed) and defaults (bit values); iFlgF 1/2 = high/low fan speed (unit coolers) or vertical/horizontal air flow (condensers).
INSERT INTO TbGam (iType, iFami, iGamm, szDes, iCalc, iFlgF, iFlgScam, iFlgCarr, iFlgAlim, iFlgMoto, iFlgSbri, iDefScam, iDefCarr, iDefAlim, iDefMoto, iDefSbri, szImg, iNdxV) VALUES
  (1, 1, 1, 'Serie CB - passo 4.5 mm', 0, 3, 7, 3, 7, 3, 15, 1, 1, 1, 1, 2, 'GamCB45.jpg', 1),
  (1, 1, 2, 'Serie CB - passo 7 mm', 1, 3, 7, 3, 7, 3, 15, 1, 1, 1, 1, 2, 'GamCB70.jpg', 2),
  (1, 2, 1, 'Serie IN - passo 6 mm', 1, 1, 15, 3, 6, 3, 15, 1, 1, 2, 1, 2, 'GamIN60.jpg', 3),
  (1, 2, 2, 'Serie IN - passo 10 mm', 1, 1, 15, 3, 6, 3, 15, 1, 1, 2, 1, 2, 'GamIN10.jpg', 4),
  (1, 5, 1, 'Serie DF - passo 4 mm', 0, 3, 7, 1, 1, 3, 7, 1, 1, 1, 1, 1, 'GamDF40.jpg', 5),
  (1, 5, 2, 'Serie DF - passo 6 mm', 0, 3, 7, 1, 1, 3, 7, 1, 1, 1, 1, 2, 'GamDF60.jpg', 6),
  (2, 10, 1, 'Serie CA - 4 poli', 1, 3, 7, 0, 6, 3, 0, 1, 0, 2, 1, 0, 'GamCA4.jpg', 7),
  (2, 10, 2, 'Serie CA - 6 poli silenziata', 0, 3, 7, 0, 6, 3, 0, 1, 0, 2, 1, 0, 'GamCA6.jpg', 8),
  (2, 58, 1, 'Serie CR - R410A', 1, 1, 3, 0, 6, 1, 0, 1, 0, 2, 1, 0, 'GamCR.jpg', 9);

-- Options by type: 1 exchanger, 2 casing, 3 fan supply, 4 motors and fans, 5 defrost. flCo0/flCo1 rating factors, flCoP the option's price as a share of the list price
-- (0 for the standard option), iNoPz an option sold only at a price on request.
INSERT INTO TbOpz (iOpzT, iBitP, szDes, szMsg, szSfx, iStop, flCo0, flCo1, flCoP, iNoPz, szMsP, iNdxV) VALUES
  (1, 0, 'Rame / alluminio', '', '', 0, 1, 1, 0, 0, '', 1),
  (1, 1, 'Alette preverniciate', '', 'PV', 0, 0.98, 1, 0.08, 0, '', 2),
  (1, 2, 'Rame / rame', '', 'CU', 0, 1.02, 1, 0.25, 0, '', 3),
  (1, 3, 'Tubi in acciaio inox', 'Contattare Uff. Tecnico', 'IX', 1, 0.85, 1, 0.6, 1, 'Prezzo su richiesta', 4),
  (2, 0, 'Carrozzeria standard', '', '', 0, 1, 1, 0, 0, '', 1),
  (2, 1, 'Carrozzeria inox', '', 'CI', 0, 1, 1, 0.18, 0, '', 2),
  (3, 0, '230V / 1 / 50Hz', '', '', 0, 1, 1, 0, 0, '', 1),
  (3, 1, '400V / 3 / 50Hz', '', 'T', 0, 1, 1, 0.02, 0, '', 2),
  (3, 2, '230V / 1 / 60Hz', '', '60', 0, 1, 1, 0.05, 0, '', 3),
  (4, 0, 'Motori standard', '', '', 0, 1, 1, 0, 0, '', 1),
  (4, 1, 'Motori elettronici EC', '', 'EC', 0, 1, 0.8, 0.2, 0, '', 2),
  (5, 0, 'Nessuno sbrinamento', '', '', 0, 1, 1, 0, 0, '', 1),
  (5, 1, 'Sbrinamento elettrico', '', 'ED', 0, 1, 1, 0.12, 0, '', 2),
  (5, 2, 'Sbrinamento ad acqua', '', 'WD', 0, 1, 1, 0.06, 0, '', 3),
  (5, 3, 'Sbrinamento a gas caldo', '', 'HG', 0, 1, 1, 0.09, 0, '', 4);

-- Refrigerants: V and N correction sets (factor below each threshold, Co at and above the last), highest condensing temperature (°C),
-- highest and default desuperheating (K). Factors are ours, relative to R404A; every name is one the condenser correction knows.
-- bFlag non-zero: refused by the condenser and capacity-table windows.
INSERT INTO TbFre (szDes, iNdxV, flVT0, flVT1, flVT2, flVT3, flVT4, flVT5, flVT6, flVT7, flVT8, flVT9, flVF0, flVF1, flVF2, flVF3, flVF4, flVF5, flVF6, flVF7, flVF8, flVCo, flNT0, flNT1, flNT2, flNT3, flNT4, flNT5, flNT6, flNT7, flNT8, flNT9, flNF0, flNF1, flNF2, flNF3, flNF4, flNF5, flNF6, flNF7, flNF8, flNCo, iCalT, flMCo, flMSu, flMDf, bFlag) VALUES
  ('R404A', 1, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 55, 60, 25, 0),
  ('R507A', 2, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.002, 1.003, 1.004, 1.005, 1.006, 1.007, 1.008, 1.009, 1.01, 1.011, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.002, 1.003, 1.004, 1.005, 1.006, 1.007, 1.008, 1.009, 1.01, 1.011, 0, 55, 60, 25, 0),
  ('R448A', 3, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.104, 1.116, 1.128, 1.14, 1.152, 1.164, 1.176, 1.188, 1.2, 1.212, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.14, 1.15, 1.16, 1.17, 1.18, 1.19, 1.2, 1.21, 1.22, 1.23, 0, 60, 65, 30, 0),
  ('R449A', 4, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.108, 1.1195, 1.131, 1.1425, 1.154, 1.1655, 1.177, 1.1885, 1.2, 1.2115, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.14, 1.15, 1.16, 1.17, 1.18, 1.19, 1.2, 1.21, 1.22, 1.23, 0, 60, 65, 30, 0),
  ('R452A', 5, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.996, 1.009, 1.022, 1.035, 1.048, 1.061, 1.074, 1.087, 1.1, 1.113, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.032, 1.043, 1.054, 1.065, 1.076, 1.087, 1.098, 1.109, 1.12, 1.131, 0, 60, 60, 25, 0),
  ('R407C', 6, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.85, 0.8625, 0.875, 0.8875, 0.9, 0.9125, 0.925, 0.9375, 0.95, 0.9625, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.89, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 1, 60, 65, 30, 0),
  ('R407F', 7, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.322, 1.3005, 1.279, 1.2575, 1.236, 1.2145, 1.193, 1.1715, 1.15, 1.1285, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.31, 1.29, 1.27, 1.25, 1.23, 1.21, 1.19, 1.17, 1.15, 1.13, 1, 60, 65, 30, 0),
  ('R134a', 8, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.78, 0.795, 0.81, 0.825, 0.84, 0.855, 0.87, 0.885, 0.9, 0.915, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.808, 0.822, 0.836, 0.85, 0.864, 0.878, 0.892, 0.906, 0.92, 0.934, 1, 65, 70, 30, 0),
  ('R513A', 9, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.872, 0.8805, 0.889, 0.8975, 0.906, 0.9145, 0.923, 0.9315, 0.94, 0.9485, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.886, 0.894, 0.902, 0.91, 0.918, 0.926, 0.934, 0.942, 0.95, 0.958, 1, 65, 70, 30, 0),
  ('R450A', 10, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.8, 0.815, 0.83, 0.845, 0.86, 0.875, 0.89, 0.905, 0.92, 0.935, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.818, 0.832, 0.846, 0.86, 0.874, 0.888, 0.902, 0.916, 0.93, 0.944, 1, 65, 70, 30, 0),
  ('R410A', 11, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.01, 1.015, 1.02, 1.025, 1.03, 1.035, 1.04, 1.045, 1.05, 1.055, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 1.02, 1.025, 1.03, 1.035, 1.04, 1.045, 1.05, 1.055, 1.06, 1.065, 1, 58, 60, 25, 0),
  ('R22', 12, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.91, 0.9175, 0.925, 0.9325, 0.94, 0.9475, 0.955, 0.9625, 0.97, 0.9775, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 0.92, 0.9275, 0.935, 0.9425, 0.95, 0.9575, 0.965, 0.9725, 0.98, 0.9875, 1, 60, 70, 30, 1);

-- Lowest room temperature (°C) for each fin pitch (mm) of the catalogue.
INSERT INTO TabLimTem (flPassAl, flLimTem) VALUES
  (2.1, 10),
  (2.5, 10),
  (4, 0),
  (4.5, -5),
  (6, -25),
  (7, -30),
  (10, -40),
  (12, -45);

-- Collectors: outside diameter (mm) and connection text; the diameters are copper header sizes of the engine table MnCollettori.
INSERT INTO TbCol (iCodColl, flDiaEst, szDiaGas) VALUES
  (1, 16, '16 mm'),
  (2, 22, '22 mm'),
  (3, 28, '28 mm'),
  (4, 35, '35 mm'),
  (5, 42, '42 mm'),
  (6, 54, '54 mm'),
  (7, 76.1, '76.1 mm');
