// Every test program runs in a home of its own, made before main() and
// removed when the program ends, and so does every program it starts: the
// settings, state, upgrade history, COM numbers, caches and runtime files
// that a suite writes, or reads, are never the user's, nor those of a suite
// that runs beside it, whether ctest or a person starts it; nor does an
// upgrade reach the machine's journal. Where it may (as root), it also
// keeps the serial ports' lock files in a folder of its own. Linked into
// each test program (CMake: pelagor_testhome); built alone it is the
// launcher pelagor-test-home, which gives the same to a test that is no
// test program (a script):
//
//   pelagor-test-home PROGRAM [ARGS...]

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int RemoveOne(const char *path, const struct stat *, int, struct FTW *)
{
    std::remove(path);
    return 0;
}

// A fresh tmpfs over /run/lock (and over /var/lock when that is a folder
// rather than the usual link to it), in a mount namespace that only this
// program and the ones it starts see: two suites that open one device name
// in turn (a umockdev testbed's ttyUSB0, a device that is not there, a pty
// number that the kernel gave out again) never meet each other's lock
// files, nor one of a program outside the tests. Only root may make one;
// other users keep the machine's lock folder.
void PrivateLockFolder()
{
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
        return;
    // Mounts made here must not reach the machine's own namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    bool own = true;
    for (const char *folder : {"/run/lock", "/var/lock"}) {
        struct stat st {};
        if (::lstat(folder, &st) == 0 && S_ISDIR(st.st_mode)
            && ::mount("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=1777,size=1m") != 0)
            own = false;
    }
    // Said to the suites that would otherwise take turns with another run
    // of themselves on the machine's lock folder (the adapters' suite).
    if (own)
        ::setenv("PELAGOR_TEST_OWN_LOCKS", "1", 1);
}

class CPrivateHome
{
public:
    CPrivateHome()
    {
        // A program started in a test's home already (a test program that
        // a script runs, itself run by pelagor-test-home, as on Wayland with
        // a compositor's runtime folder) keeps it as it is, and the lock
        // folder with it. PELAGOR_TEST_HOME says whose it is: a program that
        // starts itself again under the same pid (execv(), as the adapters'
        // suite does to load umockdev) still removes it at its end.
        const std::string owner = std::to_string(::getpid()) + ':';
        if (const char *made = std::getenv("PELAGOR_TEST_HOME")) {
            if (std::strncmp(made, owner.c_str(), owner.size()) == 0)
                m_folder = made + owner.size();
            return;
        }
        const char *tmp = std::getenv("TMPDIR");
        // Named after the program, for the rare one left behind (a program
        // that a signal ended).
        std::string folder = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/pelagor-test-home-"
            + program_invocation_short_name + "-XXXXXX";
        if (!::mkdtemp(folder.data())) {
            std::fprintf(stderr, "cannot make a private home in %s: %s\n", folder.c_str(), std::strerror(errno));
            std::abort();
        }
        m_folder = folder;
        ::setenv("PELAGOR_TEST_HOME", (owner + m_folder).c_str(), 1);
        Set("HOME", "");
        Set("XDG_CONFIG_HOME", "/.config");
        Set("XDG_STATE_HOME", "/.local/state");
        Set("XDG_DATA_HOME", "/.local/share");
        Set("XDG_CACHE_HOME", "/.cache");
        // The machine's journal, which no test's upgrade may reach either:
        // a socket that is never there (the journal's own tests start one).
        Set("PELAGOR_TEST_JOURNAL_SOCKET", "/no-journal/socket");
        // Only the user may enter it, as the XDG rules ask.
        const std::string runtime = Set("XDG_RUNTIME_DIR", "/runtime");
        if (::mkdir(runtime.c_str(), 0700) != 0) {
            std::fprintf(stderr, "cannot make %s: %s\n", runtime.c_str(), std::strerror(errno));
            std::abort();
        }
        PrivateLockFolder();
    }
    ~CPrivateHome()
    {
        if (!m_folder.empty())
            ::nftw(m_folder.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
    }

    CPrivateHome(const CPrivateHome &) = delete;
    CPrivateHome &operator=(const CPrivateHome &) = delete;

private:
    std::string Set(const char *name, const char *below)
    {
        const std::string value = m_folder + below;
        ::setenv(name, value.c_str(), 1);
        return value;
    }

    std::string m_folder;
};

const CPrivateHome home;

} // namespace

#ifdef PELAGOR_TEST_HOME_MAIN
// The program runs as a child, so that its home is removed when it has
// ended; its exit status is passed on (128 + N when signal N ended it, as a
// shell says).
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pelagor-test-home PROGRAM [ARGS...]\n");
        return 2;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::fprintf(stderr, "%s: %s\n", argv[1], std::strerror(errno));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("waitpid");
            return 1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
#endif
