#include "model/files/FileProgetto.h"

#include <algorithm>
#include <cmath>

#include "model/fields/CampiFoglio.h"
#include "model/files/FileTesto.h"
#include "model/files/RigheProgetto.h"
#include "model/files/ValoriProgetto.h"
#include "model/state/Messaggi.h"
#include "model/state/Numeri.h"

namespace bw {

namespace {

using namespace righe_progetto;

// A full number of the design state, in the digits that read back to the
// very same double, so that Open gives back the design that was saved.
std::string Numero(double x)
{
    return x == 0 ? std::string("0") : NumeroEsatto(x);
}

// --- Writing ---------------------------------------------------------------

class Scrittore {
public:
    void Riga(std::string_view chiave, std::string_view valore)
    {
        t_ += chiave;
        // No field of the sheet holds more than its line takes in either
        // encoding (RigaMassimaProgetto); a value of a record from elsewhere
        // that is longer is cut there, at a character's boundary, rather
        // than make a file that no reader opens. Measured in UTF-8, never
        // shorter than the same text in Windows-1252. (One byte is spared.)
        if (chiave.size() + valore.size() >= RigaMassimaProgetto) {
            std::size_t n = RigaMassimaProgetto - 1 - chiave.size();
            while (n > 0 && (static_cast<unsigned char>(valore[n]) & 0xC0) == 0x80)
                --n;
            valore = valore.substr(0, n);
        }
        // Line breaks would split the value over two lines, and a NUL byte
        // would make the file unreadable: both become blanks.
        for (char c : valore)
            t_ += (c == '\r' || c == '\n' || c == '\0') ? ' ' : c;
        t_ += "\r\n";
    }
    void Testo(std::string_view chiave, const std::string& valore, const char* predefinito = nullptr)
    {
        Riga(chiave, valore.empty() && predefinito ? std::string_view(predefinito) : valore);
    }
    std::string Fine() { return std::move(t_); }

private:
    std::string t_;
};

}  // namespace

std::string TestoProgetto(const DatiProgetto& d, const StringTable& str)
{
    Scrittore w;
    for (const RigaFissa& r : righeFisse) {
        const std::string& testo = d.*r.testo;
        switch (r.tipo) {
        case Tipo::Testo:
        case Tipo::DataModifica:
            w.Testo(r.chiave, testo, r.predefinito);
            break;
        case Tipo::Commento: {
            // Its line breaks become blanks in Riga. The sheet's comment
            // holds no more than CommentoMassimo bytes; a longer one of a
            // record from elsewhere is cut there, so that the file opens.
            std::string commento = testo;
            TagliaAlLimite(LimiteDi(*CampoFoglioDi("txtcommento")), {}, commento, {});
            w.Testo(r.chiave, commento);
            break;
        }
        case Tipo::DataAggiunta:
            w.Riga(r.chiave, DataValida(testo) ? testo : d.DataModifica);
            break;
        case Tipo::Zmax:
            w.Riga(r.chiave, d.ZmaxImpedenza != 0 ? NumeroInTesto(d.ZmaxImpedenza) : testo);
            break;
        case Tipo::Fs:
            w.Riga(r.chiave, d.FsImpedenza != 0 ? NumeroInTesto(d.FsImpedenza) : testo);
            break;
        }
    }
    if (d.blocco != TipoBlocco::Nessuno) {
        const bool reflex = BloccoReflex(d.blocco);
        switch (d.blocco) {
        case TipoBlocco::Nessuno:
            break;
        case TipoBlocco::Chiusa:
            w.Riga("ClosedBox", "");
            w.Testo("Alignment=", d.cmballi);
            break;
        case TipoBlocco::Reflex:
            w.Riga("VentedBox", "");
            w.Testo("Ql=", d.cmbql);
            break;
        }
        w.Testo("BoxShape=", d.cmbforma);
        w.Testo("Ratio=", d.cmbrappo);
        w.Testo("W=", d.txtl);
        w.Testo("H=", d.txth);
        w.Testo("D=", d.txtp);
        if (!d.txtld.empty())
            w.Testo("Ld=", d.txtld);
        w.Testo("BoxVolume=", d.txtboxvolume);
        if (reflex) {
            w.Testo("VentNum=", d.cmbnumcond);
            w.Testo("MeasuredVent=", d.txtlungmis);
            w.Testo("ApparentVent=", d.txtlungappa);
            w.Testo("DiamOSideA=", d.cmbDoa);
            w.Testo("SectArea1Vent=", d.txtareasez);
            w.Testo("SectAreaTot=", d.txtseztot);
            w.Testo("MinAreaSect=", d.txtminsv);
            if (d.LatoB)
                w.Testo(str(200) == "Lato b" ? "Lato b=" : "Side b=", d.txtb);
        }
        w.Testo("DriversNum=", d.cmbnumdriver);
        w.Testo("NetVolume=", d.txtvolnetto);
        w.Testo("OccupiedVol=", d.txtingombro);
        w.Testo("DriverVol=", d.txtvoloccu);
        w.Testo("Fb=", d.txtfb);
        w.Testo("Freq.riso=", d.txtfreriso);
    }
    w.Testo("ApparentVol=", d.txtvolappa);
    w.Testo("Kint=", d.cmbk);
    w.Riga("Kinternal=", Numero(d.CoeffK));
    w.Riga("roo=", Numero(d.DensitaAria));
    w.Riga("EBP=", Numero(d.EBP));
    // The displaced volume is only shown, and worked out again from the
    // texts at every save: to 15 digits, as always (0.429, not the product's
    // 0.42900000000000005); one whose 15 digits would lie beyond the doubles
    // (two huge texts multiplied) is written as none.
    const double Vd = Val(d.txtxmax) * Val(d.txtsd) * d.NumDriver;
    constexpr double VdMassimo = 1.79769313486231e308;  // the largest double to 15 digits, rounded down
    w.Riga("Vd=", std::fabs(Vd) <= VdMassimo && Vd != 0 ? NumeroInTesto(Vd) : std::string("0"));
    w.Riga("SPLmax=", Numero(d.SplMaxRiferimento));
    w.Riga("USPL=", Numero(d.SplRiferimento));
    if (d.F3Reflex != 0)
        w.Riga("Fb-3dB=", Numero(d.F3Reflex));
    w.Riga("WidthPrism=", Numero(d.LarghezzaCassa));
    w.Riga("HeightPrism=", Numero(d.AltezzaCassa));
    w.Riga("DepthPrism=", Numero(d.ProfonditaCassa));
    if (FormaTrapezoidale(d.cmbforma)) {
        w.Riga("DepthPrismTrapez=", Numero(d.ProfonditaTrapezio));
        w.Riga("WidthRearPrism=", Numero(d.LarghezzaPosteriore));
        w.Testo("TiltDegrees=", d.cmbgradi);
    }
    w.Testo("WooferWiring=", d.Collegamento);
    w.Riga("RsAmplifier=", Numero(d.Rs));
    w.Riga("WoodThickness=", Numero(d.SpessoreLegno));
    return CodificaTesto(w.Fine());
}

bool SalvaFileProgetto(const std::string& percorso, const DatiProgetto& d, const StringTable& str,
                       Motivo& errore)
{
    return ScriviFileSicuro(percorso, TestoProgetto(d, str), errore);
}

const CampoProgetto* CampoRifiutato(const DatiProgetto& d, EsitoValore& esito)
{
    esito = EsitoValore::Ammesso;
    for (const CampoProgetto& c : CampiDelFoglio()) {
        const std::string_view nome = c.controllo;
        if (!CampoNelFile(d, c) || nome == "txtdatacreaz" || (nome == "txtzmax" && d.ZmaxImpedenza != 0) ||
            (nome == "txtfs" && d.FsImpedenza != 0))
            continue;
        const CampoFoglio* campo = CampoFoglioDi(nome);
        if (!campo)
            continue;
        const std::string& testo = d.*c.testo;
        // The writer's text for an empty field stands for that field.
        const auto riga = std::find_if(std::begin(righeFisse), std::end(righeFisse),
                                       [&](const RigaFissa& r) { return r.testo == c.testo; });
        if (riga != std::end(righeFisse) && riga->predefinito && testo == riga->predefinito)
            continue;
        esito = GiudicaValore(*campo, testo);
        if (esito != EsitoValore::Ammesso)
            return &c;
    }
    return nullptr;
}

}  // namespace bw
