/*
 * Runs one HTTPS GET through a curl multi handle, so the caller's thread never waits for the
 * transfer. Start sets up the handles and polls once; each later Poll lets curl call Receive for
 * arriving data and passes the final result to Finish. The owner must keep polling until it
 * returns true, and error and body are settled only then.
 */
#include "platform/net/https_get.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>

namespace tank {

struct HttpsGet::Handles {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Handles() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

namespace {
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

HttpsGet::HttpsGet(size_t maxBodyBytes) : _handles(std::make_unique<Handles>()), _maxBodyBytes(maxBodyBytes) {}

// Defined here because unique_ptr needs the complete Handles type to delete it.
HttpsGet::~HttpsGet() = default;

Result<std::unique_ptr<HttpsGet>> HttpsGet::Start(const HttpsGetOptions& options) {
    if (options.Url.rfind("https://", 0) != 0) return tank::Error{"not an https:// address: " + options.Url};
    InitialiseCurlOnce();
    std::unique_ptr<HttpsGet> request(new HttpsGet(options.MaxBodyBytes));
    Handles& handles = *request->_handles;
    handles.easy = curl_easy_init();
    handles.multi = curl_multi_init();
    if (!handles.easy || !handles.multi) return tank::Error{"the web client could not start"};

    CURL* easy = handles.easy;
    curl_easy_setopt(easy, CURLOPT_URL, options.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is not followed, so its 3xx status ends as an error in Finish.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.CaFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.CaFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.ConnectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.TotalTimeoutMs);
    // No signals: the time-outs must not interrupt other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, handles.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpsGet::Receive);
    // curl keeps this raw pointer. The request lives on the heap, so handing the unique_ptr to the
    // caller does not move it.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    if (curl_multi_add_handle(handles.multi, easy) != CURLM_OK) return tank::Error{"the web client could not start"};
    request->Poll();
    return request;
}

size_t HttpsGet::Receive(char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<HttpsGet*>(self);
    const size_t bytes = size * count;
    // With a cap of 65536 and 65000 bytes held, a piece of 1000 is refused whole; a body of
    // exactly 65536 passes.
    if (request._body.size() + bytes > request._maxBodyBytes) {
        request._bodyTooLarge = true;
        return 0;  // ends the transfer
    }
    request._body.append(data, bytes);
    return bytes;
}

bool HttpsGet::Poll() {
    if (_finished) return true;
    int running = 0;
    if (CURLMcode code = curl_multi_perform(_handles->multi, &running); code != CURLM_OK) {
        _error = curl_multi_strerror(code);
        _finished = true;
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_handles->multi, &queued))
        if (message->msg == CURLMSG_DONE) Finish(message->data.result);
    return _finished;
}

void HttpsGet::Finish(int code) {
    _finished = true;
    // Asked first, because the 0 returned by Receive reaches this point as a general write error
    // that would hide the real cause.
    if (_bodyTooLarge) {
        _error = fmt::format("the answer is larger than {} bytes", _maxBodyBytes);
    } else if (code != CURLE_OK) {
        const char* detail = _handles->errorText;
        // curl may leave the buffer empty, in which case its standard text for the code is used.
        _error = *detail ? detail : curl_easy_strerror(static_cast<CURLcode>(code));
    } else {
        long status = 0;
        curl_easy_getinfo(_handles->easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status >= 300) _error = fmt::format("the service answered with status {}", status);
    }
    // Drops a partial body or the text of an error page, so neither is taken for an answer.
    if (!_error.empty()) _body.clear();
}

}  // namespace tank
