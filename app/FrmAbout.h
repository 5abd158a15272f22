#pragma once
// The About box: the program's emblem, title, version and description, and
// a button that starts the system information tool, found through the
// registry. A separate window; the frame's closing leaves it open.

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

// The program's title and version, as the build gives them.
std::string TitoloApplicazione();
std::string VersioneApplicazione();  // major.minor.revision

class FrmAbout : public Form {
public:
    explicit FrmAbout(Program& p);

    // Captions and the place, centred on the frame wherever it stands.
    void Form_Load() override;

    void cmdok_Click();
    void cmdSysInfo_Click();
    void mnuchiudi_Click();

    // Finds and starts the system information tool, or says that there is
    // no information on the system.
    void StartSysInfo();
    // Reads the string value `SubKeyRef` of the key `KeyName` under the root
    // `KeyRoot` ("HKEY_LOCAL_MACHINE") into `KeyVal`: true when it was read,
    // false with `KeyVal` empty when not.
    bool GetKeyValue(const std::string& KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal);

    Image* picIcon = nullptr;
    Label* lblTitle = nullptr;
    Label* lblVersion = nullptr;
    Label* lblDescription = nullptr;
    Label* lblDisclaimer = nullptr;
    Label* lblcontact = nullptr;
    CommandButton* cmdok = nullptr;
    CommandButton* cmdSysInfo = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    void Disponi();  // the layout (FrmAboutLayout.cpp)
    void Collega();
    void NessunaInformazione();

    Program& p_;
};

// Registers the box under "frmAbout"; showing it by that name creates it on
// first use and brings the same box up while it is open.
void RegistraAbout(Program& p);

}  // namespace bw
