/*
 * Downloads text through libcurl without a thread of its own or a blocking wait. The constructor
 * prepares the transfer, and each call of IsDone moves it on and adds to the time-out. Receive
 * gathers the body meanwhile. Conclude runs once, frees the transfer and settles the error and the
 * text; from then on IsDone just returns true.
 */
#include "engine/net/http_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace gm {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
// What one question counts of the time since the last: a frame's worth and more, but not a scene load's.
constexpr double kMostSecondsAQuestionCounts = 0.1;
// Curl's own results start at 0, so a negative number cannot be mistaken for one.
constexpr int kTimedOut = -1; // beside curl's results

// The steady clock does not jump when the system time is set, so no gap comes out negative.
double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

struct HttpRequest::Transfer {
    ~Transfer() {
        // Curl wants this order: the easy handle leaves the multi handle before either is cleaned
        // up.
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_multi_cleanup(Multi);
    }

    CURL* Easy = curl_easy_init();
    CURLM* Multi = curl_multi_init();
};

// Nothing is sent yet: the first IsDone starts the traffic.
HttpRequest::HttpRequest(const std::string& url, HttpOptions options)
    : _options(options), _transfer(std::make_unique<Transfer>()), _lastAsked(SecondsNow()) {
    CURL* easy = _transfer->Easy;
    // Curl copies the string, so `url` need not outlive the constructor.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect may not give up the encryption that the caller asked for.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // cancelling does not wait for a slow name lookup
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Receive);
    // Curl keeps this address, so the request must stay where it is; its unique_ptr and declared
    // destructor rule out copying and moving.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_transfer->Multi, easy);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
    if (!_transfer)
        return true;
    int running = 0;
    curl_multi_perform(_transfer->Multi, &running);
    const double now = SecondsNow();
    // A gap of 0.016 s counts in full and one of 3 s counts as 0.1. Thirty seconds therefore take
    // at least 300 questions.
    _waited += std::min(now - std::exchange(_lastAsked, now), kMostSecondsAQuestionCounts);
    // Looked at before the time-out, so an answer that completes in this very call still counts.
    if (running > 0) {
        if (_waited <= _options.TimeoutSeconds)
            return false;
        Conclude(kTimedOut);
        return true;
    }

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(_transfer->Multi, &queued);
    // The result is passed by value because Conclude frees the handle that the message belongs to.
    // No message at all, as when the transfer could not be set up, counts as a failed start.
    Conclude(message ? message->data.result : CURLE_FAILED_INIT);
    return true;
}

std::string HttpRequest::HostOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string host = "an address that does not read";
    char* part = nullptr;
    // Without flags a scheme is required, so a bare host name does not read.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        // Setting a part to null removes it, and the address is then put together from what is
        // left.
        curl_url_set(parsed, CURLUPART_USER, nullptr, 0);
        curl_url_set(parsed, CURLUPART_PASSWORD, nullptr, 0);
        curl_url_set(parsed, CURLUPART_OPTIONS, nullptr, 0);
        curl_url_set(parsed, CURLUPART_PATH, nullptr, 0);
        curl_url_set(parsed, CURLUPART_QUERY, nullptr, 0);
        curl_url_set(parsed, CURLUPART_FRAGMENT, nullptr, 0);
        if (curl_url_get(parsed, CURLUPART_URL, &part, 0) == CURLUE_OK)
            host = part;
    }
    curl_free(part);
    curl_url_cleanup(parsed);
    return host;
}

Wait HttpRequest::Finished() {
    // The wait holds a pointer to this request, which must outlive it.
    return Until([this] { return IsDone(); });
}

size_t HttpRequest::Receive(char* data, size_t size, size_t count, void* request) {
    auto& self = *static_cast<HttpRequest*>(request);
    const size_t bytes = size * count;
    // Tested before appending, so the text cannot outgrow MaxBytes; exactly that many bytes still
    // pass.
    self._tooLarge = self._text.size() + bytes > self._options.MaxBytes;
    // Taking fewer bytes than offered makes curl abort the transfer with a write error.
    if (self._tooLarge)
        return 0;
    self._text.append(data, bytes);
    return bytes;
}

void HttpRequest::Conclude(int result) {
    long status = 0;
    // Must come before the reset, which frees the handle that knows the status.
    curl_easy_getinfo(_transfer->Easy, CURLINFO_RESPONSE_CODE, &status);
    _transfer.reset();

    // Goes first because curl would report just the write error that Receive caused.
    if (_tooLarge)
        _error = fmt::format("the answer is larger than {} bytes", _options.MaxBytes);
    else if (result == kTimedOut)
        _error = fmt::format("Timeout: no whole answer within {} s", _options.TimeoutSeconds);
    else if (result != CURLE_OK)
        _error = curl_easy_strerror(static_cast<CURLcode>(result));
    else if (status / 100 != 2)
        _error = fmt::format("HTTP status {}", status);
    else
        _error.clear();

    // The page sent with a 404, or half an answer after a time-out, is dropped, so Text holds
    // nothing but whole answers.
    if (!Succeeded())
        _text.clear();
}

} // namespace gm
