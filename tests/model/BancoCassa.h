#pragma once
// A small bench for the box procedures: a design state with the air and the
// project defaults of a fresh sheet, a woofer, the English string table,
// plain window doubles and a message recorder.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/state/DesignState.h"
#include "model/state/Finestre.h"
#include "model/state/Messaggi.h"
#include "tests/support/FakeFinestre.h"
#include "tests/support/RisposteCassa.h"

namespace bw::test {

struct Messaggio {
    std::string testo, titolo;
    Icon icona = Icon::None;
};

class RegistroMessaggi : public MessageService {
public:
    std::vector<Messaggio> mostrati;
    Answer show(const std::string& t, const std::string& ti, Icon i, Buttons) override
    {
        mostrati.push_back({t, ti, i});
        return Answer::OK;
    }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override
    {
        return std::nullopt;
    }
};

inline StringTable TabellaDaFile(const char* percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    StringTable t;
    t.parse(ss.str());
    return t;
}

inline StringTable TabellaInglese() { return TabellaDaFile(BW_SOURCE_DIR "/resources/strings/en.txt"); }
inline StringTable TabellaItaliana() { return TabellaDaFile(BW_SOURCE_DIR "/resources/strings/it.txt"); }

// The air a fresh sheet starts from (25 degrees C, 101325 Pa).
inline constexpr double Rho25 = 1.1854132477839954;
inline constexpr double C25 = 346.0310925914028;

struct Banco {
    DesignState s;
    StringTable str = TabellaInglese();
    FakeFinestre w;
    RegistroMessaggi msg;
    Modello m{s, msg, str, w};

    Banco()
    {
        s.TempAria = 25;
        s.PressioneAtm = 101325;
        s.DensitaAria = Rho25;
        s.VelSuono = C25;
        s.CoeffK = CoeffKVuota;
        s.NumDriver = 1;
        s.NumCondotti = 1;
        s.QL = 7;
        s.SezioneCondotto = SezioneCondottoIniziale;
        s.SpessoreLegno = 18;
        // A 30 Hz woofer: Vas 50 litres, Qts 0.35 (with the amplifier).
        s.Vas = 0.05;
        s.Qts = 0.35;
        auto& f = foglio();
        f.c["txtfs"].text = "30";
        f.c["cmballi"].text = "0.707";
        f.c["txtvolume"].text = "1.2";
        f.c["txtingombro"].text = "0.5";
        f.c["cmbrappo"].text = "1.62  1  0.62";
        f.c["imgforma(1)"].visible = false;
        f.c["txtb"].visible = false;
        w.events.clear();
    }

    ControlliMappa& foglio() { return w["frmthsm"]; }
    std::string testo(const std::string& campo) { return foglio().c[campo].text; }
    bool ridisegnato() const
    {
        for (const auto& e : w.events)
            if (e == "redraw box graph")
                return true;
        return false;
    }
};

// Everything a failed computation must leave as it was: every control of
// every window, the box, port and dimension variables and the curves.
inline std::string Istantanea(Banco& b)
{
    std::ostringstream o;
    o.precision(17);
    for (auto& [nome, finestra] : b.w.windows)
        for (auto& [controllo, c] : finestra.c) {
            // A control only read reads as one never touched.
            const Controllo nuovo;
            if (c.text.empty() && c.caption.empty() && c.visible && c.enabled && c.fore == nuovo.fore &&
                c.back == nuovo.back && c.align == nuovo.align)
                continue;
            o << nome << '.' << controllo << '|' << c.text << '|' << c.caption << '|' << c.visible
              << c.enabled << '|' << c.fore << '|' << c.back << '|' << int(c.align) << '\n';
        }
    const DesignState& s = b.s;
    for (double v : {s.Qtc, s.VbChiusa, s.VolApparenteChiusa, s.Fc, s.F3Chiusa, s.Fb, s.F3Reflex,
                     s.VbReflex, s.VolApparenteReflex, s.SezioneCondotto, s.LarghezzaCassa,
                     s.AltezzaCassa, s.ProfonditaCassa})
        o << v << ' ';
    o << s.OffsetGrafico << ' ' << s.CassaX.size() << ' ' << s.CassaY.size();
    for (std::size_t i = 0; i < s.CassaY.size(); i += 97)
        o << ' ' << s.CassaX[i] << ' ' << s.CassaY[i];
    for (const auto& e : b.w.events)
        o << '\n' << e;
    return o.str();
}

}  // namespace bw::test
