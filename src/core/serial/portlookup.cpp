#include "core/serial/portlookup.h"

#include "core/serial/portnames.h"
#include "core/serial/serialports.h"
#include "core/usertext.h"

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace {

// The lookups' own threads, apart from the process's shared pool.
QThreadPool &Pool()
{
    static QThreadPool pool;
    return pool;
}

// Why this user may not open the port com leads to, for the desktop; empty
// when nothing stands in the way.
QStringList NoAccess(const ComTarget &com)
{
    if (!com.LeadsSomewhere() || !com.exists || SerialPorts::MayOpen(com.Path()))
        return {};
    const QString node = PortNames::Canonical(com.Path());
    const UserText::NodeAccess access = UserText::DeviceAccess(node);
    return UserText::DesktopPermission(UserText::ComWithDescription(com.Com(), node), access,
                                       UserText::StandingIn(access.group), node);
}

} // namespace

CPortLookup::CPortLookup(bool portless, QObject *parent)
    : QObject(parent)
    , m_bPortless(portless)
{
    connect(&m_watcher, &QFutureWatcher<PortsLook>::finished, this, &CPortLookup::OnFinished);
}

CPortLookup::~CPortLookup() = default;

bool CPortLookup::IsLooking() const
{
    return m_bRunning || m_bAgain;
}

void CPortLookup::Start(const std::optional<ComForgetting> &forget)
{
    if (m_bRunning) {
        m_bAgain = true;
        if (forget)
            m_forgetAgain = forget;
        return;
    }
    m_bRunning = true;
    m_bAgain = false;
    m_forgetAgain.reset();
    auto promise = std::make_shared<QPromise<PortsLook>>();
    QFuture<PortsLook> future = promise->future();
    promise->start();
    // The task owns its promise: the watcher (and this object) may be gone
    // by the time it ends.
    Pool().start([promise, portless = m_bPortless, forget = std::optional<ComForgetting>(forget)]() mutable {
        PortsLook look;
        look.map = forget ? ComPorts::Forget(*forget) : ComPorts::Resolve();
        if (portless) {
            look.portless = UsbBridges::ScanPortless();
            for (const ComTarget &com : std::as_const(look.map.coms))
                look.noAccess << NoAccess(com);
        }
        promise->addResult(std::move(look));
        promise->finish();
    });
    m_watcher.setFuture(future);
}

void CPortLookup::OnFinished()
{
    // The future ends on the lookup's thread before this hears of it: the
    // look counts as in only from here.
    const QFuture<PortsLook> future = m_watcher.future();
    m_bRunning = false;
    if (m_bAgain)
        Start(std::exchange(m_forgetAgain, std::nullopt));
    // An older look is still shown while the newer one is made.
    if (future.resultCount() > 0)
        emit found(future.result());
}

void CPortLookup::WaitForAll()
{
    Pool().waitForDone();
}
