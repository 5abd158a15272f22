// What the keys, pastes and drops may do in each field of the sheet: the
// numeric key rule of model/TastoNumerico in each field's variant, Enter
// moving the focus on, and text fields whose Enter goes to the next field.
#include <QString>

#include "model/Numeri.h"
#include "platform/Program.h"
#include "sheet/CampiFoglio.h"
#include "sheet/Frmthsm.h"

namespace bw {

namespace {

// The selection of a text box or combo in bytes of its text as the model
// reads it (UTF-8), and a way to collapse it to its start.
Selezione SelezioneDi(Control& c)
{
    int inizio = 0, lunghezza = 0;
    if (auto* t = dynamic_cast<TextBox*>(&c)) {
        inizio = t->SelStart();
        lunghezza = t->SelLength();
    } else if (auto* cb = dynamic_cast<Combo*>(&c)) {
        inizio = cb->SelStart();
        lunghezza = cb->SelLength();
    }
    const QString testo = QString::fromStdString(c.Text());
    const int a = int(testo.left(inizio).toUtf8().size());
    const int b = int(testo.left(inizio + lunghezza).toUtf8().size());
    return {a, b - a};
}

void CollassaSelezione(Control& c)
{
    if (auto* t = dynamic_cast<TextBox*>(&c))
        t->SetSelLength(0);
    else if (auto* cb = dynamic_cast<Combo*>(&c))
        cb->SetSelLength(0);
}

}  // namespace

void Frmthsm::CollegaTasti()
{
    for (const CampoFoglio& campo : CampiFoglio()) {
        Control* c = controllo<Control>(campo.nome);
        if (!c)
            continue;
        switch (campo.tasti) {
        case Tasti::Liberi:
            break;
        case Tasti::Testo:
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
                IncollaNumerico(v, prima, inserito, dopo, caduto, Cancel);
            };
            break;
        }
        }
    }
    if (auto* c = controllo<TextBox>("txtrvc"))
        c->KeyPress = [this](int& KeyAscii) { txtrvc_KeyPress(KeyAscii); };
    if (auto* c = controllo<TextBox>("txtdiambob"))
        c->KeyPress = [this](int& KeyAscii) { txtdiambob_KeyPress(KeyAscii); };
}

void Frmthsm::TastoNumerico(Control& c, Variante v, const char* invio, int& KeyAscii)
{
    const Decisione d = GiudicaTasto(c.Text(), SelezioneDi(c), KeyAscii, v);
    switch (d.esito) {
    case Decisione::Passa:
        break;
    case Decisione::Sostituisci:
        KeyAscii = d.tasto;
        break;
    case Decisione::Avanti:
        // The Enter itself inserts nothing in a one-line field.
        if (invio)
            SetFocus(invio);
        else
            SendKeys("{TAB}");
        break;
    case Decisione::Rifiuta:
        // The key is dropped: the text stays as it was, the caret at the
        // start of what was selected.
        p_.msg.show(p_.str(d.messaggio), p_.str(108), Icon::Critical, Buttons::OK);
        CollassaSelezione(c);
        KeyAscii = 0;
        break;
    }
}

void Frmthsm::IncollaNumerico(Variante v, const std::string& prima, std::string& inserito,
                              const std::string& dopo, bool caduto, bool& Cancel)
{
    inserito = TestoIncollato(inserito, v);
    Cancel = !TestoAmmesso(prima + inserito + dopo, v);
    if (Cancel && !caduto)
        p_.msg.show(p_.str(v == Variante::Intera ? MessaggioIntero : MessaggioNumero), p_.str(108),
                    Icon::Critical, Buttons::OK);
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
    const Decisione d = GiudicaTasto(c->Text(), SelezioneDi(*c), KeyAscii, Variante::Standard);
    // Enter with the five dimensions there gives the volume and stays;
    // without them it moves on like any field.
    if (d.esito == Decisione::Avanti && ScriviVolume())
        return;
    TastoNumerico(*c, Variante::Standard, nullptr, KeyAscii);
}

}  // namespace bw
