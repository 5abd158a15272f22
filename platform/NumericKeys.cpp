/*
 * Judges typed, pasted and dropped text for a numeric field before the field takes it.
 * ConnectNumericKeys hangs two handlers on a control: a key goes through TastoNumerico, inserted
 * text through PasteNumeric, which ends in PasteText for the length limit. The handlers answer
 * through their reference arguments: KeyAscii set to 0 drops a key, Cancel refuses an insertion,
 * and inserito carries the text as changed.
 */
#include "platform/NumericKeys.h"

#include <QString>

#include "model/fields/RegoleCampi.h"
#include "platform/Controls.h"

namespace bw {

Selezione SelectionOf(Control& c)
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
    // The control's positions become byte offsets by measuring the UTF-8 length of the text before
    // each end. With "é5" and the 5 selected, start 1 and length 1 give a = 2, b = 3, so {2, 1}.
    const int a = int(testo.left(inizio).toUtf8().size());
    const int b = int(testo.left(inizio + lunghezza).toUtf8().size());
    return {a, b - a};
}

namespace {

void CollapseSelection(Control& c)
{
    if (auto* t = dynamic_cast<TextBox*>(&c))
        t->SetSelLength(0);
    else if (auto* cb = dynamic_cast<Combo*>(&c))
        cb->SetSelLength(0);
}

}  // namespace

void TastoNumerico(Control& c, Variante v, const char* invio, MessageService& msg, const StringTable& str,
                   int& KeyAscii)
{
    const Decisione d = GiudicaTasto(c.Text(), SelectionOf(c), KeyAscii, v);
    switch (d.esito) {
    case Decisione::Passa:
        break;
    case Decisione::Sostituisci:
        KeyAscii = d.tasto;
        break;
    case Decisione::Avanti:
        // The Enter itself inserts nothing in a one-line field.
        if (invio)
            c.form().SetFocus(invio);
        else
            c.form().SendKeys("{TAB}");
        break;
    case Decisione::Rifiuta:
        // The key is dropped: the text stays as it was, the caret at the
        // start of what was selected.
        msg.show(str(d.messaggio), str(108), Icon::Critical, Buttons::OK);
        CollapseSelection(c);
        KeyAscii = 0;
        break;
    }
}

void PasteNumeric(Variante v, const std::string& prima, std::string& inserito, const std::string& dopo,
                     bool caduto, bool& Cancel, MessageService& msg, const StringTable& str)
{
    // Commas are converted first, since the rule then judges the whole field as it would read:
    // "3,5" pasted between "1" and "0" is tested as "13.50".
    inserito = TestoIncollato(inserito, v);
    Cancel = !TestoAmmesso(prima + inserito + dopo, v);
    if (Cancel) {
        if (!caduto)
            msg.show(str(v == Variante::Intera ? MessaggioIntero : MessaggioNumero), str(108), Icon::Critical,
                     Buttons::OK);
        return;
    }
    // A number no file could give back (400 digits) is not let in, even
    // once cut to the field's length.
    std::string adatto = inserito;
    // Only the copy is cut here. PasteText needs the uncut text to notice that it is too long and
    // say so.
    TagliaAlLimite(LimiteRiga, prima, adatto, dopo);
    if (OltreUnDouble(prima + adatto + dopo)) {
        Cancel = true;
        if (!caduto)
            msg.show(str(MessaggioTroppoGrande), str(108), Icon::Critical, Buttons::OK);
        return;
    }
    PasteText(LimiteRiga, prima, inserito, dopo, caduto, Cancel, msg, str);
}

void PasteText(LimiteCampo limite, const std::string& prima, std::string& inserito, const std::string& dopo,
                  bool caduto, bool& Cancel, MessageService& msg, const StringTable& str)
{
    std::string adatto = inserito;
    // Text that already fits leaves both inserito and Cancel as the caller set them.
    if (!TagliaAlLimite(limite, prima, adatto, dopo))
        return;
    if (caduto) {
        Cancel = true;
        return;
    }
    inserito = std::move(adatto);
    msg.show(str(110), str(188), Icon::Information, Buttons::OK);
}

void ConnectNumericKeys(Control& c, Variante v, const char* invio, MessageService& msg,
                          const StringTable& str)
{
    // The handlers keep references to the control, msg and str, and the bare pointer invio, so all
    // of these must outlive the handlers.
    c.KeyPress = [&c, v, invio, &msg, &str](int& KeyAscii) { TastoNumerico(c, v, invio, msg, str, KeyAscii); };
    c.Paste = [v, &msg, &str](const std::string& prima, std::string& inserito, const std::string& dopo,
                              bool caduto, bool& Cancel) {
        PasteNumeric(v, prima, inserito, dopo, caduto, Cancel, msg, str);
    };
}

void RefuseEmptyOrZero(Control& c, bool& Cancel, MessageService& msg, const StringTable& str)
{
    if (ZeroRifiutato(RegolaZero::VuotoONullo, c.Text(), c.Locked())) {
        msg.show(str(125), str(108), Icon::Critical, Buttons::OK);
        // Cancel is only ever set here, so a refusal made earlier stands.
        Cancel = true;
    }
}

}  // namespace bw
