#include "bench/timeline/Avvio.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/timeline/Sonda.h"

extern char** environ;

namespace bw::timeline {

namespace {

// A start-up that has shown nothing after this long is given up.
constexpr int AttesaMassimaMs = 30000;

// The environment of this process with the program's own settings in place
// of the same variables.
std::vector<std::string> Ambiente(const ImpostazioniAvvio& imp)
{
    std::vector<std::string> env;
    std::string preload = imp.sonda;
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        if (v.rfind("QT_QPA_PLATFORM=", 0) == 0 || v.rfind("XDG_CONFIG_HOME=", 0) == 0)
            continue;
        if (v.rfind("LD_PRELOAD=", 0) == 0) {
            preload += ":" + v.substr(std::strlen("LD_PRELOAD="));
            continue;
        }
        env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=" + imp.piattaforma);
    env.push_back("XDG_CONFIG_HOME=" + imp.cartellaConfig);
    env.push_back("LD_PRELOAD=" + preload);
    return env;
}

// One start: the milliseconds to the frame painted, or -1 with `errore`.
double UnAvvio(const ImpostazioniAvvio& imp, std::vector<std::string>& env, std::string& errore)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        errore = std::strerror(errno);
        return -1;
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, imp.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string nome = imp.programma;
    char* argv[] = {nome.data(), nullptr};

    pid_t pid = 0;
    const auto inizio = Orologio::now();
    const int esito = posix_spawn(&pid, imp.programma.c_str(), &azioni, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    if (esito != 0) {
        close(tubo[0]);
        errore = imp.programma + ": " + std::strerror(esito);
        return -1;
    }

    // The probe's line: "bw-sonda-avvio <nanoseconds>".
    std::string letto;
    bool finito = false;
    while (letto.find('\n') == std::string::npos) {
        const auto trascorsi = std::chrono::duration_cast<std::chrono::milliseconds>(Orologio::now() - inizio).count();
        pollfd p{tubo[0], POLLIN, 0};
        if (trascorsi >= AttesaMassimaMs || poll(&p, 1, static_cast<int>(AttesaMassimaMs - trascorsi)) <= 0)
            break;
        char buf[256];
        const ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0) {
            finito = true;
            break;
        }
        letto.append(buf, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    if (!finito && letto.find('\n') == std::string::npos)
        kill(pid, SIGKILL);  // the program started here, and only it
    int stato = 0;
    waitpid(pid, &stato, 0);

    const std::string segno = "bw-sonda-avvio ";
    const std::size_t at = letto.find(segno);
    if (at == std::string::npos) {
        errore = "the program ended or stalled before its frame was painted (see " + imp.log + ")";
        return -1;
    }
    const long long ns = std::atoll(letto.c_str() + at + segno.size());
    const auto dipinto = Orologio::time_point(std::chrono::nanoseconds(ns));
    return std::chrono::duration<double, std::milli>(dipinto - inizio).count();
}

}  // namespace

Risultato MisuraAvvio(const ImpostazioniAvvio& imp)
{
    Risultato r;
    r.nome = "start -> main frame painted";
    std::vector<std::string> env = Ambiente(imp);
    for (int i = 0; i < imp.ripetizioni; ++i) {
        std::string errore;
        const double ms = UnAvvio(imp, env, errore);
        if (ms >= 0) {
            if (i == 0)
                r.primo = ms;
            r.ms.push_back(ms);
        } else {
            ++r.falliti;
            if (r.primoErrore.empty())
                r.primoErrore = errore;
        }
        usleep(100 * 1000);
    }
    return r;
}

}  // namespace bw::timeline
