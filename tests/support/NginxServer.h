#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/system/TempDir.h"

namespace fm::test {

// A free TCP port on 127.0.0.1 at the moment of asking.
inline int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

inline bool Answers(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// A WebDAV server of our own for one test: nginx in the foreground as a single process, on 127.0.0.1 and
// a free port, serving a temporary folder, optionally behind basic authentication. Stopped and waited for
// when the object goes, so no process is left behind. Nothing else is contacted.
class NginxServer {
public:
    static constexpr const char* kBinary = "/usr/sbin/nginx";
    static bool Available() { return ::access(kBinary, X_OK) == 0; }

    // With a user, requests need that user and password. A stalling server sends the saved game at one byte
    // a second (and answers everything else at once).
    explicit NginxServer(std::string user = {}, std::string password = {}, bool stalling = false)
        : _port(FreeLoopbackPort()) {
        std::filesystem::create_directories(root() / "fablemoor");
        std::filesystem::create_directories(_dir.path() / "tmp");
        std::string auth;
        if (!user.empty()) {
            std::ofstream(_dir.path() / "users") << user << ":{PLAIN}" << password << "\n";
            auth = "auth_basic \"fablemoor\"; auth_basic_user_file " + (_dir.path() / "users").string() + ";";
        }
        const std::string tmp = (_dir.path() / "tmp").string();
        std::ofstream(_dir.path() / "nginx.conf")
            << "daemon off; master_process off; worker_processes 1;\n"
            << (::geteuid() == 0 ? "user root;\n" : "") << "pid " << (_dir.path() / "nginx.pid").string()
            << ";\nerror_log " << (_dir.path() / "error.log").string() << ";\n"
            << "events { worker_connections 32; }\nhttp {\n  access_log off;\n"
            << "  client_body_temp_path " << tmp << "; proxy_temp_path " << tmp << "; fastcgi_temp_path "
            << tmp << "; uwsgi_temp_path " << tmp << "; scgi_temp_path " << tmp << ";\n"
            << "  server {\n    listen 127.0.0.1:" << _port << ";\n    root " << root().string() << ";\n"
            << "    client_max_body_size 4m;\n    location / { dav_methods PUT DELETE MKCOL; "
            << "create_full_put_path on; " << auth << " }\n"
            << (stalling ? "    location = /fablemoor/game_save_name { limit_rate 1; }\n" : "") << "  }\n}\n";
        const std::string conf = (_dir.path() / "nginx.conf").string();
        const std::string prefix = _dir.path().string();
        _pid = ::fork();
        if (_pid == 0) {
            ::execl(kBinary, kBinary, "-q", "-c", conf.c_str(), "-p", prefix.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 500 && !Answers(_port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~NginxServer() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    bool running() const { return _pid > 0 && Answers(_port); }
    // The collection the game's saved games go to.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/fablemoor/"; }
    std::filesystem::path root() const { return _dir.path() / "root"; }
    std::filesystem::path file(const std::string& name) const { return root() / "fablemoor" / name; }

private:
    TempDir _dir;
    int _port;
    pid_t _pid = -1;
};

// A server that takes connections and never answers, until it goes.
class StalledServer {
public:
    StalledServer() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        ::listen(_fd, 8); // the kernel completes the handshakes; nobody ever reads
    }
    ~StalledServer() { ::close(_fd); }
    StalledServer(const StalledServer&) = delete;
    StalledServer& operator=(const StalledServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/fablemoor/"; }

private:
    int _fd = -1;
    int _port = 0;
};

} // namespace fm::test
