/*
 * Runs one transfer per port in a single event loop and turns their results into one exit status.
 * The constructor gives each port a slot with its own runner, and Run() opens the ports in order,
 * reports shared ones and then lets the loop drive the transfers. Runner signals are passed on to
 * the views, except that the end of a transfer goes through OnFinished(), which stores the result
 * first and counts down m_nRunning until the loop can stop. A slot outlives its runner, so code
 * that may run after a transfer's end must check the runner for null. Tracing, history and views
 * are to be set before Run().
 */
#include "multiupgrade.h"

#include "nativeio.h"
#include "upgradefile.h"

#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// True when device is the terminal this program runs in: /dev/tty, or the
// terminal on its standard input, output or error. Opened as a port it
// would be put into raw mode under the user's shell, Ctrl+C would no longer
// reach the program, and the handshake would land on the screen.
bool IsOwnTerminal(const QString &device)
{
    // stat() follows links, so a link to the terminal is recognised by its device number. A path
    // that is missing or no character device is not the terminal; opening it is left to the
    // runner, which reports the failure.
    struct stat port {};
    if (::stat(NativeIo::EncodeName(device).constData(), &port) != 0 || !S_ISCHR(port.st_mode))
        return false;
    // /dev/tty has a device number of its own, different from that of the terminal it stands for,
    // so the comparison below would not find it.
    if (port.st_rdev == makedev(5, 0)) // /dev/tty, whatever it is linked as
        return true;
    // All three are tried because some may be redirected: with output sent to a file, standard
    // input can still be the terminal.
    for (int fd = 0; fd <= 2; ++fd) {
        struct stat own {};
        if (::isatty(fd) && ::fstat(fd, &own) == 0 && S_ISCHR(own.st_mode) && own.st_rdev == port.st_rdev)
            return true;
    }
    return false;
}

} // namespace

// data must hold kImageCapacity bytes, however small the file was, because that many are copied.
// Each transfer gets its own copy, so the caller's buffer is not needed afterwards.
CMultiUpgrade::CMultiUpgrade(const QList<CliPort> &ports, const UpgradeImage &image, const std::uint8_t *data,
                             IPortBackend *backend)
    : m_image(image)
{
    m_ports.reserve(static_cast<std::size_t>(ports.size()));
    for (const CliPort &choice : ports) {
        Slot slot;
        slot.choice = choice;
        const QString node = choice.Node();
        const QString canonical = NativeIo::CanonicalPath(node);
        // A path that cannot be resolved, such as that of an unplugged adapter, is kept as named,
        // so Device() still has something to show.
        slot.device = canonical.isEmpty() ? node : canonical;
        slot.runner = std::make_unique<CTransferRunner>(backend);
        CTransfer &transfer = slot.runner->Transfer();
        transfer.m_nPort = choice.index;
        transfer.m_strDevice = choice.device;
        transfer.m_nReg = image.reg;
        std::memcpy(transfer.m_image.get(), data, UpgradeFile::kImageCapacity);
        m_ports.push_back(std::move(slot));
    }
    // The handlers hold a port's index, not a pointer to its slot. Slots are neither added nor
    // removed after this, so the index stays right.
    for (int port = 0; port < Count(); ++port)
        Connect(port);
}

CMultiUpgrade::~CMultiUpgrade() = default;

// Runners already let go are skipped; their transfers have ended.
void CMultiUpgrade::SetTickInterval(int ms)
{
    for (Slot &slot : m_ports) {
        if (slot.runner)
            slot.runner->SetTickInterval(ms);
    }
}

void CMultiUpgrade::SetHistory(const QString &path, const QString &program)
{
    m_strHistory = path;
    m_strProgram = program;
}

