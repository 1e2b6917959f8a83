/*
 * Carries out the two commands that touch no port: printing the upgrade history and showing what
 * an upgrade file holds. Both take the parsed options and two streams, put results on the first
 * and failures on the second, and return the exit status. PrintHistory opens a reader with the
 * count and filter from the options, then writes a summary, JSON Lines, CSV or a table. Inspect
 * loads the file, lays its values out as rows and adds the warnings.
 */
#include "cli/clicommands.h"

#include "cli/cliprinter.h"
#include "cli/clitable.h"

#include "core/protocol.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"
#include "core/usertext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// --summary: one row for each image, as a table, CSV or JSON Lines.
bool PrintSummary(const CliOptions &options, const CCliPrinter &out, const UpgradeHistory::CHistoryReader &history,
                  qint64 &count, QString *error)
{
    QList<UpgradeHistory::ImageTally> images;
    if (!UpgradeHistory::Tally(history, images, error))
        return false;
    // Counts images, not history entries. PrintHistory uses the number just to tell whether there
    // was anything to show.
    count = images.size();
    QList<QJsonObject> rows;
    for (const UpgradeHistory::ImageTally &image : std::as_const(images))
        rows << UpgradeHistory::ToJson(image);
    if (options.json) {
        for (const QJsonObject &row : std::as_const(rows))
            out.Json(QJsonDocument(row).toJson(QJsonDocument::Compact));
    } else if (options.csv) {
        out.Csv(UpgradeHistory::TallyKeys());
        for (const QJsonObject &row : std::as_const(rows)) {
            QStringList cells;
            // The cells follow the same key list as the heading line, which keeps values under
            // their columns whatever order the JSON object has.
            for (const QString &key : UpgradeHistory::TallyKeys())
                cells << JsonCell(row.value(key));
            out.Csv(cells);
        }
    } else if (!rows.isEmpty()) {
        QList<QStringList> table {UserText::SummaryHeading()};
        for (const QJsonObject &row : std::as_const(rows))
            table << VisibleCells(SummaryRow(row));
        out.Lines(FormatTable(table));
    }
    return true;
}

} // namespace

int PrintHistory(const CliOptions &options, std::FILE *outStream, std::FILE *errStream)
{
    const CCliPrinter out(outStream);
    const CCliPrinter err(errStream);
    const QString path = UpgradeHistory::DefaultPath();
    QString error;
    // Captures error by reference, so it words whatever the failed call has just put there. It
    // must be called after that call, not before.
    const auto unreadable = [&] {
        err.Line(UserText::FromProgram(QStringLiteral("pelagor-cli"), UserText::HistoryUnreadable(path, error)));
        return kExitFailed;
    };
    // One entry at a time, however many are asked for.
    UpgradeHistory::CHistoryReader history;
    if (!history.Open(path, options.HistoryEntries(), &error, options.historyFilter))
        return unreadable();
    qint64 shown = 0;
    if (options.summary) {
        if (!PrintSummary(options, out, history, shown, &error))
            return unreadable();
    } else if (options.json) {
        const auto print = [&out, &shown](const QJsonObject &entry) {
            out.Json(QJsonDocument(entry).toJson(QJsonDocument::Compact));
            ++shown;
        };
        if (!history.ForEach(print, &error))
            return unreadable();
    } else if (options.csv) {
        const QStringList keys = UpgradeHistory::Keys();
        // The heading goes out before any entry is read, so a CSV with no matches still has its
        // column names.
        out.Csv(keys);
        const auto print = [&](const QJsonObject &entry) {
            QStringList cells;
            for (const QString &key : keys)
                cells << JsonCell(entry.value(key));
            out.Csv(cells);
            ++shown;
        };
        if (!history.ForEach(print, &error))
            return unreadable();
    } else {
        // Through the entries twice: the columns' widths first, then the lines.
        CHistoryTable table;
        const auto measure = [&table, &shown](const QJsonObject &entry) {
            table.Measure(entry);
            ++shown;
        };
        // Fit, Heading and Line have to wait until this pass has measured every entry. It also
        // does the counting: the second pass leaves shown alone, so nothing is counted twice.
        if (!history.ForEach(measure, &error))
            return unreadable();
        if (shown > 0) {
            table.Fit();
            out.Line(table.Heading());
            if (!history.ForEach([&](const QJsonObject &entry) { out.Line(table.Line(entry)); }, &error))
                return unreadable();
        }
    }
    // Machines get an empty stream; people a word.
    if (shown == 0 && !options.json && !options.csv)
        out.Line(options.historyFilter.IsEverything() ? UserText::NoHistoryYet(path) : UserText::NoHistoryMatches(path));
    out.Flush();
    return kExitOk;
}

int Inspect(const CliOptions &options, std::FILE *outStream, std::FILE *errStream)
{
    const CCliPrinter out(outStream);
    const CCliPrinter err(errStream);
    // The sum from --sha256 goes in with the name, so a file that does not match fails in the load
    // and none of its values are printed.
    const UpgradeLoad load = LoadUpgrade(options.file, options.sha256);
    if (!load.ok) {
        err.Lines(QStringList {load.FailureHeadline()} + load.FailureDetail());
        return kExitNoFile;
    }
    // The locale is fixed, so the digits are grouped the same way on every machine: 1048576 reads
    // 1,048,576.
    const QLocale numbers(QLocale::English);
    const QByteArray digits = UpgradeFile::HandshakeDigits(load.result, load.image.get());
    const QString byte = UpgradeFile::HexByte(load.reg);
    // Only a file whose pins hold gets this far.
    QStringList pins;
    if (!options.sha256.isEmpty())
        pins << QStringLiteral("--sha256");
    if (!load.pinnedBy.isEmpty())
        pins << load.pinnedBy;
    const QList<QStringList> rows = UserText::InspectRows(
        options.file, numbers.toString(static_cast<qulonglong>(load.result.fileSize)),
        digits.isEmpty() ? QString() : UpgradeFile::DigitsText(digits), byte, load.fileSha256,
        numbers.toString(static_cast<qulonglong>(UpgradeFile::kImageCapacity)), load.sha256,
        numbers.toString(Protocol::IMAGE_BYTES_SENT), pins);
    out.Lines(FormatTable(rows));
    // Warnings go to the same stream as the table and leave the exit status at kExitOk; a script
    // has to read the output to notice them.
    for (const QString &warning : load.warnings)
        out.Line(UserText::Warning(warning));
    out.Flush();
    return kExitOk;
}
