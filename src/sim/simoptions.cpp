/*
 * Turns quorvel-sim's command line into a SimOptions and holds the usage text. ParseSimOptions
 * first takes arguments such as --noise@2 out of the list, because QCommandLineParser knows no
 * such names, and lets the parser read the rest. The device count is settled next, since it sizes
 * the fault list and bounds the numbers allowed after @; faults and then times are checked against
 * it. Two tables tie each fault's option name to the SimFaults field it sets, and their order is
 * shared with the option lists built from them. Device, LinkOf and SaveOf later cut the result up
 * for one device at a time.
 */
#include "sim/simoptions.h"

#include "core/protocol.h"

#include <QCommandLineParser>

#include <iterator>
#include <utility>

namespace {

bool ParseHexByte(const QString &text, unsigned char &value)
{
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    // The length is tested as well as the value: 03A is 58 and would fit a byte, but has three
    // characters and is refused. value is written only on success.
    if (!ok || text.size() > 2 || v > 0xFF)
        return false;
    value = static_cast<unsigned char>(v);
    return true;
}

bool ParseBlock(const QString &text, int &block)
{
    bool ok = false;
    // block is overwritten even when the text is refused, so a caller must go by the result.
    block = text.toInt(&ok);
    return ok && block >= 0 && block < Protocol::BLOCK_COUNT;
}

bool ParseMs(const QString &text, int &ms)
{
    bool ok = false;
    // Text beyond the range of int makes toInt fail, so 2147483647 is the largest delay accepted.
    ms = text.toInt(&ok);
    return ok && ms >= 0;
}

// SimUsage spells out this limit and the next as plain text, so a change here needs one there too.
constexpr int kMaxDevices = 64;
constexpr int kMaxUnits = 1000;
// In nanoseconds this is 1e16, well inside the roughly 9.2e18 a signed 64-bit count can hold.
constexpr double kMaxTimeoutS = 1e7; // about four months

// Faults that are switched on, for every device or, written --name@k, for device k.
struct FlagFault {
    // Without dashes, as QCommandLineOption wants it and as FlagForOneDevice compares it.
    const char *name;
    bool SimFaults::*member;
};
// A row's index is its identity: SimOptionSet::flags and the pairs from TakeFlagsForOneDevice
// refer to rows by position. A new row is declared and applied by the loops below, but its usage
// line must be written by hand.
constexpr FlagFault kFlagFaults[] = {
    {"no-start", &SimFaults::noStart},     {"no-handshake-ack", &SimFaults::noHandshakeAck},
    {"noise", &SimFaults::noise},          {"split-ack", &SimFaults::splitAck},
    {"nul-in-ack", &SimFaults::nulInAck},  {"double-ack", &SimFaults::doubleAck},
    {"wrong-reply", &SimFaults::wrongReply},
};

// Faults with a value, for every device or, written VALUE@k, for device k.
struct ValueFault {
    const char *name;
    int SimFaults::*member;
    // Gets only the text before any @; when it returns false, error is reported word for word.
    bool (*parse)(const QString &, int &);
    const char *error;
};
// ParseBlock tests against Protocol::BLOCK_COUNT while these messages name 127 outright, so the
// two must be kept in step.
constexpr ValueFault kValueFaults[] = {
    {"no-ack", &SimFaults::noAckBlock, ParseBlock, "--no-ack wants a block number, 0 to 127"},
    {"hangup-after", &SimFaults::hangUpAfter, ParseBlock, "--hangup-after wants a block number, 0 to 127"},
    {"split-delay", &SimFaults::splitDelayMs, ParseMs, "--split-delay wants milliseconds"},
    {"reply-delay", &SimFaults::replyDelayMs, ParseMs, "--reply-delay wants milliseconds"},
};

// Which of kFlagFaults arg names in the form --name@k; -1 if none.
int FlagForOneDevice(const QString &arg)
{
    const qsizetype at = arg.indexOf(QLatin1Char('@'));
    // The 5@2 that follows --no-ack has an @ but no leading dash, so it stays with the parser as
    // that option's value.
    if (!arg.startsWith(QLatin1Char('-')) || at < 0)
        return -1;
    // For --noise@2 the @ is at 7, left gives --noise and mid(2) gives noise, row 2 of the table.
    // A single dash is allowed too, to match the parser's own setting for long options.
    const QString name = arg.left(at).mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    for (int f = 0; f < int(std::size(kFlagFaults)); ++f) {
        if (name == QLatin1String(kFlagFaults[f].name))
            return f;
    }
    // Also reached by --no-ack=5@2, whose name part no-ack=5 equals no row; the parser then splits
    // it at the equals sign.
    return -1;
}

// The device a fault is meant for: -1 for all of them.
bool ParseDevice(const QString &text, int count, int &device)
{
    bool ok = false;
    device = text.toInt(&ok);
    // A typed -1 must fail here, or SetFault would take it to mean every device. Callers get that
    // meaning by starting from -1 and not calling this when there is no @.
    return ok && device >= 0 && device < count;
}

QString NoDevice(const QString &given, int count)
{
    // A single device has its own wording, since a range of 0 to 0 would read oddly.
    return count == 1 ? QStringLiteral("%1: the device after @ must be 0 (one device)").arg(given)
                      : QStringLiteral("%1: the device after @ must be 0 to %2").arg(given).arg(count - 1);
}

// Applies value to device (or every device when -1).
template <typename T>
void SetFault(QList<SimFaults> &faults, int device, T SimFaults::*member, T value)
{
    // Covers only the entries present, so CheckSimCount must have sized the list beforehand.
    for (int k = 0; k < faults.size(); ++k) {
        if (device < 0 || device == k)
            faults[k].*member = value;
    }
}

} // namespace

