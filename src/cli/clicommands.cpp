#include "cli/clicommands.h"

#include "cli/clitable.h"

#include "core/protocol.h"
#include "core/terminaltext.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"
#include "core/usertext.h"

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
        err.Line(UserText::FromProgram(QStringLiteral("pelagor-cli"), UserText::HistoryUnreadable(path, error)));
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
        out.Line(UserText::NoHistoryYet(path));
    } else {
        // The columns' widths first, then the lines.
        QList<qsizetype> widths;
        WidenColumns(widths, UserText::HistoryHeading());
        if (!history.ForEach([&widths](const QJsonObject &entry) { WidenColumns(widths, SafeCells(HistoryRow(entry))); },
                             &error))
            return unreadable();
        out.Line(FormatTableRow(UserText::HistoryHeading(), widths));
        const auto print = [&out, &widths](const QJsonObject &entry) {
            out.Line(FormatTableRow(SafeCells(HistoryRow(entry)), widths));
        };
        if (!history.ForEach(print, &error))
            return unreadable();
    }
    out.Flush();
    return kExitOk;
}

int Inspect(const QString &file, std::FILE *outStream, std::FILE *errStream)
{
    const CCliPrinter out(outStream);
    const CCliPrinter err(errStream);
    const UpgradeLoad load = LoadUpgrade(file);
    if (!load.ok) {
        err.Line(UserText::NoFile());
        err.Line(load.FailureDetail());
        return kExitNoFile;
    }
    const QLocale numbers(QLocale::English);
    const QByteArray digits = UpgradeFile::HandshakeDigits(load.result, load.image.get());
    const QString byte = UpgradeFile::HexByte(load.reg);
    const QList<QStringList> rows = UserText::InspectRows(
        file, numbers.toString(static_cast<qulonglong>(load.result.fileSize)),
        digits.isEmpty() ? QString() : UpgradeFile::DigitsText(digits), byte, load.sha256,
        numbers.toString(Protocol::IMAGE_BYTES_SENT));
    out.Lines(FormatTable(rows));
    for (const QString &warning : load.warnings)
        out.Line(UserText::Warning(warning));
    out.Flush();
    return kExitOk;
}
