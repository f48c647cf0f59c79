#pragma once

#include <string>

// The desktop's own notifications, through the session's message bus. Nothing is started to reach it.
namespace gm::DesktopNotifier {

// False when the desktop has no notifier to hand it to.
bool Show(const std::string& appName, const std::string& title, const std::string& text);

} // namespace gm::DesktopNotifier