// The views are looked up when a signal arrives, not when it is connected, so views added after
// construction are told too.
void CMultiUpgrade::Connect(int port)
{
    CTransferRunner *runner = m_ports.at(static_cast<std::size_t>(port)).runner.get();
    connect(runner, &CTransferRunner::stateChanged, this, [this, port](TransferState state) {
        for (IUpgradeView *view : m_views)
            view->State(port, state);
    });
    connect(runner, &CTransferRunner::statusChanged, this, [this, port](const QString &text) {
        for (IUpgradeView *view : m_views)
            view->Status(port, text);
    });
    connect(runner, &CTransferRunner::progressChanged, this, [this, port](int block, int percent) {
        for (IUpgradeView *view : m_views)
            view->Progress(port, block, percent);
    });
    connect(runner, &CTransferRunner::portUnavailable, this,
            [this, port](const QString &message, const PortStatus &status, const QString &device) {
                for (IUpgradeView *view : m_views)
                    view->PortUnavailable(port, message, status, device);
            });
    // The end of a transfer does not go straight to the views: they may ask for the elapsed time
    // or the number of successes, which must be stored by then.
    connect(runner, &CTransferRunner::finished, this,
            [this, port](const TransferOutcome &outcome) { OnFinished(port, outcome); });
}

int CMultiUpgrade::Run()
{
    // Set to the full count before any port is opened, since a port can end while the others still
    // wait their turn. With three ports and the first one failing, the count goes from 3 to 2;
    // counting up port by port would reach 0 too early.
    m_nRunning = Count();
    for (int port = 0; port < Count(); ++port) {
        CTransferRunner *runner = m_ports.at(static_cast<std::size_t>(port)).runner.get();
        // Traffic is connected here and not in Connect(), so without tracing no handler runs for
        // each frame. Turning tracing on later has no effect on this run.
        if (m_bTrace) {
            connect(runner, &CTransferRunner::frameSent, this, [this, port](quint64 tick, const QByteArray &bytes) {
                for (IUpgradeView *view : m_views)
                    view->Traffic(port, tick, '>', bytes);
            });
            connect(runner, &CTransferRunner::bytesReceived, this,
                    [this, port](quint64 tick, const QByteArray &bytes) {
                        for (IUpgradeView *view : m_views)
                            view->Traffic(port, tick, '<', bytes);
                    });
        }
        for (IUpgradeView *view : m_views)
            view->Starting(port);
        const QString node = m_ports.at(static_cast<std::size_t>(port)).choice.Node();
        // Refused before Start(), so the terminal is never opened. The views are told the same way
        // as for a port that fails to open, and the slot counts as not opened.
        if (IsOwnTerminal(node)) {
            const PortStatus own {PortFailure::Other,
                                  QStringLiteral("this is the terminal pelagor-cli runs in, not a serial port")};
            for (IUpgradeView *view : m_views)
                view->PortUnavailable(port, kPortUnavailableText, own, node);
            OnFinished(port, {TransferCause::PortUnavailable, 0, 0});
            continue;
        }
        // A port that will not open reports finished() from inside Start().
        m_ports.at(static_cast<std::size_t>(port)).opened = runner->Start();
        // The runner is still there even if Start() has already reported the end, because
        // OnFinished() only queues its removal.
        if (m_bTrace && runner->WasOpened()) {
            const QString note = runner->OpenNote();
            if (!note.isEmpty()) {
                for (IUpgradeView *view : m_views)
                    view->OpenNote(port, note);
            }
        }
    }
    // Nothing has been sent yet: the first tick comes from the loop.
    WarnShared();
    // When every port has ended during opening, the loop must not be entered: an exit() called
    // before exec() is not remembered, and nothing would be left to end it.
    if (m_nRunning > 0)
        m_loop.exec();
    // Whatever is still open closes here.
    for (Slot &slot : m_ports)
        slot.runner.reset();
    return ExitStatus();
}

void CMultiUpgrade::WarnShared()
{
    // One look at the processes for all the ports that opened.
    QList<int> opened;
    QStringList devices;
    for (int port = 0; port < Count(); ++port) {
        const Slot &slot = m_ports.at(static_cast<std::size_t>(port));
        // Ports that have already ended are left out. opened and devices grow together, so entry i
        // of both means the same port: with ports 0 and 2 open, entry 1 is port 2.
        if (slot.opened && slot.runner && slot.runner->IsRunning()) {
            opened << port;
            devices << slot.runner->Device();
        }
    }
    const QList<QList<PortHolder>> holders = PortHolders::FindEach(devices);
    for (qsizetype i = 0; i < opened.size(); ++i) {
        if (holders.at(i).isEmpty())
            continue;
        for (IUpgradeView *view : m_views)
            view->PortShared(opened.at(i), holders.at(i));
    }
}

