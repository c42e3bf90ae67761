#pragma once
// The program folder: the folder of the running executable, where the
// configuration file, the databases and the pictures live.
#include <string>

namespace sys {

// Folder of the running program (UTF-8, no trailing separator). A test may
// point it elsewhere with setProgramFolder.
std::string programFolder();
// Replaces the program folder for the rest of the run ("" restores the
// folder of the executable).
void setProgramFolder(const std::string &folder);
// The running program's file name without its extension ("Varnel32").
std::string programBaseName();
void setProgramBaseName(const std::string &name);
// Makes the program folder the current directory; false when it cannot.
bool setCurrentToProgramFolder();
// Full path of a file of the program folder.
std::string programFile(const std::string &name);

} // namespace sys
