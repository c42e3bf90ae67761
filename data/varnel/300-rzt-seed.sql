-- Catalogue of the configurable dry-cooler line RZT: motors, fans and their curves, pack lengths, tubes with
-- their materials and walls, fins, collectors and the ready coils of the coil-load frame.
-- Our own catalogue: invented rows, plausible but no maker's data. The engine's fin geometries 09 (15 mm tube,
-- 40 x 35 mm) and 37 (9.52 mm tube, 36.6 x 31.7 mm) admit what these rows hand over: up to 60 tubes in height,
-- packs up to 13500 mm, 9 rows, fin pitches 2.1 to 6.0 mm.

-- Motors: flTMax is the largest air temperature the motor runs in (degC); flFreq Hz, iNumPo poles,
-- i_Flag 0 EC / 1 AC. flAmpe (A) is sized so that the electrical input, sqrt(3) x V x A x cos phi,
-- covers the largest shaft power (W) of every curve of the motor below.
INSERT INTO TbRztMoto (pkMoto, szDesc, iNdxVi, flTMax, iNumPo, flVolt, flFreq, fl_Rpm, flCosF, flAmpe, i_Flag, bMotOn, szNote) VALUES
  (1, 'Motore AC 6 poli 400V 50Hz', 1, 70, 6, 400, 50, 920, 0.8, 4.2, 1, -1, ''),
  (2, 'Motore AC 8 poli 400V 50Hz', 2, 70, 8, 400, 50, 690, 0.76, 5.6, 1, -1, ''),
  (3, 'Motore AC 12 poli 400V 50Hz', 3, 70, 12, 400, 50, 450, 0.7, 2.6, 1, -1, ''),
  (4, 'Motore EC 6 poli 400V 50Hz', 4, 65, 6, 400, 50, 950, 0.95, 3.2, 0, -1, ''),
  (5, 'Motore AC 8 poli 460V 60Hz', 5, 70, 8, 460, 60, 830, 0.76, 7.3, 1, -1, ''),
  (6, 'Motore AC 6 poli 400V 50Hz (fuori produzione)', 6, 60, 6, 400, 50, 900, 0.78, 2.7, 1, 0, 'Sostituito dal motore 1');

-- Fans: iOrien 0 suction ("Aspirante"), 1 blowing ("Soffiante"); flDiam mm, flAngl blade angle.
INSERT INTO TbRztVent (pkVent, szDesc, iNdxVi, iNumPa, iOrien, flAngl, flDiam, bVenOn, szNote) VALUES
  (1, 'Ventola 800 aspirante', 1, 5, 0, 30, 800, -1, ''),
  (2, 'Ventola 910 aspirante', 2, 5, 0, 30, 910, -1, ''),
  (3, 'Ventola 1000 aspirante', 3, 6, 0, 28, 1000, -1, ''),
  (4, 'Ventola 1250 aspirante', 4, 6, 0, 26, 1250, -1, ''),
  (5, 'Ventola 910 premente', 5, 5, 1, 30, 910, -1, ''),
  (6, 'Ventola 1250 premente', 6, 6, 1, 26, 1250, -1, ''),
  (7, 'Ventola 800 a pale falcate (fuori produzione)', 7, 7, 0, 32, 800, 0, '');

-- Fan curves of a motor and fan pair: four points of one fan, air flow (m3/h, rising), static pressure (Pa),
-- sound level (dB(A)) and shaft power (W); flSc shifts the flows by that per cent.
INSERT INTO TbRztCurv (pkMoto, pkVent, flSc, flM0, flM1, flM2, flM3, flP0, flP1, flP2, flP3, i_D0, i_D1, i_D2, i_D3, flW0, flW1, flW2, flW3) VALUES
  (1, 1, 0, 4200, 7000, 10100, 14000, 380, 236, 46, 0, 71, 72, 74, 77, 1150, 1300, 1400, 1450),
  (2, 1, 0, 3200, 5200, 7600, 10500, 260, 161, 31, 0, 64, 65, 67, 70, 620, 700, 760, 790),
  (1, 2, 0, 5400, 9000, 13000, 18000, 420, 260, 50, 0, 73, 74, 76, 79, 1500, 1750, 1900, 1950),
  (2, 2, 0, 4000, 6800, 9700, 13500, 300, 186, 36, 0, 66, 67, 69, 72, 850, 960, 1040, 1080),
  (4, 2, 0, 5600, 9200, 13300, 18500, 450, 279, 54, 0, 71, 72, 74, 77, 1400, 1650, 1800, 1850),
  (2, 3, 0, 5700, 9500, 13700, 19000, 330, 205, 40, 0, 67, 68, 70, 73, 1100, 1250, 1350, 1400),
  (3, 3, 0, 3600, 6000, 8600, 12000, 190, 118, 23, 0, 56, 57, 59, 62, 420, 470, 510, 530),
  (2, 4, 0, 8100, 13500, 19400, 27000, 360, 223, 43, 0, 70, 71, 73, 76, 1900, 2200, 2400, 2500),
  (3, 4, 0, 5400, 9000, 13000, 18000, 210, 130, 25, 0, 60, 61, 63, 66, 800, 920, 1000, 1040),
  (5, 4, 0, 9300, 15500, 22300, 31000, 470, 291, 56, 0, 73, 74, 76, 79, 2900, 3300, 3600, 3750),
  (1, 5, 0, 5400, 9000, 13000, 18000, 400, 248, 48, 0, 73, 74, 76, 79, 1500, 1750, 1900, 1950),
  (2, 6, 0, 8100, 13500, 19400, 27000, 340, 211, 41, 0, 70, 71, 73, 76, 1900, 2200, 2400, 2500),
  (1, 7, 0, 4200, 7000, 10100, 14000, 360, 223, 43, 0, 71, 72, 74, 77, 1150, 1300, 1400, 1450);

