-- Texts of the driver's own stop codes (table InsertErrors), in the engine's
-- five languages.
--   1062  the standard header table has no depth for the coil's row count
--   1063  the calculation did not settle on a consistent result
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (1062, 'Nessuna profondità di collettore standard per questo numero di ranghi (Nr > 12): calcolo non eseguito', 'No standard header depth for this number of rows (Nr > 12): calculation not done', 'Aucune profondeur de collecteur standard pour ce nombre de rangs (Nr > 12) : calcul non effectué', 'Keine Standard-Sammlertiefe für diese Rohrreihenzahl (Nr > 12): Berechnung nicht ausgeführt', 'Ninguna profundidad de colector estándar para este número de filas (Nr > 12): cálculo no realizado'),
  (1063, 'Il calcolo non converge a un risultato coerente (iterazioni esaurite o bilancio termico non rispettato)', 'The calculation does not converge to a consistent result (iterations used up or heat balance not met)', 'Le calcul ne converge pas vers un résultat cohérent (itérations épuisées ou bilan thermique non respecté)', 'Die Berechnung konvergiert nicht zu einem stimmigen Ergebnis (Iterationen erschöpft oder Wärmebilanz nicht erfüllt)', 'El cálculo no converge a un resultado coherente (iteraciones agotadas o balance térmico no cumplido)');
