// quorvel-sim: Quorvel devices on pseudo-terminals.
//
// Each device plays its side of an upgrade (start byte, handshake check and
// acknowledgement, 128 blocks of 2050 bytes each acknowledged, then a check
// that the host sends nothing more) on a pty of its own. Faults can be asked
// for, so that the host's handling of a misbehaving device can be tested over
// a real tty.

#include "sim/demoimage.h"
#include "sim/simoptions.h"
#include "sim/simrun.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    SimOptions options;
    QString error;
    switch (ParseSimOptions(args, options, error)) {
    case SimParse::Help:
        std::fputs(SimUsage().toLocal8Bit().constData(), stdout);
        return 0;
    case SimParse::Error:
        std::fprintf(stderr, "quorvel-sim: %s\n%s", error.toLocal8Bit().constData(),
                     SimUsage().toLocal8Bit().constData());
        return 2;
    case SimParse::Run:
        break;
    }

    if (!options.writeImage.isEmpty()) {
        QFile file(options.writeImage);
        const QByteArray image = DemoImage::Make(options.expectReg.value_or(0x3A));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image) != image.size()) {
            std::fprintf(stderr, "quorvel-sim: cannot write %s: %s\n",
                         options.writeImage.toLocal8Bit().constData(), file.errorString().toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    return RunSim(options);
}
