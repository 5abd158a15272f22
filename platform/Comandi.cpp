#include "platform/Comandi.h"

#include <QtGlobal>

namespace bw {

void Comandi::Esegui(const std::string& nome) const
{
    const auto it = comandi_.find(nome);
    if (it == comandi_.end() || !it->second) {
        qWarning("no command named %s", nome.c_str());
        return;
    }
    // A copy: the command may register others meanwhile.
    const std::function<void()> comando = it->second;
    comando();
}

}  // namespace bw
