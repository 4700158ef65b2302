/*
 * Makes a throwaway certificate with openssl, then forks a Python HTTPS server joined to the test
 * by two pipes. The server reports its port on its standard output, and that number decides
 * whether Running() holds. Requests come back through a log file in the same temporary folder.
 */
#include "support/local_https_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace tank::testing {
namespace {
std::filesystem::path ServerScript() {
    return std::filesystem::path(TANK_TEST_FIXTURES_DIR) / ".." / "support" / "https_server.py";
}
}  // namespace

LocalHttpsServer::LocalHttpsServer() {
    const std::string folder = _folder.Path().string();
    const std::string makeCertificate =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 "
        "-addext basicConstraints=critical,CA:TRUE -keyout '" +
        folder + "/key.pem' -out '" + folder + "/cert.pem' >/dev/null 2>&1";
    // On failure _port stays 0 and _pid stays -1, so the destructor has nothing to stop.
    if (std::system(makeCertificate.c_str()) != 0) {
        std::cerr << "openssl could not make the test certificate\n";
        return;
    }
    int toServer[2], fromServer[2];
    if (pipe(toServer) != 0 || pipe(fromServer) != 0) return;
    const std::string script = ServerScript().string(), cert = folder + "/cert.pem", key = folder + "/key.pem",
                      log = folder + "/requests.log";
    _pid = fork();
    if (_pid == 0) {
        dup2(toServer[0], STDIN_FILENO);
        dup2(fromServer[1], STDOUT_FILENO);
        close(toServer[1]);
        close(fromServer[0]);
        execlp("python3", "python3", script.c_str(), cert.c_str(), key.c_str(), log.c_str(), nullptr);
        // Reached only if exec fails; _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(127);
    }
    close(toServer[0]);
    // With this copy open, a server that died early would leave fscanf waiting forever instead of
    // reading end of file.
    close(fromServer[1]);
    _toServer = toServer[1];
    // The first line is the port it listens on; nothing means it did not start.
    FILE* output = fdopen(fromServer[0], "r");
    if (output == nullptr || std::fscanf(output, "%d", &_port) != 1) {
        _port = 0;
        std::cerr << "the test HTTPS server did not start\n";
    }
    if (output) std::fclose(output);
}

LocalHttpsServer::~LocalHttpsServer() {
    if (_toServer >= 0) close(_toServer);
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Reaps the child before _folder, destroyed after this body, goes.
        waitpid(_pid, nullptr, 0);
    }
}

// A log that can't be opened gives an empty list.
std::vector<std::string> LocalHttpsServer::RequestedPaths() const {
    std::vector<std::string> paths;
    std::ifstream log(_folder.Path() / "requests.log");
    for (std::string line; std::getline(log, line);) paths.push_back(line);
    return paths;
}

}  // namespace tank::testing
