// The serial link's WaitFor and ReadInput on any byte stream, any expected
// string and any way of cutting the stream into reads.
//
// Input: the expected string (length byte, then its bytes), a list of cut
// points, each with what to do after the piece before it arrived, and the
// stream itself. Every result and the receive text after every call are
// compared with a plain model of the link; without ClearInput in between,
// the matches found must also equal those found when the whole stream
// arrives in one piece.

#include "fuzzsupport.h"

#include "devices/memorydevice.h"
#include "core/serial/uart.h"

#include <QByteArray>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxExpected = 8;
constexpr int kMaxCuts = 32;

enum class Step { Drain, WaitOnce, Read, Clear };

// The receive text as the link should keep it: every byte read, NUL bytes
// dropped; a wait drops bytes from the front until the text starts with
// the expected string (consumed, result 1) or is shorter than it (result 0).
struct Model {
    std::string rx;
    std::string pending; // arrived at the port, not yet read

    void Arrive(const std::string &bytes)
    {
        for (char c : bytes)
            if (c != '\0')
                pending += c;
    }
    void Read()
    {
        rx += pending;
        pending.clear();
    }
    int WaitFor(const std::string &s)
    {
        Read();
        while (rx.size() >= s.size()) {
            if (rx.compare(0, s.size(), s) == 0) {
                rx.erase(0, s.size());
                return 1;
            }
            rx.erase(0, 1);
        }
        return 0;
    }
    void Clear()
    {
        rx.clear();
        pending.clear();
    }
};

struct Link {
    CMemoryBackend backend;
    std::shared_ptr<CMemoryPort> port = backend.Add(QStringLiteral("ttyFUZZ"));
    CUart uart{&backend};

    Link()
    {
        FUZZ_CHECK(uart.OpenDevice(0, QStringLiteral("ttyFUZZ"), "115200,n,8,2") == 1,
                   "in-memory port did not open");
    }
};

std::string Rx(const CUart &uart)
{
    return uart.Rx().toStdString();
}

void CheckRx(const CUart &uart, const Model &model)
{
    FUZZ_CHECK(!uart.Rx().contains('\0'), "receive text holds a NUL byte");
    FUZZ_CHECK(Rx(uart) == model.rx, "receive text differs from the model");
}

// WaitFor until it finds nothing more (once for an empty string, which
// always matches); returns the matches found.
int Drain(CUart &uart, Model &model, const QByteArray &expected, const std::string &s)
{
    int found = 0;
    for (;;) {
        const int got = uart.WaitFor(expected);
        FUZZ_CHECK(got == model.WaitFor(s), "WaitFor result differs from the model");
        CheckRx(uart, model);
        if (got == 0)
            return found;
        ++found;
        if (s.empty())
            return found;
    }
}

} // namespace

int FuzzUart(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Reader in(data, size);
    std::size_t got = 0;
    const std::uint8_t *raw = in.Take(in.Byte() % (kMaxExpected + 1), got);
    const std::string s(reinterpret_cast<const char *>(raw), got);
    const QByteArray expected(s.data(), static_cast<qsizetype>(s.size()));

    std::vector<std::pair<std::uint16_t, Step>> cuts(in.Byte() % (kMaxCuts + 1));
    for (auto &cut : cuts) {
        cut.first = in.Word();
        cut.second = static_cast<Step>(in.Byte() % 4);
    }
    raw = in.Take(in.Left(), got);
    const std::string stream(reinterpret_cast<const char *>(raw), got);
    for (auto &cut : cuts)
        cut.first = static_cast<std::uint16_t>(cut.first % (stream.size() + 1));
    std::stable_sort(cuts.begin(), cuts.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    // The stream in pieces, each followed by its step.
    Link cut;
    Model model;
    int found = 0;
    bool cleared = false;
    std::size_t from = 0;
    for (const auto &[at, step] : cuts) {
        const std::string piece = stream.substr(from, at - from);
        from = at;
        cut.port->Feed(QByteArray(piece.data(), static_cast<qsizetype>(piece.size())));
        model.Arrive(piece);
        switch (step) {
        case Step::Drain:
            found += Drain(cut.uart, model, expected, s);
            break;
        case Step::WaitOnce: {
            const int r = cut.uart.WaitFor(expected);
            FUZZ_CHECK(r == model.WaitFor(s), "WaitFor result differs from the model");
            found += r;
            break;
        }
        case Step::Read:
            cut.uart.ReadInput();
            model.Read();
            break;
        case Step::Clear:
            cut.uart.ClearInput();
            model.Clear();
            cleared = true;
            break;
        }
        CheckRx(cut.uart, model);
        FUZZ_CHECK(cut.port->Pending().isEmpty() || step == Step::Clear,
                   "bytes left waiting at the port after a read");
    }
    const std::string last = stream.substr(from);
    cut.port->Feed(QByteArray(last.data(), static_cast<qsizetype>(last.size())));
    model.Arrive(last);
    found += Drain(cut.uart, model, expected, s);
    if (!s.empty())
        FUZZ_CHECK(cut.uart.Rx().size() < static_cast<qsizetype>(s.size()),
                   "receive text not cut below the expected length after a miss");

    // The same stream in one piece.
    if (!cleared && !s.empty()) {
        Link whole;
        Model wholeModel;
        whole.port->Feed(QByteArray(stream.data(), static_cast<qsizetype>(stream.size())));
        wholeModel.Arrive(stream);
        const int wholeFound = Drain(whole.uart, wholeModel, expected, s);
        FUZZ_CHECK(wholeFound == found, "the cuts changed how many replies were found");
        FUZZ_CHECK(whole.uart.Rx() == cut.uart.Rx(), "the cuts changed what is left");
    }
    return 0;
}

#ifdef PELAGOR_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzUart(data, size);
}
#endif
