#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <termios.h>

// A test's own end of a terminal: one non-blocking descriptor to write to
// and read from, closed with the object.
class CTerminal
{
public:
    CTerminal() = default;
    explicit CTerminal(int fd);
    // Opens a terminal device as a host would (raw, not as the controlling
    // terminal): to talk to a device that offers its end as a path.
    static CTerminal OpenRaw(const QString &path);
    ~CTerminal();
    CTerminal(CTerminal &&other) noexcept;
    CTerminal &operator=(CTerminal &&other) noexcept;
    CTerminal(const CTerminal &) = delete;
    CTerminal &operator=(const CTerminal &) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    void Close();

    // Writes every byte, waiting up to ms for room; false if it could not.
    bool Send(const QByteArray &bytes, int ms = 2000);
    // Writes what there is room for now, without waiting: the bytes taken
    // (0 when the other side's queue is full).
    qint64 Offer(const QByteArray &bytes);
    // Reads until count bytes have come or ms have passed.
    QByteArray Receive(qsizetype count, int ms = 2000);
    // Whatever has come so far, without waiting.
    QByteArray Drain();
    // Reads until what has come ends with tail; false if it did not within ms.
    bool Expect(const QByteArray &tail, int ms = 5000);

protected:
    // Reads while more(what has come) holds, for ms at the most.
    QByteArray ReadWhile(const std::function<bool(const QByteArray &)> &more, int ms);

    int m_fd = -1;
};

// A pseudo-terminal pair: the program opens Path() (as its serial port or
// as its terminal) and the test plays the other end on the master side. The
// test also keeps a descriptor of the program's side, to see the line
// settings and what waits there unread.
class CPty : public CTerminal
{
public:
    CPty();
    ~CPty();
    CPty(const CPty &) = delete;
    CPty &operator=(const CPty &) = delete;

    bool ok() const { return IsOpen() && m_slave >= 0; }
    const QString &Path() const { return m_path; }

    // The line as the program's side sees it.
    termios Line() const;
    // No translation on the program's side: what it writes arrives as written.
    bool MakeRaw();
    // The terminal's size as a program on it reads it (TIOCGWINSZ).
    bool SetColumns(int columns, int rows = 24);
    // Bytes the kernel holds for the program, not yet read by anyone.
    int Waiting() const;
    bool WaitUntilQueued(int count, int ms = 2000) const;
    // The device end goes away, as when the cable is pulled.
    void CloseMaster() { Close(); }

private:
    int m_slave = -1;
    QString m_path;
};