QString SimUsage()
{
    return QStringLiteral(
        "usage: quorvel-sim [options]\n"
        "Plays a Quorvel device on a pseudo-terminal; prints the device path on its first line.\n"
        "  --count N              play N devices (1..64), each on its own pseudo-terminal; their\n"
        "                         paths come first, one a line, and --link and --save get the\n"
        "                         device's number behind them (PATH0, PATH1, ...)\n"
        "  --link PATH            also make PATH a symlink to the device\n"
        "  --power-on-delay S     seconds between the host's open and the start byte (default 1)\n"
        "  --expect-reg HH        the handshake byte the host must send (hex)\n"
        "  --save FILE            keep the received image bytes in FILE\n"
        "  --baud-emulate         pace the exchange like a 115200 8N2 line\n"
        "  --serve                serve one host after another until stopped\n"
        "  --units N              play N units one after another (1..1000) while the host keeps\n"
        "                         the port open, as a bench swaps them: once a unit's exchange is\n"
        "                         over and has lingered, the next is switched on after the\n"
        "                         power-on delay; after the last the line stays silent until\n"
        "                         the host lets go\n"
        "  --timeout S            give up after S seconds\n"
        "  --linger MS            after the last acknowledgement, watch this long for stray bytes (default 500)\n"
        "faults (each for every device; --no-ack 5@2 or --noise@2 for device 2 only):\n"
        "  --no-start             never send the start byte\n"
        "  --no-handshake-ack     do not acknowledge the handshake frame\n"
        "  --no-ack N             do not acknowledge block N (0..127)\n"
        "  --noise                send noise before the start byte\n"
        "  --split-ack            send each acknowledgement in two writes\n"
        "  --split-delay MS       gap between the two writes (default 25)\n"
        "  --nul-in-ack           put NUL bytes inside each acknowledgement\n"
        "  --double-ack           send a second acknowledgement behind each one\n"
        "  --wrong-reply          send a wrong reply before each right one\n"
        "  --hangup-after N       hang up after acknowledging block N\n"
        "  --reply-delay MS       hold each reply to the host MS ms, as a USB adapter's latency timer does\n"
        "other:\n"
        "  --write-image FILE     write a 524,288-byte demo upgrade image (handshake byte from\n"
        "                         --expect-reg, default 3A) and exit\n"
        "  -h, --help\n");
}

SimDeviceOptions SimOptions::Device(int k) const
{
    SimDeviceOptions device;
    device.powerOnDelayMs = powerOnDelayMs;
    device.expectReg = expectReg;
    device.lingerMs = lingerMs;
    device.serve = serve;
    device.units = units;
    // value() gives a default SimFaults when k lies outside the list, where indexing would be out
    // of bounds.
    device.faults = faults.value(k);
    return device;
}

QString SimOptions::LinkOf(int k) const
{
    // With three devices, /tmp/q becomes /tmp/q0, /tmp/q1 and /tmp/q2; a lone device keeps the
    // path as given. An empty path must stay empty, or the bare number would become a file name.
    return link.isEmpty() || count == 1 ? link : link + QString::number(k);
}

QString SimOptions::SaveOf(int k) const
{
    return save.isEmpty() || count == 1 ? save : save + QString::number(k);
}

