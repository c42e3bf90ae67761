-- Tube inner-surface types (table tipotubo) with the coefficients the tube
-- object loads for them. The engine keeps and returns them; no rating uses
-- them. Values: single-phase Nusselt law Nu = catipo Re^ntipo Pr^(1/3)
-- times the surface factor atipo (+ btipo), with catipo 0.023 and ntipo 0.8
-- of the Dittus-Boelter correlation; condensation constants cakers, nakers
-- of Akers, Deans and Crosser (1959), Nu = 5.03 Re_eq^(1/3) Pr^(1/3); csaha,
-- nsaha the two-phase multiplier constants of Shah (1979),
-- 3.8 / p_reduced^0.38. Types: 0 smooth, 1 rifled, 2 grooved, 3 smooth with
-- turbulators, 4 smooth (aluminium), 5 and 6 aluminium tubes of the 7 mm and
-- 9.52 mm standard walls.
INSERT INTO tipotubo (TipoTubo, catipo, ntipo, atipo, btipo, cakers, nakers, csaha, nsaha) VALUES
  (0, 0.023, 0.8, 1.0, 0.0, 5.03, 0.3333, 3.8, 0.38),
  (1, 0.023, 0.8, 1.8, 0.0, 5.03, 0.3333, 3.8, 0.38),
  (2, 0.023, 0.8, 2.0, 0.0, 5.03, 0.3333, 3.8, 0.38),
  (3, 0.023, 0.8, 2.5, 0.0, 5.03, 0.3333, 3.8, 0.38),
  (4, 0.023, 0.8, 1.0, 0.0, 5.03, 0.3333, 3.8, 0.38),
  (5, 0.023, 0.8, 1.0, 0.0, 5.03, 0.3333, 3.8, 0.38),
  (6, 0.023, 0.8, 1.0, 0.0, 5.03, 0.3333, 3.8, 0.38);
