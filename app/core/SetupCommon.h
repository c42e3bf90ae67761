#pragma once
// Pieces shared by the setup windows: the language and printer lists.
#include <QComboBox>
#include <cstdint>

// Fills the list with the languages of TbLng in i_Ndx order, each item
// carrying its i_Ndx, and selects the language iLingua (else the first).
void vLoadLngCmb(QComboBox *cmb, int16_t iLingua);
// The i_Ndx of the chosen language; iDefault when the list is empty.
int16_t iLngOfCmb(const QComboBox *cmb, int16_t iDefault);
// The installed printers, then "PDF".
void vLoadPrnCmb(QComboBox *cmb);
// The text the windows show after a save.
extern const char *const kMsgRestart;
