#pragma once
// What a user may find under a data file's name instead of the file: a
// FIFO, a folder, a device, a socket, nothing at all or a few bytes.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

enum class Hostile { fifo, folder, devNull, devZero, socket, empty, damaged };

inline const char* HostileName(Hostile kind) {
    switch (kind) {
        case Hostile::fifo:
            return "FIFO";
        case Hostile::folder:
            return "folder";
        case Hostile::devNull:
            return "link to /dev/null";
        case Hostile::devZero:
            return "link to /dev/zero";
        case Hostile::socket:
            return "socket";
        case Hostile::empty:
            return "empty";
        case Hostile::damaged:
            return "damaged";
    }
    return "?";
}

// The reason a failed open names for it; empty for the ones that open.
inline std::string HostileReason(Hostile kind) {
    switch (kind) {
        case Hostile::folder:
            return "is a folder";
        case Hostile::fifo:
        case Hostile::devNull:
        case Hostile::devZero:
        case Hostile::socket:
            return "is not a regular file";
        default:
            return "";
    }
}

// Makes `kind` at `path`, replacing whatever was there. A socket stays bound
// while the returned descriptor is open (-1 for the other kinds).
inline int MakeHostile(const std::filesystem::path& path, Hostile kind) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    switch (kind) {
        case Hostile::fifo:
            ::mkfifo(path.c_str(), 0600);
            break;
        case Hostile::folder:
            std::filesystem::create_directory(path);
            break;
        case Hostile::devNull:
            std::filesystem::create_symlink("/dev/null", path);
            break;
        case Hostile::devZero:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
        case Hostile::socket: {
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            return fd;
        }
        case Hostile::empty:
            ::close(::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600));
            break;
        case Hostile::damaged: {
            int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
            ::write(fd, "BM\x07garbage", 10);
            ::close(fd);
            break;
        }
    }
    return -1;
}

// While it lives, nothing that waits on the FIFO at `path` waits for good:
// should an open or a read block on it, the guard opens the other end and
// writes a few bytes, so the test goes on and fails on what it checks.
// `Fired` tells whether that was needed.
class FifoHangGuard {
   public:
    explicit FifoHangGuard(std::filesystem::path path) : m_path(std::move(path)) {
        m_thread = std::thread([this] { Watch(); });
    }
    ~FifoHangGuard() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    FifoHangGuard(const FifoHangGuard&) = delete;
    FifoHangGuard& operator=(const FifoHangGuard&) = delete;

    bool Fired() const {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

   private:
    void Watch() {
        std::unique_lock lock(m_mutex);
        // Far beyond any sound run of the code under test: this is no timing.
        while (!m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_done; })) {
            m_fired = true;
            int fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                const std::string filler(4096, 'x');
                [[maybe_unused]] auto n = ::write(fd, filler.data(), filler.size());
                ::close(fd);
            }
        }
    }

    std::filesystem::path m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};
