#pragma once
// A designed box on the sheet with a folder for its project files: typed
// over a field as a builder types, saved with Save as (the sheet then
// closed), opened again from the main frame's menu, and a saved line read.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "tests/sheet/Progetta.h"

namespace bw::test {

struct BancoFile {
    QTemporaryDir dir;
    AmbienteCassa a;
    DesignState& s = a.s;
    Frmthsm& f() { return a.foglio(); }
    std::string t(const char* campo) { return f().Text(campo); }
    // A text typed over a field's text on its page, then Tab.
    void digitaEsci(const char* pagina, const char* campo, const std::string& testo)
    {
        a.vai(pagina, campo);
        dynamic_cast<TextBox&>(a.c(campo)).selectAll();
        a.digita(campo, testo.c_str());
        a.premi(campo, Qt::Key_Tab);
    }
    // Save as `nome` in the folder, then the sheet closed; the file's path.
    std::string salva(const char* nome)
    {
        const std::string file = dir.filePath(QString::fromUtf8(nome)).toStdString();
        a.fx.dialoghi.expectSave(file);
        EXPECT_EQ(f().mnusalva_Click(), EsitoSalva::Riuscito);
        f().findChild<QAction*>("mnuesci")->trigger();
        flush();
        return file;
    }
    void apri(const std::string& file)
    {
        a.fx.dialoghi.expectOpen(file);
        a.frame.mnuapriprogetto->trigger();
        a.fx.dialoghi.verify();
        flush();
        a.fx.msg.verify();
    }
    // The line of the saved file beginning with `chiave` ("" where none does).
    static std::string Riga(const std::string& file, const std::string& chiave)
    {
        QFile q(QString::fromStdString(file));
        EXPECT_TRUE(q.open(QIODevice::ReadOnly));
        for (const QByteArray& riga : q.readAll().split('\n')) {
            const std::string r = riga.trimmed().toStdString();
            if (r.rfind(chiave, 0) == 0)
                return r;
        }
        return {};
    }
};

}  // namespace bw::test
