#pragma once
// What the file writers of this folder share at the level of the system's
// descriptors: one closer for a descriptor that goes out of scope, and one
// loop that writes a whole text through short writes and interruptions.
// The safe write, the write in place, the copies a save cut short keeps and
// the file a reader holds open between its two steps (FileAperto) all close
// through it; nothing outside this folder uses it by itself.

#include <cerrno>
#include <cstddef>
#include <sys/types.h>
#include <unistd.h>

namespace bw {

// Closes a descriptor when it goes out of scope; -1 holds none. Whoever
// must know how a close went (the last close of a file written, whose
// error says the bytes never reached the disk) takes the descriptor out
// first (Rilascia) and closes it by hand.
struct Descrittore {
    int fd = -1;

    Descrittore() = default;
    explicit Descrittore(int d) : fd(d) {}
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    Descrittore(Descrittore&& altro) noexcept : fd(altro.Rilascia()) {}
    Descrittore& operator=(Descrittore&& altro) noexcept
    {
        if (this != &altro) {
            Chiudi();
            fd = altro.Rilascia();
        }
        return *this;
    }
    ~Descrittore() { Chiudi(); }

    // The descriptor, no longer closed here.
    int Rilascia()
    {
        const int d = fd;
        fd = -1;
        return d;
    }

private:
    void Chiudi()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// Writes all `n` bytes of `byte` at `posizione` in the file, through short
// writes and interruptions (EINTR). False with errno set; a write that
// takes nothing is EIO, never a loop without end.
inline bool ScriviTuttoA(int fd, const char* byte, std::size_t n, off_t posizione)
{
    std::size_t fatto = 0;
    while (fatto < n) {
        const ssize_t k = ::pwrite(fd, byte + fatto, n - fatto, posizione + static_cast<off_t>(fatto));
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (k == 0) {
            errno = EIO;
            return false;
        }
        fatto += static_cast<std::size_t>(k);
    }
    return true;
}

}  // namespace bw
