#pragma once
// Files that a failed write never leaves cut short. A full disk or any other
// failed write leaves the file as it was (or leaves no file):
// - a file written whole goes to a file beside it that takes the name only
//   once every byte of it has been written;
// - an addition is appended in place and, when it cannot be written whole,
//   the file is cut back to the length it had.
#include <QByteArray>
#include <cstddef>
#include <string>

namespace prt {

// Replaces the file at `path` with `bytes` (creates it when missing). False,
// with the file unchanged, when any part of it cannot be written.
bool writeWholeFile(const std::string &path, const QByteArray &bytes);

// Adds `bytes` at the end of the file at `path` (creates it when missing).
// False, with the file unchanged, when the addition cannot be written whole.
// Writers of one file (several programs at once) append one after the
// other: each holds the file's lock while it adds and, on a failure, cuts
// the file back, so no addition is lost or cut by another.
bool appendWholeFile(const std::string &path, const QByteArray &bytes);

// Writes every byte to an open file descriptor, again after an interrupted
// or short write. False when a write fails: errno then says why.
bool writeAllBytes(int fd, const char *p, size_t n);

} // namespace prt
