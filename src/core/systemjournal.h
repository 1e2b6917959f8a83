#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The system journal, spoken to in its native protocol: one datagram of
// fields to journald's socket, never waited for. A machine's journal is
// where its records go, and from where systemd-journal-upload gathers them.
namespace SystemJournal {

// One field of an entry: a name of capitals, digits and underscores (not
// starting with one), and any bytes as its value.
struct Field {
    QByteArray name;
    QByteArray value;
};

// journald's socket, /run/systemd/journal/socket. For tests only, the
// variable PELAGOR_TEST_JOURNAL_SOCKET names another in its place, so that
// a test's entries go to a journal of its own (or to none) and never into
// the machine's.
QString SocketPath();

// A journal is there to take entries: its socket exists. Sending succeeds
// nowhere else, and where no journal runs that is no failure: it is asked
// first, so that it can be said once.
bool Present();

enum class SendResult {
    Sent,
    NoJournal, // no socket there: nothing to tell but a trace line
    Failed,    // the journal is there but did not take the entry
};

// Sends one entry without ever waiting (a journal that is slow to read
// costs the entry, never a tick). An entry too large for one datagram goes
// as a sealed memory file passed over the socket, as the protocol allows.
// Failed, with the reason in *error.
SendResult Send(const QList<Field> &fields, QString *error);

// The entry as it goes over the socket: "NAME=value\n" for a value without a
// line break, else the name, a line break, the value's length (64 bits,
// little-endian), the value and a line break, so that no value can start a
// field of its own.
QByteArray Serialize(const QList<Field> &fields);

} // namespace SystemJournal
