#include "core/transfer.h"

#include "core/serial/uart.h"
#include "core/upgradefile.h"
#include "core/usertext.h"

#include <algorithm>
#include <cstring>

using namespace Protocol;

CTransfer::CTransfer(ITransferReport *report, IPortBackend *backend)
    : m_image(UpgradeFile::BlankImage())
    , m_report(report)
    , m_uart(std::make_unique<CUart>(backend, report))
{
    m_uart->SetObservers([this](const QByteArray &bytes) { m_report->FrameSent(m_nTick, bytes); },
                         [this](const QByteArray &bytes) { m_report->BytesReceived(m_nTick, bytes); });
}

CTransfer::~CTransfer()
{
    m_uart->SetObservers(nullptr, nullptr);
}

void CTransfer::SetJob(const UpgradeJob &job)
{
    m_nPort = job.port;
    m_strDevice = job.device;
    m_nReg = job.reg;
    m_image = job.image ? job.image : UpgradeFile::BlankImage();
}

bool CTransfer::Start()
{
    const unsigned index = static_cast<unsigned>(m_nPort);
    const int opened = m_uart->OpenDevice(index, m_strDevice, QByteArray(PORT_SETTINGS));

    m_nState = TransferState::PowerPrompt;
    ResetUnit();
    m_bPortGone = false;
    m_bFinished = false;
    m_nQuiet = 0;
    SetProgress(0);

    m_bStarted = opened != 0;
    if (!m_bStarted) {
        // The link has told the user; the transfer ends with no tick, and
        // with no further report.
        m_bFinished = true;
        m_outcome = {TransferCause::PortUnavailable, 0, 0, false};
    }
    return m_bStarted;
}

void CTransfer::Tick()
{
    if (!m_bStarted || m_bFinished)
        return;
    ++m_nTick;
    // Between two units: the next one's time, though it has not begun.
    if (m_nQuiet > 0) {
        StepQuiet();
        return;
    }

    // The port reported its device gone (cable pulled, hang-up) by the end of
    // the last tick: nothing can answer any more, so fail now, sending
    // nothing, rather than when the wait runs out. A tick late on purpose:
    // bytes that came before the hang-up have been looked at first.
    if (m_bPortGone) {
        ClearTx();
        Finish(TransferCause::PortGone);
        return;
    }

    // A block was built (and the input discarded) on the last tick and goes
    // out now. Whatever arrived in between answers an earlier frame, a late
    // duplicate of the last acknowledgement for one, and must not count for
    // this block: discard it again at the moment the block leaves, and
    // after that for as long as the block is leaving (StepWaitBlockAck).
    if (m_nTxLen > 0) {
        if (m_nState == TransferState::WaitBlockAck) {
            m_uart->ClearInput();
            m_bBlockSent = true; // from here the device may hold part of the image
        } else if (m_nState == TransferState::WaitStartAck) {
            m_bHandshakeSent = true;
        }
    }
    FlushTx(0);
    if (m_nTimeout != 0)
        --m_nTimeout;

    switch (m_nState) {
    case TransferState::PowerPrompt:
        StepPowerPrompt();
        break;
    case TransferState::WaitStart:
        StepWaitStart();
        break;
    case TransferState::WaitStartAck:
        StepWaitStartAck();
        break;
    case TransferState::SendBlock:
        StepSendBlock();
        break;
    case TransferState::WaitBlockAck:
        StepWaitBlockAck();
        break;
    }
    m_bPortGone = m_uart->PortFailed();
    ReportWait();
}

void CTransfer::StepPowerPrompt()
{
    if (m_nRetry == RETRY_COUNT)
        m_nFirstPromptTick = m_nTick;
    SetStatus(UserText::PowerOn());
    SetState(TransferState::WaitStart, START_WAIT_UNITS);
}

void CTransfer::StepWaitStart()
{
    if (m_nTimeout == 0) {
        if (m_bEndlessStart) {
            SetState(TransferState::PowerPrompt, 0);
        } else if (m_nRetry != 0) {
            --m_nRetry;
            SetState(TransferState::PowerPrompt, 0);
        } else {
            Finish(TransferCause::NoStartByte);
        }
    } else if (m_uart->WaitFor(StartByte())) {
        QueueTx(Handshake(m_nReg));
        SetState(TransferState::WaitStartAck, ACK_WAIT_UNITS);
    }
}

