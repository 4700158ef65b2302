#pragma once
// One HTTPS GET that runs beside the frame loop: started at once, advanced by Poll without ever waiting, with the
// peer's certificate and host name checked, time limits on connecting and on the whole exchange, and a cap on the
// body it keeps.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/result.h"

namespace tank {

struct HttpsGetOptions {
    std::string Url;
    /// A PEM file of certificate authorities to trust in place of the system's; empty for the system's.
    std::string CaFile;
    long ConnectTimeoutMs = 5000;
    long TotalTimeoutMs = 10000;
    size_t MaxBodyBytes = 64 * 1024;
};

class HttpsGet {
public:
    /// Starts the request; an error when it cannot even be set up (only "https://" addresses are taken).
    static Result<std::unique_ptr<HttpsGet>> Start(const HttpsGetOptions& options);
    ~HttpsGet();
    HttpsGet(const HttpsGet&) = delete;
    HttpsGet& operator=(const HttpsGet&) = delete;

    /// Moves the exchange on as far as it can go without waiting; true once it has finished, well or not.
    bool Poll();
    bool Finished() const { return _finished; }
    /// Once finished: empty for a complete answer of status 2xx, otherwise what went wrong.
    const std::string& Error() const { return _error; }
    const std::string& Body() const { return _body; }

private:
    struct Handles;
    explicit HttpsGet(size_t maxBodyBytes);
    static size_t Receive(char* data, size_t size, size_t count, void* self);
    void Finish(int code);

    std::unique_ptr<Handles> _handles;
    size_t _maxBodyBytes;
    bool _bodyTooLarge = false;
    bool _finished = false;
    std::string _body;
    std::string _error;
};

}  // namespace tank
