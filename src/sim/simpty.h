#pragma once

// The device end of a pseudo-terminal, and how the simulator tells when a
// host opens it.
//
// The simulator keeps its own descriptor on the slave for its whole life
// (without it the master sees a hang-up whenever no host holds the slave, and
// bytes written then may be lost), so a hang-up on the master cannot signal
// the host's open. Instead an inotify watch on the slave node counts opens
// and closes by others.

#include <QByteArray>
#include <QString>

#include <functional>

class CSimPty
{
public:
    CSimPty() = default;
    CSimPty(const CSimPty &) = delete;
    CSimPty &operator=(const CSimPty &) = delete;
    ~CSimPty();

    // Opens the pair, raw at 115200 8N2, watches the slave and makes link
    // (if not empty) a symlink to it. On failure says why in error; on
    // success error may still say why the slave cannot be watched.
    bool Open(const QString &link, QString &error);
    const QByteArray &SlavePath() const { return m_slavePath; }
    // False when the host's opens cannot be watched: the host is taken as there.
    bool Watching() const { return m_inotify >= 0; }

    int MasterFd() const { return m_master; }
    int WatchFd() const { return m_inotify; }

    // Hands the opens (true) and closes (false) of the slave by others since
    // the last call to onEvent, in the order they happened.
    void ReadHostEvents(const std::function<void(bool opened)> &onEvent);
    // Everything the host has written so far; empty if nothing.
    QByteArray Read();
    qint64 Write(const char *data, qint64 n);
    // Drops what either side has not yet read.
    void Flush();
    // Closes both ends: the host sees the port go.
    void HangUp();

private:
    int m_master = -1;
    int m_slaveHold = -1;
    int m_inotify = -1;
    QByteArray m_slavePath;
    QByteArray m_link;
};