void CTransfer::StepWaitStartAck()
{
    if (m_nTimeout == 0)
        Finish(TransferCause::NoHandshakeAck);
    else if (m_uart->WaitFor(BlockAck()))
        SetState(TransferState::SendBlock, 0);
}

void CTransfer::StepSendBlock()
{
    const int percent = m_nBlock * 100 / BLOCK_COUNT;
    SetProgress(percent);
    SetStatus(UserText::Programming(percent));
    m_uart->ClearInput();
    const auto *block = m_image.get() + static_cast<std::size_t>(m_nBlock) * BLOCK_SIZE;
    // The queue copies the bytes: no copy of the block is needed first.
    QueueTx(QByteArray::fromRawData(reinterpret_cast<const char *>(block), BLOCK_SIZE));
    SetState(TransferState::WaitBlockAck, ACK_WAIT_UNITS);
}

void CTransfer::StepWaitBlockAck()
{
    if (m_nTimeout == 0) {
        Finish(TransferCause::NoBlockAck);
    } else if (m_uart->OutputPending() != 0) {
        // The block is still on its way out (2,050 bytes take about 200 ms
        // at 115200 baud), so nothing that comes now can be its
        // acknowledgement. A late repeat of the last one looks just like it
        // and would send the next block before the device had taken this
        // one. A line that never drains ends with the wait.
        m_uart->ClearInput();
    } else if (m_uart->WaitFor(BlockAck())) {
        ++m_nBlock;
        if (m_nBlock >= BLOCK_COUNT) {
            SetStatus(UserText::Complete());
            Finish(TransferCause::Ok);
        } else {
            SetState(TransferState::SendBlock, 0);
        }
    }
}

void CTransfer::ResetUnit()
{
    m_nTimeout = 0;
    m_nBlock = 0;
    m_nRetry = RETRY_COUNT;
    m_nTick = 0;
    m_nFirstPromptTick = 0;
    m_bHandshakeSent = false;
    m_bBlockSent = false;
    m_outcome = {};
    ClearTx();
}

bool CTransfer::NextUnit(int quietTicks)
{
    if (!m_bStarted || !m_bFinished || m_bPortGone || m_uart->PortFailed())
        return false;
    ResetUnit();
    m_uart->ClearInput();
    m_nQuietTicks = std::max(quietTicks, 1);
    m_nQuiet = m_nQuietTicks;
    m_bFinished = false;
    SetState(TransferState::PowerPrompt, 0);
    SetProgress(0);
    return true;
}

void CTransfer::StepQuiet()
{
    if (m_uart->PortFailed()) {
        m_nQuiet = 0;
        Finish(TransferCause::PortGone);
        return;
    }
    m_uart->ReadInput();
    if (!m_uart->Rx().isEmpty()) {
        // Something is still talking: the quiet starts again from here.
        m_uart->ClearInput();
        m_nQuiet = m_nQuietTicks;
        return;
    }
    --m_nQuiet;
}

int CTransfer::TicksLeftInWait() const
{
    if (!m_bStarted || m_bFinished)
        return 0;
    switch (m_nState) {
    case TransferState::WaitStart:
    case TransferState::WaitStartAck:
    case TransferState::WaitBlockAck:
        return m_bPortGone ? 1 : m_nTimeout;
    case TransferState::PowerPrompt:
    case TransferState::SendBlock:
        break;
    }
    return 0;
}