namespace {

// The options quorvel-sim declares, kept to ask the parser about them.
struct SimOptionSet {
    QCommandLineOption help {QStringList {QStringLiteral("h"), QStringLiteral("help")}};
    // Naming a value, here N, is what makes the option take one; those declared without it are
    // plain switches. The empty description is not missed, as SimUsage supplies the help.
    QCommandLineOption count {QStringLiteral("count"), {}, QStringLiteral("N")};
    QCommandLineOption link {QStringLiteral("link"), {}, QStringLiteral("PATH")};
    QCommandLineOption delay {QStringLiteral("power-on-delay"), {}, QStringLiteral("S")};
    QCommandLineOption reg {QStringLiteral("expect-reg"), {}, QStringLiteral("HH")};
    QCommandLineOption save {QStringLiteral("save"), {}, QStringLiteral("FILE")};
    QCommandLineOption baud {QStringLiteral("baud-emulate")};
    QCommandLineOption serve {QStringLiteral("serve")};
    QCommandLineOption units {QStringLiteral("units"), {}, QStringLiteral("N")};
    QCommandLineOption timeout {QStringLiteral("timeout"), {}, QStringLiteral("S")};
    QCommandLineOption linger {QStringLiteral("linger"), {}, QStringLiteral("MS")};
    QCommandLineOption writeImage {QStringLiteral("write-image"), {}, QStringLiteral("FILE")};
    QList<QCommandLineOption> flags;  // one for each of kFlagFaults, in order
    QList<QCommandLineOption> values; // one for each of kValueFaults, in order
};

SimOptionSet DeclareSimOptions(QCommandLineParser &parser)
{
    SimOptionSet set;
    // Makes -noise mean --noise; by default the parser would read it as the separate letters n, o,
    // i, s and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({set.help, set.count, set.link, set.delay, set.reg, set.save, set.baud, set.serve,
                       set.units, set.timeout, set.linger, set.writeImage});
    for (const FlagFault &f : kFlagFaults)
        set.flags.append(QCommandLineOption(QString::fromLatin1(f.name)));
    for (const ValueFault &f : kValueFaults)
        set.values.append(QCommandLineOption(QString::fromLatin1(f.name), {}, QStringLiteral("VALUE")));
    parser.addOptions(set.flags);
    parser.addOptions(set.values);
    return set;
}

// A switched-on fault meant for one device, --noise@2, is no option the
// parser knows: takes those out of arguments, into flagsForDevice (the index
// in kFlagFaults and the argument), to be applied once the count is known.
QStringList TakeFlagsForOneDevice(const QStringList &arguments, QList<std::pair<int, QString>> &flagsForDevice)
{
    // The parser skips the first element as the program's name, so it is carried over unexamined.
    // value(0) also copes with an empty list.
    QStringList rest {arguments.value(0)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // What follows a bare -- is positional to the parser, so it is passed on untouched, the
        // dashes included, even if it looks like a fault.
        if (arguments[i] == QLatin1String("--")) {
            rest += arguments.mid(i);
            break;
        }
        const int flag = FlagForOneDevice(arguments[i]);
        if (flag >= 0)
            flagsForDevice.append({flag, arguments[i]});
        else
            rest.append(arguments[i]);
    }
    return rest;
}

bool CheckSimCount(const QCommandLineParser &parser, const SimOptionSet &set, SimOptions &options, QString &error)
{
    if (parser.isSet(set.count)) {
        bool ok = false;
        options.count = parser.value(set.count).toInt(&ok);
        if (!ok || options.count < 1 || options.count > kMaxDevices) {
            error = QStringLiteral("--count wants a number of devices, 1 to %1").arg(kMaxDevices);
            return false;
        }
    }
    // One default entry for each device. Without --count, the count that options came in with is
    // used.
    options.faults = QList<SimFaults>(options.count);
    return true;
}

bool CheckSimFaults(const QCommandLineParser &parser, const SimOptionSet &set,
                    const QList<std::pair<int, QString>> &flagsForDevice, SimOptions &options, QString &error)
{
    for (int f = 0; f < int(std::size(kFlagFaults)); ++f) {
        if (parser.isSet(set.flags[f]))
            SetFault(options.faults, -1, kFlagFaults[f].member, true);
    }
    for (const auto &[f, arg] : flagsForDevice) {
        int device = -1;
        // For --noise@2 the last section is 2. Nothing after the @ gives an empty text, which
        // ParseDevice refuses.
        if (!ParseDevice(arg.section(QLatin1Char('@'), -1), options.count, device)) {
            error = NoDevice(arg, options.count);
            return false;
        }
        SetFault(options.faults, device, kFlagFaults[f].member, true);
    }
    // In the order given, so that one for a single device can follow one for all.
    for (int f = 0; f < int(std::size(kValueFaults)); ++f) {
        for (const QString &value : parser.values(set.values[f])) {
            // For 5@2 the @ is at 1, leaving 5 as the value and 2 as the device. Without an @,
            // device stays -1 and the fault goes to all.
            const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
            int device = -1;
            if (at >= 0 && !ParseDevice(value.mid(at + 1), options.count, device)) {
                error = NoDevice(QStringLiteral("--%1 %2").arg(QLatin1String(kValueFaults[f].name), value),
                                 options.count);
                return false;
            }
            int v = 0;
            if (!kValueFaults[f].parse(at >= 0 ? value.left(at) : value, v)) {
                error = QString::fromLatin1(kValueFaults[f].error);
                return false;
            }
            // With three devices, --no-ack 7 followed by --no-ack 5@2 leaves blocks 7, 7 and 5;
            // given the other way round, 7 would overwrite the 5.
            SetFault(options.faults, device, kValueFaults[f].member, v);
        }
    }
    return true;
}

