#pragma once
// Things that can sit where the game expects a plain file: a folder, a named pipe, a socket, a link to
// a device. And a watchdog that turns a read or write stuck on a pipe into a test failure.
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace hostile {

enum class Kind { Folder, Pipe, Socket, Device };

inline const char* name(Kind kind) {
    switch (kind) {
    case Kind::Folder:
        return "folder";
    case Kind::Pipe:
        return "pipe";
    case Kind::Socket:
        return "socket";
    case Kind::Device:
        return "device";
    }
    return "";
}

inline bool make(Kind kind, const std::filesystem::path& at) {
    switch (kind) {
    case Kind::Folder:
        return std::filesystem::create_directory(at) && std::filesystem::create_directory(at / "inside");
    case Kind::Pipe:
        return ::mkfifo(at.c_str(), 0644) == 0;
    case Kind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (at.native().size() >= sizeof address.sun_path) return false;
        at.native().copy(address.sun_path, at.native().size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);
        return bound;
    }
    case Kind::Device:
        return ::symlink("/dev/null", at.c_str()) == 0;
    }
    return false;
}

// JSON with `levels` lists inside one another under "objects".
inline std::string nested(int levels) {
    return "{\"objects\": " + std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']') + "}";
}

// Lets a blocked open of one of `pipes` return if the code under test is still stuck after a few
// seconds, and notes that it had to.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::vector<std::filesystem::path> pipes)
        : pipes_(std::move(pipes)), thread_([this] { watch(); }) {}
    ~PipeWatchdog() {
        done();
        for (const int fd : held_)
            ::close(fd);
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // The code under test returned; joins the watchdog. True when it had to step in.
    bool done() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
        fired_ = true;
        for (const auto& pipe : pipes_) {
            // A read end lets a blocked writer go on (and is held, so its writes raise no SIGPIPE);
            // a write end opened and closed lets a blocked reader go on to the end of the pipe.
            const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            if (reader < 0) continue;
            held_.push_back(reader);
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
    }

    std::vector<std::filesystem::path> pipes_;
    std::vector<int> held_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

} // namespace hostile
