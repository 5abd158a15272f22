#pragma once
// The program's working memory. A measured response or an impedance sweep
// of tens of thousands of points takes a few megabytes each time it is read
// and drawn (the file's bytes, its columns, the curve's segments, the
// polyline painted); the C library would give them back to the system when
// they are freed and take them again at the next import, page by page, each
// page first touched costing a fault (tens of microseconds on a busy
// machine: the import's time several times over). So the program keeps
// what it freed for the next use, and takes a first store of it from the
// system once, off the window's thread, while the builder looks at the
// frame. Every thread of the program takes its memory from that one store:
// a long sweep read on a thread of its own (BackgroundWork) would otherwise
// be given a heap of its own by the C library, empty, and touch every page
// of the file's text and of its records for the first time.

namespace bw {

// Freed memory stays in the program (up to a bound) instead of going back
// to the system, and every thread allocates from the one heap. Call first
// thing in main, before the application object: its platform may start
// threads of their own (the X11 connection's reader), and a thread that
// has allocated before keeps a heap of its own.
void KeepWorkingMemory();

// The first store of working memory taken from the system on a thread of
// Qt's pool (the application object waits for it at its end), so that the
// first import finds it ready. Call after KeepWorkingMemory, from the
// window's thread.
void PrepareWorkingMemory();

}  // namespace bw
