#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdio>
#include <memory>

class CCliWriter;
class QSocketNotifier;

// One of pelagor-cli's output streams while an upgrade runs. What is put
// here is written by a thread of its own, so that a reader that stops
// reading (a pager, a pipe whose reader sleeps, Ctrl+S on a terminal) never
// holds up the thread that ticks the transfers and reads the stop signals:
// the upgrade runs at its pace and what waits is kept for the reader.
//
// Lines for people, results and JSON events are never dropped: they wait
// in memory, which a run's own output keeps small (its lines and events are
// bounded by its devices). A display redrawn in place replaces a redraw the
// reader has not taken yet. Trace lines for a reader (a pipe, a terminal;
// not a file) are dropped while more than a backlog waits, and the next
// trace line that goes out is preceded by how many were left out. Output the reader can no longer take (it has gone,
// the terminal was closed) is dropped, as before.
//
// Two streams that lead to one place (stdout and stderr on one terminal,
// or 2>&1 into one pipe) share one thread, so their lines keep their order.
class CCliOutput final : public QObject
{
    Q_OBJECT

public:
    // Writes to stream's descriptor from now on (what stream buffered goes
    // first). same: another output, whose thread this one shares when both
    // lead to one file.
    explicit CCliOutput(std::FILE *stream, const CCliOutput *same = nullptr);
    // What the reader has not taken yet is left to the thread, which writes
    // it as the reader takes it, or is dropped with the process.
    ~CCliOutput() override;
    CCliOutput(const CCliOutput &) = delete;
    CCliOutput &operator=(const CCliOutput &) = delete;

    int Fd() const { return m_nFd; }

    // Lines for people, or JSON: never dropped.
    void Put(const QByteArray &bytes);
    // Trace lines (lines: how many): dropped while a reader is behind.
    void PutTrace(const QByteArray &bytes, int lines);
    // A display redrawn in place: head moves to its top from what the
    // reader has seen (a carriage return, the cursor up), body draws it. A
    // redraw the reader has not taken yet gives way to this one (which then
    // starts from its head).
    void PutRedraw(const QByteArray &head, const QByteArray &body);
    // Puts the count of trace lines left out, if any were and it has not
    // been said: at the end of the output.
    void SayDropped();

    // Everything put has been written, or dropped for good.
    bool IsWritten() const;
    // Waits up to ms for it (tests, and a program's last words).
    bool WaitWritten(int ms) const;

signals:
    // The thread has written everything put so far.
    void written();

private:
    std::shared_ptr<CCliWriter> m_writer;
    int m_nFd;
    bool m_bMayDrop = true; // trace lines may be left out: not a regular file
    std::unique_ptr<QSocketNotifier> m_notifier;
};
