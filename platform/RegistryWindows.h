#pragma once
// The windows by name for the model: each name has a factory that touches
// (and so creates and loads) its window in the registry.

#include <functional>
#include <map>
#include <string>

#include "model/state/Finestre.h"
#include "platform/Form.h"

namespace bw {

class RegistryWindows : public Finestre {
public:
    using Maker = std::function<Form&()>;

    explicit RegistryWindows(WindowRegistry& windows) : windows_(windows) {}

    void add(const std::string& nome, Maker make) { makers_[nome] = std::move(make); }
    // Whether a window of that name is registered (exists in this program).
    bool registered(const std::string& nome) const { return makers_.count(nome) != 0; }
    // The program's file dialogs, behind every window's common dialog.
    void setDialogs(DialoghiFile* d) { dialogs_ = d; }
    // Set by the graph windows: redraws the box-response graph.
    std::function<void()> ridisegnaGraficoCassa;
    // Set by the Project Options dialog: an open dialog shows the options
    // of the design state.
    std::function<void()> opzioniProgettoCambiate;

    Controlli& Finestra(const std::string& nome) override;
    bool Caricata(const std::string& nome) override { return windows_.isLoaded(nome); }
    void Show(const std::string& nome) override;
    void Hide(const std::string& nome) override;
    void Unload(const std::string& nome) override;
    void ZOrder(const std::string& nome, bool davanti) override;
    void RidisegnaGraficoCassa() override;
    void OpzioniProgettoCambiate() override;
    Immagine& Picture(const std::string& finestra, const std::string& nome) override;
    Etichette& Labels(const std::string& finestra, const std::string& nome) override;
    std::optional<std::string> MostraApri(const std::string& finestra, const std::string& dialogo,
                                          const DialogoFile& d) override;
    std::optional<std::string> MostraSalva(const std::string& finestra, const std::string& dialogo,
                                           const DialogoFile& d) override;

private:
    Form* formNamed(const std::string& nome);

    WindowRegistry& windows_;
    std::map<std::string, Maker> makers_;
    DialoghiFile* dialogs_ = nullptr;
};

}  // namespace bw
