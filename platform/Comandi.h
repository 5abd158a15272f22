#pragma once
// Commands one folder of windows provides for another by name, where the
// two stand side by side and neither may include the other: the design
// sheet's Print Project runs "StampaProgetto", which the printing code
// registers. Running a name that nobody registered does nothing but warn,
// so a test that reaches it fails.

#include <functional>
#include <map>
#include <string>

namespace bw {

class Comandi {
public:
    void registra(const std::string& nome, std::function<void()> comando)
    {
        comandi_[nome] = std::move(comando);
    }
    bool registrato(const std::string& nome) const { return comandi_.count(nome) != 0; }
    void Esegui(const std::string& nome) const;

private:
    std::map<std::string, std::function<void()>> comandi_;
};

}  // namespace bw
