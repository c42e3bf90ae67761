-- Catalogue database: its version text, shown in the status bar after " db".
CREATE TABLE DbVer (
  szDBVer TEXT COLLATE NOCASE,
  dtVer TEXT
);
INSERT INTO DbVer (szDBVer, dtVer) VALUES ('1.0', '2026-12-01 00:00:00');
