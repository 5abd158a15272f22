// What the keys, pastes and drops may do in each field of the sheet: the
// numeric key rule (platform/NumericKeys) in each field's variant, Enter
// moving the focus on, and text fields whose Enter goes to the next field.
#include <QString>

#include "model/state/Numeri.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/NumericKeys.h"
#include "model/fields/CampiFoglio.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::CollegaTasti()
{
    for (const CampoFoglio& campo : CampiFoglio()) {
        Control* c = controllo<Control>(campo.nome);
        if (!c)
            continue;
        const LimiteCampo limite = LimiteDi(campo);
        switch (campo.tasti) {
        case Tasti::Liberi:
        case Tasti::Testo:
            // A paste longer than the field holds is cut with a word.
            c->Paste = [this, limite](const std::string& prima, std::string& inserito, const std::string& dopo,
                                      bool caduto, bool& Cancel) {
                PasteText(limite, prima, inserito, dopo, caduto, Cancel, p_.msg, p_.str);
            };
            if (campo.tasti == Tasti::Liberi)
                break;
            // Enter, with or without Shift, goes on to the next field.
            c->KeyDown = [this](int& KeyCode, int) {
                if (KeyCode == 13)
                    SendKeys("{TAB}");
            };
            break;
        case Tasti::Numerici: {
            const Variante v = campo.variante;
            const char* invio = campo.invio;
            c->KeyPress = [this, c, v, invio](int& KeyAscii) { TastoNumerico(*c, v, invio, KeyAscii); };
            c->Paste = [this, v](const std::string& prima, std::string& inserito, const std::string& dopo,
                                 bool caduto, bool& Cancel) {
                PasteNumeric(v, prima, inserito, dopo, caduto, Cancel);
            };
            break;
        }
        }
    }
    if (auto* c = controllo<TextBox>("txtrvc"))
        c->KeyPress = [this](int& KeyAscii) { txtrvc_KeyPress(KeyAscii); };
    if (auto* c = controllo<TextBox>("txtdiambob"))
        c->KeyPress = [this](int& KeyAscii) { txtdiambob_KeyPress(KeyAscii); };
    if (auto* c = controllo<TextArea>("txtcommento"))
        c->KeyPress = [this](int& KeyAscii) { txtcommento_KeyPress(KeyAscii); };
}

void Frmthsm::txtcommento_KeyPress(int& KeyAscii)
{
    // The comment takes no more than its line in the project file holds: a
    // character (or a new line) past that is not typed.
    auto* c = controllo<TextArea>("txtcommento");
    if (!c || (KeyAscii < 32 && KeyAscii != 13))
        return;
    const QString t = QString::fromStdString(c->Text());
    const int inizio = c->SelStart(), fine = inizio + c->SelLength();
    std::string tasto = KeyAscii == 13 ? std::string("\n") : QString(QChar(char16_t(KeyAscii))).toStdString();
    if (TagliaAlLimite(LimiteDi(*CampoFoglioDi("txtcommento")), t.left(inizio).toStdString(), tasto,
                       t.mid(fine).toStdString()))
        KeyAscii = 0;
}

void Frmthsm::TastoNumerico(Control& c, Variante v, const char* invio, int& KeyAscii)
{
    bw::TastoNumerico(c, v, invio, p_.msg, p_.str, KeyAscii);
}

void Frmthsm::PasteNumeric(Variante v, const std::string& prima, std::string& inserito,
                              const std::string& dopo, bool caduto, bool& Cancel)
{
    bw::PasteNumeric(v, prima, inserito, dopo, caduto, Cancel, p_.msg, p_.str);
}

void Frmthsm::txtrvc_KeyPress(int& KeyAscii)
{
    // The target is chosen when Enter arrives.
    if (Control* c = controllo<Control>("txtrvc"))
        TastoNumerico(*c, Variante::Standard, Locked("txtqmesin") ? "txtbw" : "txtqmesin", KeyAscii);
}

void Frmthsm::txtdiambob_KeyPress(int& KeyAscii)
{
    Control* c = controllo<Control>("txtdiambob");
    if (!c)
        return;
    const Decisione d = GiudicaTasto(c->Text(), SelectionOf(*c), KeyAscii, Variante::Standard);
    // Enter with the five dimensions there gives the volume and stays;
    // without them it moves on like any field.
    if (d.esito == Decisione::Avanti && ScriviVolume())
        return;
    TastoNumerico(*c, Variante::Standard, nullptr, KeyAscii);
}

}  // namespace bw
