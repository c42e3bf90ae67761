#pragma once
// What the windows and files of the engine share: whether a window can be
// shown from the calling thread, the folders of the engine's own files, and
// the messages about them.
#include "OndrixCoil/Calcoli.h"

#include <string>

namespace OndrixCoil {

// True when the process has a QApplication and the caller runs on its
// thread: only then may the engine show a window.
bool onWindowThread();

// The folder of the engine's own files (the text dump, the coil list and the
// sheet's PDF files), without a trailing separator: the folder that holds the
// engine database's "data" folder, which is the library's folder (a test that
// points ONDRIXCOIL_DB at its own program folder gets that folder).
std::string engineFolder();
// The coil list's folder, engineFolder()/CoilList.
std::string coilListFolder();
// Creates a folder of the engine's files when it is missing; false when it
// cannot be made.
bool makeFolder(const std::string &folder);

// The text in the current engine's output language.
std::string tr(const std::string &italian);

// Tells through the engine's message sink that a file could not be written
// (the text names the file), title "Error", error icon.
void reportFileNotWritten(Calcoli &engine, const std::string &path);

} // namespace OndrixCoil