-- Pack lengths (mm). bDia1250 / bDiaAltr: lengths for 1250 mm fans / for the other diameters;
-- bLePaLCY / bLePaLCN: with / without container width; bStereo bit 0 two circuits, bit 1 one circuit.
-- A short and a long module per number of fan modules (1770 / 1865 mm, 2065 / 2250 mm with 1250 mm fans).
-- 24444444 stands for the length the user types.
INSERT INTO TbRztLePa (pkLenPac, szDescri, iNdxVisu, flLenPac, bDia1250, bDiaAltr, bLePaLCY, bLePaLCN, bStereo) VALUES
  (1, '1770', 1, 1770, 0, 1, 1, 1, 3),
  (2, '1865', 2, 1865, 0, 1, 1, 1, 3),
  (3, '3540', 3, 3540, 0, 1, 1, 1, 3),
  (4, '3730', 4, 3730, 0, 1, 1, 1, 3),
  (5, '5310', 5, 5310, 0, 1, 1, 1, 3),
  (6, '5595', 6, 5595, 0, 1, 1, 1, 3),
  (7, '7080', 7, 7080, 0, 1, 1, 1, 3),
  (8, '7460', 8, 7460, 0, 1, 1, 1, 3),
  (9, '8850', 9, 8850, 0, 1, 1, 1, 3),
  (10, '9325', 10, 9325, 0, 1, 1, 1, 3),
  (11, '10620', 11, 10620, 0, 1, 1, 1, 3),
  (12, '11190', 12, 11190, 0, 1, 1, 1, 3),
  (21, '2065', 21, 2065, 1, 0, 1, 1, 3),
  (22, '2250', 22, 2250, 1, 0, 1, 1, 3),
  (23, '4130', 23, 4130, 1, 0, 1, 1, 3),
  (24, '4500', 24, 4500, 1, 0, 1, 1, 3),
  (25, '6195', 25, 6195, 1, 0, 1, 1, 3),
  (26, '6750', 26, 6750, 1, 0, 1, 1, 3),
  (27, '8260', 27, 8260, 1, 0, 1, 1, 3),
  (28, '9000', 28, 9000, 1, 0, 1, 1, 3),
  (29, '10325', 29, 10325, 1, 0, 1, 1, 3),
  (30, '11250', 30, 11250, 1, 0, 1, 1, 3),
  (31, '11500', 31, 11500, 1, 0, 1, 0, 1),
  (32, '12390', 32, 12390, 1, 0, 0, 1, 3),
  (33, '13500', 33, 13500, 1, 0, 0, 1, 3),
  (24444444, 'Lunghezza definita dall´utente', 99, 0, 1, 1, 1, 1, 3);

-- Tubes: flGeomet is the engine's fin-geometry position (09 or 37). Key 0 is a tube of its own: the tubes in
-- height follow the key (60, 56 or 52 with the container width).
INSERT INTO TbRztTubi (pkTubo, szDescri, iNdxVisu, flDiaExt, flGeomet, iGeometr) VALUES
  (0, 'Tubo 15 mm - passo 40 x 35', 1, 15, 9, 9),
  (1, 'Tubo 9.52 mm - passo 36.6 x 31.7', 2, 9.52, 37, 37);

