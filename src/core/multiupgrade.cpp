/*
 * Runs one upgrade session per job side by side in a single event loop and passes what they report
 * on to the views. One lookup resolves every port; its targets serve both the same-device check
 * and the sessions. Session signals are wired up in the constructor, so views can be added
 * afterwards but before Run(), which opens all ports, starts those that opened and then waits in
 * the loop. Each session's result is copied into its slot as it comes, because the session is
 * destroyed once its port has ended. A running count of unfinished ports decides when the loop is
 * left.
 */
#include "core/multiupgrade.h"

#include "core/nativeio.h"
#include "core/serial/portholders.h"
#include "core/upgradesession.h"
#include "core/usertext.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>


namespace {

// What makes a device node itself: the device number for a device, the file
// for anything else, the cleaned path for what does not exist.
QString NodeIdentity(const QString &node)
{
    struct stat st {};
    // stat() follows symlinks, so a link and the node it leads to give the same identity. The word
    // in front keeps the kinds apart: device number 1025 gives "char 1025", which can't equal a
    // file's or a path's text.
    if (::stat(NativeIo::EncodeName(node).constData(), &st) == 0) {
        if (S_ISCHR(st.st_mode))
            return QStringLiteral("char %1").arg(static_cast<qulonglong>(st.st_rdev));
        return QStringLiteral("file %1:%2")
            .arg(static_cast<qulonglong>(st.st_dev))
            .arg(static_cast<qulonglong>(st.st_ino));
    }
    return QStringLiteral("path ") + QDir::cleanPath(QFileInfo(node).absoluteFilePath());
}

} // namespace

RunPorts RunPorts::LookUp(const QList<UpgradeJob> &jobs)
{
    RunPorts ports;
    // Only a COM needs the numbers: one look for all.
    const bool com = std::any_of(jobs.cbegin(), jobs.cend(), [](const UpgradeJob &job) {
        return job.device.isEmpty();
    });
    // Paths alone need no numbers, only the ports there, for the adapter
    // behind each.
    if (com)
        ports.map = ComPorts::Resolve();
    else
        ports.map.ports = SerialPorts::Scan();
    for (const UpgradeJob &job : jobs)
        ports.targets << PortTarget::Of(job, ports.map);
    return ports;
}

QString RunPorts::SameDevice() const
{
    QStringList seen;
    for (const PortTarget &target : targets) {
        const QString identity =
            target.node.isEmpty() ? QStringLiteral("com ") + target.name : NodeIdentity(target.node);
        // Each target that passes adds exactly one entry to seen, so an index in seen is also the
        // index of the earlier target. With targets A, B and a link to A, the third finds index 0
        // and the error names A and the link.
        const qsizetype earlier = seen.indexOf(identity);
        if (earlier >= 0) {
            const QString first = targets.at(earlier).name;
            if (first == target.name)
                return UserText::NamedTwice(first);
            return UserText::SameDevice(first, target.name, target.node);
        }
        seen << identity;
    }
    return {};
}

CMultiUpgrade::CMultiUpgrade(const QList<UpgradeJob> &jobs, const SessionOptions &options, IPortBackend *backend,
                             const RunPorts *ports)
{
    // own must outlive the loop below, since lookup may refer to it. A caller's lookup needs a
    // target for each job, in job order, because targets are taken by index.
    const RunPorts own = ports ? RunPorts {} : RunPorts::LookUp(jobs);
    const RunPorts &lookup = ports ? *ports : own;
    // Copied and held until Run(): no view has been added yet to hear them.
    m_lookupWarnings = lookup.map.warnings;
    m_bRepeat = options.repeat;
    m_ports.reserve(static_cast<std::size_t>(jobs.size()));
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        Slot slot;
        slot.job = jobs.at(i);
        slot.session = std::make_unique<CUpgradeSession>(slot.job, options, backend);
        // The targets of the run's one lookup, which the same-device check
        // saw: no session looks again.
        slot.target = slot.session->Resolve(&lookup.targets.at(i));
        m_ports.push_back(std::move(slot));
    }
    for (int port = 0; port < Count(); ++port)
        Connect(port);
}

CMultiUpgrade::~CMultiUpgrade() = default;

const UpgradeJob &CMultiUpgrade::Job(int port) const
{
    return At(port).job;
}

