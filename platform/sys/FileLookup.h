#pragma once
// The lookup of a file inside one folder by a name read from a table or a
// setting, as the program's pictures are found.
#include <string>

// The full path of the file named `szName` inside `szFolder`, the name
// compared without regard to letter case; "" when the name is not a plain
// file name (a folder separator, "." or "..") or no file of the folder has it.
// A name read from a table never reaches outside its picture folder.
std::string szFindPicture(const std::string &szFolder, const std::string &szName);
