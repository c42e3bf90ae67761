-- Catalogue database: version row read by the status bar.
CREATE TABLE DbVer (
  szVer TEXT COLLATE NOCASE,
  dtVer TEXT
);
INSERT INTO DbVer (szVer, dtVer) VALUES ('1.0', '2026-12-01 00:00:00');