bool CTransfer::CurrentWait(TransferWait &wait) const
{
    if (!m_bStarted || m_bFinished)
        return false;
    constexpr int kAckWait = ACK_WAIT_UNITS * TIMEOUT_UNIT;
    switch (m_nState) {
    case TransferState::PowerPrompt:
        // A prompt again, within the wait for the start byte.
        if (m_nRetry == RETRY_COUNT)
            return false;
        [[fallthrough]];
    case TransferState::WaitStart:
        wait.state = TransferState::WaitStart;
        wait.block = 0;
        wait.waitedTicks = static_cast<int>(m_nTick - m_nFirstPromptTick);
        // Each prompt takes a tick of its own, beside its wait.
        wait.limitTicks = (RETRY_COUNT + 1) * (START_WAIT_UNITS * TIMEOUT_UNIT + 1) - 1;
        return true;
    case TransferState::WaitStartAck:
    case TransferState::WaitBlockAck:
        wait.state = m_nState;
        wait.block = m_nState == TransferState::WaitBlockAck ? m_nBlock : 0;
        wait.waitedTicks = kAckWait - m_nTimeout;
        wait.limitTicks = kAckWait;
        return true;
    case TransferState::SendBlock:
        break;
    }
    return false;
}

void CTransfer::ReportWait()
{
    TransferWait wait;
    if (CurrentWait(wait) && wait.waitedTicks > 0 && wait.waitedTicks % WAIT_REPORT_TICKS == 0)
        m_report->Waiting(wait);
}

int CTransfer::RunQuietTicks(int n)
{
    const int quiet = std::min(n, TicksLeftInWait() - 1);
    if (quiet <= 0)
        return 0;
    // The first tick as usual: it sends what was queued, takes in what has
    // come and notes a port that went.
    const TransferState state = m_nState;
    const bool sends = m_nTxLen != 0;
    Tick();
    if (quiet == 1 || sends || m_bFinished || m_nState != state || m_bPortGone)
        return 1;
    // After a miss the link keeps fewer bytes than the reply has, so while
    // nothing more comes every further tick only counts down, and reports
    // the wait on each whole second of it, as that tick would.
    for (int left = quiet - 1; left > 0;) {
        TransferWait wait;
        CurrentWait(wait);
        const int step = std::min(left, WAIT_REPORT_TICKS - wait.waitedTicks % WAIT_REPORT_TICKS);
        m_nTick += static_cast<quint64>(step);
        m_nTimeout -= step;
        left -= step;
        ReportWait();
    }
    return quiet;
}

void CTransfer::Abort()
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    m_nQuiet = 0;
    m_outcome = OutcomeNow(TransferCause::Interrupted);
    ClearTx();
}

void CTransfer::SetState(TransferState nState, int nUnits)
{
    const bool changed = nState != m_nState;
    m_nState = nState;
    m_nTimeout = nUnits * TIMEOUT_UNIT;
    if (changed)
        m_report->StateChanged(nState);
}

void CTransfer::SetStatus(const QString &text)
{
    m_strStatus = text;
    m_report->StatusChanged(text);
}

void CTransfer::SetProgress(int percent)
{
    m_nProgress = percent;
    m_report->ProgressChanged(m_nBlock, percent);
}

bool CTransfer::QueueTx(const QByteArray &text)
{
    if (text.size() > TX_QUEUE_SIZE - m_nTxLen)
        return false;
    std::memcpy(m_txBuf + m_nTxLen, text.constData(), static_cast<std::size_t>(text.size()));
    m_nTxLen += static_cast<int>(text.size());
    return true;
}

void CTransfer::FlushTx(int nMax)
{
    int n = nMax;
    if (n <= 0 || n > m_nTxLen)
        n = m_nTxLen;
    if (n == 0)
        return;
    const QByteArray text(reinterpret_cast<const char *>(m_txBuf), n);
    m_nTxLen -= n;
    std::memmove(m_txBuf, m_txBuf + n, static_cast<std::size_t>(m_nTxLen));
    std::memset(m_txBuf + m_nTxLen, 0, static_cast<std::size_t>(n));
    m_uart->Send(text);
}

void CTransfer::ClearTx()
{
    std::memset(m_txBuf, 0, sizeof m_txBuf);
    m_nTxLen = 0;
}

void CTransfer::Finish(TransferCause cause)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    m_outcome = OutcomeNow(cause);
    m_report->TransferFinished(m_outcome);
}

TransferOutcome CTransfer::OutcomeNow(TransferCause cause) const
{
    TransferOutcome outcome {cause, m_nBlock, m_nTick, m_bBlockSent};
    outcome.handshakeSent = m_bHandshakeSent;
    return outcome;
}