-- Tube materials (szTPar: the engine's tube material letter), walls (mm) and the inner diameter (mm) of
-- each tube after expansion into the fins.
INSERT INTO TbRztTubM (pkTubM, szDesM, szTPar) VALUES
  (1, 'Rame', 'C');
INSERT INTO TbRztTubS (pkTubS, szDesS, flSpes) VALUES
  (1, '0.35 mm', 0.35),
  (2, '0.40 mm', 0.4),
  (3, '0.50 mm', 0.5);
INSERT INTO TbRztTubX (pkTubo, pkTubM, pkTubS, flDInt) VALUES
  (0, 1, 1, 14.82),
  (0, 1, 2, 14.72),
  (0, 1, 3, 14.52),
  (1, 1, 1, 9.25),
  (1, 1, 2, 9.15),
  (1, 1, 3, 8.95);

-- Fin materials (flCoeThe: the engine's fin-material code, 1 aluminium, 2 copper, 3 pre-painted aluminium)
-- and their thicknesses (mm) by tube.
INSERT INTO TbRztMAle (pkMatAle, szDescri, flCoeThe, iNdxVisu) VALUES
  (1, 'Alluminio', 1, 1),
  (2, 'Rame', 2, 2),
  (3, 'Alluminio preverniciato', 3, 3);
INSERT INTO TbRztSAle (pkMatAle, pkSpeAle, pkTubo, szDescri, iNdxVisu, flSpesso) VALUES
  (1, 1, 0, '0.15 mm', 1, 0.15),
  (1, 2, 0, '0.20 mm', 2, 0.2),
  (1, 1, 1, '0.15 mm', 1, 0.15),
  (1, 2, 1, '0.20 mm', 2, 0.2),
  (2, 1, 0, '0.15 mm', 1, 0.15),
  (2, 1, 1, '0.15 mm', 1, 0.15),
  (3, 1, 0, '0.15 mm', 1, 0.15),
  (3, 2, 0, '0.20 mm', 2, 0.2),
  (3, 1, 1, '0.15 mm', 1, 0.15);

-- Collectors: material (szTheMat: the engine's header material, "CU" copper or "FE" steel), number, and
-- outside diameters (mm) of each material as the engine's header sizes hold them; i_000Dia is the digit of
-- the product code.
INSERT INTO TbRztMate (pkCodMat, szDesMat, iNdxVisu, fl000Mat, i_000Mat, szTheMat) VALUES
  (1, 'Rame', 1, 0, 1, 'CU'),
  (2, 'Acciaio', 2, 0, 2, 'FE');
INSERT INTO TbRztNumC (pkCodNum, szDesNum, iNdxVisu, fl000Num, i_000Num) VALUES
  (1, '1 collettore', 1, 1, 1),
  (2, '2 collettori', 2, 2, 2),
  (3, '3 collettori', 3, 3, 3),
  (4, '4 collettori', 4, 4, 4);
INSERT INTO TbRztDiam (pkCodDia, pkCodMat, szDesDia, iNdxVisu, fl000Dia, i_000Dia) VALUES
  (1, 1, '54 mm', 1, 54, 1),
  (2, 1, '64 mm', 2, 64, 2),
  (3, 1, '76.1 mm', 3, 76.1, 3),
  (4, 1, '108 mm', 4, 108, 4),
  (5, 2, '60.3 mm', 1, 60.3, 5),
  (6, 2, '88.9 mm', 2, 88.9, 6);

-- Ready coils of the one-circuit configurator (coil-load frame): iBitWis 1, 2, 4, 8 the range groups of the
-- feature mask; iContai 1 container width; iGeomet the tube's geometry; lengths in mm, pitch in mm.
INSERT INTO TbRztBatt (pkBatte, szGamma, iNdxVis, iBitWis, szModel, iContai, iGeomet, iTubAlt, iNumVen, iLenPac, iNumRan, flPasAl, iDiaVen, szAppo0, szAppo1) VALUES
  (1, 'RZT Standard', 1, 1, 'RZT 2-800/3', 0, 9, 60, 2, 1770, 3, 2.5, 800, '', ''),
  (2, 'RZT Standard', 2, 1, 'RZT 4-800/4', 0, 9, 60, 4, 3540, 4, 2.5, 800, '', ''),
  (3, 'RZT Standard', 3, 1, 'RZT 6-910/4', 0, 9, 60, 6, 5595, 4, 2.1, 910, '', ''),
  (4, 'RZT Container', 4, 2, 'RZT C 3-1250/4', 1, 9, 52, 3, 6195, 4, 2.5, 1250, '', ''),
  (5, 'RZT Container', 5, 2, 'RZT C 5-1250/5', 1, 9, 52, 5, 11250, 5, 2.1, 1250, '', ''),
  (6, 'RZT Compatto', 6, 4, 'RZT K 2-1000/3', 0, 37, 56, 2, 3540, 3, 3.0, 1000, '', ''),
  (7, 'RZT Compatto', 7, 4, 'RZT K 4-1000/4', 0, 37, 56, 4, 7080, 4, 2.5, 1000, '', ''),
  (8, 'RZT Silenziato', 8, 8, 'RZT S 4-1250/4', 0, 9, 60, 4, 9000, 4, 2.8, 1250, '', '');
