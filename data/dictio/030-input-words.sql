-- Dictionary rows: what the text boxes of every window say when they refuse
-- a pasted number or a value outside its field's range.
INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES
  (300, 'Il testo incollato non e´ un numero. Simbolo decimale:', 'The pasted text is not a number. Decimal symbol:'),
  (301, 'Il numero non entra nella casella. Cifre intere, decimali:', 'The number does not fit the box. Integer digits, decimals:'),
  (302, 'Limiti di selezione fuori dall´intervallo del setup esteso:', 'Selection limits outside the range of the extended setup:'),
  (330, 'Il testo non e´ un numero. Simbolo decimale:', 'The text is not a number. Decimal symbol:'),
  (331, 'Migliaia o decimali? Il numero e´ ambiguo. Simbolo decimale:', 'Thousands or decimals? The number is ambiguous. Decimal symbol:'),
  (332, 'Il sistema usa un altro simbolo decimale, che prevale sull´impostazione. Sistema, impostazione:', 'The system uses another decimal symbol, which overrides the setting. System, setting:');
