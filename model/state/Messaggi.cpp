/*
 * Fills the string table from tab-separated lines, decoding each text once before it is stored, so
 * that lookups and the logarithm message read finished texts.
 */
#include "model/state/Messaggi.h"

#include <charconv>

namespace bw {

namespace {

std::string unescape(std::string_view t)
{
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A backslash before any other character, or at the end of the text, stays as it is.
        if (t[i] == '\\' && i + 1 < t.size()) {
            const char n = t[i + 1];
            if (n == 'n') { out += '\n'; ++i; continue; }
            if (n == '\\') { out += '\\'; ++i; continue; }
        }
        out += t[i];
    }
    return out;
}

}  // namespace

std::size_t StringTable::parse(std::string_view data)
{
    std::size_t count = 0;
    while (!data.empty()) {
        const auto eol = data.find('\n');
        std::string_view line = data.substr(0, eol);
        data = eol == std::string_view::npos ? std::string_view{} : data.substr(eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        int id = 0;
        const auto key = line.substr(0, tab);
        const auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number: "12a" stops at the "a" and the line is skipped.
        if (ec != std::errc{} || p != key.data() + key.size())
            continue;
        // A repeated id replaces the earlier text yet is counted again, so the result can exceed
        // the map's size.
        texts_[id] = unescape(line.substr(tab + 1));
        ++count;
    }
    return count;
}

const std::string& StringTable::operator()(int id) const
{
    // Static, so the reference returned for an unknown id outlives the call.
    static const std::string empty;
    const auto it = texts_.find(id);
    return it == texts_.end() ? empty : it->second;
}

void MessaggioLogaritmo(MessageService& msg, const StringTable& str)
{
    msg.show(str(191), str(108), Icon::Critical);
}

}  // namespace bw
