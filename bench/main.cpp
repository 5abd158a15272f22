// Every timing runs inside a live GUI application, as the program's own
// computations do: the graphics stack it starts changes how fast plain
// floating-point code runs (see PulisciRegistriVettoriali), so a figure taken
// without it would not be the one a user waits for. A full widget
// application, as the program's, for the timings of its windows; and the
// C library keeping freed memory, and one heap for every thread, as the
// program has it keep from its first line (platform/WorkingMemory.h).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/WorkingMemory.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bw::KeepWorkingMemory();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
