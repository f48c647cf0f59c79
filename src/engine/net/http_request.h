#pragma once

#include "engine/scene/routine.h"

#include <memory>
#include <string>

namespace gm {

struct HttpOptions {
    float TimeoutSeconds = 30; // of the device's own time, for the whole transfer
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
    std::string _text;
    std::string _error = "not finished";
    bool _tooLarge = false;
};

} // namespace gm
