// How far a text of the file may move when Open works it out again: the
// precision of each text the file holds, and what it allows the numbers of
// a vented box that Open tunes again from its port (StradaCasuale.h).
#include "tests/sheet/StradaCasuale.h"

namespace bw::test {

// The value of a unit in the last digit of a number's text ("36.5369",
// "615.709E-06"); 0 when the text is no number.
double UnitaUltimaCifra(const std::string& t)
{
    if (t.empty() || !std::isfinite(Val(t)))
        return 0;
    const std::size_t e = t.find_first_of("Ee");
    const std::string mantissa = t.substr(0, e);
    if (mantissa.find_first_not_of("0123456789.-") != std::string::npos)
        return 0;
    const std::size_t punto = mantissa.find('.');
    const int decimali = punto == std::string::npos ? 0 : static_cast<int>(mantissa.size() - punto - 1);
    const int esponente = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
    return std::pow(10.0, esponente - decimali);
}

double StradaCasuale::precisione(const char* campo, const std::string& testo) const
{
    if (const auto t = digitati_.find(campo); t != digitati_.end() && t->second == testo)
        return 0;
    const double u = UnitaUltimaCifra(testo), v = std::fabs(Val(testo));
    return u > 0 && v > 0 ? u / v : 0;
}

double StradaCasuale::ricalcolo(const std::string& campo, const DatiProgetto& d) const
{
    // The design's net volume is read from its text, and a closed box's
    // resonance follows it: Fc = Fs sqrt(1 + VasT 1.400823478 / (k Vb))
    // moves by at most half its precision.
    const double pVn = precisione("txtvolnetto", d.txtvolnetto);
    if (campo == "Vb" && d.blocco != TipoBlocco::Nessuno)
        return pVn;
    if (campo == "F" && d.blocco == TipoBlocco::Chiusa)
        return pVn / 2;
    if (campo == "Qtc" && d.blocco == TipoBlocco::Chiusa)  // read from the alignment's text
        return precisione("cmballi", d.cmballi);
    if (d.blocco != TipoBlocco::Reflex)
        return -1;
    // Open tunes the box again from the port's effective length (when it
    // is a number) with the end corrections of the diameter or sides shown,
    // the section and the apparent volume: Fb = c / (2 pi) sqrt(S / (V La)),
    // so each text moves Fb by half its own precision. The apparent volume
    // is the net volume's, filled (V = Vnet 1.400823478 / k), when its text
    // is that volume cut to its characters; a litre text at the largest
    // double stands for any volume beyond it.
    const double Vn = Val(d.txtvolnetto), Va = Val(d.txtvolappa);
    const double VaNetto = Vn * 1.400823478 / d.CoeffK;
    const bool dalNetto = std::isfinite(VaNetto) ? std::fabs(Va - VaNetto) <= UnitaUltimaCifra(d.txtvolappa)
                                                 : Va >= 1.797e308;
    const double pV = dalNetto ? pVn : precisione("txtvolappa", d.txtvolappa);
    // A rectangular port is tuned by the product of its sides as shown,
    // before the save and after Open alike; a round one by the section
    // that reads back as both its text and the diameter shown, within the
    // closer of the two.
    const double pS =
        d.LatoB ? 0 : std::min(precisione("txtareasez", d.txtareasez), 2 * precisione("cmbDoa", d.cmbDoa));
    const bool lunghezza = UnitaUltimaCifra(d.txtlungmis) > 0;
    // The apparent length is the effective length and the two end
    // corrections, which follow the texts shown both times.
    const double pLa = precisione("txtlungmis", d.txtlungmis) * Val(d.txtlungmis) /
                       std::max(Val(d.txtlungappa), Val(d.txtlungmis));
    // A port too short to hold keeps the tuning of the Fb text.
    const double pFb = lunghezza ? (pV + pLa + pS) / 2 : precisione("txtfb", d.txtfb);
    if (campo == "txtfb" || campo == "F")
        return pFb;
    if (campo == "S")  // the section of one port in the design
        return d.LatoB ? precisione("cmbDoa", d.cmbDoa) + precisione("txtb", d.txtb) : pS;
    if (campo == "txtfreriso")  // sqrt(Fb Fs)
        return (pFb + precisione("txtfs", d.txtfs)) / 2;
    if (campo == "txtminsv")  // Sd sqrt(2 pi Fb Xmax / 0.075 c)
        return pFb / 2;
    if (campo == "txtlungappa")  // a length sized again: La = S / (Fb^2 V) times constants
        return lunghezza ? pLa : 2 * pFb + pV + pS;
    if (campo == "txtareasez")  // a rectangle's section: its sides as shown
        return d.LatoB ? precisione("cmbDoa", d.cmbDoa) + precisione("txtb", d.txtb) : 0;
    return -1;
}

}  // namespace bw::test
