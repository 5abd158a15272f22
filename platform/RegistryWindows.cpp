#include "platform/RegistryWindows.h"

#include <QtDebug>
#include <vector>

#include "platform/Picture.h"

namespace bw {

namespace {

// What a window nobody registered answers: nothing, and nothing happens.
class MissingControls : public Controlli {
public:
    std::string Text(const std::string&) override { return {}; }
    void SetText(const std::string&, const std::string&) override {}
    bool Visible(const std::string&) override { return false; }
    void SetVisible(const std::string&, bool) override {}
    bool Enabled(const std::string&) override { return false; }
    void SetEnabled(const std::string&, bool) override {}
    std::string Caption(const std::string&) override { return {}; }
    void SetCaption(const std::string&, const std::string&) override {}
    std::uint32_t ForeColor(const std::string&) override { return 0; }
    void SetForeColor(const std::string&, std::uint32_t) override {}
    std::uint32_t BackColor(const std::string&) override { return 0; }
    void SetBackColor(const std::string&, std::uint32_t) override {}
};

}  // namespace

// The factory runs on every call, not just the first, so it has to hand back the existing window
// when there is one.
Form* RegistryWindows::formNamed(const std::string& nome)
{
    if (auto it = makers_.find(nome); it != makers_.end())
        return &it->second();
    qWarning("no window named %s", nome.c_str());
    return nullptr;
}

Controlli& RegistryWindows::Finestra(const std::string& nome)
{
    if (Form* f = formNamed(nome))
        return *f;
    // It holds no state, so one object can serve every unknown name and the returned reference
    // stays valid.
    static MissingControls assenti;
    return assenti;
}

void RegistryWindows::Show(const std::string& nome)
{
    if (Form* f = formNamed(nome))
        f->Show();
}

void RegistryWindows::Hide(const std::string& nome)
{
    // Asked of the registry rather than makers_, so no factory runs just to hide a window. The
    // name passed to add() must therefore match the one the registry knows.
    if (Form* f = windows_.findByName(nome))
        f->Hide();
}

void RegistryWindows::Unload(const std::string& nome)
{
    if (Form* f = windows_.findByName(nome))
        f->Unload();
}

void RegistryWindows::ZOrder(const std::string& nome, bool davanti)
{
    if (Form* f = formNamed(nome)) {
        if (davanti)
            f->container()->raise();
        else
            f->container()->lower();
    }
}

Immagine& RegistryWindows::Picture(const std::string& finestra, const std::string& nome)
{
    // findChild searches all levels below the form, by object name and by type.
    if (Form* f = formNamed(finestra))
        if (auto* pic = f->findChild<PictureBox*>(QString::fromStdString(nome)))
            return pic->image();
    qWarning("%s has no picture named %s", finestra.c_str(), nome.c_str());
    // Drawing on a picture that does not exist goes nowhere.
    static Immagine nessuna;
    // Every failed lookup shares this one image, so it is cleared before each return.
    nessuna.Cls();
    return nessuna;
}

Etichette& RegistryWindows::Labels(const std::string& finestra, const std::string& nome)
{
    // The first picture box whose labels carry this name wins.
    if (Form* f = formNamed(finestra))
        for (PictureBox* pic : f->findChildren<PictureBox*>())
            if (pic->labels() && pic->labelsName() == QString::fromStdString(nome))
                return *pic->labels();
    qWarning("%s has no labels named %s", finestra.c_str(), nome.c_str());
    static Immagine striscia;
    static Etichette nessuna(striscia);
    // The indices are copied out first, so that Unload never runs while membri() is being walked.
    std::vector<int> caricate;
    for (const auto& [i, e] : nessuna.membri())
        caricate.push_back(i);
    for (int i : caricate)
        nessuna.Unload(i);
    return nessuna;
}

std::optional<std::string> RegistryWindows::MostraApri(const std::string& finestra,
                                                        const std::string& dialogo,
                                                        const DialogoFile& d)
{
    (void)dialogo;  // every window's common dialog is the program's one
    // The check also runs the window's factory. An unknown window, or no dialogs set, gives the
    // same nullopt as a cancelled dialog.
    if (!formNamed(finestra) || !dialogs_)
        return std::nullopt;
    return dialogs_->Apri(d);
}

std::optional<std::string> RegistryWindows::MostraSalva(const std::string& finestra,
                                                         const std::string& dialogo,
                                                         const DialogoFile& d)
{
    (void)dialogo;  // every window's common dialog is the program's one
    if (!formNamed(finestra) || !dialogs_)
        return std::nullopt;
    return dialogs_->Salva(d);
}

void RegistryWindows::RidisegnaGraficoCassa()
{
    // Calling an empty std::function would throw, and the callback stays empty until a graph
    // window sets it.
    if (ridisegnaGraficoCassa)
        ridisegnaGraficoCassa();
}

void RegistryWindows::OpzioniProgettoCambiate()
{
    if (opzioniProgettoCambiate)
        opzioniProgettoCambiate();
}

}  // namespace bw
