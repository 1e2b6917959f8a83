#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// Text tables: rows laid out in columns, and the upgrade history as one.

// Rows as columns, each as wide as its widest cell, two spaces apart; the
// first row is the heading. The last column is not padded.
QStringList FormatTable(const QList<QStringList> &rows);
// The same a row at a time, for a table too long to hold: the widths are
// widened to fit every row first, then each row is laid out with them.
void WidenColumns(QList<qsizetype> &widths, const QStringList &row);
// A cell wider than its column loses its start ("…B2C-if00-port0").
QString FormatTableRow(const QStringList &row, const QList<qsizetype> &widths);
// A column that may give way, and the width it keeps however narrow the
// table must be.
struct NarrowColumn {
    int index;
    qsizetype least;
};
// Narrows the columns given (the one with the most to spare first) until
// the table is at most maxWidth characters wide, or each is at its least.
void FitColumns(QList<qsizetype> &widths, qsizetype maxWidth, const QList<NarrowColumn> &narrowable);

// The upgrade history's entries as a table, oldest first (its heading is
// UserText::HistoryHeading()): one entry's row, and the whole table, which
// fits kHistoryWidth columns: the port, device and file lose their start
// where they are too long (the JSON has them whole).
inline constexpr qsizetype kHistoryWidth = 120;
// The columns that give way, and how far.
QList<NarrowColumn> HistoryNarrowable();
QStringList HistoryRow(const QJsonObject &entry);
// The cells as the terminal will show them (CCliPrinter::Visible()): a
// table measures recorded names, which anyone chose, as they will show.
QStringList VisibleCells(QStringList cells);
// The history's table a row at a time, so that a long history is never
// held: every entry is measured first, then the columns are fitted, then
// the heading and each entry's line are laid out.
class CHistoryTable
{
public:
    CHistoryTable();
    void Measure(const QJsonObject &entry);
    void Fit();
    QString Heading() const;
    QString Line(const QJsonObject &entry) const;

private:
    QList<qsizetype> m_widths;
};
// The whole table of the entries given, as CHistoryTable lays it out.
QStringList FormatHistory(const QList<QJsonObject> &entries);
// A value of a JSON entry as a CSV cell or a table's: text as it is, true
// or false, a number as JSON writes it; nothing for a value not there.
QString JsonCell(const QJsonValue &value);
// One image's row of the history's summary (UpgradeHistory::ToJson(ImageTally);
// its heading is UserText::SummaryHeading()).
QStringList SummaryRow(const QJsonObject &tally);
