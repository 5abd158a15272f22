// The filter tool as designed: seven rows of a caption on the left and a
// box on the right (alignment, type, Q, slope, upper and lower cutoff with
// their "Hz", gain), then View, Delete and Cancel side by side; the menu bar
// File, Filter Synthesis, Calculator and "?". The boxes hold their designer
// texts. No behaviour lives here.
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "model/tools/RegoleFiltri.h"
#include "platform/Colours.h"
#include "tools/FrmFiltri.h"

namespace bw {

namespace {

// Sizes are written in twips, 1440 to the inch, and go through Twips before Qt receives them.
constexpr int Margine = Twips(240);
constexpr int LarghezzaBox = Twips(1695);
constexpr int LarghezzaPulsante = Twips(1215);
constexpr int AltezzaPulsante = Twips(375);

}  // namespace

// The constructor runs this first, because CollegaCampi and CollegaComandi dereference the
// pointers filled in here. The name given to each control is the one Form_Load and the rules pass
// to Text, SetEnabled and SetCaption, so a name changed here must be changed there too.
void FrmFiltri::Disponi()
{
    auto* radice = FixedWindowColumn(*this, QStringLiteral("Filter"));
    radice->setContentsMargins(Margine, Margine, Margine, Margine);
    radice->setSpacing(Margine);

    auto* righe = new QGridLayout;
    righe->setHorizontalSpacing(Twips(120));
    righe->setVerticalSpacing(Twips(120));
    radice->addLayout(righe);
    // The grid row the three helpers share. A caption leaves it alone and a box moves it on, so
    // each caption must be made before its box; the other way round it would land one row too low.
    // Alignment takes row 0 and Gain row 6.
    int r = 0;
    // Made in tab order, row by row.
    auto etichetta = [&](const char* nome, const char* caption) {
        auto* l = new Label(*this, nome, this, caption);
        righe->addWidget(l, r, 0);
        return l;
    };
    auto combo = [&](const char* nome, const std::vector<std::string>& voci, const char* testo) {
        auto* c = new Combo(*this, nome, this);
        for (const std::string& v : voci)
            c->AddItem(v);
        // No handler is connected yet, so setting the designer text runs none of this form's
        // rules.
        c->SetText(testo);
        c->setFixedWidth(LarghezzaBox);
        righe->addWidget(c, r++, 1);
        return c;
    };
    // The box is the return value, so the unit label comes back through the pointer reference. The
    // row moves on only with the label, which keeps both on one line.
    auto frequenza = [&](const char* nome, const char* testo, const char* unita, Label*& lblUnita) {
        auto* t = new TextBox(*this, nome, this);
        t->SetText(testo);
        t->setFixedWidth(LarghezzaBox);
        righe->addWidget(t, r, 1);
        lblUnita = new Label(*this, unita, this, "Hz");
        righe->addWidget(lblUnita, r++, 2);
        return t;
    };
    lblallineamento = etichetta("lblallineamento", "Alignment");
    cmballineamento = combo("cmballineamento", VociAllineamento, "Butterworth");
    lbltipo = etichetta("lbltipo", "Filter Type");
    // The alignment rule judges by a count of 2 or 3 whether Band Pass is listed, and removes it
    // at index 2. Another number of entries in VociTipo would upset both tests.
    cmbtipo = combo("cmbtipo", VociTipo, "Low Pass");
    lblQ = etichetta("lblQ", "Filter Q");
    cmbQ = combo("cmbQ", VociQ, "0.707");
    lblpendenza = etichetta("lblpendenza", "Slope");
    // Form_Load turns this text into the filter order; if no order comes of it, the field's
    // initial 2 stands.
    cmbpendenza = combo("cmbpendenza", VociPendenza, "12 dB/Oct");
    lblft = etichetta("lblft", "Upper Cutoff Frequency");
    txtft = frequenza("txtft", "50", "lblfl", lblfl);
    lblFh = etichetta("lblFh", "Lower Cutoff Frequency");
    txtFinf = frequenza("txtFinf", "20", "lblfhi", lblfhi);
    lblboost = etichetta("lblboost", "Gain");
    cmbgain = combo("cmbgain", VociGuadagno, "0.0");

    // View, Delete, Cancel from left to right; Tab goes View, Cancel, Delete.
    auto* pulsanti = new QHBoxLayout;
    pulsanti->setSpacing(Twips(120));
    radice->addLayout(pulsanti);
    cmdvisualizza = new CommandButton(*this, "cmdvisualizza", this, "&View");
    cmdannulla = new CommandButton(*this, "cmdannulla", this, "&Cancel");
    cmdcanc = new CommandButton(*this, "cmdcanc", this, "&Delete");
    // Places on screen follow this list, while Tab follows the order of creation above, so the two
    // differ on purpose.
    for (CommandButton* b : {cmdvisualizza, cmdcanc, cmdannulla}) {
        b->setFixedSize(LarghezzaPulsante, AltezzaPulsante);
        pulsanti->addWidget(b);
    }

    auto azione = [](QMenu* menu, const char* nome, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(nome));
        return a;
    };
    // Form_Load has no string for this menu, so the caption given here stays.
    mnufile = addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnuchiudi = azione(mnufile, "mnuchiudi", "&Close");
    mnusintesi = addMenu(QStringLiteral("Filter &Synthesis"));
    mnusintesi->setObjectName(QStringLiteral("mnusintesi"));
    // Nested under Synthesis, so StatoModifica governs it through mnusintesi, while View can
    // disable it alone when the gain rules a passive filter out.
    mnupassivo = mnusintesi->addMenu(QStringLiteral("&Passive Filter"));
    mnupassivo->setObjectName(QStringLiteral("mnupassivo"));
    mnulowpass = azione(mnupassivo, "mnulowpass", "&Low Pass");
    mnuhipass = azione(mnupassivo, "mnuhipass", "&Hi Pass");
    mnuattivo = azione(mnusintesi, "mnuattivo", "&Active Filter");
    mnucalcolatrice = addMenuCommand(QStringLiteral("&Calculator"));
    mnucalcolatrice->setObjectName(QStringLiteral("mnucalcolatrice"));
    mnuinfo = addMenu(QStringLiteral("&?"));
    mnuinfo->setObjectName(QStringLiteral("mnuinfo"));
    mnuguida = azione(mnuinfo, "mnuguida", "&Help");
    mnuinformazioni = azione(mnuinfo, "mnuinformazioni", "&About");
}

}  // namespace bw
