#pragma once
// The running program as app/main.cpp builds it: the desktop's services,
// the graph windows registered, the main frame loaded and shown in the
// screen's work area. Only the message boxes and the file dialogs carry the
// timeline's hand (Servizi.h), the file-type registration goes to a registry
// file of the run, and no project is named on the command line.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <memory>
#include <string>

#include "app/Mdithsm.h"
#include "bench/timeline/Servizi.h"
#include "graphs/FinestreGrafici.h"
#include "platform/Program.h"
#include "platform/Services.h"
#include "platform/Stampa.h"
#include "platform/StringTables.h"

namespace bw::timeline {

struct ProgrammaReale {
    ProgrammaReale(const std::string& cartellaProgramma, const QString& fileRegistro)
        : dialoghi(cartellaProgramma), registry(fileRegistro), stampa(lingua),
          program(messaggi, dialoghi, lingua, screen, registry, help, clock, processi, stampa, cartellaProgramma, "")
    {
        RegistraFinestreGrafici(program);
        frame = std::make_unique<Mdithsm>(program);
        stampa.setParent(frame.get());
    }
    ~ProgrammaReale()
    {
        program.stato.Modificato = false;
        frame.reset();
    }
    // Start-up as main() goes on: false when the program would end there.
    bool Avvia()
    {
        if (!frame->MDIForm_Load())
            return false;
        const QScreen* schermo = QGuiApplication::primaryScreen();
        frame->MostraNellaArea(schermo ? schermo->availableGeometry() : QRect(0, 0, 1200, 800));
        return true;
    }

    MessaggiCronometro messaggi;
    DialoghiCronometro dialoghi;
    QtScreenService screen;
    IniRegistry registry;
    DesktopHelpService help;
    SystemClock clock;
    DesktopProcessStarter processi;
    Lingua lingua = LinguaDiSistema();
    QtStampa stampa;
    Program program;
    std::unique_ptr<Mdithsm> frame;
};

}  // namespace bw::timeline