// The slots can be walked while their transfers end, since a finished runner is removed later,
// from the event loop.
bool CMultiUpgrade::Stop()
{
    bool stopped = false;
    for (Slot &slot : m_ports) {
        if (slot.runner && slot.runner->IsRunning()) {
            // Done once, at the first runner found running and before it is stopped, so the views
            // hear of the interruption ahead of the results it causes. If none is running, the
            // flag stays unset and the exit status follows the results.
            if (!stopped) {
                m_bInterrupted = true;
                for (IUpgradeView *view : m_views)
                    view->Interrupted();
            }
            stopped = true;
            slot.runner->Stop();
        }
    }
    return stopped;
}

void CMultiUpgrade::OnFinished(int port, const TransferOutcome &outcome)
{
    Slot &slot = m_ports.at(static_cast<std::size_t>(port));
    // A second report for the same port must not count: it would lower m_nRunning twice and end
    // the loop while another device is still being programmed.
    if (slot.finished)
        return;
    slot.finished = true;
    slot.outcome = outcome;
    // Copied now, along with the outcome, because both are asked for after the runner is gone.
    // Record() needs the runner as well, so it too comes before the removal is queued.
    slot.elapsedMs = slot.runner->ElapsedMs();
    Record(port);
    for (IUpgradeView *view : m_views)
        view->Finished(port, outcome);
    // This device is done: let its port go once the runner has returned,
    // whatever the others still do.
    QMetaObject::invokeMethod(this, [this, port] { m_ports.at(static_cast<std::size_t>(port)).runner.reset(); },
                              Qt::QueuedConnection);
    // The last port to end stops the loop. If that happens while ports are still being opened,
    // Run() sees the zero and does not start the loop.
    if (--m_nRunning == 0)
        m_loop.exit(0);
}

void CMultiUpgrade::Record(int port)
{
    const CTransferRunner &runner = *m_ports.at(static_cast<std::size_t>(port)).runner;
    // Only attempts that reached a device are history.
    if (m_strHistory.isEmpty() || !runner.WasOpened())
        return;
    QString error;
    const UpgradeHistory::Entry entry =
        UpgradeHistory::EntryFor(runner, m_strProgram, m_image.absoluteFile, m_image.fileSize);
    // Append() comes first in the condition, so each attempt is still tried after a failure and
    // only the warning is held back. Three devices and an unwritable file give three tries and one
    // warning.
    if (UpgradeHistory::Append(m_strHistory, entry, &error) || m_bHistoryWarned)
        return;
    // Once a run: the upgrades go on regardless.
    m_bHistoryWarned = true;
    for (IUpgradeView *view : m_views)
        view->Warning(QStringLiteral("the upgrade history cannot be written (%1: %2)").arg(m_strHistory, error));
}

// Tests finished as well, so that the default outcome of a transfer still running is not counted.
int CMultiUpgrade::Succeeded() const
{
    int n = 0;
    for (const Slot &slot : m_ports)
        n += slot.finished && slot.outcome.Ok() ? 1 : 0;
    return n;
}

// opened stays set after the port is closed, so this counts the ports that did open during the
// run, not those open now.
int CMultiUpgrade::Opened() const
{
    int n = 0;
    for (const Slot &slot : m_ports)
        n += slot.opened ? 1 : 0;
    return n;
}

// The order gives the precedence: an interruption outweighs the results, and having opened no port
// is told apart from failed upgrades. A port that did not open still counts against success: with
// three ports, two opened and both upgraded, 2 is not 3 and the status is kExitFailed.
int CMultiUpgrade::ExitStatus() const
{
    if (m_bInterrupted)
        return kExitInterrupted;
    if (Opened() == 0)
        return kExitNoPort;
    return Succeeded() == Count() ? kExitOk : kExitFailed;
}
