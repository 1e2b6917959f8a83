// Loaded before umockdev's own preload library, for tests only.
//
// umockdev 0.17.16 backs a /dev node without contents by a pseudo-terminal:
// the node in the testbed is a link to a /dev/pts entry outside it, and the
// realpath() of umockdev's preload then strips the testbed's prefix from a
// result that does not have it, which corrupts the heap. The end-to-end
// tests give a node the simulator's pseudo-terminal in the same way. For a
// /dev path that leads out of the testbed so, this realpath() answers the
// node itself, as the system would for a real device node; every other path
// goes on to umockdev's.

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using RealpathFunction = char *(*)(const char *, char *);

// The testbed's node that path leads to, when the links from it lead out of
// the testbed; false for anything else.
bool NodeLeavingTestbed(const char *path, std::string &node)
{
    const char *root = std::getenv("UMOCKDEV_DIR");
    if (!root || !*root || !path || std::strncmp(path, "/dev/", 5) != 0)
        return false;
    const std::string bed(root);
    std::string current(path);
    for (int hop = 0; hop < 40; ++hop) {
        const std::string inBed = bed + current;
        char target[PATH_MAX];
        // The system call itself: umockdev's readlink() would move the path.
        const long length = ::syscall(SYS_readlinkat, AT_FDCWD, inBed.c_str(), target, sizeof target - 1);
        if (length < 0)
            return false; // not a link: umockdev answers this one right
        target[length] = '\0';
        if (target[0] != '/')
            return false; // umockdev makes its links absolute
        if (std::strncmp(target, bed.c_str(), bed.size()) == 0 && target[bed.size()] == '/') {
            current.assign(target + bed.size());
            continue;
        }
        node = current;
        return true;
    }
    return false;
}

} // namespace

extern "C" char *realpath(const char *path, char *resolved) noexcept
{
    std::string node;
    if (NodeLeavingTestbed(path, node)) {
        if (!resolved)
            return ::strdup(node.c_str());
        if (node.size() >= PATH_MAX) {
            errno = ENAMETOOLONG;
            return nullptr;
        }
        std::memcpy(resolved, node.c_str(), node.size() + 1);
        return resolved;
    }
    static const auto next = reinterpret_cast<RealpathFunction>(::dlsym(RTLD_NEXT, "realpath"));
    return next(path, resolved);
}
