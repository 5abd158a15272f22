/*
 * Starts a child with its standard output on a pipe, gathers what it writes until the pipe ends or
 * the time limit passes, then reaps it. The child gets exactly the environment it is handed, which
 * the other function builds from this process's own. No state outlives a call: the pipe, the clock
 * reading and the child all belong to one run.
 */
#include "bench/timeline/Processo.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bw::timeline {

std::vector<std::string> AmbienteCon(const std::vector<std::string>& sostituite)
{
    // The name keeps its '=': PATH=/bin gives PATH=. Where there is no '=', npos + 1 wraps to 0
    // and the name is empty.
    const auto nome = [](const std::string& v) { return v.substr(0, v.find('=') + 1); };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        bool sostituita = false;
        for (const std::string& s : sostituite)
            sostituita = sostituita || nome(s) == nome(v);
        if (!sostituita)
            env.push_back(v);
    }
    env.insert(env.end(), sostituite.begin(), sostituite.end());
    return env;
}

bool Esegui(const Processo& p, Orologio::time_point& inizio, std::string& uscita, std::string& errore)
{
    int tubo[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy dup2 puts on
    // standard output survives the exec.
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        errore = std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    if (!p.log.empty())
        posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, p.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> argv = p.argv, env = p.ambiente;
    std::vector<char*> argvp, envp;
    for (std::string& a : argv)
        argvp.push_back(a.data());
    argvp.push_back(nullptr);
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    inizio = Orologio::now();
    const int esito = posix_spawn(&pid, argvp[0], &azioni, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&azioni);
    // With this end still open here, the read below would never see the end of the output.
    close(tubo[1]);
    if (esito != 0) {
        close(tubo[0]);
        errore = p.argv[0] + ": " + std::strerror(esito);
        return false;
    }
    bool scaduto = false;
    for (;;) {
        int attesa = -1;
        if (p.attesaMassimaMs >= 0) {
            const auto trascorsi =
                std::chrono::duration_cast<std::chrono::milliseconds>(Orologio::now() - inizio).count();
            // What is left of the limit, counted from the start so that neither output nor a
            // signal renews it: 5000 ms with 1200 gone waits 3800. It stops at 0 because poll
            // takes a negative wait as endless.
            attesa = static_cast<int>(std::max<long long>(0, p.attesaMassimaMs - trascorsi));
        }
        pollfd f{tubo[0], POLLIN, 0};
        const int pronti = poll(&f, 1, attesa);
        if (pronti < 0 && errno == EINTR)
            continue;
        if (pronti <= 0) {
            scaduto = true;
            break;
        }
        char buf[4096];
        const ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0)
            break;
        uscita.append(buf, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    if (scaduto)
        kill(pid, SIGKILL);  // the process started here, and only it
    int stato = 0;
    // Reaps the child, killed or not. Its exit status is not looked at, so a program that ends
    // with an error code still gives true.
    waitpid(pid, &stato, 0);
    if (scaduto) {
        errore = p.argv[0] + " took longer than " + std::to_string(p.attesaMassimaMs / 1000) + " s";
        return false;
    }
    return true;
}

}  // namespace bw::timeline
