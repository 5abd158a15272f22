// The About box's Load, its buttons and System Info.
#include "app/FrmAbout.h"

#include <QAction>
#include <QFileInfo>

#include "model/tools/InfoSistema.h"
#include "model/state/NomiFinestre.h"
#include "platform/Placement.h"
#include "platform/Program.h"

namespace bw {

namespace {

// A caption that runs on into a name: one blank between them, unless the
// caption already ends with one ("Version" 1.0.153, "Versione " 1.0.153).
std::string Seguito(const std::string& didascalia, const std::string& resto)
{
    // The empty test comes first because back() needs at least one character; an empty caption
    // gives the name alone, with no blank before it.
    if (didascalia.empty() || didascalia.back() == ' ')
        return didascalia + resto;
    return didascalia + ' ' + resto;
}

}  // namespace

std::string TitoloApplicazione()
{
    return BW_TITOLO;
}

std::string VersioneApplicazione()
{
    // Three build numbers joined by points: 1, 0 and 153 give "1.0.153".
    return std::to_string(BW_VERSIONE_MAJOR) + "." + std::to_string(BW_VERSIONE_MINOR) + "." +
           std::to_string(BW_VERSIONE_REVISION);
}

FrmAbout::FrmAbout(Program& p) : Form(p.windows, NomeFinestra::frmAbout, FormKind::TopLevel), p_(p)
{
    // The controls are made here; Collega writes through their pointers, which are null until
    // then, so the two calls cannot change places.
    Disponi();
    Collega();
}

void FrmAbout::Collega()
{
    cmdok->Click = [this] { cmdok_Click(); };
    cmdSysInfo->Click = [this] { cmdSysInfo_Click(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmAbout::Form_Load()
{
    const StringTable& str = p_.str;
    setWindowTitle(QString::fromStdString(Seguito(str(203), TitoloApplicazione())));
    SetCaption("lblVersion", Seguito(str(209), VersioneApplicazione()));
    SetCaption("lblTitle", TitoloApplicazione());
    SetCaption("lblDescription", str(212));
    SetCaption("lblDisclaimer", str(213));
    SetCaption("lblcontact", str(214));
    SetCaption("mnuchiudi", str(452));
    // Placed once every text stands, so that its own size is the final one.
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
}

void FrmAbout::cmdok_Click()
{
    Unload();
}

void FrmAbout::mnuchiudi_Click()
{
    Unload();
}

void FrmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

bool FrmAbout::GetKeyValue(const std::string& KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal)
{
    // Cleared before anything can fail, so that a caller never finds an older text in it after a
    // false.
    KeyVal.clear();
    // Root and key are joined by one backslash: "HKEY_LOCAL_MACHINE" and "A\\B" ask for
    // HKEY_LOCAL_MACHINE\A\B.
    const std::optional<std::string> letto = p_.registry.queryValue(KeyRoot + "\\" + KeyName, SubKeyRef);
    if (!letto)
        return false;
    // A value that is there but gives no text counts as not read, just like a missing one.
    const std::optional<std::string> testo = TestoValoreRegistro(*letto);
    if (!testo)
        return false;
    KeyVal = *testo;
    return true;
}

void FrmAbout::StartSysInfo()
{
    // Turns GetKeyValue's bool and output text into an optional, so that an empty value that was
    // read stays distinct from one that was not.
    const auto leggi = [this](const LuogoRegistro& luogo) -> std::optional<std::string> {
        std::string valore;
        if (!GetKeyValue(RadiceInfoSistema, luogo.chiave, luogo.valore, valore))
            return std::nullopt;
        return valore;
    };
    // True for an existing file only: a folder of that name does not count as a program.
    const auto esiste = [](const std::string& file) {
        return QFileInfo(QString::fromStdString(file)).isFile();
    };
    // ProgrammaInfoSistema makes the choice and reaches the registry and the disk through the two
    // functions above. An empty result means no program; the test below checks for that before it
    // dereferences the result, so the order of its two halves matters.
    const std::optional<std::string> programma = ProgrammaInfoSistema(leggi, esiste);
    // A program that cannot be started is as good as none: no second try.
    if (!programma || !p_.processes.startDetached(*programma))
        NessunaInformazione();
}

void FrmAbout::NessunaInformazione()
{
    const StringTable& str = p_.str;
    p_.msg.show(str(197), TitoloApplicazione(), Icon::None, Buttons::OK);
}

void RegistraAbout(Program& p)
{
    // Nothing is built here: the outer function runs when the window is asked for by name, and the
    // inner one makes the box. Both hold `p` by reference, so it must outlive the registration.
    p.finestre.add(NomeFinestra::frmAbout, [&p]() -> Form& {
        return p.windows.get<FrmAbout>([&p] { return new FrmAbout(p); });
    });
}

}  // namespace bw
