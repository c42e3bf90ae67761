-- Texts of codes that reach a caller beyond the input checks' own rows
-- (table InsertErrors), in the engine's five languages. The engine reads row
-- 1000 for code 1001 and shows its own box for 1024; these rows give a
-- caller that asks for the text of any code it was returned a text of its own.
--   1001  the rows given are not above zero (the text of row 1000)
--   1024  a run-time error stopped the calculation
--   1069  a temperature given at or below absolute zero
--   1070  the air velocity outside the range of the air-side correlations
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish)
  SELECT 1001, szItalian, szEnglish, szFrench, szGerman, szSpanish FROM InsertErrors WHERE id = 1000;
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (1024, 'Un errore di esecuzione ha interrotto il calcolo: nessun risultato', 'A run-time error stopped the calculation: no result', 'Une erreur d''exécution a interrompu le calcul : aucun résultat', 'Ein Laufzeitfehler hat die Berechnung abgebrochen: kein Ergebnis', 'Un error de ejecución ha interrumpido el cálculo: ningún resultado'),
  (1069, 'Una temperatura data è pari o inferiore allo zero assoluto (-273,15 °C)', 'A temperature given is at or below absolute zero (-273.15 °C)', 'Une température donnée est égale ou inférieure au zéro absolu (-273,15 °C)', 'Eine angegebene Temperatur liegt auf oder unter dem absoluten Nullpunkt (-273,15 °C)', 'Una temperatura dada es igual o inferior al cero absoluto (-273,15 °C)'),
  (1070, 'La velocità dell''aria è fuori dal campo di validità delle correlazioni lato aria (scambio termico, perdita di carico)', 'The air velocity is outside the range of the air-side correlations (heat transfer, pressure drop)', 'La vitesse de l''air est hors de la plage des corrélations côté air (échange thermique, perte de charge)', 'Die Luftgeschwindigkeit liegt außerhalb des Gültigkeitsbereichs der luftseitigen Korrelationen (Wärmeübergang, Druckverlust)', 'La velocidad del aire está fuera del rango de las correlaciones del lado del aire (transferencia de calor, pérdida de carga)');
