#pragma once
// The project file type ".pro" and the command that opens it, written at
// every start and always the same, whatever folder the program runs from.

namespace bw {

class RegistryService;

void RegistraTipoFile(RegistryService& registry);

}  // namespace bw
