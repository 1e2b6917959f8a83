// The upgrade-file load on any content and any size.
//
// Input: a mode byte, then either the file itself (small files, any bytes) or
// a size and a fill byte with two runs of bytes placed at the start and at
// the end of the file (large files around the sizes that matter, with the
// last two characters under the fuzzer's control).
//
// The content is loaded from memory, through the same code that makes an
// image of a file once its bytes are read: the reading itself is the fault
// tests' business, and a file per input would cost more than the load.

#include "fuzzsupport.h"

#include "core/hexdigits.h"
#include "core/upgradefile.h"
#include "core/protocol.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace UpgradeFile;

constexpr std::size_t kMaxSize = kImageCapacity + 0x10000;

// Sizes at which the load changes what it does.
constexpr std::size_t kLandmarks[] = {
    0, 2, kFillLength, static_cast<std::size_t>(Protocol::IMAGE_BYTES_SENT),
    kRegHiOffset, kFullFileSize, kImageCapacity,
};

// Builds the file's content in file, whose storage is kept from input to
// input: a fresh buffer of up to 700 KB each time would cost more than the load.
void MakeFile(Fuzz::Reader &in, std::vector<std::uint8_t> &file)
{
    const std::uint8_t mode = in.Byte();
    std::size_t got = 0;
    if ((mode & 1) == 0) {
        const std::uint8_t *raw = in.Take(in.Left(), got);
        file.assign(raw, raw + got);
        return;
    }
    std::size_t size = 0;
    if (mode & 2) {
        const std::size_t base = kLandmarks[in.Byte() % std::size(kLandmarks)];
        const int delta = static_cast<std::int8_t>(in.Byte());
        size = delta < 0 && static_cast<std::size_t>(-delta) > base ? 0 : base + delta;
    } else {
        size = in.Triple() % (kMaxSize + 1);
    }
    file.assign(size, in.Byte());
    const std::size_t headLen = in.Left() / 2;
    const std::uint8_t *head = in.Take(headLen, got);
    std::copy_n(head, std::min(got, size), file.begin());
    const std::uint8_t *tail = in.Take(in.Left(), got);
    const std::size_t tailLen = std::min(got, size);
    std::copy_n(tail + (got - tailLen), tailLen, file.end() - static_cast<std::ptrdiff_t>(tailLen));
}

// Offset of the first byte in [from, to) of image that differs from the
// same range of expected, or to.
std::size_t FirstDifference(const std::uint8_t *image, const std::uint8_t *expected, std::size_t from,
                            std::size_t to)
{
    if (from >= to || std::memcmp(image + from, expected + from, to - from) == 0)
        return to;
    return static_cast<std::size_t>(std::mismatch(expected + from, expected + to, image + from).first - expected);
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
    Fuzz::Reader in(data, size);
    static std::vector<std::uint8_t> file;
    MakeFile(in, file);

    // Exactly the capacity, so that a write past its end is caught, and
    // dirty, so that a load that skips its preset shows. Allocated once: a
    // fresh buffer of this size per input costs more than the load.
    static const std::unique_ptr<std::uint8_t[]> image(new std::uint8_t[kImageCapacity]);
    std::memset(image.get(), 0xA5, kImageCapacity);
    std::uint8_t reg = 0xA5;

    const LoadResult result = LoadFromMemory(file.data(), file.size(), image.get(), reg);
    FUZZ_CHECK(result.ok, "content in memory failed to load");
    FUZZ_CHECK(result.fileSize == file.size(), "wrong file size");
    const std::size_t expectLoaded = std::min(file.size(), kImageCapacity);
    FUZZ_CHECK(result.bytesLoaded == expectLoaded, "wrong number of bytes loaded");

    // What the buffer must hold, range by range against the file and a
    // preset image made once (a byte loop here would be most of the
    // fuzzer's time, and so would building the whole expected image).
    static const std::vector<std::uint8_t> preset = [] {
        std::vector<std::uint8_t> bytes(kImageCapacity, 0);
        std::memset(bytes.data(), kFillByte, kFillLength);
        return bytes;
    }();
    const std::uint8_t *got = image.get();
    const std::size_t fromFile = FirstDifference(got, file.data(), 0, expectLoaded);
    const std::size_t fromPreset = FirstDifference(got, preset.data(), expectLoaded, kImageCapacity);
    if (fromFile != expectLoaded || fromPreset != kImageCapacity) {
        std::fprintf(stderr, "first difference at offset %zu\n", std::min(fromFile, fromPreset));
        FUZZ_CHECK(fromFile == expectLoaded, "image differs from the file");
        FUZZ_CHECK(fromPreset >= kFillLength, "byte the file does not reach is not 'F'");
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
