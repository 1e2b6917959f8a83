/*
 * Runs a CTransfer from a QTimer and turns its report callbacks into Qt signals. Open() starts the
 * clock and the transfer; each timeout then goes through Tick() into the transfer, which calls
 * back into the overrides at the end, and these emit. Three marks in milliseconds on m_clock, with
 * -1 for "not reached", feed ElapsedMs() and Phases().
 */
#include "core/transferrunner.h"

#include "core/protocol.h"
#include "core/serial/uart.h"

CTransferRunner::CTransferRunner(IPortBackend *backend, QObject *parent)
    : QObject(parent)
    , m_transfer(this, backend)
{
    qRegisterMetaType<TransferOutcome>();
    qRegisterMetaType<TransferWait>();
    // Each tick counts as one unit of every wait, so it must come on time.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(Protocol::TICK_MS);
    connect(&m_timer, &QTimer::timeout, this, &CTransferRunner::Tick);
}

CTransferRunner::~CTransferRunner()
{
    // Members are destroyed in reverse order, m_transfer before m_timer, so the timer is stopped
    // while the transfer still exists.
    m_timer.stop();
}

bool CTransferRunner::Open()
{
    // Marks and clock must be ready before the transfer starts, because StateChanged() can be
    // called from inside its Start() and reads both.
    m_nElapsedMs = m_nHandshakeAtMs = m_nBlocksAtMs = -1;
    m_clock.start();
    m_bOpened = m_transfer.Start();
    m_strDevice = m_bOpened ? m_transfer.Uart().Comm().Device() : QString();
    if (!m_bOpened)
        emit finished(m_transfer.Outcome());
    return m_bOpened;
}

bool CTransferRunner::Start()
{
    if (!Open())
        return false;
    StartTicking();
    return true;
}

void CTransferRunner::StartTicking()
{
    if (!IsRunning())
        return;
    m_bOwnClock = true;
    m_timer.start();
}

void CTransferRunner::Tick()
{
    m_transfer.Tick();
}

void CTransferRunner::Stop()
{
    if (!IsRunning())
        return;
    m_timer.stop();
    m_transfer.Abort();
    // The time is frozen before the signal, so that a receiver asking for ElapsedMs() gets the
    // final value.
    StopClock();
    emit finished(m_transfer.Outcome());
}

bool CTransferRunner::NextUnit(int quietTicks)
{
    // A refusal leaves the marks alone: the ended unit's times can still be read.
    if (!m_bOpened || !m_transfer.NextUnit(quietTicks))
        return false;
    // The next unit's time and phases, from the start of its wait.
    m_nElapsedMs = m_nHandshakeAtMs = m_nBlocksAtMs = -1;
    m_clock.start();
    // A caller that steps the ticks itself goes on doing so.
    if (m_bOwnClock)
        m_timer.start();
    return true;
}

QString CTransferRunner::OpenNote() const
{
    return m_bOpened ? m_transfer.Uart().Comm().OpenNote() : QString();
}

qint64 CTransferRunner::ElapsedMs() const
{
    if (!m_bOpened)
        return 0;
    return m_nElapsedMs >= 0 ? m_nElapsedMs : m_clock.elapsed();
}

PhaseTimes CTransferRunner::Phases() const
{
    PhaseTimes phases;
    if (!m_bOpened)
        return phases;
    // One reading of the end serves all phases, so they add up. With marks at 1200 and 1500 and an
    // end of 9500, the wait is 1200, the handshake 300 and the blocks 8000. A phase not reached
    // keeps its PhaseTimes default.
    const qint64 end = ElapsedMs();
    phases.waitMs = m_nHandshakeAtMs >= 0 ? m_nHandshakeAtMs : end;
    if (m_nHandshakeAtMs >= 0)
        phases.handshakeMs = (m_nBlocksAtMs >= 0 ? m_nBlocksAtMs : end) - m_nHandshakeAtMs;
    if (m_nBlocksAtMs >= 0)
        phases.blocksMs = end - m_nBlocksAtMs;
    return phases;
}

void CTransferRunner::StopClock()
{
    // The first call wins; later ones keep the frozen time.
    if (m_nElapsedMs < 0 && m_clock.isValid())
        m_nElapsedMs = m_clock.elapsed();
}

void CTransferRunner::StateChanged(TransferState state)
{
    // Each phase's first moment; the prompts repeat, the blocks follow each other.
    if (state == TransferState::WaitStartAck && m_nHandshakeAtMs < 0)
        m_nHandshakeAtMs = m_clock.elapsed();
    if (state == TransferState::SendBlock && m_nBlocksAtMs < 0)
        m_nBlocksAtMs = m_clock.elapsed();
    // Emitted after the marks are set, so Phases() already counts the new phase in a receiver.
    emit stateChanged(state);
}

void CTransferRunner::StatusChanged(const QString &text)
{
    emit statusChanged(text);
}

void CTransferRunner::ProgressChanged(int block, int percent)
{
    emit progressChanged(block, percent);
}

void CTransferRunner::Waiting(const TransferWait &wait)
{
    emit waiting(wait);
}

void CTransferRunner::TransferFinished(const TransferOutcome &outcome)
{
    // No tick may run while a receiver shows its result.
    m_timer.stop();
    StopClock();
    emit finished(outcome);
}

void CTransferRunner::PortUnavailable(const QString &message, const PortStatus &status, const QString &device)
{
    emit portUnavailable(message, status, device);
}

void CTransferRunner::FrameSent(quint64 tick, const QByteArray &bytes)
{
    emit frameSent(tick, bytes);
}

void CTransferRunner::BytesReceived(quint64 tick, const QByteArray &bytes)
{
    emit bytesReceived(tick, bytes);
}
