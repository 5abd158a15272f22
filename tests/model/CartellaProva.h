#pragma once
// A file's bytes and a folder's names, as the tests of saves on disk read
// and lay them down around the code under test.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bw::test {

// The whole file, byte for byte ("" where it cannot be read).
inline std::string Leggi(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void Scrivi(const std::filesystem::path& p, const std::string& byte)
{
    std::ofstream(p, std::ios::binary) << byte;
}

// Every file and folder in `cartella`, by name.
inline std::vector<std::string> Contenuto(const std::filesystem::path& cartella)
{
    std::vector<std::string> nomi;
    for (const auto& e : std::filesystem::directory_iterator(cartella))
        nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

}  // namespace bw::test
