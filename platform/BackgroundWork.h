#pragma once
// Work that takes longer than a frame of the screen, done off the window's
// thread so that the windows keep repainting meanwhile (a progress bar
// moving, a window uncovered or resized drawn again).
//
// While the work runs the program behaves as under a modal progress box:
// the user's clicks, keys and wheel turns are held back from every window,
// the pointer shows the program busy, and nothing the work will write into
// can change under it. A window may still be closed (its close box, the
// desktop ending the session): the window that started the work stops it
// as it goes. The work itself
// touches no window and nothing of the design: it reads into its own
// result, posts its progress, and the window's thread takes the result
// when it is over. The window that started it stops it (`stop`) before it
// goes; a stopped work's result and late progress are dropped. An exception
// thrown by the work never leaves its thread (where it would end the
// program): the work ends there, and the window's thread is handed the
// exception in place of a result, to refuse with its reason (ReasonOf).
//
//   work_.start([r](std::stop_token stopToken, const BackgroundWork::Progress& progress) { ... },
//               [this](int v) { bar->setValue(v); },
//               [this, r](std::exception_ptr error) { ... refused, or r read whole ... });

#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "model/files/Motivo.h"

namespace bw {

class BackgroundWork : public QObject {
public:
    // Called on the work's thread: hands a progress value to the window's
    // thread (in order; the first at once, then at most one a frame of the
    // screen, the rest dropped) and answers whether the work may go on.
    using Progress = std::function<bool(int value)>;
    using Work = std::function<void(std::stop_token stopToken, const Progress& progress)>;
    // Called on the window's thread when the work has ended by itself: with
    // nothing when it ran to its end, with the exception that ended it
    // otherwise (what it wrote meanwhile is then half done: not to be read).
    using Done = std::function<void(std::exception_ptr error)>;

    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    // Starts `work` on a thread of its own. `onProgress` runs on the
    // window's thread for each value posted while the work still runs,
    // `onDone` once when it has ended by itself or by an exception (its
    // thread over, all it wrote there to read). False, and nothing started,
    // while a work runs.
    bool start(Work work, std::function<void(int)> onProgress, Done onDone);

    // Asks the work to stop and waits for it; neither handler runs any more
    // and the user's input goes through again. Nothing when none runs.
    void stop();

    bool running() const { return running_; }

    // Tests only: called on the work's thread after each progress value is
    // posted, with the work's stop token (a test holds the work there and
    // lets it go, or stops it, to see the window meanwhile; or throws, as
    // the work's own code might).
    std::function<void(std::stop_token)> pauseForTests;

private:
    class InputHold;
    void finish(std::uint64_t generation);
    void release();

    std::jthread thread_;
    std::unique_ptr<InputHold> inputHold_;
    std::function<void(int)> onProgress_;
    Done onDone_;
    std::exception_ptr error_;
    std::uint64_t generation_ = 0;
    bool running_ = false;
};

// What the first work of a run would otherwise make while the builder
// waits, made ready now: the busy pointer's shape, which the desktop reads
// from its cursor theme the first time a window of the program takes it
// (on X11 a file of images, some milliseconds). It is taken by a window
// made for it alone, never shown, and gone before this returns: no window
// appears, the pointer does not change, nothing stays but the shape the
// platform keeps for the program's windows. Call from the window's thread,
// once the windows stand.
void PrepareBusyPointer();

// Why a work ended by `error` did not finish, as a refusal's reason: memory
// short is the system's "Cannot allocate memory", a system error its
// system's reason, any other exception what it says of itself.
Motivo ReasonOf(const std::exception_ptr& error);

}  // namespace bw
