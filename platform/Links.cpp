#include "platform/Links.h"

#include <QtGlobal>

namespace bw {

void Link::operator()() const
{
    if (!action_) {
        qWarning("nothing provides %s", description_);
        return;
    }
    // A copy: what runs may provide another meanwhile, or close the window
    // that provided it.
    const std::function<void()> azione = action_;
    azione();
}

}  // namespace bw
