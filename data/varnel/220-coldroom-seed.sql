-- Cold-room lists: product categories, products, insulations, packagings.
--
-- Products. Freezing point, specific heats above and below freezing and latent heat:
--   vegetables: ASHRAE Handbook - Refrigeration (2006), chapter 9 "Thermal properties of foods", table 3 (SI values);
--   fruit, fish and beef: the same table in inch-pound units, converted (°F to °C; 1 Btu/(lb·°F) = 4.1868 kJ/(kg·K);
--   1 Btu/lb = 2.326 kJ/kg), rounded as shown.
-- Respiration heat (Wh/kg per 24 h): USDA Agriculture Handbook 66 (Hardenburg, Watada, Wang 1986), heat of respiration
--   at 0 °C in Btu/(lb·h), times 0.6461 W/kg and 24 h. 0 for goods that do not respire.
-- Water content (%): latent heat / 3.34 kJ/kg. Frozen conductivity (W/(m·K)) estimated from the water content p as
--   2.4 p/100 + 0.26 (100 - p)/100 (R. L. Earle, Unit Operations in Food Processing, appendix 7); density typical (kg/m³).
-- Whole milk: R. L. Earle, Unit Operations in Food Processing, appendix 7 (from the ASHRAE data books).
-- iFlag0 = 1: the water load applies (goods sprinkled or iced); iFlag1 = 1: the product may be frozen.
INSERT INTO TbCat (iCodCate, szDesCat) VALUES
  (1, 'Frutta'),
  (2, 'Verdura'),
  (3, 'Carne'),
  (4, 'Pesce'),
  (5, 'Latticini');

INSERT INTO TbPro (iPri_Key, iCodCate, szDesPro, szDesTra, flTConge, flCalSp0, flCalSp1, flCalLat, flCalRes, flUmReFr, flPesSpe, flConCgl, iFlag0, iFlag1) VALUES
  (1, 1, 'Mele', 'Mele', -1.1, 3.81, 1.97, 279, 0.186, 83.5, 840, 2.05, 0, 0),
  (2, 1, 'Pesche', 'Pesche', -0.9, 3.89, 1.88, 293, 0.357, 87.7, 930, 2.14, 0, 0),
  (3, 1, 'Fragole', 'Fragole', -0.8, 4.02, 1.84, 307, 1.07, 91.9, 900, 2.23, 0, 1),
  (4, 1, 'Mirtilli', 'Mirtilli', -1.6, 3.81, 2.05, 284, 0.434, 85, 900, 2.08, 0, 1),
  (5, 2, 'Asparagi', 'Asparagi', -0.6, 4.03, 1.79, 309, 3.799, 92.5, 1000, 2.24, 1, 1),
  (6, 2, 'Broccoli', 'Broccoli', -0.6, 4.01, 1.82, 303, 1.427, 90.7, 930, 2.2, 1, 1),
  (7, 2, 'Cavoli', 'Cavoli', -0.9, 4.02, 1.85, 308, 0.357, 92.2, 920, 2.23, 0, 0),
  (8, 2, 'Cetrioli', 'Cetrioli', -0.5, 4.09, 1.71, 321, 1.845, 96.1, 960, 2.32, 0, 0),
  (9, 3, 'Manzo, carcassa', 'Manzo, carcassa', -2.2, 3.22, 2.3, 191, 0, 57.2, 1050, 1.48, 0, 1),
  (10, 3, 'Manzo, lombata magra', 'Manzo, lombata magra', -1.7, 3.52, 2.09, 240, 0, 71.9, 1070, 1.8, 0, 1),
  (11, 4, 'Merluzzo', 'Merluzzo', -2.2, 3.77, 2.14, 272, 0, 81.4, 1050, 2, 1, 1),
  (12, 4, 'Salmone', 'Salmone', -2.2, 3.68, 2.18, 256, 0, 76.6, 1040, 1.9, 1, 1),
  (13, 5, 'Latte intero', 'Latte intero', -1, 3.9, 2.05, 289, 0, 86.5, 1030, 2.11, 0, 0);

-- Insulations: thermal conductivity W/(m·K), typical design values of ASHRAE Handbook - Fundamentals (2009),
-- chapter 26, table 1 "Building and insulating materials: design values".
INSERT INTO TbIso (szDesIso, flCondut) VALUES
  ('Poliuretano espanso', 0.023),
  ('Polistirene estruso', 0.029),
  ('Polistirene espanso', 0.036),
  ('Lana di roccia', 0.04),
  ('Sughero', 0.043),
  ('Calcestruzzo', 1.4);

-- Packagings: specific heat kJ/(kg·K), ASHRAE Handbook - Fundamentals (2009), chapter 33 "Physical properties of materials", table 3.
INSERT INTO TbImb (szDesImb, flCondut, iNdxVis) VALUES
  ('Cartone', 1.34, 1),
  ('Legno', 1.63, 2),
  ('Plastica (polietilene)', 2.3, 3),
  ('Polistirolo', 1.3, 4),
  ('Alluminio', 0.9, 5),
  ('Acciaio', 0.46, 6),
  ('Vetro', 0.84, 7);
