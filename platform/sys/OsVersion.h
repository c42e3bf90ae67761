#pragma once
// The operating system line shown by the About box.
#include <string>

namespace sys {

// e.g. "Linux Debian GNU/Linux 12 (bookworm) 6.1.0"; never empty.
std::string osVersionLine();

} // namespace sys
