#pragma once
// What the English-row tests of a line compare: the texts a window shows
// before it translates them, and the form in which the dictionary matches a
// text.
#include <set>
#include <string>

class QWidget;

namespace testsupport {

// A text as the dictionary matches it: apostrophes for the acute accents it
// stores, trimmed, lower case.
std::string dictKey(std::string s);
// The title of the window and the texts of its labels, buttons and frames
// (blank ones, bare numbers and "&?" left out), added to out.
void windowCaptions(QWidget *w, std::set<std::string> &out);

} // namespace testsupport
