#include "deviceplayer.h"

#include "protocol.h"
#include "transferrunner.h"

CDevicePlayer::CDevicePlayer(CTransferRunner &runner, std::shared_ptr<CMemoryPort> port)
    : CDevicePlayer(static_cast<const CTransferRunner &>(runner), std::move(port))
{
    m_stepped = &runner;
}

CDevicePlayer::CDevicePlayer(const CTransferRunner &runner, std::shared_ptr<CMemoryPort> port)
    : m_runner(runner)
    , m_port(std::move(port))
{
    connect(&m_runner, &CTransferRunner::stateChanged, this, &CDevicePlayer::OnState);
    connect(&m_runner, &CTransferRunner::frameSent, this, &CDevicePlayer::OnSent);
}

CDevicePlayer &CDevicePlayer::AnswerPrompt(int prompt, quint64 delay)
{
    m_nAnswerPrompt = prompt;
    m_nPromptDelay = delay;
    return *this;
}

CDevicePlayer &CDevicePlayer::AnswerFrames(quint64 delay)
{
    m_bAnswerFrames = true;
    m_nFrameDelay = delay;
    return *this;
}

CDevicePlayer &CDevicePlayer::Withhold(int frame)
{
    m_withheld.insert(frame);
    return *this;
}

CDevicePlayer &CDevicePlayer::Before(quint64 tick, std::function<void()> action)
{
    m_due[tick].push_back(std::move(action));
    return *this;
}

CDevicePlayer &CDevicePlayer::FeedBefore(quint64 tick, const QByteArray &bytes)
{
    return Before(tick, [port = m_port, bytes] { port->Feed(bytes); });
}

quint64 CDevicePlayer::Now() const
{
    return m_runner.Transfer().TickCount();
}

void CDevicePlayer::At(quint64 delay, std::function<void()> action)
{
    if (delay == 0)
        action();
    else
        Before(Now() + delay, std::move(action));
}

void CDevicePlayer::OnState(TransferState state)
{
    if (state != TransferState::WaitStart)
        return;
    if (++m_nPrompts == m_nAnswerPrompt)
        At(m_nPromptDelay, [port = m_port] { port->Feed(Protocol::StartByte()); });
}

void CDevicePlayer::OnSent()
{
    const int frame = m_nFrames++;
    if (m_bAnswerFrames && !m_withheld.contains(frame))
        At(m_nFrameDelay, [port = m_port] { port->Feed(Protocol::BlockAck()); });
}

void CDevicePlayer::Tick()
{
    const quint64 next = Now() + 1;
    // Actions may add more for the same tick; run until none is left.
    for (auto due = m_due.find(next); due != m_due.end(); due = m_due.find(next)) {
        const std::vector<std::function<void()>> actions = std::move(due->second);
        m_due.erase(due);
        for (const auto &action : actions)
            action();
    }
    if (!m_stepped)
        qFatal("CDevicePlayer::Tick: this runner ticks on its own timer");
    const qsizetype before = m_port->Writes().size();
    m_stepped->Tick();
    for (qsizetype i = before; i < m_port->Writes().size(); ++i)
        m_writes.append({Now(), m_port->Writes().at(i)});
}

void CDevicePlayer::RunTo(quint64 last)
{
    RunUntil([] { return false; }, last > Now() ? last - Now() : 0);
}

void CDevicePlayer::RunUntil(const std::function<bool()> &done, quint64 limit)
{
    const quint64 end = Now() + limit;
    while (!m_runner.IsFinished() && !done() && Now() < end) {
        const quint64 before = Now();
        Tick();
        if (Now() == before)
            return; // never opened: no tick runs
    }
}
