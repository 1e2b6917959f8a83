#include "simoptions.h"

#include "protocol.h"

#include <QCommandLineParser>

#include <iterator>
#include <utility>

namespace {

bool ParseHexByte(const QString &text, unsigned char &value)
{
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (!ok || text.size() > 2 || v > 0xFF)
        return false;
    value = static_cast<unsigned char>(v);
    return true;
}

bool ParseBlock(const QString &text, int &block)
{
    bool ok = false;
    block = text.toInt(&ok);
    return ok && block >= 0 && block < Protocol::BLOCK_COUNT;
}

bool ParseMs(const QString &text, int &ms)
{
    bool ok = false;
    ms = text.toInt(&ok);
    return ok && ms >= 0;
}

constexpr int kMaxDevices = 64;
constexpr double kMaxTimeoutS = 1e7; // about four months

// Faults that are switched on, for every device or, written --name@k, for device k.
struct FlagFault {
    const char *name;
    bool SimFaults::*member;
};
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
    bool (*parse)(const QString &, int &);
    const char *error;
};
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
    if (!arg.startsWith(QLatin1Char('-')) || at < 0)
        return -1;
    const QString name = arg.left(at).mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    for (int f = 0; f < int(std::size(kFlagFaults)); ++f) {
        if (name == QLatin1String(kFlagFaults[f].name))
            return f;
    }
    return -1;
}

// The device a fault is meant for: -1 for all of them.
bool ParseDevice(const QString &text, int count, int &device)
{
    bool ok = false;
    device = text.toInt(&ok);
    return ok && device >= 0 && device < count;
}

QString NoDevice(const QString &given, int count)
{
    return count == 1 ? QStringLiteral("%1: the device after @ must be 0 (one device)").arg(given)
                      : QStringLiteral("%1: the device after @ must be 0 to %2").arg(given).arg(count - 1);
}

// Applies value to device (or every device when -1).
template <typename T>
void SetFault(QList<SimFaults> &faults, int device, T SimFaults::*member, T value)
{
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
    device.faults = faults.value(k);
    return device;
}

QString SimOptions::LinkOf(int k) const
{
    return link.isEmpty() || count == 1 ? link : link + QString::number(k);
}

QString SimOptions::SaveOf(int k) const
{
    return save.isEmpty() || count == 1 ? save : save + QString::number(k);
}

