-- Dictionary database: the languages and the translation table.
-- TbLng: one row per language; i_Ndx is the language setting ("LINGUA"),
-- szFld the language's column of TBDICTIONARY, the sz... picture names the
-- help pictures of that language.
CREATE TABLE TbLng (
  i_Ndx INTEGER PRIMARY KEY,
  szLng TEXT COLLATE NOCASE NOT NULL,
  szFld TEXT COLLATE NOCASE NOT NULL,
  szAero TEXT COLLATE NOCASE,
  szCond TEXT COLLATE NOCASE,
  szBrin TEXT COLLATE NOCASE,
  szDryC TEXT COLLATE NOCASE,
  szCong TEXT COLLATE NOCASE
);
INSERT INTO TbLng (i_Ndx, szLng, szFld, szAero, szCond, szBrin, szDryC, szCong) VALUES
  (0, 'Italiano', 'szItalian', 'HlpAero_I.jpg', 'HlpCond_I.jpg', 'HlpBrin_I.jpg', 'HlpDryC_I.jpg', 'HlpCong_I.jpg'),
  (1, 'English', 'szEnglish', 'HlpAero_E.jpg', 'HlpCond_E.jpg', 'HlpBrin_E.jpg', 'HlpDryC_E.jpg', 'HlpCong_E.jpg');

-- TBDICTIONARY: ID and one text column per language; a text the program
-- shows and the table lacks is added with the next ID and szItalian only.
CREATE TABLE TBDICTIONARY (
  ID INTEGER NOT NULL,
  szItalian TEXT COLLATE NOCASE,
  szEnglish TEXT COLLATE NOCASE
);
CREATE INDEX TBDICTIONARY_ID ON TBDICTIONARY (ID);
