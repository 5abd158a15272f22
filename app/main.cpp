// Basswright: the whole command line is the path of a project to open.

#include <QApplication>

#include "app/Avvio.h"
#include "platform/WorkingMemory.h"

int main(int argc, char* argv[])
{
    // Before any thread starts, the application object's own among them.
    bw::KeepWorkingMemory();
    QApplication app(argc, argv);
    return bw::Esegui();
}
