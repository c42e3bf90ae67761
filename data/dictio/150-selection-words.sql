-- Dictionary rows of the shared selection services, the dimension-limits and
-- user-fluid dialogs, and the cart with its order form: the Italian text and
-- its English text. Apostrophes are stored as acute accents (U+00B4), as
-- every text of this table. IDs from 7500.
INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES
  (7500, 'Altezza massima', 'Maximum height'),
  (7501, 'Lunghezza massima', 'Maximum length'),
  (7502, 'Profondita´ massima', 'Maximum depth'),
  (7503, 'Diametro minimo ventilatore', 'Minimum fan diameter'),
  (7504, 'Inserimento refrigerante', 'User-defined fluid'),
  (7505, 'Densita´', 'Density'),
  (7506, 'Viscosita´', 'Viscosity'),
  (7507, 'Alta velocita´', 'High speed'),
  (7508, 'Carrello della Spesa', 'Shopping cart'),
  (7509, 'Prodotti a Carrello', 'Products in the cart'),
  (7510, '&Elimina', '&Delete'),
  (7511, '&Svuota Carrello', 'E&mpty cart'),
  (7512, 'S&tampa Ordine', 'Print &order'),
  (7513, 'Q.ta´', 'Qty'),
  (7514, 'Opzioni', 'Options'),
  (7516, 'Carrello', 'Cart'),
  (7517, 'Nessun prodotto nel carrello!', 'No product in the cart!'),
  (7518, 'Confermi l´eliminazione dal carrello della riga corrente ?', 'Delete the current row from the cart?'),
  (7519, 'Confermi lo svuotamento del carrello ?', 'Empty the cart?'),
  (7520, 'Stampa Modulo d´ordine', 'Order form'),
  (7521, 'Il modulo d´ordine riporta le prime 10 righe; righe non riportate:', 'The order form lists the first 10 rows; rows left out:'),
  (7522, 'Errore nella scrittura dei risultati', 'The results could not be written'),
  (7523, 'Errore nella scrittura del carrello', 'The cart could not be written'),
  (7524, 'Carrello pieno: svuotare il carrello', 'The cart is full: empty it first'),
  (7525, 'Prezzo dei motori non determinabile per il modello', 'No fan-motor price can be found for the model'),
  -- The notes of a marked result row: each reason by its full name, or its short name beside others.
  (7580, 'Perdita di carico oltre il massimo', 'Pressure drop above the maximum'),
  (7581, 'DP > max', 'DP > max'),
  (7582, 'Livello sonoro oltre il limite', 'Sound level above the limit'),
  (7583, 'dB(A) > limite', 'dB(A) > limit'),
  (7584, 'Perdita di carico fluido elevata', 'High fluid pressure drop'),
  (7585, 'DP elevata', 'High DP'),
  (7586, 'Provvedere un sistema e un nr. sbrinamenti adeguato', 'Provide a suitable defrost system and number of defrosts'),
  (7588, 'Temp. aria troppo elevata per i motori', 'Air temperature too high for the motors'),
  (7589, 'Temp. motori', 'Motor temp.'),
  (7590, 'Uscita raggiunta anche con', 'Outlet also met with'),
  -- A grid column of one unit's figure beside those of all the units: the word, and the captions
  -- it makes (shown as the captions' own translations joined to it).
  (7591, 'unita´', 'unit'),
  (7592, 'Ventil. / unita´', 'Fans / unit'),
  (7593, 'Vol.Int. / unita´', 'Int. vol. / unit'),
  -- A row above the capacity band's top, offered when no row lies within the band.
  (7600, 'Capacità oltre la banda richiesta', 'Capacity above the requested band'),
  (7601, 'Capacità > banda', 'Capacity > band');
