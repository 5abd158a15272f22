#pragma once
// Test work run in a process of its own (fork), for what only a
// process shows: a save stopped in the middle by a kill or by the file-size
// limit, two programs saving one file at once. The child may drop to an
// ordinary user (nobody, when the test runs as root, where the system lets
// root write into any folder), talks to the test on a channel of lines,
// may wait there for the test's word to go on, and ends as it ends: its
// exit code or the signal that stopped it is the test's to read.
//
// The child does only plain file work (no window, no Qt): it runs in a copy
// of the test program forked from one of its threads.

#include <cerrno>
#include <csignal>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bw::test {

// The ordinary user a test runs as when it runs as root.
inline uid_t UtenteComune()
{
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_uid : 65534;
}
inline gid_t GruppoComune()
{
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_gid : 65534;
}

// The child's side of the channel.
class Canale {
public:
    Canale(int dice, int ascolta) : dice_(dice), ascolta_(ascolta) {}
    // A line to the test.
    void Dici(const std::string& testo) const
    {
        const std::string riga = testo + "\n";
        for (std::size_t fatto = 0; fatto < riga.size();) {
            const ssize_t n = ::write(dice_, riga.data() + fatto, riga.size() - fatto);
            if (n <= 0 && errno != EINTR)
                return;
            if (n > 0)
                fatto += static_cast<std::size_t>(n);
        }
    }
    // Waits for the test's word to go on (or for the test to have gone).
    void Attendi() const
    {
        char c = 0;
        while (::read(ascolta_, &c, 1) < 0 && errno == EINTR) {
        }
    }

private:
    int dice_, ascolta_;
};

class Figlio {
public:
    // Starts `prova` in a child process, as an ordinary user when asked; the
    // child ends with exit code 0 when `prova` returns.
    Figlio(const std::function<void(const Canale&)>& prova, bool comeUtenteComune)
    {
        int su[2], giu[2];
        if (::pipe(su) != 0)
            return;
        if (::pipe(giu) != 0) {
            ::close(su[0]);
            ::close(su[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(su[0]);
            ::close(giu[1]);
            if (comeUtenteComune && ::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(GruppoComune()) != 0 || ::setuid(UtenteComune()) != 0))
                ::_exit(77);
            prova(Canale(su[1], giu[0]));
            ::_exit(0);
        }
        ::close(su[1]);
        ::close(giu[0]);
        if (pid_ < 0) {
            ::close(su[0]);
            ::close(giu[1]);
            return;
        }
        ascolta_ = su[0];
        dice_ = giu[1];
    }
    ~Figlio()
    {
        if (pid_ > 0 && !finito_) {
            ::kill(pid_, SIGKILL);
            int s = 0;
            ::waitpid(pid_, &s, 0);
        }
        if (ascolta_ >= 0)
            ::close(ascolta_);
        if (dice_ >= 0)
            ::close(dice_);
    }
    Figlio(const Figlio&) = delete;
    Figlio& operator=(const Figlio&) = delete;

    bool Avviato() const { return pid_ > 0; }

    // The child's next line (its end removed); empty when the child has gone
    // without one.
    std::string Riga()
    {
        std::string riga;
        char c = 0;
        for (;;) {
            const ssize_t n = ::read(ascolta_, &c, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0 || c == '\n')
                return riga;
            riga += c;
        }
    }
    // Tells the child to go on.
    void Prosegui()
    {
        const char c = 'v';
        while (::write(dice_, &c, 1) < 0 && errno == EINTR) {
        }
    }
    // Whether the child has ended within `ms` milliseconds (it is not
    // waited for beyond them).
    bool FinitoEntro(int ms)
    {
        for (int t = 0; !finito_; t += 10) {
            if (::waitpid(pid_, &stato_, WNOHANG) == pid_)
                finito_ = true;
            else if (t >= ms)
                break;
            else
                ::usleep(10000);
        }
        return finito_;
    }
    // Waits for the child's end; the rest of what it said goes to `detto`.
    int Fine(std::string* detto = nullptr)
    {
        std::string resto;
        char b[512];
        for (ssize_t n; (n = ::read(ascolta_, b, sizeof b)) != 0;) {
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            resto.append(b, static_cast<std::size_t>(n));
        }
        if (detto)
            *detto = resto;
        if (!finito_) {
            while (::waitpid(pid_, &stato_, 0) < 0 && errno == EINTR) {
            }
            finito_ = true;
        }
        return stato_;
    }

private:
    pid_t pid_ = -1;
    int ascolta_ = -1, dice_ = -1;
    int stato_ = 0;
    bool finito_ = false;
};

// How a child ended, in words for a test's message.
inline std::string ComeFinito(int stato)
{
    if (WIFEXITED(stato))
        return WEXITSTATUS(stato) == 77 ? "could not become an ordinary user"
                                        : "exited with " + std::to_string(WEXITSTATUS(stato));
    if (WIFSIGNALED(stato))
        return "stopped by signal " + std::to_string(WTERMSIG(stato));
    return "ended as " + std::to_string(stato);
}

}  // namespace bw::test
