-- The engine's dictionary (table Dizionario): the Italian text is the key;
-- apostrophes are stored as acute accents, as the stored rows have always
-- shown them. IDs run from 0 without gaps: a text the engine adds takes the
-- number of entries as its ID.
INSERT INTO Dizionario (ID, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (0, 'Non esiste descrizione per l´errore', 'No description exists for error', 'Aucune description n´existe pour l´erreur', 'Keine Beschreibung vorhanden für Fehler', 'No existe descripción para el error'),
  (1, 'Lingua specificata sconosciuta', 'Unknown language specified', 'Langue spécifiée inconnue', 'Unbekannte Sprache angegeben', 'Idioma especificado desconocido'),
  (2, 'Il diametro del collettore inserito non è disponibile', 'The header diameter entered is not available', 'Le diamètre de collecteur saisi n´est pas disponible', 'Der eingegebene Sammlerdurchmesser ist nicht verfügbar', 'El diámetro de colector introducido no está disponible');
