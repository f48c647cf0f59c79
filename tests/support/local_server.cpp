/*
 * Runs an HTTP server on its own thread, with handlers that answer, redirect or hang. The
 * constructor returns once the server is listening, and the destructor frees hanging handlers
 * before it stops the server.
 */
#include "support/local_server.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace gm {

using httplib::Request;
using httplib::Response;

// Member order matters: the port is bound before the thread listens, and the thread, declared
// last, is joined first, while Server and Closing still exist.
struct LocalServer::Running {
    httplib::Server Server;
    int Port = Server.bind_to_any_port("127.0.0.1");
    std::atomic<bool> Closing = false;
    std::jthread Thread{[this] { Server.listen_after_bind(); }};
};

LocalServer::LocalServer() : _running(std::make_unique<Running>()) {
    while (!_running->Server.is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // Wakes handlers held by Stall. Left waiting, they would keep the server from finishing and
    // the join would hang.
    _running->Closing = true;
    _running->Closing.notify_all();
    _running->Server.stop();
}

std::string LocalServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_running->Port) + path;
}

void LocalServer::Serve(const std::string& path, std::string text) {
    _running->Server.Get(path,
                         [text](const Request&, Response& response) { response.set_content(text, "text/plain"); });
}

void LocalServer::Redirect(const std::string& path, std::string target) {
    _running->Server.Get(path, [target](const Request&, Response& response) { response.set_redirect(target); });
}

void LocalServer::Stall(const std::string& path) {
    // Returns at once if Closing is already true, so a request that arrives late does not hang.
    _running->Server.Get(path, [&closing = _running->Closing](const Request&, Response&) { closing.wait(false); });
}

} // namespace gm
