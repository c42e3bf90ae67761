-- placeholder so the database file exists from the first build
CREATE TABLE IF NOT EXISTS DbInfo (szKey TEXT COLLATE NOCASE PRIMARY KEY, szVal TEXT);