// The power-on delay, the handshake byte expected and the times.
bool CheckSimValues(const QCommandLineParser &parser, const SimOptionSet &set, SimOptions &options, QString &error)
{
    bool ok = true;
    if (parser.isSet(set.delay)) {
        const double s = parser.value(set.delay).toDouble(&ok);
        // Written as a negated range so that NaN is refused too: both comparisons are false for
        // it, and testing for s < 0 or s > 3600 would let it pass.
        if (!ok || !(s >= 0 && s <= 3600)) {
            error = QStringLiteral("--power-on-delay wants seconds, 0 to 3600");
            return false;
        }
        // Fractions of a millisecond are cut off. 1.5 gives 1500; 0.02 gives 20, which CSimDevice
        // raises to its minimum of 50.
        options.powerOnDelayMs = static_cast<std::int64_t>(s * 1000);
    }
    // Left unset, expectReg makes the device accept whichever handshake byte the host sends, and
    // main falls back to 0x3A for the demo image.
    if (parser.isSet(set.reg)) {
        unsigned char v = 0;
        if (!ParseHexByte(parser.value(set.reg), v)) {
            error = QStringLiteral("--expect-reg wants one hex byte, such as 3A");
            return false;
        }
        options.expectReg = v;
    }
    if (parser.isSet(set.timeout)) {
        options.timeoutS = parser.value(set.timeout).toDouble(&ok);
        // Bounded, so that it converts to a time without overflow.
        if (!ok || !(options.timeoutS >= 0 && options.timeoutS <= kMaxTimeoutS)) {
            error = QStringLiteral("--timeout wants seconds");
            return false;
        }
    }
    if (parser.isSet(set.units)) {
        options.units = parser.value(set.units).toInt(&ok);
        if (!ok || options.units < 1 || options.units > kMaxUnits) {
            error = QStringLiteral("--units wants a number of units, 1 to %1").arg(kMaxUnits);
            return false;
        }
    }
    if (parser.isSet(set.linger)) {
        // 0 is allowed: the device then ends the exchange as soon as its last acknowledgement has
        // gone out.
        options.lingerMs = parser.value(set.linger).toInt(&ok);
        if (!ok || options.lingerMs < 0) {
            error = QStringLiteral("--linger wants milliseconds");
            return false;
        }
    }
    return true;
}

} // namespace

SimParse ParseSimOptions(const QStringList &arguments, SimOptions &options, QString &error)
{
    QCommandLineParser parser;
    const SimOptionSet set = DeclareSimOptions(parser);
    QList<std::pair<int, QString>> flagsForDevice;
    // parse() reports failure to the caller, whereas process() would print and exit by itself,
    // taking the exit code out of main's hands.
    if (!parser.parse(TakeFlagsForOneDevice(arguments, flagsForDevice))) {
        error = parser.errorText();
        return SimParse::Error;
    }
    // Asked before the values are checked, so --help --count 0 still shows the usage; an unknown
    // option beside --help is an error already.
    if (parser.isSet(set.help))
        return SimParse::Help;
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
        return SimParse::Error;
    }

    if (!CheckSimCount(parser, set, options, error))
        return SimParse::Error;
    // value() is empty for an option not given, which is how LinkOf, SaveOf and main tell that
    // nothing was asked for.
    options.link = parser.value(set.link);
    options.save = parser.value(set.save);
    options.writeImage = parser.value(set.writeImage);
    options.baudEmulate = parser.isSet(set.baud);
    options.serve = parser.isSet(set.serve);
    // Stops at the first failure, so error holds a single message. options may be partly filled by
    // then and is meant for use only after SimParse::Run.
    const bool checked =
        CheckSimFaults(parser, set, flagsForDevice, options, error) && CheckSimValues(parser, set, options, error);
    return checked ? SimParse::Run : SimParse::Error;
}
