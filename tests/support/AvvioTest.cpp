// Test runner for tests that need the desktop: one QApplication for all,
// under the program's memory rule.
//
// A wrong name is a test failure, never a warning that scrolls by: every
// warning the runtime gives for a control, window, picture, label array, tab,
// queued key that does not exist, and every thing one window asks of
// another that nothing provides (platform/Links.h), fails the test
// that caused it.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/WorkingMemory.h"

namespace {

QtMessageHandler previous = nullptr;

bool NomeSconosciuto(const QString& m)
{
    static const char* const segni[] = {
        "has no control named", "no window named", "has no picture named",
        "has no labels named",  "no tab with key", "SendKeys: unknown key",
        "nothing provides",
    };
    for (const char* s : segni)
        if (m.contains(QLatin1String(s)))
            return true;
    return false;
}

void Messaggio(QtMsgType type, const QMessageLogContext& context, const QString& m)
{
    if (type == QtWarningMsg && NomeSconosciuto(m))
        ADD_FAILURE() << "unknown name: " << m.toStdString();
    if (previous)
        previous(type, context, m);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    // The program's memory rule, from before any thread as in its main.
    bw::KeepWorkingMemory();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    previous = qInstallMessageHandler(Messaggio);
    return RUN_ALL_TESTS();
}
