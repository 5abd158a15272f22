#pragma once
// What a timed model procedure runs on: a design, the string table, the
// test windows, and a message service that answers every box with OK
// without showing anything.
#include <optional>
#include <string>

#include "model/state/DesignState.h"
#include "model/state/Finestre.h"
#include "model/state/Messaggi.h"
#include "tests/support/FakeFinestre.h"

namespace bw::bench {

struct Silenzio : MessageService {
    Answer show(const std::string&, const std::string&, Icon, Buttons) override
    {
        return Answer::OK;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

struct Modellino {
    DesignState s;
    StringTable str;
    test::FakeFinestre w;
    Silenzio msg;
    Modello m{s, msg, str, w};
};

}  // namespace bw::bench
