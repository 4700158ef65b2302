#pragma once
// A real HTTPS server on 127.0.0.1 for one test (support/https_server.py), with a certificate for 127.0.0.1 made
// on the spot and written where the client can be told to trust it. See the script for the paths it serves.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tank::testing {

class LocalHttpsServer {
public:
    LocalHttpsServer();
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    /// False when the certificate or the server could not be made; the reason is in the test's output.
    bool Running() const { return _port != 0; }
    /// "https://127.0.0.1:PORT".
    std::string Origin() const { return "https://127.0.0.1:" + std::to_string(_port); }
    /// The certificate to trust (it signs itself).
    std::filesystem::path CaFile() const { return _folder.Path() / "cert.pem"; }
    /// The paths asked for so far, oldest first.
    std::vector<std::string> RequestedPaths() const;

private:
    TempFolder _folder;
    pid_t _pid = -1;
    int _toServer = -1;
    int _port = 0;
};

}  // namespace tank::testing
