#pragma once

#include <memory>
#include <string>

namespace gm {

// An HTTP server on a free loopback port. Paths that it was not told about answer 404.
class LocalServer {
public:
    LocalServer();
    ~LocalServer();

    std::string Url(const std::string& path = "") const;

    // Set these up before the first request.
    void Serve(const std::string& path, std::string text);
    void Redirect(const std::string& path, std::string target);
    void Stall(const std::string& path); // does not answer until the server goes

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

} // namespace gm
