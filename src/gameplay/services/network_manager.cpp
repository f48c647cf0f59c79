#include "gameplay/services/network_manager.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/http_request.h"
#include "gameplay/game/persistent_instance.h"
#include "gameplay/services/server_config_manager.h"
#include "platform/service_settings.h"

#include <charconv>

namespace gm {
namespace {

constexpr size_t kMostTimeBytes = 64;
constexpr size_t kMostAddressBytes = 2048;

bool IsWebAddress(std::string_view text) {
    const auto startsWith = [&](std::string_view scheme) {
        return text.size() > scheme.size() && EqualsIgnoringCase(text.substr(0, scheme.size()), scheme);
    };
    const bool isPlain = std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return isPlain && (startsWith("http://") || startsWith("https://"));
}

} // namespace

NetworkManager& NetworkManager::Instance() {
    static Ref<NetworkManager> created;
    NetworkManager& instance = PersistentInstance<NetworkManager>("__NetworkManager");
    if (created != &instance) {
        created = &instance;
        instance.Init();
    }
    return instance;
}

NetworkManager::~NetworkManager() = default;

void NetworkManager::Init() {
    _address.server = std::string(Trim(ServiceSettings::Current().TimeServer));
    StartRoutine(NewServerAddress());
}

// An unsigned number as the server's platform writes one: a sign may stand before it, so "+5" is 5 and "-0" is 0,
// while a minus before anything else is refused.
std::optional<uint64_t> NetworkManager::ParseSeconds(std::string_view body) {
    std::string_view digits = Trim(body);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);
    uint64_t seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())) || error != std::errc{} ||
        end != digits.data() + digits.size() || (negative && seconds != 0))
        return std::nullopt;
    return seconds;
}

std::optional<std::string> NetworkManager::ParseAddress(std::string_view body) {
    const std::string_view address = Trim(body);
    if (!IsWebAddress(address))
        return std::nullopt;
    return std::string(address);
}

Routine NetworkManager::NewServerAddress() {
    const std::string source = ServerConfigManager::AddressOf(kTimeServerAddressPath);
    if (source.empty())
        co_return;
    HttpRequest request(source,
                        {.TimeoutSeconds = ServerConfigManager::kTimeoutSeconds, .MaxBytes = kMostAddressBytes});
    co_await request.Finished();
    if (!request.Succeeded())
        co_return;
    const std::optional<std::string> address = ParseAddress(request.Text());
    if (address && *address != _address.server) {
        Log::Info("new time server {}", HttpRequest::HostOf(*address));
        _address.server = *address;
    }
}

void NetworkManager::LoadTime(Action<DateTime> onComplete, Action<> errorTime) {
    _onComplete = std::move(onComplete);
    _errorLoad = std::move(errorTime);
    StopRoutine(_loading);
    _loading = StartRoutine(LoadJsonTime());
}

Routine NetworkManager::LoadJsonTime() {
    if (_address.server.empty()) {
        // The usual case: no time server is set and the device's clock serves. It answers a frame later, as a request
        // would, and is no fault.
        co_await NextFrame();
        Log::Info("no time server: the device's clock keeps the time");
        GiveUp();
        co_return;
    }
    _request = std::make_unique<HttpRequest>(
        _address.server, HttpOptions{.TimeoutSeconds = kTimeoutSeconds + 1, .MaxBytes = kMostTimeBytes});
    // Real time as the frames count it, exactly: a sum of float frame lengths passes 5 s a frame early. An answer
    // that has come by the last frame of the 5 s is taken.
    const double asked = Time::UnscaledNow();
    while (!_request->IsDone()) {
        co_await NextFrame();
        if (Time::UnscaledNow() - asked > kTimeoutSeconds && !_request->IsDone()) {
            Fail(fmt::format("it did not answer within {} s", kTimeoutSeconds));
            co_return;
        }
    }
    const std::unique_ptr<HttpRequest> request = std::move(_request);
    if (!request->Succeeded()) {
        Fail(fmt::format("it did not answer: {}", request->Error()));
        co_return;
    }
    // The answer is the server's to choose: it goes into the log only as an escaped excerpt.
    const std::optional<uint64_t> seconds = ParseSeconds(request->Text());
    if (!seconds) {
        Fail(fmt::format("exception parser \"{}\"", LogExcerpt(request->Text())));
        co_return;
    }
    constexpr uint64_t kLastSecond = 253402300799; // the end of the year 9999
    if (*seconds > kLastSecond) {
        Fail(fmt::format("exception its {} s lie past the last date", *seconds));
        co_return;
    }
    if (_onComplete)
        _onComplete(DateTime::FromUnixSeconds(static_cast<double>(*seconds)));
}

void NetworkManager::ErrorLoadTime() {
    StopRoutine(_loading);
    Fail("the request was given up");
}

// The address may carry a name and password, so only its host is logged.
void NetworkManager::Fail(const std::string& why) {
    Log::Warning("error: the time server {} gave no time ({}); the device's clock keeps the time",
                 HttpRequest::HostOf(_address.server), why);
    GiveUp();
}

void NetworkManager::GiveUp() {
    _request.reset();
    if (_errorLoad)
        _errorLoad();
}

} // namespace gm
