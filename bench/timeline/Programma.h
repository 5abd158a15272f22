#pragma once
// The running program, as app/Avvio.cpp starts it (bw::Esegui: the same
// services, windows, icon and start-up), seen by the timeline: only the
// message boxes and the file dialogs carry the timeline's hand (Servizi.h),
// the file-type registration goes to a registry file of the run, the
// program's folder is the one of the built program and no project is named
// on the command line.
#include "app/Mdithsm.h"
#include "bench/timeline/Servizi.h"
#include "platform/Program.h"
#include "platform/Print.h"

namespace bw::timeline {

struct ProgrammaReale {
    Program& program;
    Mdithsm* frame;
    QtPrint& stampa;
    MessaggiCronometro& messaggi;
    DialoghiCronometro& dialoghi;
};

}  // namespace bw::timeline