SimParse ParseSimOptions(const QStringList &arguments, SimOptions &options, QString &error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption count(QStringLiteral("count"), {}, QStringLiteral("N"));
    const QCommandLineOption link(QStringLiteral("link"), {}, QStringLiteral("PATH"));
    const QCommandLineOption delay(QStringLiteral("power-on-delay"), {}, QStringLiteral("S"));
    const QCommandLineOption reg(QStringLiteral("expect-reg"), {}, QStringLiteral("HH"));
    const QCommandLineOption save(QStringLiteral("save"), {}, QStringLiteral("FILE"));
    const QCommandLineOption baud(QStringLiteral("baud-emulate"));
    const QCommandLineOption serve(QStringLiteral("serve"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), {}, QStringLiteral("S"));
    const QCommandLineOption linger(QStringLiteral("linger"), {}, QStringLiteral("MS"));
    const QCommandLineOption writeImage(QStringLiteral("write-image"), {}, QStringLiteral("FILE"));
    parser.addOptions({help, count, link, delay, reg, save, baud, serve, timeout, linger, writeImage});
    QList<QCommandLineOption> flagOptions;
    for (const FlagFault &f : kFlagFaults) {
        flagOptions.append(QCommandLineOption(QString::fromLatin1(f.name)));
        parser.addOption(flagOptions.last());
    }
    QList<QCommandLineOption> valueOptions;
    for (const ValueFault &f : kValueFaults) {
        valueOptions.append(QCommandLineOption(QString::fromLatin1(f.name), {}, QStringLiteral("VALUE")));
        parser.addOption(valueOptions.last());
    }

    // A switched-on fault meant for one device, --noise@2, is no option the
    // parser knows: take those out first and apply them once the count is known.
    QStringList rest {arguments.value(0)};
    QList<std::pair<int, QString>> flagsForDevice; // (index in kFlagFaults, the argument)
    for (qsizetype i = 1; i < arguments.size(); ++i) {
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

    if (!parser.parse(rest)) {
        error = parser.errorText();
        return SimParse::Error;
    }
    if (parser.isSet(help))
        return SimParse::Help;
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
        return SimParse::Error;
    }

    bool ok = true;
    if (parser.isSet(count)) {
        options.count = parser.value(count).toInt(&ok);
        if (!ok || options.count < 1 || options.count > kMaxDevices) {
            error = QStringLiteral("--count wants a number of devices, 1 to %1").arg(kMaxDevices);
            return SimParse::Error;
        }
    }
    options.faults = QList<SimFaults>(options.count);

    options.link = parser.value(link);
    options.save = parser.value(save);
    options.writeImage = parser.value(writeImage);
    options.baudEmulate = parser.isSet(baud);
    options.serve = parser.isSet(serve);

    for (int f = 0; f < int(std::size(kFlagFaults)); ++f) {
        if (parser.isSet(flagOptions[f]))
            SetFault(options.faults, -1, kFlagFaults[f].member, true);
    }
    for (const auto &[f, arg] : flagsForDevice) {
        int device = -1;
        if (!ParseDevice(arg.section(QLatin1Char('@'), -1), options.count, device)) {
            error = NoDevice(arg, options.count);
            return SimParse::Error;
        }
        SetFault(options.faults, device, kFlagFaults[f].member, true);
    }
    // In the order given, so that one for a single device can follow one for all.
    for (int f = 0; f < int(std::size(kValueFaults)); ++f) {
        for (const QString &value : parser.values(valueOptions[f])) {
            const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
            int device = -1;
            if (at >= 0 && !ParseDevice(value.mid(at + 1), options.count, device)) {
                error = NoDevice(QStringLiteral("--%1 %2").arg(QLatin1String(kValueFaults[f].name), value),
                                 options.count);
                return SimParse::Error;
            }
            int v = 0;
            if (!kValueFaults[f].parse(at >= 0 ? value.left(at) : value, v)) {
                error = QString::fromLatin1(kValueFaults[f].error);
                return SimParse::Error;
            }
            SetFault(options.faults, device, kValueFaults[f].member, v);
        }
    }

    if (parser.isSet(delay)) {
        const double s = parser.value(delay).toDouble(&ok);
        if (!ok || !(s >= 0 && s <= 3600)) {
            error = QStringLiteral("--power-on-delay wants seconds, 0 to 3600");
            return SimParse::Error;
        }
        options.powerOnDelayMs = static_cast<std::int64_t>(s * 1000);
    }
    if (parser.isSet(reg)) {
        unsigned char v = 0;
        if (!ParseHexByte(parser.value(reg), v)) {
            error = QStringLiteral("--expect-reg wants one hex byte, such as 3A");
            return SimParse::Error;
        }
        options.expectReg = v;
    }
    if (parser.isSet(timeout)) {
        options.timeoutS = parser.value(timeout).toDouble(&ok);
        // Bounded, so that it converts to a time without overflow.
        if (!ok || !(options.timeoutS >= 0 && options.timeoutS <= kMaxTimeoutS)) {
            error = QStringLiteral("--timeout wants seconds");
            return SimParse::Error;
        }
    }
    if (parser.isSet(linger)) {
        options.lingerMs = parser.value(linger).toInt(&ok);
        if (!ok || options.lingerMs < 0) {
            error = QStringLiteral("--linger wants milliseconds");
            return SimParse::Error;
        }
    }
    return SimParse::Run;
}
