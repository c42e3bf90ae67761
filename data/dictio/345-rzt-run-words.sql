-- Dictionary rows of the RZT configurator's runs, saves and product code:
-- messages, the Italian text and its English text. IDs from 12500.
INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES
  (12500, 'Nessun calcolo da salvare: eseguire il calcolo', 'No calculation to save: run the calculation'),
  (12501, 'non leggibile dal catalogo; calcolo non eseguito', 'cannot be read from the catalogue; no calculation made'),
  (12502, 'Archivio dei calcoli salvati non leggibile: nulla è stato eliminato.', 'The saved calculations cannot be read now: nothing was deleted.'),
  (12503, 'la scelta di prima non è più in elenco', 'the earlier choice is no longer listed');
