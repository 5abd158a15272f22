#pragma once
// A short, seeded mutation run for the file readers, part of the normal
// suite (the long runs are the fuzz targets under fuzz/): each seed file is
// changed a few thousand times in the ways files get damaged (bytes flipped,
// inserted or deleted, lines cut, repeated or swapped, digits and separators
// dropped in) and handed to the test's check, which must not crash and must
// hold whatever the reader promises. The same seed gives the same inputs.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace bw::test {

template <class Prova>
void ProvaMutazioni(const std::vector<std::string>& semi, int perSeme, std::uint32_t seme, Prova prova)
{
    std::mt19937 caso(seme);
    auto a = [&](std::size_t n) { return n == 0 ? std::size_t(0) : std::size_t(caso() % n); };
    static const char pezzi[] = "0123456789.,;-+eE \t\r\n*\"#\xFF\x00=";
    for (const std::string& base : semi) {
        for (int k = 0; k < perSeme; ++k) {
            std::string s = base;
            const int passi = 1 + int(caso() % 4);
            for (int p = 0; p < passi; ++p) {
                const std::size_t i = a(s.size() + 1);
                switch (caso() % 7) {
                case 0:  // a byte changed
                    if (!s.empty())
                        s[a(s.size())] = static_cast<char>(caso() & 0xFF);
                    break;
                case 1:  // a byte of the file's own kind dropped in
                    s.insert(i, 1, pezzi[a(sizeof pezzi - 1)]);
                    break;
                case 2:  // a stretch deleted
                    s.erase(i, a(16) + 1);
                    break;
                case 3:  // cut short
                    s.resize(i);
                    break;
                case 4: {  // a stretch repeated
                    const std::string t = s.substr(i, a(64) + 1);
                    s.insert(a(s.size() + 1), t);
                    break;
                }
                case 5: {  // a line swapped with the next
                    const std::size_t f = s.find('\n', i);
                    const std::size_t g = f == std::string::npos ? f : s.find('\n', f + 1);
                    if (g != std::string::npos)
                        s = s.substr(0, i) + s.substr(f + 1, g - f) + s.substr(i, f + 1 - i) + s.substr(g + 1);
                    break;
                }
                default:  // a long run of one byte
                    s.insert(i, a(300) + 1, pezzi[a(sizeof pezzi - 1)]);
                    break;
                }
            }
            prova(s);
        }
    }
}

}  // namespace bw::test
