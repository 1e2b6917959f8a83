#pragma once

#include <QJsonObject>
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
QString FormatTableRow(const QStringList &row, const QList<qsizetype> &widths);

// The upgrade history's entries as a table, oldest first (its heading is
// UserText::HistoryHeading()): one entry's row, and the whole table.
QStringList HistoryRow(const QJsonObject &entry);
QStringList FormatHistory(const QList<QJsonObject> &entries);
