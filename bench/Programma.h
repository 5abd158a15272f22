#pragma once
// The whole program for a timing of its windows: the design, the main frame
// with every window registered as at start-up (the real graph windows
// included), shown at its start size, and silent services: every box
// answered OK unseen, each Open dialog answered with `dialoghi.prossimo`.
#include <QCoreApplication>
#include <QRect>
#include <optional>
#include <string>
#include <utility>

#include "app/Mdithsm.h"
#include "bench/Modellino.h"
#include "graphs/FinestreGrafici.h"
#include "platform/Program.h"
#include "platform/Print.h"
#include "tests/support/Copione.h"

namespace bw::bench {

struct DialoghiMuti : DialoghiFile {
    std::optional<std::string> prossimo;
    std::optional<std::string> Apri(const DialogoFile&) override { return std::exchange(prossimo, std::nullopt); }
    std::optional<std::string> Salva(const DialogoFile&) override { return std::nullopt; }
};

struct Programma {
    Silenzio msg;
    DialoghiMuti dialoghi;
    test::SchermoFinto screen;
    test::RegistroFinto registry;
    test::GuidaFinta help;
    test::OrologioFinto clock;
    test::ProcessiFinti processi;
    QtPrint stampa{Language::English};
    Program p{msg, dialoghi, Language::English, screen, registry, help, clock, processi, stampa, "/opt/basswright", ""};
    Mdithsm* frame = nullptr;

    Programma()
    {
        RegistraFinestreGrafici(p);
        frame = new Mdithsm(p);
        frame->MDIForm_Load();
        // The frame at its start size on a 1280 x 1024 screen.
        frame->MostraNellaArea(QRect(0, 0, 1280, 1024));
        QCoreApplication::processEvents();
    }
    ~Programma()
    {
        p.stato.Modificato = false;
        delete frame;
        Svuota();
    }
    // Closes the sheet (unmodified: no question) and lets Qt delete what
    // was closed, as the event loop would between two commands.
    void ChiudiFoglio()
    {
        p.stato.Modificato = false;
        if (Form* f = p.windows.findByName("frmthsm"))
            f->Unload();
        Svuota();
    }
    static void Svuota()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

}  // namespace bw::bench
