#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace tallimo {

// Something that would read from a fifo forever, or wait on it for a writer
// that never comes, is released after a while by opening the fifo for
// writing; the test then knows that it hung.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::filesystem::path fifo)
        : thread_([this, fifo = std::move(fifo)] {
              for (int i = 0; i < 100 && !done_; ++i) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
              if (!done_) {
                  fired_ = true;
                  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                  }
              }
          }) {}
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    ~FifoWatchdog() { stop(); }

    // True when the watched call returned by itself.
    bool stop() {
        done_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        return !fired_;
    }

private:
    std::atomic<bool> done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

} // namespace tallimo
