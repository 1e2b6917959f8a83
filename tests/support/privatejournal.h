#pragma once

// The real systemd-journald, started for one test in a mount namespace of
// its own: a tmpfs over /run (its sockets) and /var/log, and the test's own
// folder as /run/log/journal (its files), so that the machine's journal is
// never touched and the test reads back with journalctl what journald
// stored.

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CPrivateJournal
{
public:
    ~CPrivateJournal();

    // Starts journald; false with the reason it cannot run here (not root,
    // no mount namespace, no journald), for the test to skip with.
    bool Start(QString *reason);

    // The socket to write to: journald's own, reached through its process
    // from outside the namespace. What PELAGOR_TEST_JOURNAL_SOCKET names.
    QString Socket() const;
    // env with PELAGOR_TEST_JOURNAL_SOCKET naming Socket().
    QProcessEnvironment Environment(QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) const;
    // The folder journald keeps its files in, for journalctl --directory.
    QString Folder() const;
    // journalctl -x args... on this journal, with the catalogs of the folder
    // given (the package's) and no other: compiled in a root of their own,
    // and shown to journalctl as the machine's in a mount namespace.
    bool Explain(const QString &catalogFolder, const QStringList &args, QByteArray &out) const;

    // journalctl args... (a --directory or --root of this journal among
    // them), with its standard output; false when it failed.
    static bool Query(const QStringList &args, QByteArray &out);
    // The entries that matches select ("MESSAGE_ID=...", "PELAGOR_UNIT=...";
    // journalctl -a -o json), once there are count of them or ms have
    // passed: journald stores what it is sent a moment later.
    QList<QJsonObject> Entries(const QStringList &matches, int count, int ms = 10000) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
