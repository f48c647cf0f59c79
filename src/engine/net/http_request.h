#pragma once

#include "engine/scene/routine.h"

#include <memory>
#include <string>

namespace gm {

struct HttpOptions {
    // For the whole transfer, counted only while the request is asked after: a frame that takes long, such as a scene
    // loading, counts a little of its time, since the transfer could not move on meanwhile.
    float TimeoutSeconds = 30;
    size_t MaxBytes = 4 << 20;
};

// A text download over http or https, with certificate validation. It never blocks: it advances whenever it is asked
// whether it is done. Destroying it cancels it.
//
//     HttpRequest request(address, {.TimeoutSeconds = 5});
//     co_await request.Finished();
class HttpRequest {
public:
    explicit HttpRequest(const std::string& url, HttpOptions options = {});
    ~HttpRequest();

    bool IsDone();
    Wait Finished();

    // The scheme, host and port of `url`, for a log line: no name or password that it carries, no path or query.
    // "an address that does not read" when it is none.
    static std::string HostOf(const std::string& url);

    // These mean something once it is done.
    bool Succeeded() const { return _error.empty(); } // a whole answer with a 2xx status
    const std::string& Error() const { return _error; }
    const std::string& Text() const { return _text; }

private:
    struct Transfer;

    static size_t Receive(char* data, size_t size, size_t count, void* request);
    void Conclude(int result);

    HttpOptions _options;
    std::unique_ptr<Transfer> _transfer; // none once done
    double _waited = 0;                  // seconds counted toward the time-out
    double _lastAsked;                   // of the steady clock, in seconds
    std::string _text;
    std::string _error = "not finished";
    bool _tooLarge = false;
};

} // namespace gm