void CMultiUpgrade::Warn(const QString &text)
{
    // Once a run: the upgrades go on regardless.
    if (m_warned.contains(text))
        return;
    m_warned.insert(text);
    for (IUpgradeView *view : m_views)
        view->Warning(text);
}

void CMultiUpgrade::Note(const QString &text)
{
    if (m_noted.contains(text))
        return;
    m_noted.insert(text);
    for (IUpgradeView *view : m_views)
        view->Note(text);
}

// The lambdas hold the port's index and go through m_views when a signal comes, so they reach
// views added after this call.
void CMultiUpgrade::Connect(int port)
{
    CUpgradeSession *session = At(port).session.get();
    connect(session, &CUpgradeSession::stateChanged, this, [this, port](TransferState state) {
        for (IUpgradeView *view : m_views)
            view->State(port, state);
    });
    connect(session, &CUpgradeSession::statusChanged, this, [this, port](const QString &text) {
        for (IUpgradeView *view : m_views)
            view->Status(port, text);
    });
    connect(session, &CUpgradeSession::progressChanged, this, [this, port](int block, int percent) {
        for (IUpgradeView *view : m_views)
            view->Progress(port, block, percent);
    });
    connect(session, &CUpgradeSession::waiting, this, [this, port](const TransferWait &wait) {
        for (IUpgradeView *view : m_views)
            view->Waiting(port, wait);
    });
    connect(session, &CUpgradeSession::portUnavailable, this,
            [this, port](const QString &message, const QStringList &detail, const PortStatus &status) {
                for (IUpgradeView *view : m_views)
                    view->PortUnavailable(port, message, detail, status);
            });
    connect(session, &CUpgradeSession::portShared, this,
            [this, port](const QStringList &lines, const QList<PortHolder> &holders) {
                for (IUpgradeView *view : m_views)
                    view->PortShared(port, lines, holders);
            });
    connect(session, &CUpgradeSession::openNote, this, [this, port](const QString &text) {
        for (IUpgradeView *view : m_views)
            view->OpenNote(port, text);
    });
    connect(session, &CUpgradeSession::warning, this, &CMultiUpgrade::Warn);
    connect(session, &CUpgradeSession::runNote, this, &CMultiUpgrade::Note);
    // '>' marks bytes sent, '<' bytes received.
    connect(session, &CUpgradeSession::frameSent, this, [this, port](quint64 tick, const QByteArray &bytes) {
        for (IUpgradeView *view : m_views)
            view->Traffic(port, tick, '>', bytes);
    });
    connect(session, &CUpgradeSession::bytesReceived, this, [this, port](quint64 tick, const QByteArray &bytes) {
        for (IUpgradeView *view : m_views)
            view->Traffic(port, tick, '<', bytes);
    });
    connect(session, &CUpgradeSession::unitStarted, this, [this, port](int unit) {
        // The session numbers its units; the slot takes that number over rather than counting
        // itself.
        At(port).units = unit;
        At(port).underWay = true;
    });
    connect(session, &CUpgradeSession::unitFinished, this,
            [this, port](const TransferOutcome &outcome) { OnUnitFinished(port, outcome); });
    connect(session, &CUpgradeSession::nextUnit, this, [this, port] {
        for (IUpgradeView *view : m_views)
            view->NextUnit(port);
    });
    connect(session, &CUpgradeSession::portEnded, this, [this, port](const TransferOutcome &outcome) {
        // Only the cause is kept here; the slot's outcome stays that of the last finished unit.
        At(port).endedWaiting = outcome.cause;
        for (IUpgradeView *view : m_views)
            view->PortEnded(port, outcome);
    });
    connect(session, &CUpgradeSession::finished, this, [this, port] { OnEnded(port); });
}

UpgradeRunResult CMultiUpgrade::Run()
{
    // Set before any port is opened: a port that fails inside Open() already counts itself off in
    // OnEnded().
    m_nRunning = Count();
    for (const QString &text : std::as_const(m_lookupWarnings))
        Warn(text);
    for (int port = 0; port < Count(); ++port) {
        for (IUpgradeView *view : m_views)
            view->Starting(port);
        // A port that will not open reports finished() from inside Open().
        At(port).opened = At(port).session->Open();
    }
    // Nothing has been sent yet: the first tick comes from the loop.
    RunOpened();
    // When every port failed to open, the count is already 0 and the loop must not be entered: an
    // exit() made before exec() does not end it, and no port would be left to call another.
    if (m_nRunning > 0)
        m_loop.exec();
    // Whatever is still open closes here.
    for (Slot &slot : m_ports)
        slot.session.reset();
    return Result();
}

