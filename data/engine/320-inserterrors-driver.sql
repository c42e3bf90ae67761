-- Texts of the driver's own stop codes (table InsertErrors), in the engine's
-- five languages.
--   1062  the standard header table has no depth for the coil's row count
--   1063  a repetition of the calculation reached its bound without settling
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (1062, 'Nessuna profondità di collettore standard per questo numero di ranghi (Nr > 12): calcolo non eseguito', 'No standard header depth for this number of rows (Nr > 12): calculation not done', 'Aucune profondeur de collecteur standard pour ce nombre de rangs (Nr > 12) : calcul non effectué', 'Keine Standard-Sammlertiefe für diese Rohrreihenzahl (Nr > 12): Berechnung nicht ausgeführt', 'Ninguna profundidad de colector estándar para este número de filas (Nr > 12): cálculo no realizado'),
  (1063, 'Il calcolo non converge: raggiunto il numero massimo di iterazioni', 'The calculation does not converge: the largest number of iterations was reached', 'Le calcul ne converge pas : nombre maximal d''itérations atteint', 'Die Berechnung konvergiert nicht: die größte Anzahl von Iterationen wurde erreicht', 'El cálculo no converge: se alcanzó el número máximo de iteraciones');
