#pragma once
// Links handed to the system's browser or mail program.
#include <functional>
#include <string>

namespace sys {

// Opens a web or "mailto:" link with the desktop's handler; the outcome is
// returned but callers need not look at it.
bool openLink(const std::string &url);
// Replaces the handler (tests record the links instead of opening them);
// an empty function restores the desktop's.
void setLinkOpener(std::function<bool(const std::string &)> opener);

} // namespace sys
