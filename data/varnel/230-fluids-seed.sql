-- Secondary fluids and their mixtures. flF0 is the position code of the fluid in the engine table Refrigeranti
-- (the shared list of fluid position codes, data/fluid-codes.md; -1 stands for the code "-01" of a fluid
-- whose properties the caller gives), flF1 the concentration in % by mass, flF2 the freezing point in °C:
-- ASHRAE Handbook - Fundamentals (2009), chapter 31, tables 4 (ethylene glycol) and 9 (propylene glycol).
-- Code 99 is the user-defined fluid; its properties come from the user-fluid dialog.
INSERT INTO HdrRefH2o (iCodi, szDes, iNdxV) VALUES
  (1, 'Acqua', 1),
  (2, 'Glicole etilenico', 2),
  (3, 'Glicole propilenico', 3),
  (99, 'Fluido dell´utente', 4);

INSERT INTO BdyRefH2o (iCodi, szDes, flF0, flF1, flF2, flF3, iNdxV) VALUES
  (1, 'Acqua', 1, 0, 0, 0, 1),
  (2, 'Glicole etilenico 10%', 11, 10, -3.4, 0, 1),
  (2, 'Glicole etilenico 20%', 12, 20, -7.9, 0, 2),
  (2, 'Glicole etilenico 30%', 13, 30, -14, 0, 3),
  (2, 'Glicole etilenico 40%', 14, 40, -22.3, 0, 4),
  (2, 'Glicole etilenico 50%', 15, 50, -33.8, 0, 5),
  (3, 'Glicole propilenico 10%', 21, 10, -3.3, 0, 1),
  (3, 'Glicole propilenico 20%', 22, 20, -7.1, 0, 2),
  (3, 'Glicole propilenico 30%', 23, 30, -12.7, 0, 3),
  (3, 'Glicole propilenico 40%', 24, 40, -21.1, 0, 4),
  (3, 'Glicole propilenico 50%', 25, 50, -33.5, 0, 5),
  (99, 'Definito dall´utente', -1, 0, 0, 0, 1);
