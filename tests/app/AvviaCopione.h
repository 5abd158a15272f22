#pragma once
// The program as main() runs it (`eseguibile`: tests/app/copione_vita.cpp), started on a
// scripted path with its configuration in `casa` and its cache folder where
// the test says, on a 1280 x 1024 offscreen screen (the offscreen
// platform's own is too narrow); what it printed, and how it ended.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <string>

namespace bw::test {

struct FineCopione {
    bool finito = false;  // ended within 30 s (else killed)
    QProcess::ExitStatus stato = QProcess::NormalExit;
    int codice = -1;
    std::string detto, errori;  // its standard output and error
};

inline FineCopione AvviaCopione(const QString& eseguibile, const QString& percorso, const QString& casa,
                                const QString& cache)
{
    FineCopione fine;
    const QString schermo = casa + QStringLiteral("/schermo.json");
    QFile json(schermo);
    if (!json.open(QIODevice::WriteOnly))
        return fine;
    json.write(R"({"screens": [{"width": 1280, "height": 1024}]})");
    json.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + schermo);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), casa);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    QProcess programma;
    programma.setProcessEnvironment(env);
    programma.start(eseguibile, {percorso});
    if (!programma.waitForStarted())
        return fine;
    fine.finito = programma.waitForFinished(30000);
    if (!fine.finito) {
        programma.kill();
        programma.waitForFinished();
    }
    fine.stato = programma.exitStatus();
    fine.codice = programma.exitCode();
    fine.detto = programma.readAllStandardOutput().toStdString();
    fine.errori = programma.readAllStandardError().toStdString();
    return fine;
}

}  // namespace bw::test
