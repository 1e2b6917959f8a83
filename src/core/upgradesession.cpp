#include "core/upgradesession.h"

#include "core/nativeio.h"
#include "core/serial/comports.h"
#include "core/serial/portholders.h"
#include "core/serial/portnames.h"
#include "core/serial/serialports.h"
#include "core/transferrunner.h"
#include "core/upgradefile.h"
#include "core/upgradehistory.h"
#include "core/usertext.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The device number of the terminal that controls this process (tty_nr in
// /proc/self/stat); 0 when it has none.
dev_t ControllingTerminal()
{
    QFile file(QStringLiteral("/proc/self/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The command name in parentheses may hold spaces and parentheses of
    // its own: the fields after it are counted from the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // state, ppid, pgrp, session, tty_nr
    if (fields.size() < 5)
        return 0;
    bool ok = false;
    const qlonglong ttyNr = fields.at(4).toLongLong(&ok);
    if (!ok || ttyNr <= 0)
        return 0;
    const auto nr = static_cast<unsigned long long>(ttyNr);
    const unsigned major = static_cast<unsigned>((nr >> 8) & 0xfffU);
    const unsigned minor = static_cast<unsigned>((nr & 0xffU) | ((nr >> 12) & 0xfff00U));
    return makedev(major, minor);
}

// True when device is the terminal this program runs in: /dev/tty, the
// terminal that controls the process (also when every standard stream has
// been redirected away from it), or the terminal on its standard input,
// output or error. Opened as a port it would be put into raw mode under the
// user's shell, Ctrl+C would no longer reach the program, and the
// handshake would land on the screen.
bool IsOwnTerminal(const QString &device)
{
    struct stat port {};
    if (::stat(NativeIo::EncodeName(device).constData(), &port) != 0 || !S_ISCHR(port.st_mode))
        return false;
    if (port.st_rdev == makedev(5, 0)) // /dev/tty, whatever it is linked as
        return true;
    if (const dev_t controlling = ControllingTerminal(); controlling != 0 && port.st_rdev == controlling)
        return true;
    for (int fd = 0; fd <= 2; ++fd) {
        struct stat own {};
        if (::isatty(fd) && ::fstat(fd, &own) == 0 && S_ISCHR(own.st_mode) && own.st_rdev == port.st_rdev)
            return true;
    }
    return false;
}

bool NamesCom(const UpgradeJob &job)
{
    return job.device.isEmpty();
}

// The listed port that node is, as the record keeps it.
UpgradeHistory::Adapter AdapterOf(const QString &node, const QList<PortListing> &ports)
{
    UpgradeHistory::Adapter adapter;
    for (const PortListing &port : ports) {
        if (node.isEmpty() || PortNames::Canonical(port.device) != node)
            continue;
        adapter.vendorId = port.vendorId;
        adapter.productId = port.productId;
        adapter.serialNumber = port.serialNumber;
        adapter.socket = port.Socket();
        adapter.driver = port.driver;
        // As udev and sysfs write it: two hex digits.
        if (port.interfaceNumber >= 0)
            adapter.usbInterface = QStringLiteral("%1").arg(port.interfaceNumber, 2, 16, QLatin1Char('0'));
        break;
    }
    return adapter;
}

} // namespace

PortTarget PortTarget::Of(const UpgradeJob &job, const ComMap &map)
{
    PortTarget target;
    target.name = job.PortName();
    if (!NamesCom(job)) {
        // The user's own argument, shown as given (byte for byte, as every
        // name the user gives is).
        target.path = job.device;
        target.label = job.device;
        // What was tried, where that is not what was given.
        const QString system = PortNames::SystemPath(job.device);
        if (system != job.device)
            target.label += QStringLiteral(" (%1)").arg(system);
    } else {
        const auto index = static_cast<unsigned>(job.port);
        ComTarget com;
        com.index = index;
        if (job.port >= 0 && index < ComPorts::kCount && static_cast<qsizetype>(index) < map.coms.size())
            com = map.coms.at(static_cast<qsizetype>(index));
        target.path = com.target;
        target.label = UpgradeJob::ComLabel(com);
        target.identity = com.Identity();
        if (!com.LeadsSomewhere())
            target.nowhere = ComPorts::NowhereReason(com, map.coms);
    }
    if (!target.path.isEmpty())
        target.node = PortNames::Canonical(PortNames::SystemPath(target.path));
    target.adapter = AdapterOf(target.node, map.ports);
    return target;
}

CUpgradeSession::CUpgradeSession(const UpgradeJob &job, const SessionOptions &options, IPortBackend *backend,
                                 QObject *parent)
    : QObject(parent)
    , m_job(job)
    , m_options(options)
    , m_runner(std::make_unique<CTransferRunner>(backend))
{
    if (m_options.program.isEmpty())
        m_options.program = QCoreApplication::applicationName();
    m_runner->SetTickInterval(m_options.tickMs);
    m_runner->SetEndlessStartWait(m_options.repeat);
    Connect();
}

CUpgradeSession::~CUpgradeSession() = default;

void CUpgradeSession::Connect()
{
    CTransferRunner *runner = m_runner.get();
    connect(runner, &CTransferRunner::stateChanged, this, &CUpgradeSession::OnState);
    connect(runner, &CTransferRunner::statusChanged, this, &CUpgradeSession::statusChanged);
    connect(runner, &CTransferRunner::progressChanged, this, &CUpgradeSession::progressChanged);
    connect(runner, &CTransferRunner::waiting, this, &CUpgradeSession::waiting);
    connect(runner, &CTransferRunner::portUnavailable, this,
            [this](const QString &, const PortStatus &status, const QString &device) {
                OnPortUnavailable(status, device);
            });
    connect(runner, &CTransferRunner::finished, this, &CUpgradeSession::OnFinished);
    connect(runner, &CTransferRunner::frameSent, this, [this](quint64 tick, const QByteArray &bytes) {
        if (m_options.trace)
            emit frameSent(tick, bytes);
    });
    connect(runner, &CTransferRunner::bytesReceived, this, [this](quint64 tick, const QByteArray &bytes) {
        if (m_options.trace)
            emit bytesReceived(tick, bytes);
    });
}

const PortTarget &CUpgradeSession::Resolve(const PortTarget *target)
{
    if (m_bResolved)
        return m_target;
    m_bResolved = true;
    if (target) {
        m_target = *target;
        return m_target;
    }
    if (!NamesCom(m_job)) {
        // A path given needs no numbers, only the ports there.
        ComMap ports;
        ports.ports = SerialPorts::Scan();
        m_target = PortTarget::Of(m_job, ports);
        return m_target;
    }
    const ComMap own = ComPorts::Resolve();
    m_target = PortTarget::Of(m_job, own);
    for (const QString &text : own.warnings)
        emit warning(text);
    return m_target;
}

const QString &CUpgradeSession::Device() const
{
    return m_runner->Device();
}

bool CUpgradeSession::IsRunning() const
{
    return m_bBetweenUnits || m_runner->IsRunning();
}

bool CUpgradeSession::IsFinished() const
{
    return m_bEnded;
}

bool CUpgradeSession::WasOpened() const
{
    return m_runner->WasOpened();
}

const TransferOutcome &CUpgradeSession::Outcome() const
{
    return m_bRefused ? m_refusedOutcome : m_runner->Outcome();
}

TransferOutcome CUpgradeSession::SoFar() const
{
    return IsRunning() ? m_runner->Transfer().SoFar() : Outcome();
}

qint64 CUpgradeSession::ElapsedMs() const
{
    return m_runner->ElapsedMs();
}

int CUpgradeSession::RunQuietTicks(int n)
{
    return m_runner->RunQuietTicks(n);
}

bool CUpgradeSession::Open()
{
    if (m_bRefused || m_runner->WasOpened() || m_runner->IsFinished())
        return false;
    Resolve();
    // Chosen where the owner saw what the COM led to: if that has changed
    // (an adapter pulled, another numbered, a number forgotten), the owner
    // chooses again.
    if (m_job.chosen && m_job.chosen->identity != m_target.identity) {
        Refuse({PortFailure::NoPort,
                UserText::ComChanged(m_job.chosen->description, !m_target.LeadsSomewhere())},
               m_target.name);
        return false;
    }
    // Sending to a journal that is not there goes nowhere without a word.
    if (m_options.trace && m_options.journal && !SystemJournal::Present())
        emit runNote(UserText::NoJournal(SystemJournal::SocketPath()));
    // Refused here, untouched, with the reason this lookup found: nothing
    // below looks again, so the device opened is always the one named.
    if (!m_target.LeadsSomewhere()) {
        Refuse({PortFailure::NoPort, m_target.nowhere}, m_target.name);
        return false;
    }
    const QString system = PortNames::SystemPath(m_target.path);
    if (IsOwnTerminal(system)) {
        Refuse({PortFailure::Other, UserText::OwnTerminal(m_options.program)}, m_target.path);
        return false;
    }
    // Named on purpose (a path, a variable, a setting): it is used, but the
    // kernel and a login may write to it while the image goes out.
    if (SerialPorts::IsConsole(system))
        emit warning(UserText::ConsolePort(m_target.label));
    UpgradeJob job = m_job;
    job.device = m_target.path;
    m_runner->SetJob(job);
    // A port that will not open reports finished() from inside Open().
    if (!m_runner->Open())
        return false;
    // The device is held from here until OnFinished(): what must last as
    // long as the transfer (keeping the machine awake) starts here and ends
    // there.
    m_awake.emplace();
    // Kept now: a link to the node (a by-id name) goes with an adapter that
    // is pulled, and the history names the node that got the image.
    m_strNode = PortNames::Canonical(Device());
    if (m_options.trace) {
        const QString note = m_runner->OpenNote();
        if (!note.isEmpty())
            emit openNote(note);
        // logind's answer comes while the transfer runs (or has come for
        // an earlier session of this run).
        CSleepInhibitor::WhenSettled(this, [this](const QString &awake) {
            if (IsRunning())
                emit openNote(awake);
        });
    }
    return true;
}

void CUpgradeSession::Refuse(const PortStatus &status, const QString &device)
{
    m_bRefused = true;
    m_refusedOutcome = {TransferCause::PortUnavailable, 0, 0, false};
    OnPortUnavailable(status, device);
    OnFinished(m_refusedOutcome);
}

void CUpgradeSession::Run(const QList<PortHolder> *holders)
{
    if (!IsRunning())
        return;
    // Before the first tick, so before anything is sent. The upgrade goes
    // on: the other program may never read.
    const QList<PortHolder> found = holders ? *holders : PortHolders::Find(Device());
    m_sharedWarning.clear();
    if (!found.isEmpty()) {
        m_sharedWarning = UserText::SharedPort(m_target.label, found);
        emit portShared(m_sharedWarning, found);
    }
    m_runner->StartTicking();
}

bool CUpgradeSession::Stop()
{
    if (m_bBetweenUnits) {
        // The last unit is recorded; the next one has not come.
        m_bBetweenUnits = false;
        const TransferOutcome stopped {TransferCause::Interrupted, 0, 0};
        emit portEnded(stopped);
        End(stopped);
        return true;
    }
    if (!m_runner->IsRunning())
        return false;
    m_runner->Stop();
    return true;
}

void CUpgradeSession::OnPortUnavailable(const PortStatus &status, const QString &device)
{
    QStringList detail = UserText::PortFailure(status, m_target.label, UserText::DeviceAccess(device),
                                               m_options.audience, PortNames::SystemPath(device));
    // A name without a folder is looked for under /dev; the file of that
    // name here is likely what was meant.
    const QString given = m_job.device;
    if (status.failure == PortFailure::Missing && !given.isEmpty() && !given.contains(QLatin1Char('/'))
        && QFileInfo::exists(QStringLiteral("./") + given))
        detail.first() = UserText::WithLocalFileHint(detail.first(), given);
    emit portUnavailable(UserText::PortUnavailable(), detail, status);
}

void CUpgradeSession::OnState(TransferState state)
{
    // A unit is one from its start byte on: before it, the port only waits.
    if (m_options.repeat && state == TransferState::WaitStartAck && !m_bUnitUnderWay) {
        m_bUnitUnderWay = true;
        ++m_nUnits;
        emit unitStarted(m_nUnits);
    }
    emit stateChanged(state);
}

void CUpgradeSession::OnFinished(const TransferOutcome &outcome)
{
    const bool unit = !m_options.repeat || m_bUnitUnderWay;
    m_bUnitUnderWay = false;
    if (unit || outcome.cause == TransferCause::PortUnavailable) {
        Record(outcome);
        emit unitFinished(outcome);
    }
    if (!m_options.repeat)
        return End(outcome);
    if (!unit) {
        // A port that would not open has told so as its result.
        if (outcome.cause != TransferCause::PortUnavailable)
            emit portEnded(outcome);
        return End(outcome);
    }
    switch (outcome.cause) {
    case TransferCause::Interrupted:
    case TransferCause::PortGone:
    case TransferCause::PortUnavailable:
        return End(outcome);
    case TransferCause::Ok:
    case TransferCause::NoStartByte:
    case TransferCause::NoHandshakeAck:
    case TransferCause::NoBlockAck:
        break;
    }
    // On the next turn of the event loop: this is still the tick that ended
    // the unit, and a receiver of its result may not be done with it.
    m_bBetweenUnits = true;
    QMetaObject::invokeMethod(this, &CUpgradeSession::StartNextUnit, Qt::QueuedConnection);
}

void CUpgradeSession::StartNextUnit()
{
    // Stopped meanwhile: it has ended already.
    if (!m_bBetweenUnits)
        return;
    m_bBetweenUnits = false;
    if (!m_runner->NextUnit(kQuietTicks)) {
        const TransferOutcome gone {TransferCause::PortGone, 0, 0};
        emit portEnded(gone);
        return End(gone);
    }
    emit nextUnit();
}

void CUpgradeSession::End(const TransferOutcome &outcome)
{
    m_bEnded = true;
    m_awake.reset();
    // Entries are written off this thread, which may tick other transfers
    // or paint a window (another program may hold the history's turn for
    // two seconds): finished() follows them.
    m_endOutcome = outcome;
    if (m_writes.empty())
        emit finished(outcome);
}

void CUpgradeSession::EntryWritten(QFutureWatcher<QString> *write)
{
    const QString failure = write->result();
    if (!failure.isEmpty())
        emit warning(UserText::HistoryUnwritable(m_options.history, failure));
    const auto done = std::find_if(m_writes.begin(), m_writes.end(), [write](const auto &w) { return w.get() == write; });
    // Let go once its signal has returned.
    if (done != m_writes.end()) {
        done->release()->deleteLater();
        m_writes.erase(done);
    }
    if (m_bEnded && m_writes.empty())
        emit finished(m_endOutcome);
}

void CUpgradeSession::Record(const TransferOutcome &outcome)
{
    UpgradeHistory::Entry &entry = m_attempt;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = m_options.program;
    entry.version = QString::fromLatin1(PelagorVersion());
    entry.port = m_target.name;
    // The node itself, not a symlink to it: which adapter got the image (or
    // was meant to, when it could not be opened), as it was at the opening:
    // a link to it goes with an adapter that is pulled.
    entry.device = WasOpened() ? m_strNode : m_target.node;
    entry.file = m_job.file;
    entry.fileSize = m_job.fileSize;
    entry.sha256 = m_job.sha256.isEmpty()
                       ? UpgradeFile::SentSha256(m_job.image ? m_job.image.get() : m_runner->Transfer().Image())
                       : m_job.sha256;
    entry.fileSha256 = m_job.fileSha256;
    entry.handshake = m_job.reg;
    entry.outcome = outcome;
    entry.count = m_options.repeat ? m_nUnits : 0;
    entry.seconds = static_cast<double>(ElapsedMs()) / 1000.0;
    entry.station = m_options.station;
    entry.operatorName = m_options.operatorName;
    entry.unit = m_job.unit;
    entry.adapter = m_target.adapter;
    entry.phases = m_runner->Phases();
    // A datagram that is never waited for: this runs on the tick's thread.
    QString error;
    if (m_options.journal
        && SystemJournal::Send(UpgradeHistory::JournalEntry(entry), &error) == SystemJournal::SendResult::Failed)
        emit warning(UserText::JournalUnwritable(error));
    if (m_options.history.isEmpty())
        return;
    m_writes.push_back(std::make_unique<QFutureWatcher<QString>>());
    QFutureWatcher<QString> *write = m_writes.back().get();
    connect(write, &QFutureWatcher<QString>::finished, this, [this, write] { EntryWritten(write); });
    write->setFuture(UpgradeHistory::AppendLater(m_options.history, entry));
}
