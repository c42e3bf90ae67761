-- Texts of the rating's header stop (table InsertErrors), in the engine's
-- five languages.
--   1066  header mode 1 with no header given for the rating, or mode 3 with
--         no standard header for the geometry, circuits and rows
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (1066, 'Collettori non determinati: nel modo 1 nessun collettore impostato per questo calcolo, nel modo 3 nessun collettore standard per geometria, circuiti e ranghi', 'Headers not determined: in mode 1 no header set for this calculation, in mode 3 no standard header for the geometry, circuits and rows', 'Collecteurs non déterminés : en mode 1 aucun collecteur défini pour ce calcul, en mode 3 aucun collecteur standard pour la géométrie, les circuits et les rangs', 'Sammler nicht bestimmt: im Modus 1 kein Sammler für diese Berechnung angegeben, im Modus 3 kein Standardsammler für Geometrie, Kreise und Rohrreihen', 'Colectores no determinados: en el modo 1 ningún colector indicado para este cálculo, en el modo 3 ningún colector estándar para la geometría, los circuitos y las filas');
