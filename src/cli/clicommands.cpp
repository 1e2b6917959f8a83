#include "cli/clicommands.h"

#include "cli/cliformat.h"

#include "core/failuretext.h"
#include "core/protocol.h"
#include "core/terminaltext.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"

#include <QJsonDocument>
#include <QLocale>

namespace {

// Recorded names (the upgrade file's, a port's path) are as anyone chose
// them: safe before the columns are measured, so that they line up.
QStringList SafeCells(QStringList cells)
{
    for (QString &cell : cells)
        cell = TerminalText::Safe(cell);
    return cells;
}

} // namespace

int PrintHistory(const CliOptions &options, std::FILE *outStream, std::FILE *errStream)
{
    const CCliPrinter out(outStream);
    const CCliPrinter err(errStream);
    const QString path = UpgradeHistory::DefaultPath();
    QString error;
    const auto unreadable = [&] {
        err.Line(QStringLiteral("pelagor-cli: the upgrade history cannot be read (%1: %2)").arg(path, error));
        return kExitFailed;
    };
    // One entry at a time, however many are asked for.
    UpgradeHistory::CHistoryReader history;
    if (!history.Open(path, options.historyCount, &error))
        return unreadable();
    if (options.json) {
        const auto print = [&out](const QJsonObject &entry) {
            out.Json(QJsonDocument(entry).toJson(QJsonDocument::Compact));
        };
        if (!history.ForEach(print, &error))
            return unreadable();
    } else if (history.Count() == 0) {
        out.Line(QStringLiteral("No upgrades in the history yet (%1)").arg(path));
    } else {
        // The columns' widths first, then the lines.
        QList<qsizetype> widths;
        WidenColumns(widths, HistoryHeading());
        if (!history.ForEach([&widths](const QJsonObject &entry) { WidenColumns(widths, SafeCells(HistoryRow(entry))); },
                             &error))
            return unreadable();
        out.Line(FormatTableRow(HistoryHeading(), widths));
        const auto print = [&out, &widths](const QJsonObject &entry) {
            out.Line(FormatTableRow(SafeCells(HistoryRow(entry)), widths));
        };
        if (!history.ForEach(print, &error))
            return unreadable();
    }
    out.Flush();
    return kExitOk;
}

int Inspect(const CliOptions &options, std::FILE *outStream, std::FILE *errStream)
{
    const CCliPrinter out(outStream);
    const CCliPrinter err(errStream);
    const UpgradeLoad load = LoadUpgrade(options.file, options.sha256);
    if (!load.ok) {
        err.Line(load.FailureHeadline());
        err.Line(load.FailureDetail());
        return kExitNoFile;
    }
    const QLocale numbers(QLocale::English);
    const QByteArray digits = UpgradeFile::HandshakeDigits(load.result, load.image.get());
    const QString byte = UpgradeFile::HexByte(load.reg);
    QList<QStringList> rows {
        {QStringLiteral("file"), options.file},
        {QStringLiteral("size"),
         QStringLiteral("%1 bytes").arg(numbers.toString(static_cast<qulonglong>(load.result.fileSize)))},
        {QStringLiteral("handshake"),
         digits.isEmpty() ? QStringLiteral("none in the file, byte %1").arg(byte)
                          : QStringLiteral("%1, byte %2").arg(UpgradeFile::DigitsText(digits), byte)},
        {QStringLiteral("file sha256"),
         load.fileSha256.isEmpty()
             ? QStringLiteral("none: the file is longer than an image (%1 bytes) and is not read to its end")
                   .arg(numbers.toString(static_cast<qulonglong>(UpgradeFile::kImageCapacity)))
             : QStringLiteral("%1 (the whole file, as sha256sum prints it)").arg(load.fileSha256)},
        {QStringLiteral("sha256"), QStringLiteral("%1 (the %2 bytes sent)")
                                       .arg(load.sha256,
                                            numbers.toString(Protocol::IMAGE_BYTES_SENT))},
    };
    // Only a file whose pins hold gets this far.
    for (const QString &pin : {options.sha256.isEmpty() ? QString() : QStringLiteral("--sha256"), load.pinnedBy}) {
        if (!pin.isEmpty())
            rows << QStringList {QStringLiteral("pinned"), QStringLiteral("by %1: the file's SHA-256 matches").arg(pin)};
    }
    out.Lines(FormatTable(rows));
    for (const QString &warning : load.warnings)
        out.Line(TransferText::Warning(warning));
    out.Flush();
    return kExitOk;
}
