#pragma once
// Wires the catalogue module into the program's start-up: the language
// record after the dictionary, the cold-room lists after the grid captions,
// and (unless the cold-room module already did) the reset of the room
// records when the main window loads. Called once before Main().
void vInstallCatalogHooks();

// The start-up's list loading: insulations, packagings, categories, products.
void vLoadColdRoomLists();
