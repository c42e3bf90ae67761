#pragma once
// Files that are written whole or not at all. A full disk or any other
// failed write leaves the file as it was (or leaves no file), never a cut one:
// the new content goes to a file beside it that takes the name only once every
// byte of it has been written.
#include <QByteArray>
#include <string>

namespace prt {

// Replaces the file at `path` with `bytes` (creates it when missing). False,
// with the file unchanged, when any part of it cannot be written.
bool writeWholeFile(const std::string &path, const QByteArray &bytes);

// Adds `bytes` at the end of the file at `path` (creates it when missing).
// False, with the file unchanged, when the addition cannot be written whole.
bool appendWholeFile(const std::string &path, const QByteArray &bytes);

} // namespace prt
