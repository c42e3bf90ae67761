-- Text of the tubes-per-circuit refusal (table InsertErrors), in the engine's
-- five languages.
--   1068  tubes per circuit given above the tubes of the whole coil
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (1068, 'Numero di tubi per circuito superiore al numero di tubi della batteria', 'More tubes per circuit than tubes in the coil', 'Nombre de tubes par circuit supérieur au nombre de tubes de la batterie', 'Mehr Rohre je Kreis als Rohre im Register', 'Número de tubos por circuito mayor que el número de tubos de la batería');
