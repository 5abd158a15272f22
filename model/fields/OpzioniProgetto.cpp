#include "model/fields/OpzioniProgetto.h"

#include <cmath>

#include "model/state/Numeri.h"

namespace bw {

TestiOpzioni OpzioniMostrate(const ImpostazioniProgetto& s)
{
    return {s.Collegamento, FormattaNumero(s.Rs), FormattaNumero(s.SpessoreLegno)};
}

PianoOpzioni PianificaOpzioni(const TestiOpzioni& ora, const TestiOpzioni& mostrati, const ImpostazioniProgetto& s)
{
    PianoOpzioni piano;
    if (ora.rs.empty()) {
        piano.messaggio = 158;
        return piano;
    }
    // A thickness of 0.4 mm would be kept as 0 and one of 40000 mm does not
    // fit: neither is a thickness greater than zero the project can keep.
    const double spessore = std::nearbyint(Val(ora.spessore));
    if (ora.spessore.empty() || !(spessore >= 1 && spessore <= SpessoreMassimo)) {
        piano.messaggio = 159;
        return piano;
    }
    piano.Collegamento = ora.collegamento.empty() ? s.Collegamento : ora.collegamento;
    piano.Rs = ora.rs == mostrati.rs ? s.Rs : Val(ora.rs);
    piano.SpessoreLegno = static_cast<int>(spessore);
    piano.cambiato = piano.Collegamento != s.Collegamento || piano.Rs != s.Rs ||
                     piano.SpessoreLegno != s.SpessoreLegno;
    return piano;
}

void ApplicaOpzioni(const PianoOpzioni& piano, ImpostazioniProgetto& s)
{
    s.Collegamento = piano.Collegamento;
    s.Rs = piano.Rs;
    s.SpessoreLegno = piano.SpessoreLegno;
}

}  // namespace bw
