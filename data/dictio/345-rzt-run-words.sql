-- Dictionary rows of the RZT configurator's runs, saves and product code:
-- messages, the Italian text and its English text. IDs from 12500.
INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES
  (12500, 'Nessun calcolo da salvare: eseguire il calcolo', 'No calculation to save: run the calculation'),
  (12501, 'non leggibile dal catalogo; calcolo non eseguito', 'cannot be read from the catalogue; no calculation made'),
  (12502, 'Archivio dei calcoli salvati non leggibile: nulla è stato eliminato.', 'The saved calculations cannot be read now: nothing was deleted.'),
  (12503, 'la scelta di prima non è più in elenco', 'the earlier choice is no longer listed'),
  (12504, 'Scambiatori', 'Cooler(s)'),
  (12505, 'Database non utilizzabile', 'Database not usable'),
  (12506, 'Ricerca interrotta: oltre 50 unita´ senza una soluzione', 'Search stopped: over 50 units without a solution'),
  (12507, 'Ricerca interrotta: troppi tentativi senza una soluzione', 'Search stopped: too many attempts without a solution'),
  (12508, 'Nessuna configurazione valutata', 'No configuration was rated'),
  (12509, 'Portata aria nulla', 'No air flow'),
  (12510, 'Portata fluido nulla', 'No fluid flow'),
  (12511, 'resa maggiore resa possibile', 'Capacity above the capacity possible'),
  (12512, 'Numero ranghi nullo', 'No rows'),
  (12513, 'Numero tubi in altezza nullo', 'No tubes in height'),
  (12514, 'Numero ventilatori nullo', 'No fans'),
  (12515, 'Resa richiesta nulla', 'No required capacity'),
  (12516, 'Temperatura massima del motore non superiore alla temperatura aria', 'Maximum motor temperature not above the air temperature'),
  (12517, 'Curva senza pressione: almeno un punto con', 'Curve without pressure: at least one point with'),
  (12518, 'nome già in uso', 'name already in use');
