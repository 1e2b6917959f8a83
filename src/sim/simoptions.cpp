#include "simoptions.h"

#include "protocol.h"

#include <QCommandLineParser>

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

} // namespace

QString SimUsage()
{
    return QStringLiteral(
        "usage: quorvel-sim [options]\n"
        "Plays a Quorvel device on a pseudo-terminal; prints the device path on its first line.\n"
        "  --link PATH            also make PATH a symlink to the device\n"
        "  --power-on-delay S     seconds between the host's open and the start byte (default 1)\n"
        "  --expect-reg HH        the handshake byte the host must send (hex)\n"
        "  --save FILE            keep the received image bytes in FILE\n"
        "  --baud-emulate         pace the exchange like a 115200 8N2 line\n"
        "  --serve                serve one host after another until stopped\n"
        "  --timeout S            give up after S seconds\n"
        "  --linger MS            after the last acknowledgement, watch this long for stray bytes (default 500)\n"
        "faults:\n"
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
        "other:\n"
        "  --write-image FILE     write a 524,288-byte demo upgrade image (handshake byte from\n"
        "                         --expect-reg, default 3A) and exit\n"
        "  -h, --help\n");
}

SimParse ParseSimOptions(const QStringList &arguments, SimOptions &options, QString &error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption link(QStringLiteral("link"), {}, QStringLiteral("PATH"));
    const QCommandLineOption delay(QStringLiteral("power-on-delay"), {}, QStringLiteral("S"));
    const QCommandLineOption reg(QStringLiteral("expect-reg"), {}, QStringLiteral("HH"));
    const QCommandLineOption save(QStringLiteral("save"), {}, QStringLiteral("FILE"));
    const QCommandLineOption baud(QStringLiteral("baud-emulate"));
    const QCommandLineOption serve(QStringLiteral("serve"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), {}, QStringLiteral("S"));
    const QCommandLineOption linger(QStringLiteral("linger"), {}, QStringLiteral("MS"));
    const QCommandLineOption noStart(QStringLiteral("no-start"));
    const QCommandLineOption noHsAck(QStringLiteral("no-handshake-ack"));
    const QCommandLineOption noAck(QStringLiteral("no-ack"), {}, QStringLiteral("N"));
    const QCommandLineOption noise(QStringLiteral("noise"));
    const QCommandLineOption split(QStringLiteral("split-ack"));
    const QCommandLineOption splitDelay(QStringLiteral("split-delay"), {}, QStringLiteral("MS"));
    const QCommandLineOption nul(QStringLiteral("nul-in-ack"));
    const QCommandLineOption dbl(QStringLiteral("double-ack"));
    const QCommandLineOption wrong(QStringLiteral("wrong-reply"));
    const QCommandLineOption hangup(QStringLiteral("hangup-after"), {}, QStringLiteral("N"));
    const QCommandLineOption writeImage(QStringLiteral("write-image"), {}, QStringLiteral("FILE"));
    parser.addOptions({help, link, delay, reg, save, baud, serve, timeout, linger, noStart, noHsAck, noAck,
                       noise, split, splitDelay, nul, dbl, wrong, hangup, writeImage});

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return SimParse::Error;
    }
    if (parser.isSet(help))
        return SimParse::Help;
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
        return SimParse::Error;
    }

    options.link = parser.value(link);
    options.save = parser.value(save);
    options.writeImage = parser.value(writeImage);
    options.baudEmulate = parser.isSet(baud);
    options.serve = parser.isSet(serve);
    options.noStart = parser.isSet(noStart);
    options.noHandshakeAck = parser.isSet(noHsAck);
    options.noise = parser.isSet(noise);
    options.splitAck = parser.isSet(split);
    options.nulInAck = parser.isSet(nul);
    options.doubleAck = parser.isSet(dbl);
    options.wrongReply = parser.isSet(wrong);

    bool ok = true;
    if (parser.isSet(delay)) {
        const double s = parser.value(delay).toDouble(&ok);
        if (!ok || s < 0 || s > 3600) {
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
        if (!ok || options.timeoutS < 0) {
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
    if (parser.isSet(splitDelay)) {
        options.splitDelayMs = parser.value(splitDelay).toInt(&ok);
        if (!ok || options.splitDelayMs < 0) {
            error = QStringLiteral("--split-delay wants milliseconds");
            return SimParse::Error;
        }
    }
    if (parser.isSet(noAck) && !ParseBlock(parser.value(noAck), options.noAckBlock)) {
        error = QStringLiteral("--no-ack wants a block number, 0 to 127");
        return SimParse::Error;
    }
    if (parser.isSet(hangup) && !ParseBlock(parser.value(hangup), options.hangUpAfter)) {
        error = QStringLiteral("--hangup-after wants a block number, 0 to 127");
        return SimParse::Error;
    }
    return SimParse::Run;
}
