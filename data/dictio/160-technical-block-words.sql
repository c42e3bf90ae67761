-- Dictionary rows of the technical block that every printed sheet of a
-- chosen model carries (weights, surfaces, connections, fans, supply, the
-- note of a model without a drawing):
-- the Italian text and its English text. Apostrophes are stored as acute
-- accents (U+00B4), as every text of this table. IDs from 7700.
INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES
  (7700, 'Peso', 'Weight'),
  (7701, 'Superficie esterna', 'External surface'),
  (7702, 'Capacita´ circuito', 'Circuit volume'),
  (7703, 'Attacco entrata', 'Inlet connection'),
  (7704, 'Attacco uscita', 'Outlet connection'),
  (7705, 'sul lato opposto', 'on the opposite side'),
  (7706, 'Superficie interna', 'Internal surface'),
  (7707, 'Attacco scarico', 'Drain connection'),
  (7708, 'Diametro', 'Diameter'),
  (7709, 'Portata aria', 'Air flow'),
  (7710, 'Velocita´ di rotazione', 'Rotation speed'),
  (7711, 'g/min', 'rpm'),
  (7712, 'Alimentazione', 'Supply'),
  (7713, 'Numero di poli', 'Number of poles'),
  (7714, 'Potenza nominale', 'Rated power'),
  (7715, 'Potenza assorbita', 'Absorbed power'),
  (7716, 'Potenza totale', 'Total power'),
  (7717, 'Classe di efficienza', 'Efficiency class'),
  (7718, 'Circuiti', 'Circuits'),
  (7719, 'Potenza', 'Power'),
  (7720, 'Assorbimento', 'Current'),
  (7721, 'Collegamento', 'Connection'),
  (7722, 'Disegno tecnico non disponibile', 'Technical drawing not available');
