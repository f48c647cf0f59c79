#pragma once

#include <string>

// Web pages, in the system's browser. Only http and https addresses open; an empty one opens nothing. A page that does
// not open says so in a toast.
namespace gm::Browser {

// False when the address was refused or no browser could be started.
bool OpenUrl(const std::string& address);

// The page of that name in the settings file's "Pages"; a name without an address opens nothing.
bool OpenPage(const std::string& name);

// The address opened last, for tests: without a window no browser is started.
std::string LastOpened();

} // namespace gm::Browser
