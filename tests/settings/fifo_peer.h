#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace tallimo {

// Another program at one end of a fifo, blocked in opening it until someone
// opens the other end: a reader waits for a writer, a writer for a reader.
class FifoPeer {
public:
    enum class End { Reader, Writer };

    FifoPeer(std::filesystem::path fifo, End end) : fifo_(std::move(fifo)), end_(end) {
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(fifo_.c_str(), end_ == End::Reader ? O_RDONLY : O_WRONLY);
            char byte = 0;
            while (end_ == End::Reader && fd >= 0 && ::read(fd, &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        // Time to reach the open, where it then waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    FifoPeer(const FifoPeer&) = delete;
    FifoPeer& operator=(const FifoPeer&) = delete;
    ~FifoPeer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // True when the peer's open returned and it has ended.
    bool woken() {
        for (int i = 0; i < 20; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::filesystem::path fifo_;
    End end_;
    pid_t pid_ = -1;
};

} // namespace tallimo
