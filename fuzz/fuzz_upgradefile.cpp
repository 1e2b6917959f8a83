// The upgrade-file load on any content and any size.
//
// Input: a mode byte, then either the file itself (small files, any bytes) or
// a size and a fill byte with two runs of bytes placed at the start and at
// the end of the file (large files around the sizes that matter, with the
// last two characters under the fuzzer's control).

#include "fuzzsupport.h"

#include "hexdigits.h"
#include "upgradefile.h"
#include "protocol.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace UpgradeFile;

constexpr std::size_t kMaxSize = kImageCapacity + 0x10000;

// Sizes at which the load changes what it does.
constexpr std::size_t kLandmarks[] = {
    0, 2, kFillLength, static_cast<std::size_t>(Protocol::IMAGE_BYTES_SENT),
    kRegHiOffset, kFullFileSize, kImageCapacity,
};

// One scratch file for the whole run, in memory where the system has it.
class ScratchFile
{
public:
    ScratchFile()
    {
        const char *dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(dir) + "/pelagor-fuzz-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = ::mkstemp(name.data());
        FUZZ_CHECK(fd >= 0, "cannot create the scratch file");
        ::close(fd);
        m_path = name.data();
    }
    ~ScratchFile() { ::unlink(m_path.c_str()); }

    void Write(const std::vector<std::uint8_t> &bytes) const
    {
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        FUZZ_CHECK(fd >= 0, "cannot open the scratch file");
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            FUZZ_CHECK(n > 0, "cannot write the scratch file");
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    QString Path() const { return QString::fromLocal8Bit(m_path.c_str()); }

private:
    std::string m_path;
};

std::vector<std::uint8_t> MakeFile(Fuzz::Reader &in)
{
    const std::uint8_t mode = in.Byte();
    std::size_t got = 0;
    if ((mode & 1) == 0) {
        const std::uint8_t *raw = in.Take(in.Left(), got);
        return {raw, raw + got};
    }
    std::size_t size = 0;
    if (mode & 2) {
        const std::size_t base = kLandmarks[in.Byte() % std::size(kLandmarks)];
        const int delta = static_cast<std::int8_t>(in.Byte());
        size = delta < 0 && static_cast<std::size_t>(-delta) > base ? 0 : base + delta;
    } else {
        size = in.Triple() % (kMaxSize + 1);
    }
    std::vector<std::uint8_t> file(size, in.Byte());
    const std::size_t headLen = in.Left() / 2;
    const std::uint8_t *head = in.Take(headLen, got);
    std::copy_n(head, std::min(got, size), file.begin());
    const std::uint8_t *tail = in.Take(in.Left(), got);
    const std::size_t tailLen = std::min(got, size);
    std::copy_n(tail + (got - tailLen), tailLen, file.end() - static_cast<std::ptrdiff_t>(tailLen));
    return file;
}

// A hex digit's value found another way than the program's; anything else 0.
int DigitValue(std::uint8_t c)
{
    static const char kDigits[] = "0123456789abcdef";
    if (c == 0 || c >= 0x80)
        return 0;
    const char *at = std::strchr(kDigits, std::tolower(c));
    return at ? static_cast<int>(at - kDigits) : 0;
}

} // namespace

int FuzzUpgradeFile(const std::uint8_t *data, std::size_t size)
{
    static const ScratchFile scratch;
    Fuzz::Reader in(data, size);
    const std::vector<std::uint8_t> file = MakeFile(in);
    scratch.Write(file);

    // Exactly the capacity, so that a write past its end is caught, and
    // dirty, so that a load that skips its preset shows. Allocated once: a
    // fresh buffer of this size per input costs more than the load.
    static const std::unique_ptr<std::uint8_t[]> image(new std::uint8_t[kImageCapacity]);
    std::memset(image.get(), 0xA5, kImageCapacity);
    std::uint8_t reg = 0xA5;

    const LoadResult result = Load(scratch.Path(), image.get(), reg);
    FUZZ_CHECK(result.ok, "a readable regular file failed to load");
    FUZZ_CHECK(result.fileSize == file.size(), "wrong file size");
    const std::size_t expectLoaded = std::min(file.size(), kImageCapacity);
    FUZZ_CHECK(result.bytesLoaded == expectLoaded, "wrong number of bytes loaded");

    // What the buffer must hold, built with whole-buffer operations (a byte
    // loop here would be most of the fuzzer's time).
    static std::vector<std::uint8_t> expected(kImageCapacity);
    std::memset(expected.data(), 0, kImageCapacity);
    std::memset(expected.data(), kFillByte, kFillLength);
    if (expectLoaded > 0)
        std::memcpy(expected.data(), file.data(), expectLoaded);
    if (std::memcmp(image.get(), expected.data(), kImageCapacity) != 0) {
        const auto at = std::mismatch(expected.begin(), expected.end(), image.get()).first;
        const std::size_t i = static_cast<std::size_t>(at - expected.begin());
        std::fprintf(stderr, "first difference at offset %zu\n", i);
        FUZZ_CHECK(i >= expectLoaded, "image differs from the file");
        FUZZ_CHECK(i >= kFillLength, "byte the file does not reach is not 'F'");
        FUZZ_CHECK(false, "byte neither filled nor loaded is not 0");
    }

    if (file.size() < kFullFileSize) {
        FUZZ_CHECK(reg == 0, "short file gave a handshake byte other than 0");
    } else {
        const int value = HexToByte(file[kRegHiOffset], file[kRegLoOffset]);
        FUZZ_CHECK(value >= 0 && value <= 255, "HexToByte out of range");
        FUZZ_CHECK(reg == value, "handshake byte is not the value of the last two digits");
        FUZZ_CHECK(value == DigitValue(file[kRegHiOffset]) * 16 + DigitValue(file[kRegLoOffset]),
                   "handshake byte is not the hex value of the last two characters");
    }
    return 0;
}

#ifdef PELAGOR_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzUpgradeFile(data, size);
}
#endif
