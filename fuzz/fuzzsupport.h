#pragma once

// Shared pieces of the fuzz harnesses. The harnesses are plain functions so
// that the same code runs under libFuzzer (fuzz/) and, compiled by any
// compiler, as the corpus replay in the fault tests (tests/fault/).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

// An invariant broke: say which, then abort so that libFuzzer keeps the input
// and ctest reports the replay as failed.
[[noreturn]] inline void Fail(const char *file, int line, const char *what)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

// Takes the fuzz input apart from the front; past its end every value is 0
// and every byte run is empty, so a harness never reads outside the input.
class Reader
{
public:
    Reader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_pos >= m_size; }
    std::size_t Left() const { return m_size - m_pos; }

    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::uint16_t Word()
    {
        const unsigned hi = Byte(); // two statements: operand order is unspecified
        return static_cast<std::uint16_t>(hi << 8 | Byte());
    }
    std::uint32_t Triple()
    {
        const std::uint32_t hi = Byte();
        const std::uint32_t mid = Byte();
        return hi << 16 | mid << 8 | Byte();
    }
    // Up to n bytes; fewer when the input ends first.
    const std::uint8_t *Take(std::size_t n, std::size_t &got)
    {
        got = n < Left() ? n : Left();
        const std::uint8_t *at = m_data + m_pos;
        m_pos += got;
        return at;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace Fuzz

#define FUZZ_CHECK(cond, what)                                                 \
    do {                                                                       \
        if (!(cond))                                                           \
            ::Fuzz::Fail(__FILE__, __LINE__, what);                            \
    } while (0)

// One entry point per harness; each returns 0 and aborts on a broken invariant.
int FuzzUpgradeFile(const std::uint8_t *data, std::size_t size);
int FuzzUart(const std::uint8_t *data, std::size_t size);
int FuzzTransfer(const std::uint8_t *data, std::size_t size);
