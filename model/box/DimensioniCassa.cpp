/*
 * Finds box sizes in centimetres. DimensioniCassa scales a cube of the sheet's gross volume by the
 * chosen ratio and writes the result to both the sheet and the stored dimensions. The trapezoid is
 * separate: ProfonditaDaAngolo solves a quadratic and reports failure as a string id, which
 * VerificaAngoloTrapezio turns into a message and -1.
 */
#include "model/box/DimensioniCassa.h"

#include <cmath>
#include <string>

#include "model/box/CalcoliCassa.h"
#include "model/state/Finestre.h"
#include "model/state/Numeri.h"

namespace bw {

double ArrotondaUnDecimale(double x)
{
    return std::nearbyint(x * 10) / 10;
}

void ImpostaCassaPrismatica(Modello& m)
{
    const StringTable& str = m.str;
    Controlli& f = m.sheet();
    f.SetVisible("imgbox(0)", true);
    f.SetVisible("imgbox(1)", false);
    f.SetText("txtld", "");
    for (const char* nome : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
        f.SetEnabled(nome, false);
    f.SetText("cmbforma", str(504));
}

void DimensioniCassa(Modello& m)
{
    Controlli& f = m.sheet();
    const double V = Val(f.Text("txtboxvolume"));  // litres
    // A volume of 27 gives a = 3, so with 1.62 and 0.62 the box is 30 wide, 48.6 high and 18.6
    // deep: about 27.1 litres, since 1.62 * 0.62 is slightly above 1.
    const double a = std::pow(V, 1.0 / 3.0);       // side of the cube, dm
    ImpostaCassaPrismatica(m);

    const std::string rapporto = f.Text("cmbrappo");
    double altezza = 0, profondita = 0;  // relative to the width
    if (rapporto == "1.62  1  0.62" || rapporto == "Non standard") {
        altezza = 1.62;
        profondita = 0.62;
    } else if (rapporto == "1.25  1  0.8") {
        altezza = 1.25;
        profondita = 0.8;
    } else {
        return;
    }
    if (!interno::Positivi(V, a))
        return;

    DimensioniInterneCassa& s = m.s;
    s.LarghezzaCassa = 10 * a;
    f.SetText("txtl", FormattaNumero(ArrotondaUnDecimale(s.LarghezzaCassa)));
    s.AltezzaCassa = a * altezza * 10;
    f.SetText("txth", FormattaNumero(ArrotondaUnDecimale(s.AltezzaCassa)));
    s.ProfonditaCassa = a * profondita * 10;
    f.SetText("txtp", FormattaNumero(ArrotondaUnDecimale(s.ProfonditaCassa)));
    if (rapporto == "Non standard")
        f.SetText("cmbrappo", "1.62  1  0.62");
}

int ProfonditaDaAngolo(double area, double larghezza, double gradi, double& profondita)
{
    const double t = std::tan(gradi * PiGreco / 180);
    if (!interno::Positivi(t, area, larghezza))
        return 284;
    // Negative when the section exceeds larghezza^2 / (4 t), the triangle in which the side walls
    // already meet.
    const double delta = larghezza * larghezza - 4 * t * area;
    if (delta < 0)
        return 196;
    const double radice = std::sqrt(delta);
    const double p1 = (radice + larghezza) / (2 * t);
    // The larger root lies past the point where the walls cross: width 40, t = 0.1 and area 1000
    // give 373.2 and 26.8, while the walls meet at 200.
    const double p2 = (larghezza - radice) / (2 * t);
    const double p = p2 < p1 ? p2 : p1;
    if (!interno::Positivi(p))  // sizes beyond the range of a double
        return 284;
    // Written on success alone, so a refusal leaves the caller's value as it was.
    profondita = p;
    return 0;
}

double VerificaAngoloTrapezio(Modello& m, double area, double larghezza, double gradi)
{
    double profondita = 0;
    if (const int messaggio = ProfonditaDaAngolo(area, larghezza, gradi, profondita)) {
        m.msg.show(m.str(messaggio), m.str(108), Icon::Critical);
        return -1;
    }
    return profondita;
}

}  // namespace bw
