#pragma once
// A designed box reached the way a builder reaches it, for every test that
// starts from one: real woofers' data, the sheet with the real graph windows,
// and the whole Compute road (the derivation, the recommendation answered,
// the first design, the box tab selected).
//
//   AmbienteCassa a;
//   ProgettaConCalcola(a, WooferChiuso(), "chi");   // a closed box on its tab
//   ProgettaConCalcola(a, WooferChiuso(), "ref");   // the same woofer, vented (No, then the dialog)
//   ... s.Cambiato = true; RiselezionaCassa(a);     // the box tab's re-design branch
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "app/Frmbox.h"
#include "graphs/FinestreGrafici.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {

// A woofer as the builder types it: the text of each field, and the
// recommendation its EBP gives (worked out by hand from the values below).
struct Woofer {
    const char* nome;
    bool impedenza;  // New Project with Imported Impedance (Fs, Zmax and Qms typed)
    std::vector<std::pair<const char*, const char*>> campi;
    const char* consiglio;  // the box its EBP recommends: "chi" or "ref"
    std::string domanda;    // the recommendation's two lines
    std::string titolo;     // "EBP= " and the EBP as the sheet shows it
};

// The ratings and the transducer volume every woofer here has (the volume
// written as the Dimensions page would have worked it out).
inline void AggiungiComuni(std::vector<std::pair<const char*, const char*>>& c, const char* volume)
{
    for (auto campo : std::vector<std::pair<const char*, const char*>>{
             {"txtpotenza", "150"}, {"txtimpedenza", "8"}, {"txtsensibilita", "89.5"}, {"txtxmax", "6"}})
        c.push_back(campo);
    c.emplace_back("txtvolume", volume);
}

// A 12" woofer for a closed box: Fs 22 Hz, Qes 0.52, so EBP = 22 / 0.52 =
// 42.31 (below 50: a closed box is needed). Bl is the one its Qes and Mms
// give: Bl^2 = 2 pi Fs Mms Re / Qes.
inline Woofer WooferChiuso()
{
    Woofer w{"12-inch closed", false, {{"txtfs", "22"}, {"txtrvc", "5.6"}, {"txtqmesin", "4.5"},
                                        {"txtbl", "11.25"}, {"txtd", "260"}, {"txtqes", "0.52"},
                                        {"txtqts", "0.466"}, {"txtmms", "0.085"}},
             "chi", "For this transducer is needed a Closed Box\nDo you want to create a Closed Box?",
             "EBP= 42.3076"};
    AggiungiComuni(w.campi, "2.1");
    return w;
}

// An 8" woofer for a vented box: Fs 28 Hz, Qes 0.35, EBP = 80 (between 50
// and 90: a vented box is recommended).
inline Woofer WooferReflex()
{
    Woofer w{"8-inch vented", false, {{"txtfs", "28"}, {"txtrvc", "5.6"}, {"txtqmesin", "4.2"},
                                       {"txtbl", "9.34"}, {"txtd", "170"}, {"txtqes", "0.35"},
                                       {"txtqts", "0.323"}, {"txtmms", "0.031"}},
             "ref", "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
             "EBP= 80"};
    AggiungiComuni(w.campi, "1.2");
    return w;
}

// The 8" woofer measured on the impedance road: Fs 28, Zmax 48, Qms 4.2
// typed; R0 = 48 / 5.6, Qes = Qms / (R0 - 1) = 0.5547, EBP = 50.48.
inline Woofer WooferImpedenza()
{
    Woofer w{"8-inch from its impedance", true, {{"txtzmax", "48"}, {"txtfs", "28"}, {"txtrvc", "5.6"},
                                                 {"txtqmesin", "4.2"}, {"txtbl", "9.34"}, {"txtd", "170"}},
             "ref", "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
             "EBP= 50.4761"};
    AggiungiComuni(w.campi, "1.2");
    return w;
}

// The sheet in a shown main frame with the real graph windows in place of
// the stand-ins, so that a design draws its box response.
struct AmbienteCassa : Ambiente {
    ApritoriGrafici& apritori;
    explicit AmbienteCassa(Language lingua = Language::English)
        : Ambiente(lingua), apritori(RegistraFinestreGrafici(p))
    {
    }
    Form& finestra(const char* nome) { return *p.windows.findByName(nome); }
};

// A new project of the woofer's kind with its texts written into the fields
// by code (their Change rules run, as when typed).
inline void ScriviWoofer(Ambiente& a, const Woofer& w)
{
    (w.impedenza ? a.frame.mnuthisma : a.frame.mnuinsmanuale)->trigger();
    for (const auto& [campo, testo] : w.campi)
        a.foglio().SetText(campo, testo);
    a.foglio().TabStrip1->Select(std::string("par"));
}

// Chooses a box type in the open box-type dialog and closes it with OK.
inline void ScegliTipoCassa(Ambiente& a, const char* tipo)
{
    auto* dialogo = dynamic_cast<Frmbox*>(a.p.windows.findByName("frmbox"));
    ASSERT_NE(dialogo, nullptr) << "the box-type dialog is not open";
    dialogo->cmbtipobox->setCurrentIndex(dialogo->cmbtipobox->findText(QString::fromLatin1(tipo)));
    dialogo->findChild<QPushButton*>("cmdok")->click();
    flush();
}

// The whole road to a box of `chiave` ("chi" closed, "ref" vented): the
// woofer typed, Compute clicked, the recommendation answered Yes when it
// recommends that box, else No and the box chosen in the box-type dialog.
inline void ProgettaConCalcola(Ambiente& a, const Woofer& w, const std::string& chiave)
{
    ScriviWoofer(a, w);
    ASSERT_TRUE(a.foglio().Enabled("cmdcalcola")) << w.nome;
    const bool si = chiave == w.consiglio;
    a.fx.msg.expect(w.domanda, w.titolo, Icon::Information, Buttons::YesNo, si ? Answer::Yes : Answer::No);
    a.foglio().findChild<QPushButton*>("cmdcalcola")->click();
    if (!si)
        ScegliTipoCassa(a, chiave == "chi" ? "Closed" : "Reflex");
    a.fx.msg.verify();
    QCoreApplication::processEvents();
    ASSERT_EQ(a.foglio().TabStrip1->SelectedKey(), chiave) << w.nome;
}

// Another page, then the box tab again: its branch runs once more (the
// re-design when the air or an option changed, the graphs shown again).
inline void RiselezionaCassa(Ambiente& a)
{
    Frmthsm& f = a.foglio();
    const std::string chiave = f.TabStrip1->Key(4);
    f.TabStrip1->Select(std::string("par"));
    f.TabStrip1->Select(chiave);
}

}  // namespace bw::test
