#include "app/AssociaFile.h"

#include "platform/Services.h"

namespace bw {

void RegistraTipoFile(RegistryService& registry)
{
    // Write failures are ignored: start-up goes on without a message.
    registry.setDefaultValue("HKEY_CLASSES_ROOT\\BasswrightTrial", "BasswrightTrial");
    registry.setDefaultValue("HKEY_CLASSES_ROOT\\.pro", "BasswrightTrial");
    registry.setDefaultValue("HKEY_CLASSES_ROOT\\BasswrightTrial\\shell\\open\\command",
                             "C:\\Programmi\\BasswrightTrial\\BasswrightTrial.exe %1");
}

}  // namespace bw
