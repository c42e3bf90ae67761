-- Text of the coil-type refusal (table InsertErrors), in the engine's five
-- languages.
--   1067  an evaporator or condenser coil type given a fluid position that
--         holds a liquid (the engine's fluid table holds liquids only)
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (1067, 'Il tipo di batteria (evaporante o di condensazione) non è compatibile con il fluido scelto, che è un liquido', 'The coil type (evaporator or condenser) does not fit the chosen fluid, which is a liquid', 'Le type de batterie (évaporation ou condensation) n''est pas compatible avec le fluide choisi, qui est un liquide', 'Der Registertyp (Verdampfer oder Verflüssiger) passt nicht zum gewählten Fluid, das eine Flüssigkeit ist', 'El tipo de batería (evaporación o condensación) no es compatible con el fluido elegido, que es un líquido');
