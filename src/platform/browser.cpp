#include "platform/browser.h"

#include "engine/app/engine.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "platform/detached_program.h"
#include "platform/service_settings.h"
#include "platform/toast.h"

#include <algorithm>
#include <cctype>

namespace gm::Browser {
namespace {

Global<std::string> g_lastOpened;

bool StartsWithIgnoringCase(const std::string& text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsWebAddress(const std::string& address) {
    const bool isWeb = StartsWithIgnoringCase(address, "https://") || StartsWithIgnoringCase(address, "http://");
    const bool isPlain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return isWeb && isPlain && address.find("://") + 3 < address.size();
}

// The desktop's opener, started directly: the address is one argument and never passes through a shell. The opener
// hands the page on and ends.
bool Launch(const std::string& address) {
    return platform::StartDetached("xdg-open", address).has_value();
}

// A press that opens nothing still answers, so that the button does not seem dead.
bool SayItCannotOpen() {
    Toast::Show(Localize("This page cannot be opened here."));
    return false;
}

} // namespace

bool OpenUrl(const std::string& address) {
    if (address.empty())
        return SayItCannotOpen();
    if (!IsWebAddress(address)) {
        Log::Warning("Only web pages open: {}", LogExcerpt(address));
        return SayItCannotOpen();
    }
    g_lastOpened = address;
    const bool hasWindow = Engine::Exists() && Engine::Current().Options().Output == Display::Window;
    return !hasWindow || Launch(address) || SayItCannotOpen();
}

bool OpenPage(const std::string& name) {
    const auto& pages = ServiceSettings::Current().Pages;
    const auto page = pages.find(name);
    return page != pages.end() ? OpenUrl(page->second) : SayItCannotOpen();
}

std::string LastOpened() {
    return g_lastOpened;
}

} // namespace gm::Browser
