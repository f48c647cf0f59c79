#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>

namespace gm {

class HttpRequest;

// Asks the time server for the time. Its address is a setting, and the configuration server may name another for the
// next start-up pass.
class NetworkManager : public Component {
public:
    static constexpr const char* kTimeServerAddressPath = "/admin/project/getconfig/8/77/settings.json";
    static constexpr float kTimeoutSeconds = 5; // of real time

    struct ServerAddress {
        std::string server;
    };

    static NetworkManager& Instance();
    ~NetworkManager() override;

    void Init();
    // One of the two is called, in a later frame, and never both.
    void LoadTime(Action<DateTime> onComplete, Action<> errorTime);
    void ErrorLoadTime();

    const std::string& Address() const { return _address.server; }

    // Whole Unix seconds, white space around them allowed.
    static std::optional<uint64_t> ParseSeconds(std::string_view body);
    // A trimmed http or https address, or none.
    static std::optional<std::string> ParseAddress(std::string_view body);

private:
    Routine NewServerAddress();
    Routine LoadJsonTime();
    // Reports a fault, then gives up.
    void Fail(const std::string& why);
    // Runs the failure action: the caller falls back to the device's clock.
    void GiveUp();

    Action<DateTime> _onComplete;
    Action<> _errorLoad;
    ServerAddress _address;
    std::unique_ptr<HttpRequest> _request;
    RoutineHandle _loading;
};

} // namespace gm
