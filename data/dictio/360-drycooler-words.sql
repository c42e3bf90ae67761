-- Dictionary rows of the dry-cooler selection: its window, sheet and messages, and the names of its
-- catalogue (families, ranges, the fin materials of the exchanger options). The Italian text and its
-- English text; apostrophes are stored as acute accents (U+00B4), as every text of this table. IDs
-- from 13000; texts other rows already hold are not repeated.
INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES
  (13000, 'Selezione Dry Cooler', 'Dry Cooler Selection'),
  (13003, 'Numero minimo di motori', 'Minimum number of motors'),
  (13007, 'metri', 'metres'),
  (13041, 'piedi', 'feet'),
  (13012, 'Dry cooler', 'Dry coolers'),
  (13013, 'Dry cooler speciali', 'Special dry coolers'),
  (13014, 'Serie DV - flusso verticale', 'DV series - vertical air flow'),
  (13015, 'Serie DH - flusso orizzontale', 'DH series - horizontal air flow'),
  (13016, 'Serie DX - verticale e orizzontale', 'DX series - vertical and horizontal'),
  (13017, 'Serie DS - speciale', 'DS series - special'),
  (13018, 'Alette idrofiliche', 'Hydrophilic fins'),
  (13019, 'Alette in rame stagnato', 'Tinned copper fins'),
  (13023, '&Help', '&Help'),
  (13040, '*  Perdita di carico e temp. aria elevate', '*  High pressure drop and air temperature');