void CMultiUpgrade::RunOpened()
{
    // One look at the processes for all the ports that opened.
    QList<int> opened;
    QStringList devices;
    for (int port = 0; port < Count(); ++port) {
        const Slot &slot = At(port);
        if (slot.opened && slot.session && slot.session->IsRunning()) {
            opened << port;
            devices << slot.session->Device();
        }
    }
    const QList<QList<PortHolder>> holders = PortHolders::FindEach(devices);
    for (qsizetype i = 0; i < opened.size(); ++i)
        At(opened.at(i)).session->Run(&holders.at(i));
}

bool CMultiUpgrade::Stop()
{
    bool stopped = false;
    for (Slot &slot : m_ports) {
        if (slot.session && slot.session->IsRunning()) {
            // Views hear of the interruption once, before the first session is stopped. When
            // nothing is running the flag stays unset, so a late call doesn't change the run's
            // result.
            if (!stopped) {
                m_bInterrupted = true;
                for (IUpgradeView *view : m_views)
                    view->Interrupted();
            }
            stopped = true;
            slot.session->Stop();
        }
    }
    return stopped;
}

void CMultiUpgrade::OnUnitFinished(int port, const TransferOutcome &outcome)
{
    Slot &slot = At(port);
    // The slot is filled before the views are told, so a view that asks for this port's outcome,
    // time or counts gets the new ones.
    slot.outcome = outcome;
    slot.elapsedMs = slot.session->ElapsedMs();
    slot.attempt = slot.session->Attempt();
    // A finish with no unit under way changes the outcome but no count. If units 1 to 3 run and 2
    // fails untouched, unitsOk is 2 and both lists hold just 2.
    if (slot.underWay) {
        slot.underWay = false;
        if (outcome.Ok())
            ++slot.unitsOk;
        else
            slot.failedUnits << slot.units;
        if (ResultOf(outcome) == AttemptResult::Untouched)
            slot.untouchedUnits << slot.units;
    }
    for (IUpgradeView *view : m_views)
        view->Finished(port, outcome);
}

void CMultiUpgrade::OnEnded(int port)
{
    Slot &slot = At(port);
    // A repeated finished() must not lower m_nRunning twice, or the loop would end while another
    // port still runs.
    if (slot.finished)
        return;
    slot.finished = true;
    // This device is done: let its port go once the session has returned,
    // whatever the others still do.
    QMetaObject::invokeMethod(this, [this, port] { At(port).session.reset(); }, Qt::QueuedConnection);
    if (--m_nRunning == 0)
        m_loop.exit(0);
}

int CMultiUpgrade::Succeeded() const
{
    int n = 0;
    for (const Slot &slot : m_ports)
        n += slot.finished && slot.outcome.Ok() ? 1 : 0;
    return n;
}

int CMultiUpgrade::Untouched() const
{
    int n = 0;
    for (const Slot &slot : m_ports)
        n += slot.finished && ResultOf(slot.outcome) == AttemptResult::Untouched ? 1 : 0;
    return n;
}

int CMultiUpgrade::Opened() const
{
    int n = 0;
    for (const Slot &slot : m_ports)
        n += slot.opened ? 1 : 0;
    return n;
}

UpgradeRunResult CMultiUpgrade::Result() const
{
    // The order matters: an interruption outranks every other result, even when all ports had
    // succeeded by then. Without repeat, two successes out of three ports give SomeFailed.
    if (m_bInterrupted)
        return UpgradeRunResult::Interrupted;
    if (Opened() == 0)
        return UpgradeRunResult::NoneOpened;
    // Unit after unit, a run ends by itself only when no port can go on.
    if (m_bRepeat)
        return UpgradeRunResult::SomeFailed;
    return Succeeded() == Count() ? UpgradeRunResult::AllOk : UpgradeRunResult::SomeFailed;
}
