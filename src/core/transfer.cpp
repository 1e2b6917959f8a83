#include "transfer.h"

#include "upgradefile.h"

#include <algorithm>
#include <cstring>

using namespace Protocol;

CTransfer::CTransfer(ITransferReport *report, IPortBackend *backend)
    : m_image(new std::uint8_t[UpgradeFile::kImageCapacity]())
    , m_report(report)
    , m_uart(backend, report)
{
    m_uart.m_onSent = [this](const QByteArray &bytes) { m_report->FrameSent(m_nTick, bytes); };
    m_uart.m_onReceived = [this](const QByteArray &bytes) { m_report->BytesReceived(m_nTick, bytes); };
}

CTransfer::~CTransfer()
{
    m_uart.m_onSent = nullptr;
    m_uart.m_onReceived = nullptr;
}

bool CTransfer::Start()
{
    const unsigned index = static_cast<unsigned>(m_nPort);
    const int opened = m_strDevice.isEmpty()
        ? m_uart.Open(index, QByteArray(PORT_SETTINGS))
        : m_uart.OpenDevice(index, m_strDevice, QByteArray(PORT_SETTINGS));

    SetProgress(0);
    m_nState = STATE_POWER_PROMPT;
    m_nTimeout = 0;
    m_nBlock = 0;
    m_nRetry = RETRY_COUNT;
    m_nTick = 0;
    m_bPortGone = false;
    ClearTx();

    m_bStarted = opened != 0;
    if (!m_bStarted) {
        // The link has told the user; the transfer ends with no tick.
        m_bFinished = true;
        m_bOK = false;
    }
    return m_bStarted;
}

void CTransfer::Tick()
{
    if (!m_bStarted || m_bFinished)
        return;
    ++m_nTick;

    // The port reported its device gone (cable pulled, hang-up) by the end of
    // the last tick: nothing can answer any more, so fail now, sending
    // nothing, rather than when the wait runs out. A tick late on purpose:
    // bytes that came before the hang-up have been looked at first. A front
    // end tells this end from a timeout by CUart::PortFailed().
    if (m_bPortGone) {
        ClearTx();
        Finish(false);
        return;
    }

    FlushTx(0);
    if (m_nTimeout != 0)
        --m_nTimeout;

    switch (m_nState) {
    case STATE_POWER_PROMPT:
        SetStatus(QStringLiteral("Please turn device power ON....."));
        SetState(STATE_WAIT_START, 1);
        break;

    case STATE_WAIT_START:
        if (m_nTimeout == 0) {
            if (m_nRetry != 0) {
                --m_nRetry;
                SetState(STATE_POWER_PROMPT, 0);
            } else {
                Finish(false);
            }
        } else if (m_uart.WaitFor(StartByte())) {
            QueueTx(Handshake(m_nReg));
            SetState(STATE_WAIT_START_ACK, 2);
        }
        break;

    case STATE_WAIT_START_ACK:
        if (m_nTimeout == 0)
            Finish(false);
        else if (m_uart.WaitFor(BlockAck()))
            SetState(STATE_SEND_BLOCK, 0);
        break;

    case STATE_SEND_BLOCK: {
        const int percent = m_nBlock * 100 / BLOCK_COUNT;
        SetProgress(percent);
        SetStatus(QStringLiteral("Programming %1%").arg(percent));
        m_uart.ClearInput();
        const auto *block = m_image.get() + static_cast<std::size_t>(m_nBlock) * BLOCK_SIZE;
        QueueTx(QByteArray(reinterpret_cast<const char *>(block), BLOCK_SIZE));
        SetState(STATE_WAIT_BLOCK_ACK, 2);
        break;
    }

    case STATE_WAIT_BLOCK_ACK:
        if (m_nTimeout == 0) {
            Finish(false);
        } else if (m_uart.WaitFor(BlockAck())) {
            ++m_nBlock;
            if (m_nBlock >= BLOCK_COUNT) {
                SetStatus(QStringLiteral("Upgrade Complete"));
                Finish(true);
            } else {
                SetState(STATE_SEND_BLOCK, 0);
            }
        }
        break;
    }
    m_bPortGone = m_uart.PortFailed();
}

void CTransfer::Abort()
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    m_bOK = false;
    ClearTx();
}

void CTransfer::SetState(int nState, int nUnits)
{
    m_nState = nState;
    m_nTimeout = nUnits * TIMEOUT_UNIT;
}

void CTransfer::SetStatus(const QString &text)
{
    m_strStatus = text;
    m_report->StatusChanged(text);
}

void CTransfer::SetProgress(int percent)
{
    m_nProgress = percent;
    m_report->ProgressChanged(percent);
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
    m_uart.Send(text);
}

void CTransfer::ClearTx()
{
    std::memset(m_txBuf, 0, sizeof m_txBuf);
    m_nTxLen = 0;
}

void CTransfer::Finish(bool bOK)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    m_bOK = bOK;
    m_report->TransferFinished(bOK);
}
