#pragma once
// What a builder sees of a window, to compare a window built ahead with one
// built on the spot, or one path with another.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>
#include <map>
#include <string>

namespace bw::test {

// Each named control and menu command of `finestra` (controls sharing a
// name told apart by their order): whether it shows and takes input, its
// text, a field's lock and colour, a list's length, a check's state, and a
// bar's value while it shows. A bar left hidden keeps whichever value it
// was last given: progress goes to the window at most once a frame, so that
// depends on the machine's speed.
inline std::map<std::string, std::string> ControlliVisti(QWidget& finestra)
{
    std::map<std::string, std::string> f;
    std::map<std::string, int> volte;
    for (QObject* o : finestra.findChildren<QObject*>()) {
        const std::string nome = o->objectName().toStdString();
        if (nome.empty() || nome.rfind("qt_", 0) == 0)
            continue;
        std::string v;
        if (auto* a = qobject_cast<QAction*>(o)) {
            v = std::string("command") + (a->isEnabled() ? " enabled" : " disabled");
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            v = std::string(w->isVisibleTo(&finestra) ? "shown" : "hidden") +
                (w->isEnabled() ? " enabled" : " disabled");
            if (auto* e = qobject_cast<QLineEdit*>(w))
                v += " [" + e->text().toStdString() + "]" + (e->isReadOnly() ? " locked" : "") + " " +
                     e->palette().color(QPalette::Base).name().toStdString();
            else if (auto* c = qobject_cast<QComboBox*>(w))
                v += " [" + c->currentText().toStdString() + "] " + std::to_string(c->count());
            else if (auto* l = qobject_cast<QLabel*>(w))
                v += " [" + l->text().toStdString() + "]";
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                v += " [" + b->text().toStdString() + "]" + (b->isChecked() ? " on" : "");
            else if (auto* p = qobject_cast<QProgressBar*>(w); p && p->isVisibleTo(w->window()))
                v += " " + std::to_string(p->value());
        } else {
            continue;
        }
        f[nome + "#" + std::to_string(volte[nome]++)] = v;
    }
    return f;
}

}  // namespace bw::test
