#pragma once

// The Quorvel's side of an upgrade, without any descriptor: bytes from the
// host go in with the moment they arrived, the device's bytes come out with
// the moment they are due, and whoever carries them (a pty, a test) says
// when the host opens and closes the port and when a write has gone out.

#include "sim/simoptions.h"
#include "sim/simsummary.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>

// What the device tells whoever carries its bytes.
class ISimDeviceSink
{
public:
    virtual ~ISimDeviceSink() = default;
    virtual void Log(const QString &text) = 0;
    // A host's session is over, or the device gave up: what it saw.
    virtual void SessionEnded(const SimSummary &summary) = 0;
    // The device drops the line for good: the host must see the port go.
    virtual void HangUp() = 0;
    // The last host has let go: whatever it left on the line goes too, so
    // that the next host starts clean.
    virtual void LineReset() = 0;
};

class CSimDevice
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // One write the device makes.
    struct Write {
        QByteArray bytes;
        TimePoint notBefore; // not on the line before this moment
        quint64 id = 0;      // tells this write from the next
    };

    CSimDevice(const SimDeviceOptions &options, ISimDeviceSink &sink);

    // The host opened or closed the port; several opens are counted, so a
    // host that probes the port (open, close, open again) is followed.
    void HostOpened();
    void HostClosed();

    // Bytes from the host, each of which reached the device at the moment at.
    void Receive(QByteArrayView bytes, TimePoint at);
    // The device's own time: power-on, the linger after the last
    // acknowledgement, the hang-up, the host letting go.
    void Advance(TimePoint now);
    // The next moment Advance has something to do; TimePoint::max() if none.
    TimePoint NextDeadline() const;

    // The device's writes, oldest first. The oldest stays until it has
    // wholly reached the host: until then the device's reply is incomplete.
    bool HasOutput() const { return !m_tx.empty(); }
    const Write &NextWrite() const { return m_tx.front(); }
    // The oldest write reached the host at the moment at. A byte that
    // reaches the device no later than that was sent before the host could
    // have seen the reply.
    void WriteDone(TimePoint at);
    // The line failed; what was still to be written is lost.
    void WriteFailed(const QString &why);

    // The run's time is up, or the run was stopped: the device ends a
    // session under way with a summary and plays no more.
    void TimeUp(TimePoint now);
    void Stop(TimePoint now);

    bool Finished() const { return m_bFinished; }
    bool HungUp() const { return m_bHungUp; }
    // 0 when the last session was a good exchange, else 1.
    int ExitCode() const { return m_nExit; }

private:
    enum class Phase {
        WaitHost,   // no host has the port open
        PowerOn,    // a host has it open; the power-on delay runs
        Silent,     // powered on, but told never to send the start byte
        Handshake,  // start byte sent, collecting the handshake frame
        Blocks,     // collecting block frames
        Stalled,    // an acknowledgement was withheld or refused: the host must stop
        Done,       // all blocks acknowledged; watching for stray bytes
        HostGone,   // waiting for the host to let go: before the next round when serving, after the last unit
    };

    void AdvanceOnce(TimePoint now);
    // The host that opened the port for this session has let it go, even if
    // another has opened it since.
    bool HostLeft() const;
    void ResetSession();
    void TakeByte(char byte, TimePoint at);
    void QueueStart(TimePoint now);
    void QueueReply(TimePoint at);
    void QueueWrite(const QByteArray &bytes, TimePoint notBefore);
    bool SessionUnderWay() const;
    // unitOver: the exchange is over and has lingered, with the host still
    // there: with units to come, the next one is switched on.
    void EndSession(const QString &why, TimePoint now, bool unitOver = false);
    void NextUnit(TimePoint now);
    void HangUp(TimePoint now);

    SimDeviceOptions m_opt;
    ISimDeviceSink &m_sink;
    int m_nHostOpens = 0;
    bool m_bHostLeft = false; // the open count fell to 0 since the session began
    int m_nUnitsPlayed = 0;   // for the host that has the port now

    Phase m_phase = Phase::WaitHost;
    TimePoint m_powerOnAt;
    TimePoint m_lingerUntil;
    TimePoint m_startSent;
    TimePoint m_lastAck;
    bool m_bStartSent = false;

    std::deque<Write> m_tx;
    quint64 m_nWrites = 0;
    TimePoint m_txDoneAt = TimePoint::min(); // when the last write reached the host

    QByteArray m_handshake;
    QByteArray m_image;
    int m_nBlockFill = 0;
    int m_nBlocksAcked = 0;
    qint64 m_nReceived = 0;
    qint64 m_nUnexpected = 0;
    qint64 m_nEarly = 0; // bytes sent before the device's reply was complete
    QStringList m_errors;
    bool m_bHangUpPending = false;
    bool m_bHungUp = false;
    bool m_bFinished = false;
    int m_nExit = 1;
};
