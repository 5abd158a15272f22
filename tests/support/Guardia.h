#pragma once
// A time bound for a reader that might wait for ever in open() on a named
// pipe: a guard thread that, while the reading goes on past two seconds,
// opens the pipe for writing, which lets a reader waiting there go on. No Qt.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace bw::test {

// Runs `lettura`; true when the guard had to free it from the pipe `fifo`.
inline bool LiberatoDallaGuardia(const std::string& fifo, const std::function<void()>& lettura)
{
    std::mutex mx;
    std::condition_variable cv;
    bool finito = false;
    std::atomic<bool> intervenuta = false;
    std::thread guardia([&] {
        std::unique_lock<std::mutex> l(mx);
        while (!cv.wait_for(l, std::chrono::seconds(2), [&] { return finito; })) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                intervenuta = true;
                ::close(fd);
            }
        }
    });
    lettura();
    {
        std::lock_guard<std::mutex> l(mx);
        finito = true;
    }
    cv.notify_one();
    guardia.join();
    return intervenuta;
}

}  // namespace bw::test
