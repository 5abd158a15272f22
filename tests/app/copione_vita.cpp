// The program as it runs on the desktop (app/Avvio, what main() runs), with
// one builder's path scripted after start-up: the frame closed while a
// separate window stays, then that window closed, by its code or its close
// box. The test that starts it (test_vita_finestre.cpp) waits for it to
// end. argv[1] names the path; the program is started with no command line.
// On stdout it says "still running" when the frame has gone and the window
// left open still stands. The path "copie" only closes the frame; its
// message boxes are written on stdout ("box: <title>", then the text) and
// answered OK, for the test of what the start names. The path "limite"
// saves a file beyond a file-size limit of 4 KB once the frame stands, says
// on stdout what the save answered, and closes the frame.
#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Avvio.h"
#include "app/FrmAbout.h"
#include "app/Mdithsm.h"
#include "model/files/FileTesto.h"
#include "platform/StringTables.h"
#include "platform/Program.h"
#include "platform/WorkingMemory.h"
#include "tests/support/MisureSintetiche.h"
#include "tools/FrmValori.h"

namespace {

using bw::Form;
using bw::Mdithsm;
using bw::Program;

// Runs the steps one after the other, each from the event loop, 300 ms
// after the one before began (a step may wait on a box).
void Passo(const std::shared_ptr<const std::vector<std::function<void()>>>& passi, std::size_t i)
{
    if (i >= passi->size())
        return;
    QTimer::singleShot(300, qApp, [passi, i] {
        Passo(passi, i + 1);
        (*passi)[i]();
    });
}

void Passi(std::vector<std::function<void()>> passi)
{
    Passo(std::make_shared<const std::vector<std::function<void()>>>(std::move(passi)), 0);
}

// The box in front is answered as the builder does, with OK.
void RispondiOk()
{
    QTimer::singleShot(200, qApp, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
        else
            RispondiOk();
    });
}

// The boxes of the path "copie": written on stdout, answered OK.
class BoxSuStdout : public bw::MessageService {
public:
    bw::Answer show(const std::string& text, const std::string& title, bw::Icon, bw::Buttons) override
    {
        std::printf("box: %s\n%s\n", title.c_str(), text.c_str());
        std::fflush(stdout);
        return bw::Answer::OK;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

// Says so when the frame has gone and `finestra` still stands.
void DiceSeResta(Program& p, Mdithsm& frame, const char* finestra)
{
    const Form* f = p.windows.findByName(finestra);
    if (!frame.isVisible() && f && f->isVisible())
        std::printf("still running: %s\n", finestra);
    std::fflush(stdout);
}

// A separate window shown, the frame closed, then `chiudi` closes the window.
void FrameEPoi(Program& p, Mdithsm& frame, const char* finestra, std::function<void()> mostra,
               std::function<void()> chiudi)
{
    Passi({std::move(mostra), [&frame] { frame.close(); },
           [&p, &frame, finestra] { DiceSeResta(p, frame, finestra); }, std::move(chiudi)});
}

void Percorso(const std::string& nome, Program& p, Mdithsm& frame)
{
    const auto about = [&p]() -> bw::FrmAbout& { return dynamic_cast<bw::FrmAbout&>(*p.windows.findByName("frmAbout")); };
    const auto valf = [&p]() -> bw::FrmValori& { return dynamic_cast<bw::FrmValori&>(*p.windows.findByName("frmvalf")); };
    const auto mostraAbout = [&frame] { frame.mnuinformazioni_Click(); };
    const auto mostraValf = [&p] {
        // A coil of 6.2 ohm and 0.5 mH as the tools' impedance curve.
        bw::DesignState& s = p.stato;
        s.ImpedenzaStrumentiX.clear();
        s.ImpedenzaStrumentiY.clear();
        for (const bw::test::RecordImpedenza& r : bw::test::Bobina(6.2, 0.5e-3, bw::test::Frequenze(100, 20000, 100))) {
            s.ImpedenzaStrumentiX.push_back(r.f);
            s.ImpedenzaStrumentiY.push_back(r.z);
        }
        p.finestre.Show("frmvalf");
    };
    if (nome == "about-ok")
        FrameEPoi(p, frame, "frmAbout", mostraAbout, [about] { about().cmdok_Click(); });
    else if (nome == "about-chiudi")
        FrameEPoi(p, frame, "frmAbout", mostraAbout, [about] { about().mnuchiudi->trigger(); });
    else if (nome == "about-chiusura")
        FrameEPoi(p, frame, "frmAbout", mostraAbout, [about] { about().close(); });
    else if (nome == "valf-chiudi")
        FrameEPoi(p, frame, "frmvalf", mostraValf, [valf] { valf().mnuchiudi->trigger(); });
    else if (nome == "valf-calcola")
        FrameEPoi(p, frame, "frmvalf", mostraValf, [valf] {
            valf().SetText("txtf1", "1000");
            valf().SetText("txtf2", "5000");
            RispondiOk();  // the inductance found
            valf().cmdavanti_Click();
        });
    else if (nome == "frame" || nome == "copie")
        Passi({[&frame] { frame.close(); }});
    else if (nome == "limite")
        Passi({[&frame] {
            rlimit limite{};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            rlimit stretto = limite;
            stretto.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &stretto);
            const char* casa = std::getenv("XDG_CONFIG_HOME");
            bw::Motivo errore;
            const bool salvato = bw::ScriviFileSicuro(std::string(casa ? casa : "/tmp") + "/limite.pro",
                                                      std::string(65536, 'x'), errore);
            ::setrlimit(RLIMIT_FSIZE, &limite);
            std::printf("%s\n", salvato ? "saved" : errore.Testo(bw::LoadTable(bw::Language::English)).c_str());
            frame.close();
        }});
    else
        Passi({[&nome] {
            std::printf("no path named %s\n", nome.c_str());
            QCoreApplication::exit(2);
        }});
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string percorso = argc > 1 ? argv[1] : "";
    int solo = 1;  // the program's own command line stays empty
    bw::KeepWorkingMemory();
    QApplication app(solo, argv);
    BoxSuStdout boxes;
    bw::SostitutiAvvio sostituti;
    if (percorso == "copie")
        sostituti.messaggi = &boxes;
    return bw::Esegui([&percorso](Program& p, Mdithsm& frame) { Percorso(percorso, p, frame); }, sostituti);
}
