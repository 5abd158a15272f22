// Basswright: the whole command line is the path of a project to open.

#include <QApplication>

#include "app/Avvio.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return bw::Esegui();
}
