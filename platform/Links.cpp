#include "platform/Links.h"

#include <QtGlobal>

namespace bw {

void Azione::operator()() const
{
    if (!azione_) {
        qWarning("nothing provides %s", descrizione_);
        return;
    }
    // A copy: what runs may provide another meanwhile, or close the window
    // that provided it.
    const std::function<void()> azione = azione_;
    azione();
}

}  // namespace bw
