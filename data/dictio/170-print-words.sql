-- Dictionary rows of the printed sheets: what the printer tells when a print
-- fails, and the texts of the RZT sheets that the rows of the configurator
-- do not hold. Apostrophes are stored as acute accents (U+00B4). IDs from 14000.
INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES
  (14000, 'Impossibile scrivere il file', 'The file cannot be written'),
  (14001, 'Impossibile aprire la stampante', 'The printer cannot be opened'),
  (14002, 'La stampante ha rifiutato il documento', 'The printer refused the document'),
  (14003, 'Impossibile creare la cartella dei report', 'The report folder cannot be created');
