#include "core/upgradesession.h"

#include "core/failuretext.h"
#include "core/nativeio.h"
#include "core/serial/comports.h"
#include "core/serial/portholders.h"
#include "core/serial/portnames.h"
#include "core/transferrunner.h"
#include "core/upgradefile.h"
#include "core/upgradehistory.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QDateTime>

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
    struct stat port {};
    if (::stat(NativeIo::EncodeName(device).constData(), &port) != 0 || !S_ISCHR(port.st_mode))
        return false;
    if (port.st_rdev == makedev(5, 0)) // /dev/tty, whatever it is linked as
        return true;
    for (int fd = 0; fd <= 2; ++fd) {
        struct stat own {};
        if (::isatty(fd) && ::fstat(fd, &own) == 0 && S_ISCHR(own.st_mode) && own.st_rdev == port.st_rdev)
            return true;
    }
    return false;
}

} // namespace

CUpgradeSession::CUpgradeSession(IPortBackend *backend, QObject *parent)
    : QObject(parent)
    , m_runner(std::make_unique<CTransferRunner>(backend))
    , m_strProgram(QCoreApplication::applicationName())
{
    Connect();
}

CUpgradeSession::CUpgradeSession(const UpgradeJob &job, IPortBackend *backend, QObject *parent)
    : CUpgradeSession(backend, parent)
{
    SetJob(job);
}

CUpgradeSession::~CUpgradeSession() = default;

void CUpgradeSession::Connect()
{
    CTransferRunner *runner = m_runner.get();
    connect(runner, &CTransferRunner::stateChanged, this, &CUpgradeSession::stateChanged);
    connect(runner, &CTransferRunner::statusChanged, this, &CUpgradeSession::statusChanged);
    connect(runner, &CTransferRunner::progressChanged, this, &CUpgradeSession::progressChanged);
    connect(runner, &CTransferRunner::portUnavailable, this,
            [this](const QString &, const PortStatus &status, const QString &device) {
                OnPortUnavailable(status, device);
            });
    connect(runner, &CTransferRunner::finished, this, &CUpgradeSession::OnFinished);
    connect(runner, &CTransferRunner::frameSent, this, [this](quint64 tick, const QByteArray &bytes) {
        if (m_bTrace)
            emit frameSent(tick, bytes);
    });
    connect(runner, &CTransferRunner::bytesReceived, this, [this](quint64 tick, const QByteArray &bytes) {
        if (m_bTrace)
            emit bytesReceived(tick, bytes);
    });
}

void CUpgradeSession::SetJob(const UpgradeJob &job)
{
    m_job = job;
    m_bResolved = false;
}

void CUpgradeSession::ResolvePort() const
{
    if (m_bResolved)
        return;
    m_bResolved = true;
    m_strTarget = m_job.device;
    m_strLabel = m_job.device;
    if (m_job.device.isEmpty()) {
        const ComTarget com = ComPorts::Resolve(static_cast<unsigned>(m_job.port));
        m_strTarget = com.target;
        m_strLabel = UpgradeJob::ComLabel(com);
    }
}

void CUpgradeSession::SetTickInterval(int ms)
{
    m_runner->SetTickInterval(ms);
}

QString CUpgradeSession::Node() const
{
    ResolvePort();
    return m_strTarget.isEmpty() ? QString() : PortNames::Canonical(PortNames::SystemPath(m_strTarget));
}

QString CUpgradeSession::Label() const
{
    ResolvePort();
    return m_strLabel;
}

const QString &CUpgradeSession::Device() const
{
    return m_runner->Device();
}

bool CUpgradeSession::IsRunning() const
{
    return m_runner->IsRunning();
}

bool CUpgradeSession::IsFinished() const
{
    return m_bRefused || m_runner->IsFinished();
}

bool CUpgradeSession::WasOpened() const
{
    return m_runner->WasOpened();
}

const TransferOutcome &CUpgradeSession::Outcome() const
{
    return m_bRefused ? m_refusedOutcome : m_runner->Outcome();
}

qint64 CUpgradeSession::ElapsedMs() const
{
    return m_runner->ElapsedMs();
}

bool CUpgradeSession::Start()
{
    if (!Open())
        return false;
    // Before the first tick, so before anything is sent. The upgrade goes
    // on: the other program may never read.
    ReportShared(PortHolders::Find(Device()));
    Run();
    return true;
}

bool CUpgradeSession::Open()
{
    // A COM that leads nowhere is left to the link, which refuses it at once
    // with the COMs that do lead somewhere.
    ResolvePort();
    UpgradeJob resolved = m_job;
    resolved.device = m_strTarget;
    if (!resolved.device.isEmpty() && IsOwnTerminal(PortNames::SystemPath(resolved.device))) {
        m_bRefused = true;
        m_refusedOutcome = {TransferCause::PortUnavailable, 0, 0};
        OnPortUnavailable({PortFailure::Other, TransferText::OwnTerminal(m_strProgram)}, resolved.device);
        OnFinished(m_refusedOutcome);
        return false;
    }
    m_runner->SetJob(resolved);
    // A port that will not open reports finished() from inside Open().
    if (!m_runner->Open())
        return false;
    m_awake.emplace();
    if (m_bTrace) {
        emit openNote(CSleepInhibitor::Note());
        const QString note = m_runner->OpenNote();
        if (!note.isEmpty())
            emit openNote(note);
    }
    return true;
}

void CUpgradeSession::ReportShared(const QList<PortHolder> &holders)
{
    m_sharedWarning.clear();
    if (holders.isEmpty() || !IsRunning())
        return;
    const QString name = PortName();
    const QString node = PortNames::Canonical(Device());
    const QString label = name == node ? name : QStringLiteral("%1 (%2)").arg(name, node);
    m_sharedWarning = TransferText::SharedPort(label, holders);
    emit portShared(m_sharedWarning, holders);
}

void CUpgradeSession::Run()
{
    m_runner->StartTicking();
}

void CUpgradeSession::Tick()
{
    m_runner->Tick();
}

bool CUpgradeSession::Stop()
{
    if (!IsRunning())
        return false;
    m_runner->Stop();
    return true;
}

void CUpgradeSession::OnPortUnavailable(const PortStatus &status, const QString &device)
{
    emit portUnavailable(TransferText::PortUnavailable(),
                         TransferText::PortFailure(status, Label(), TransferText::DeviceGroup(device)), status);
}

void CUpgradeSession::OnFinished(const TransferOutcome &outcome)
{
    m_awake.reset();
    Record();
    emit finished(outcome);
}

void CUpgradeSession::Record()
{
    // Only attempts that reached a device are history.
    if (m_strHistory.isEmpty() || !WasOpened())
        return;
    UpgradeHistory::Entry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = m_strProgram;
    entry.version = QString::fromLatin1(PelagorVersion());
    entry.port = PortName();
    // The node itself, not a symlink to it: which adapter got the image.
    entry.device = PortNames::Canonical(Device());
    entry.file = m_job.file;
    entry.fileSize = m_job.fileSize;
    entry.sha256 = m_job.sha256.isEmpty() ? UpgradeFile::SentSha256(m_runner->Transfer().Image()) : m_job.sha256;
    entry.handshake = m_job.reg;
    entry.outcome = Outcome();
    entry.seconds = static_cast<double>(ElapsedMs()) / 1000.0;
    QString error;
    if (!UpgradeHistory::Append(m_strHistory, entry, &error))
        emit warning(TransferText::HistoryUnwritable(m_strHistory, error));
}
