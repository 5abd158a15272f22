#pragma once
// Plain doubles of the windows for model tests: each window a map of
// controls, Change rules that tests attach by control name, and a record of
// what the model did to the windows. No Qt.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/state/Finestre.h"

namespace bw::test {

struct Controllo {
    std::string text, caption;
    bool visible = true, enabled = true, locked = false;
    int value = 0;  // a check box's tick
    std::uint32_t fore = 0x80000008u, back = 0x80000005u;
    Allineamento align = Allineamento::Sinistra;
};

class ControlliMappa : public Controlli {
public:
    std::map<std::string, Controllo> c;
    // Change rules by control name, run at once when a write changes the text.
    std::map<std::string, std::function<void()>> onChange;
    std::vector<std::string> writes;  // "name=text", in order

    std::string Text(const std::string& n) override { return c[n].text; }
    void SetText(const std::string& n, const std::string& t) override
    {
        writes.push_back(n + "=" + t);
        if (c[n].text == t)
            return;
        c[n].text = t;
        if (auto it = onChange.find(n); it != onChange.end() && it->second)
            it->second();
    }
    bool Visible(const std::string& n) override { return c[n].visible; }
    void SetVisible(const std::string& n, bool v) override { c[n].visible = v; }
    bool Enabled(const std::string& n) override { return c[n].enabled; }
    void SetEnabled(const std::string& n, bool v) override { c[n].enabled = v; }
    std::string Caption(const std::string& n) override { return c[n].caption; }
    void SetCaption(const std::string& n, const std::string& t) override { c[n].caption = t; }
    std::uint32_t ForeColor(const std::string& n) override { return c[n].fore; }
    void SetForeColor(const std::string& n, std::uint32_t v) override { c[n].fore = v; }
    std::uint32_t BackColor(const std::string& n) override { return c[n].back; }
    void SetBackColor(const std::string& n, std::uint32_t v) override { c[n].back = v; }
    Allineamento Alignment(const std::string& n) override { return c[n].align; }
    void SetAlignment(const std::string& n, Allineamento a) override { c[n].align = a; }
    bool Locked(const std::string& n) override { return c[n].locked; }
    void SetLocked(const std::string& n, bool v) override { c[n].locked = v; }
    std::string focused;  // the control last given the focus
    void SetFocus(const std::string& n) override { focused = n; }
    // A check box's Click, by control name: run when the tick changes.
    std::map<std::string, std::function<void()>> onClick;
    int Value(const std::string& n) override { return c[n].value; }
    void SetValue(const std::string& n, int v) override
    {
        if (c[n].value == v)
            return;
        c[n].value = v;
        if (auto it = onClick.find(n); it != onClick.end() && it->second)
            it->second();
    }
};

class FakeFinestre : public Finestre {
public:
    std::map<std::string, ControlliMappa> windows;
    std::set<std::string> loaded;
    std::vector<std::string> events;  // "load frmgrafcassa", "redraw box graph"

    Controlli& Finestra(const std::string& nome) override
    {
        if (loaded.insert(nome).second)
            events.push_back("load " + nome);
        return windows[nome];
    }
    bool Caricata(const std::string& nome) override { return loaded.count(nome) != 0; }
    void Show(const std::string& nome) override
    {
        Finestra(nome);
        events.push_back("show " + nome);
    }
    void Hide(const std::string& nome) override { events.push_back("hide " + nome); }
    void Unload(const std::string& nome) override
    {
        if (loaded.erase(nome))
            events.push_back("unload " + nome);
    }
    void ZOrder(const std::string& nome, bool davanti) override
    {
        Finestra(nome);
        events.push_back((davanti ? "front " : "back ") + nome);
    }
    void RidisegnaGraficoCassa() override
    {
        Finestra("frmgrafcassa");
        events.push_back("redraw box graph");
    }
    // Pictures by "window.picture"; they record what is drawn on them. A
    // window's label array stands in its strip "pctvalori".
    std::map<std::string, std::unique_ptr<Immagine>> pictures;
    std::map<std::string, std::unique_ptr<Etichette>> labels;

    Immagine& Picture(const std::string& finestra, const std::string& nome) override
    {
        Finestra(finestra);
        auto& p = pictures[finestra + "." + nome];
        if (!p)
            p = std::make_unique<Immagine>(Scala{}, 0xC0C0C0);  // graphs draw grids in light grey
        return *p;
    }
    Etichette& Labels(const std::string& finestra, const std::string& nome) override
    {
        Immagine& striscia = Picture(finestra, "pctvalori");
        auto& l = labels[finestra + "." + nome];
        if (!l)
            l = std::make_unique<Etichette>(striscia);
        return *l;
    }
    ControlliMappa& operator[](const std::string& nome)
    {
        loaded.insert(nome);
        return windows[nome];
    }
};

}  // namespace bw::test
