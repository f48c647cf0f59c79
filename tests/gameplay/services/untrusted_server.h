#pragma once

#include <memory>
#include <string>

namespace gm {

// An HTTPS server on a free loopback port whose certificate nobody vouches for: it signed it itself.
class UntrustedServer {
public:
    UntrustedServer();
    ~UntrustedServer();

    std::string Url(const std::string& path = "") const;
    // Set these up before the first request.
    void Serve(const std::string& path, std::string text);

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

} // namespace gm
