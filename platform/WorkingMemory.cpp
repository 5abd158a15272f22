#include "platform/WorkingMemory.h"

#include <QThreadPool>
#include <cstdlib>

#if defined(__GLIBC__)
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#endif

namespace bw {

namespace {

// What an import of a 65 536-line response takes at its height is about
// 6 MB; twice that and more is kept, a sweep's analysis leaving room too.
constexpr std::size_t StoreSize = 16u << 20;

}  // namespace

void KeepWorkingMemory()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the most the library takes here) come from the
    // program's own heap, not straight from the system; up to 32 MB freed
    // at its end stays there, and 16 MB of it whenever it is trimmed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, static_cast<int>(StoreSize));
    // One heap for every thread: the store below serves a reading on a
    // thread of its own too. The program's threads allocate little at a
    // time, and each keeps a small cache of its own before the heap's lock.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void PrepareWorkingMemory()
{
#if defined(__GLIBC__)
    // Taken here, on the window's thread, so that it lies in the heap the
    // window's code allocates from; each of its pages is touched, and the
    // block freed back into that heap, on the pool's thread.
    auto* blocco = static_cast<char*>(std::malloc(StoreSize));
    if (!blocco)
        return;
    QThreadPool::globalInstance()->start([blocco] {
        // Filled once by the system, as a file read into it will be: on
        // some virtual machines the system's first copy into a page costs
        // as much as a fault, even on a page the program has touched (1.5
        // MB read in 3 ms instead of 0.2). Then touched by the program.
        if (const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC); zero >= 0) {
            for (std::size_t n = 0; n < StoreSize;) {
                const ssize_t r = ::read(zero, blocco + n, StoreSize - n);
                if (r <= 0)
                    break;
                n += static_cast<std::size_t>(r);
            }
            ::close(zero);
        }
        volatile char* pagine = blocco;
        for (std::size_t i = 0; i < StoreSize; i += 4096)
            pagine[i] = 0;
        std::free(blocco);
    });
#endif
}

}  // namespace bw
