/*
 * Answers a transfer runner's signals with bytes fed into an in-memory port, and steps the
 * runner's ticks. Prompts and sent frames are counted as they are signalled, and an answer is
 * either fed at once or filed in m_due under the tick it must precede. Tick() and RunQuiet() run
 * what is due, move the runner on and note the port's new writes; the other Run functions that
 * take a limit loop over these two.
 */
#include "deviceplayer.h"

#include "core/protocol.h"
#include "core/transferrunner.h"

#include <algorithm>

CDevicePlayer::CDevicePlayer(CTransferRunner &runner, std::shared_ptr<CMemoryPort> port)
    : CDevicePlayer(static_cast<const CTransferRunner &>(runner), std::move(port))
{
    // The delegated constructor sees a const runner, so the pointer that permits stepping is set
    // here.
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

CDevicePlayer &CDevicePlayer::AnswerUnits(int units)
{
    // Prompts count from 1, so 0 matches none and OnState() goes by the number of units.
    m_nAnswerPrompt = 0;
    m_nAnswerUnits = units;
    return *this;
}

CDevicePlayer &CDevicePlayer::AnswerFrames(quint64 delay)
{
    m_bAnswerFrames = true;
    m_nFrameDelay = delay;
    return *this;
}

CDevicePlayer &CDevicePlayer::LinePace(qsizetype pace)
{
    m_nLinePace = pace;
    m_port->HoldOutput(pace > 0);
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
    // With Now() at 7, a delay of 3 files the action under tick 10: it runs once tick 9 is over. A
    // delay of 0 runs it inside the signal.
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
    else if (m_nPrompts <= m_nAnswerUnits)
        m_port->Feed(Protocol::StartByte());
}

void CDevicePlayer::OnSent(quint64, const QByteArray &bytes)
{
    const int frame = m_nFrames++;
    // On a paced line the frame is still leaving: the device has all of it
    // only after as many ticks as the queue, this frame included, takes.
    quint64 leaving = 0;
    // Rounded up to whole ticks: 100 bytes queued, a frame of 28 and a pace of 50 give (128 + 49)
    // / 50 = 3.
    if (m_nLinePace > 0)
        leaving = quint64((m_port->OutputQueued() + bytes.size() + m_nLinePace - 1) / m_nLinePace);
    if (m_bAnswerFrames && !m_withheld.contains(frame))
        At(leaving + m_nFrameDelay, [port = m_port] { port->Feed(Protocol::BlockAck()); });
}

void CDevicePlayer::RunDue()
{
    const quint64 next = Now() + 1;
    // The line has carried its share since the last tick, before anything
    // the device does in answer.
    m_port->Drain(m_nLinePace);
    // Actions may add more for the same tick; run until none is left.
    for (auto due = m_due.find(next); due != m_due.end(); due = m_due.find(next)) {
        // Taken out of the map before it runs, as an action may file another under this tick and
        // so change the vector being walked.
        const std::vector<std::function<void()>> actions = std::move(due->second);
        m_due.erase(due);
        for (const auto &action : actions)
            action();
    }
    // Both stepping functions come through here before they use m_stepped, so a null pointer stops
    // the test with a message.
    if (!m_stepped)
        qFatal("CDevicePlayer: this runner ticks on its own timer");
}

void CDevicePlayer::NoteWrites(qsizetype from, quint64 tick)
{
    for (qsizetype i = from; i < m_port->Writes().size(); ++i)
        m_writes.append({tick, m_port->Writes().at(i)});
}

void CDevicePlayer::Tick()
{
    RunDue();
    const qsizetype before = m_port->Writes().size();
    m_stepped->Tick();
    NoteWrites(before, Now());
}

int CDevicePlayer::RunQuiet(quint64 n)
{
    RunDue();
    const quint64 first = Now() + 1;
    // What is due before the first tick has just run, so only later entries limit the run. With
    // first at 5 and the next entry at 9, n is at most 4: ticks 5 to 8.
    const auto later = m_due.upper_bound(first);
    if (later != m_due.end())
        n = std::min(n, later->first - first);
    const qsizetype before = m_port->Writes().size();
    const int ran = m_stepped->RunQuietTicks(int(std::min<quint64>(n, 1u << 30)));
    // RunDue() has drained the first tick's share, so a run of 4 ticks drains 3 more.
    if (ran > 1)
        m_port->Drain(m_nLinePace * (ran - 1));
    NoteWrites(before, first); // a run sends on its first tick or not at all
    return ran;
}

void CDevicePlayer::RunQuietlyTo(quint64 last)
{
    while (!m_runner.IsFinished() && Now() < last) {
        const quint64 before = Now();
        if (RunQuiet(last - before) == 0)
            Tick();
        if (Now() == before)
            return; // never opened: no tick runs
    }
}

void CDevicePlayer::RunTo(quint64 last)
{
    // A tick already past gives a limit of 0; the unsigned subtraction would otherwise wrap to a
    // huge one.
    RunUntil([] { return false; }, last > Now() ? last - Now() : 0);
}

void CDevicePlayer::RunUntil(const std::function<bool()> &done, quint64 limit)
{
    const quint64 end = Now() + limit;
    // done() is asked before each tick, so none runs if it holds already.
    while (!m_runner.IsFinished() && !done() && Now() < end) {
        const quint64 before = Now();
        Tick();
        if (Now() == before)
            return; // never opened: no tick runs
    }
}
