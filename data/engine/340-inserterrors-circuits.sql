-- Texts of the rating's circuit stops (table InsertErrors), in the engine's
-- five languages.
--   1064  more circuits than usable tubes
--   1065  circuit-count search ended at its circuit limit with the fluid
--         pressure drop still above the maximum allowed
INSERT INTO InsertErrors (id, szItalian, szEnglish, szFrench, szGerman, szSpanish) VALUES
  (1064, 'Numero di circuiti superiore al numero di tubi utilizzabili', 'More circuits than usable tubes', 'Nombre de circuits supérieur au nombre de tubes utilisables', 'Mehr Kreise als nutzbare Rohre', 'Número de circuitos mayor que el número de tubos utilizables'),
  (1065, 'Numero minimo di tubi per circuito raggiunto: la perdita di carico lato fluido supera il massimo ammesso', 'Minimum number of tubes per circuit reached: the fluid pressure drop exceeds the maximum allowed', 'Nombre minimal de tubes par circuit atteint : la perte de charge côté fluide dépasse le maximum admis', 'Mindestzahl der Rohre je Kreis erreicht: der Druckverlust auf der Fluidseite übersteigt das zulässige Maximum', 'Número mínimo de tubos por circuito alcanzado: la pérdida de carga del lado del fluido supera el máximo admitido');
