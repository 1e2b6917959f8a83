#pragma once

#include "devices/memorydevice.h"
#include "core/transferoutcome.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CTransferRunner;

// Plays the device on an in-memory port while a runner drives the transfer:
// sends the start byte when prompted, acknowledges the frames it receives,
// and does at given ticks whatever else a test asks (bytes of its own, a
// failing port, the user stopping the transfer).
//
// It hears the engine through the runner's signals, so it plays along with
// the runner's own timer as well as with a test that steps the ticks through
// Tick() and RunTo(). With the runner's timer only answers that come at once
// (delay 0) are given; anything set for a later tick needs the stepping.
class CDevicePlayer : public QObject
{
public:
    struct Write {
        quint64 tick;
        QByteArray bytes;
    };

    // runner and port must outlive the player.
    CDevicePlayer(CTransferRunner &runner, std::shared_ptr<CMemoryPort> port);
    // For a runner that ticks on its own timer (a dialog's): no stepping.
    CDevicePlayer(const CTransferRunner &runner, std::shared_ptr<CMemoryPort> port);

    // The start byte, delay ticks after the prompt-th power-on prompt
    // (counting from 1). 0 for delay: at once, seen on the next tick.
    CDevicePlayer &AnswerPrompt(int prompt = 1, quint64 delay = 0);
    // Unit after unit: the start byte at once after each of the first units
    // prompts, which are the units' first prompts when each is answered (in
    // place of AnswerPrompt()).
    CDevicePlayer &AnswerUnits(int units);
    // An acknowledgement for every frame, delay ticks after it left. 0: at
    // once, so that the engine finds it on the tick the frame left.
    CDevicePlayer &AnswerFrames(quint64 delay = 0);
    // A line that carries pace bytes between two ticks: what the engine
    // writes waits in the port's output queue and leaves at that rate, and a
    // frame has left (for AnswerFrames) once its last byte has gone.
    CDevicePlayer &LinePace(qsizetype pace);
    // Leaves one frame unacknowledged: 0 is the handshake, k + 1 block k.
    CDevicePlayer &Withhold(int frame);

    // Runs action just before tick runs (stepping only).
    CDevicePlayer &Before(quint64 tick, std::function<void()> action);
    // Bytes that reach the port just before tick runs.
    CDevicePlayer &FeedBefore(quint64 tick, const QByteArray &bytes);

    // One tick as the timer would run it, after what is due before it.
    void Tick();
    // Ticks until the transfer has ended or tick `last` has run.
    void RunTo(quint64 last);
    // Up to n ticks through CTransfer::RunQuietTicks(), after what is due
    // before the first and never past a tick something else is due before.
    // Returns the ticks run; 0 when the next one is not quiet.
    int RunQuiet(quint64 n);
    // RunTo, with each quiet stretch of a wait run in one call.
    void RunQuietlyTo(quint64 last);
    // Ticks until done() holds, the transfer has ended or limit ticks have run.
    void RunUntil(const std::function<bool()> &done, quint64 limit = 1000000);

    // What reached the port on each stepped tick, in order.
    const QList<Write> &Writes() const { return m_writes; }
    // Frames the engine has sent so far (the handshake counts).
    int Frames() const { return m_nFrames; }

private:
    quint64 Now() const;
    void RunDue();
    void NoteWrites(qsizetype from, quint64 tick);
    void At(quint64 delay, std::function<void()> action);
    void OnState(TransferState state);
    void OnSent(quint64 tick, const QByteArray &bytes);

    const CTransferRunner &m_runner;
    CTransferRunner *m_stepped = nullptr; // null: the runner's own timer ticks
    std::shared_ptr<CMemoryPort> m_port;
    std::map<quint64, std::vector<std::function<void()>>> m_due;
    QList<Write> m_writes;
    QSet<int> m_withheld;
    int m_nAnswerPrompt = 0;
    int m_nAnswerUnits = 0;
    quint64 m_nPromptDelay = 0;
    bool m_bAnswerFrames = false;
    quint64 m_nFrameDelay = 0;
    qsizetype m_nLinePace = 0; // 0: written bytes leave at once
    int m_nPrompts = 0;
    int m_nFrames = 0;
};
