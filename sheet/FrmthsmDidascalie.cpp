// The sheet's captions from the string table of the user's language.
#include "sheet/Frmthsm.h"

#include <utility>

#include "platform/Program.h"

namespace bw {

namespace {

// The equivalent circuit and the transducer drawing, their labels in the
// language of the string table.
const QString FiguraCircuitoEn = QStringLiteral(":/pictures/circuito_equivalente_en.svg");
// A path that starts with ":/" is looked up in Qt's resource system, not on disk, so a picture
// that is renamed or moved must change in the resource collection too.
const QString FiguraCircuitoIt = QStringLiteral(":/pictures/circuito_equivalente_it.svg");
const QString FiguraTrasduttoreEn = QStringLiteral(":/pictures/trasduttore_en.svg");
const QString FiguraTrasduttoreIt = QStringLiteral(":/pictures/trasduttore_it.svg");

}  // namespace

// Goes through two tables of control name and text with the shape combo between them, then sets
// the two drawings and the tab captions. TabStrip1 is used without a null check, so the tab strip
// must exist before this runs.
void Frmthsm::CaricaDidascalie()
{
    const StringTable& str = p_.str;
    // Each caption by its control, in the order they are set.
    struct Didascalia {
        const char* nome;
        // A reference, so the row adds no copy of the text; the rows serve only while their local
        // table lives.
        const std::string& testo;
    };
    // The four page frames all start with string 342. TitoloPagine writes the same four captions
    // from string 198 and the model's name, so running this after it replaces that title until
    // TitoloPagine runs again.
    const Didascalia tabella[] = {
        // Settings
        {"fraimpo", str(338)}, {"lbltemperatura", str(339)}, {"lblpressione", str(340)},
        {"lblvelocita", str(341)},
        // The page frames
        {"frabox", str(342)}, {"frathsm", str(342)}, {"fradim", str(342)}, {"fragenerale", str(342)},
        // Parameters
        {"cmdcalcola", str(343)},
        // General
        {"lblprod", str(344)}, {"lblmarca", str(345)}, {"lblmodello", str(346)},
        {"lbldatifor", str(347)}, {"lbldatacreaz", str(348)}, {"lblcommento", str(349)},
        {"fraspecifiche", str(350)}, {"lblpotenza", str(351)}, {"lblimpedenza", str(352)},
        {"lblsensibilita", str(353)}, {"lblhg", str(354)}, {"lblescursione", str(355)},
        {"lblrendimento", str(356)}, {"lblinduttanza", str(357)}, {"lblnumvc", str(358)},
        {"cmdnext", str(359)},
        // Box
        {"fraql", str(360)}, {"lblperdita", str(361)}, {"framisubox", str(362)}, {"lblforma", str(363)},
    };
    for (const Didascalia& d : tabella)
        SetCaption(d.nome, d.testo);
    // The shape combo: its text and its two items. The text in the sheet's
    // language is how the sheet looks, not an edit of the project.
    if (Combo* forma = controllo<Combo>("cmbforma")) {
        // The handler is taken out and kept, so that SetText finds none to call.
        auto change = std::exchange(forma->Change, nullptr);
        forma->SetText(str(504));
        // Put back as soon as the text is set; without this the combo would no longer react to the
        // user's own changes.
        forma->Change = std::move(change);
        // Item 0 has the same string, 504, as the text set above, so the text shown matches the
        // first item.
        forma->SetList(0, str(504));
        forma->SetList(1, str(503));
    }
    // Two rows leave the numeric run: lblUoX takes string 200, and cmdnext1 shares 359 with
    // cmdnext, so an edit of that string relabels both buttons.
    const Didascalia cassa[] = {
        {"lblrappo", str(364)}, {"lblL", str(365)}, {"lblH", str(366)}, {"lblP", str(367)},
        {"lblLD", str(368)}, {"lblgradi", str(369)}, {"lbldeg", str(370)}, {"lblboxvolume", str(371)},
        {"fravented", str(372)}, {"lblnumcond", str(373)}, {"lblsezcond", str(374)},
        {"lbllungeff", str(375)}, {"lbllungapp", str(376)}, {"lblDoL", str(377)}, {"lblUoX", str(200)},
        {"lblareas", str(380)}, {"lblareatot", str(381)}, {"lblminsv", str(382)},
        {"franumdriver", str(383)}, {"lblnumdriver", str(384)}, {"lblvolnetto", str(385)},
        {"lblingombro", str(386)}, {"lblvoloccu", str(387)}, {"lblvolappa", str(388)},
        {"lblfb", str(389)}, {"lblfstrasdu", str(390)}, {"lblfreriso", str(391)},
        // Dimensions
        {"lblforo", str(392)}, {"lblprof", str(393)}, {"lbllagmagne", str(394)},
        {"lblprofmag", str(395)}, {"lblesterno", str(396)}, {"lblspesbordo", str(397)},
        {"lbldiambob", str(398)}, {"lblvolume", str(399)}, {"cmdnext1", str(359)},
    };
    for (const Didascalia& d : cassa)
        SetCaption(d.nome, d.testo);
    // Any language other than Italian gets the English drawings.
    const bool italiano = p_.language == Language::Italian;
    if (Image* circuito = controllo<Image>("Image1"))
        circuito->SetPicture(italiano ? FiguraCircuitoIt : FiguraCircuitoEn);
    if (Image* trasd = controllo<Image>("pcttrasd"))
        trasd->SetPicture(italiano ? FiguraTrasduttoreIt : FiguraTrasduttoreEn);
    // The four designed tabs by index.
    TabStrip1->SetCaption(1, str(400));
    // Tab indexes count from 1. A fifth tab gets no caption here; cmdreset_Click takes a count
    // above four as the sign that the box tab is there.
    TabStrip1->SetCaption(2, str(401));
    TabStrip1->SetCaption(3, str(402));
    TabStrip1->SetCaption(4, str(403));
}

// Sets only the menu's texts. Which entries can be used is decided elsewhere: cmdreset_Click, for
// one, enables and disables some of them by these same names.
void Frmthsm::CaricaDidascalieMenu()
{
    const StringTable& str = p_.str;
    struct Didascalia {
        const char* nome;
        const std::string& testo;
    };
    const Didascalia tabella[] = {
        {"mnuimportadati", str(417)}, {"mnuimporta", str(418)}, {"mnusalvadir", str(419)},
        {"mnusalva", str(420)}, {"mnustampa", str(421)}, {"mnugrafico", str(422)},
        {"mnuesci", str(423)}, {"mnumodifica", str(424)}, {"mnuannullasequenza", str(425)},
        {"mnuannulla", str(426)}, {"mnucalcolatrice", str(414)}, {"mnuguida", str(415)},
        {"mnuinformazioni", str(416)},
    };
    for (const Didascalia& d : tabella)
        SetCaption(d.nome, d.testo);
}

}  // namespace bw
