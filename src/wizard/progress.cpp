#include "wizard/progress.h"

#include "wizard/dialogunits.h"
#include "wizard/messagebox.h"
#include "wizard/plaintext.h"
#include "wizard/resource.h"

#include "core/serial/portlookup.h"
#include "core/transferrunner.h"
#include "core/upgradehistory.h"
#include "core/appsettings.h"
#include "core/upgradeload.h"
#include "core/usertext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The dialog's width in dialog units; its height ends under the port's line
// (CProgress::Bottom()).
constexpr int kDialogWidth = 202;

// Two lines for the port's line: 18 units, or more where the translation's
// letters stand taller than the dialog font's (Arabic's marks above and
// below the letters), measured on two lines of its own words.
int PortLineHeight(const DialogUnits &du, const QFontMetrics &metrics)
{
    const QString line = UserText::PortLine(QStringLiteral("COM1"));
    const int twoLines =
        metrics.boundingRect(QRect(0, 0, du.X(188), 10000), Qt::TextWordWrap, line + QLatin1Char('\n') + line)
            .height();
    return std::max(18, du.UnitsY(twoLines));
}

// Paragraphs of lines, a blank line between two, as a plain-text widget
// shows them (every line made safe on its own).
QString Paragraphs(const QList<QStringList> &paragraphs)
{
    QStringList lines;
    for (const QStringList &paragraph : paragraphs) {
        if (!lines.isEmpty())
            lines << QString();
        lines << paragraph;
    }
    return PlainText::Lines(lines);
}

// Paragraphs of one line each.
QString Paragraphs(const QStringList &paragraphs)
{
    QList<QStringList> each;
    for (const QString &paragraph : paragraphs)
        each << QStringList {paragraph};
    return Paragraphs(each);
}

} // namespace

CProgress::CProgress(QWidget *parent, IPortBackend *backend)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_pImage(new std::uint8_t[UpgradeFile::kImageCapacity]())
    , m_backend(backend)
    , m_image(m_pImage.get())
{
    setObjectName(QStringLiteral("IDD_PROGRESS"));
    setProperty(Res::kIdProperty, Res::IDD_PROGRESS);
    //: The transfer window's title.
    setWindowTitle(QCoreApplication::translate("Wizard", "Quorvel Upgrader Update"));
    setModal(true);

    //: The box around the transfer window's progress bar.
    auto *group = new QGroupBox(QCoreApplication::translate("Wizard", "Progress"), this);

    m_ctrlProgress = new QProgressBar(this);
    m_ctrlProgress->setObjectName(QStringLiteral("IDC_PROGRESS"));
    m_ctrlProgress->setProperty(Res::kIdProperty, Res::IDC_PROGRESS);
    m_ctrlProgress->setTextVisible(false);
    m_ctrlProgress->setRange(0, 100);
    m_ctrlProgress->setValue(0);
    // A screen reader names the bar after the box it stands in.
    m_ctrlProgress->setAccessibleName(group->title());

    m_ctrlStatus = new QLabel(QStringLiteral("Static"), this);
    m_ctrlStatus->setObjectName(QStringLiteral("IDC_STATUS"));
    m_ctrlStatus->setProperty(Res::kIdProperty, Res::IDC_STATUS);
    m_ctrlStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ctrlStatus->setTextFormat(Qt::PlainText);

    // What the port's name comes from (a USB descriptor, a setting) is
    // shown as it is, never read as markup; a long one takes two lines.
    m_ctrlPort = new QLabel(this);
    m_ctrlPort->setObjectName(QStringLiteral("IDC_PORT"));
    m_ctrlPort->setTextFormat(Qt::PlainText);
    m_ctrlPort->setWordWrap(true);
    m_ctrlPort->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // What the user should know about this upgrade that does not stop it
    // (the port is the system console, other programs have it open, the COM
    // numbers cannot be kept), under the port's line, as plain text: the lines name
    // programs and devices as they name themselves.
    m_ctrlWarnings = new QLabel(this);
    m_ctrlWarnings->setObjectName(QStringLiteral("IDC_WARNINGS"));
    m_ctrlWarnings->setTextFormat(Qt::PlainText);
    m_ctrlWarnings->setWordWrap(true);
    m_ctrlWarnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ctrlWarnings->hide();

    // Under the port's line, only while a wait is long: the status line keeps its
    // own texts.
    m_ctrlWaitNote = new QLabel(this);
    m_ctrlWaitNote->setObjectName(QStringLiteral("IDC_WAIT_NOTE"));
    m_ctrlWaitNote->setTextFormat(Qt::PlainText);
    m_ctrlWaitNote->setWordWrap(true);
    m_ctrlWaitNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ctrlWaitNote->hide();

    // The progress box as it always was, and under it the port's own line;
    // wider by the same share where the longest status a transfer shows
    // would not fit in a translation.
    const QStringList statuses {UserText::PowerOn(), UserText::Programming(99), UserText::Complete()};
    for (;; m_du = m_du.Wider()) {
        m_du.SetUpDialog(this, kDialogWidth, Bottom());
        const QFontMetrics metrics(font());
        const QString longest = *std::max_element(statuses.begin(), statuses.end(),
            [&metrics](const QString &a, const QString &b) {
                return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
            });
        m_du.Place(group, 5, 5, 190, 50);
        m_du.Place(m_ctrlProgress, 10, 20, 180, 12);
        m_du.Place(m_ctrlStatus, 10, 36, 180, 12);
        m_nPortHeight = PortLineHeight(m_du, metrics);
        m_du.Place(m_ctrlPort, 7, kPortTop, 188, m_nPortHeight);
        m_du.SetUpDialog(this, kDialogWidth, Bottom());
        m_ctrlStatus->setText(longest);
        if (DialogUnits::TextsFit(this) || width() >= DialogUnits::MaxDialogWidth(this))
            break;
    }

    // The label's design-time text "Static" gives way to the empty status at once.
    UpdateData(false);
}

CProgress::~CProgress() = default;

void CProgress::SetUpgrade(const UpgradeLoad &load)
{
    if (!load.ok)
        return;
    m_load = load;
    m_nReg = load.reg;
}

CUpgradeSession &CProgress::Session()
{
    if (m_session)
        return *m_session;
    // The loaded file's own job: its one read-only image and its hash, no
    // copy; else the dialog's buffer as the caller filled it.
    UpgradeJob job;
    if (m_load.ok) {
        job = m_load.Job(m_nPort, m_strDevice);
    } else {
        job.port = m_nPort;
        job.device = m_strDevice;
        job.image = m_pImage;
    }
    job.reg = m_nReg;
    job.chosen = m_chosen;
    SessionOptions options;
    options.program = QStringLiteral("pelagor");
    options.history = UpgradeHistory::DefaultPath();
    options.audience = UserText::Audience::Desktop;
    options.station = AppSettings::Station();
    m_session = std::make_unique<CUpgradeSession>(job, options, m_backend);
    CUpgradeSession *session = m_session.get();
    connect(session, &CUpgradeSession::statusChanged, this, &CProgress::SetStatus);
    connect(session, &CUpgradeSession::progressChanged, this, &CProgress::OnProgress);
    connect(session, &CUpgradeSession::stateChanged, this, &CProgress::OnState);
    connect(session, &CUpgradeSession::waiting, this, &CProgress::OnWaiting);
    connect(session, &CUpgradeSession::finished, this, &CProgress::OnFinished);
    connect(session, &CUpgradeSession::portUnavailable, this, &CProgress::OnPortUnavailable);
    connect(session, &CUpgradeSession::portShared, this, &CProgress::OnPortShared);
    connect(session, &CUpgradeSession::warning, this, &CProgress::OnWarning);
    return *session;
}

int CProgress::exec()
{
    m_ctrlProgress->setRange(0, 100);
    UpdateData(false);
    CUpgradeSession &session = Session();
    // A COM is looked up off this thread, which goes on painting: the
    // lookup may wait for another program's turn on the COM numbers.
    if (session.Job().device.isEmpty()) {
        ComMap map;
        CPortLookup lookup(false);
        QEventLoop wait;
        connect(&lookup, &CPortLookup::found, &wait, [&](const PortsLook &look) {
            map = look.map;
            wait.quit();
        });
        lookup.Start();
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        const PortTarget target = PortTarget::Of(session.Job(), map);
        session.Resolve(&target);
        for (const QString &warning : std::as_const(map.warnings))
            OnWarning(warning);
    }
    // Open() reports a port it cannot have through portUnavailable(); Run()
    // warns before the first tick about others that have it open.
    if (!session.Open()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Which adapter gets the image, in the words the command line uses.
    m_ctrlPort->setText(PlainText::Line(UserText::PortLine(session.Target().label)));
    session.Run();
    m_bRunning = true;
    const int result = QDialog::exec();
    session.Stop();
    m_bRunning = false;
    return result;
}

void CProgress::accept()
{
    if (m_bRunning && m_session && !m_session->IsFinished())
        return;
    UpdateData(true);
    QDialog::accept();
}

void CProgress::reject()
{
    // Asked already; or the transfer has ended and its result is on its way
    // (its history entry is written first): the box that says it closes the
    // window.
    if (m_bAsking || (m_bRunning && m_session && m_session->IsFinished()))
        return;
    if (m_session && m_session->IsRunning() && m_session->SoFar().handshakeSent) {
        // The device has been spoken to: a stop may leave it half written,
        // so it is the owner's decision, and going on is the default.
        BoxRequest question;
        question.parent = this;
        question.caption = UserText::WizardTitle();
        question.icon = QMessageBox::Warning;
        question.text = Paragraphs(UserText::StopQuestion(m_session->SoFar()));
        question.yes = UserText::StopNow();
        question.no = UserText::GoOn();
        m_bAsking = true;
        const bool stop = MessageBoxes::AskToStop(question);
        m_bAsking = false;
        if (m_endedWhileAsking) {
            // It ended by itself while the owner read the question.
            const TransferOutcome outcome = *std::exchange(m_endedWhileAsking, std::nullopt);
            OnFinished(outcome);
            return;
        }
        if (!stop || !m_session->IsRunning())
            return;
        m_bStopAsked = true;
        // Reports Interrupted, which shows what the stop left.
        m_session->Stop();
        return;
    }
    // Nothing sent yet: stopping changes nothing on the device, and shows
    // no box.
    if (m_session)
        m_session->Stop();
    QDialog::reject();
}

void CProgress::keyPressEvent(QKeyEvent *event)
{
    // Enter would otherwise reach the standard OK handling; the transfer
    // decides on its own when it has succeeded.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CProgress::UpdateData(bool bSaveAndValidate)
{
    if (bSaveAndValidate)
        m_strStatus = m_ctrlStatus->text();
    else
        m_ctrlStatus->setText(m_strStatus);
}

void CProgress::SetStatus(const QString &text)
{
    m_strStatus = text;
    UpdateData(false);
}

void CProgress::OnProgress(int block, int percent)
{
    Q_UNUSED(block)
    m_ctrlProgress->setValue(percent);
    ShowWaitNote(QString());
}

void CProgress::OnState(TransferState state)
{
    // The wait for the start byte goes on through the prompts that repeat.
    if (state != TransferState::PowerPrompt && state != TransferState::WaitStart)
        ShowWaitNote(QString());
}

void CProgress::OnWaiting(const TransferWait &wait)
{
    ShowWaitNote(PlainText::Line(UserText::WaitNote(wait, m_session->Target().name)));
}

void CProgress::ShowWaitNote(const QString &text)
{
    if (text == m_ctrlWaitNote->text() && m_ctrlWaitNote->isHidden() == text.isEmpty())
        return;
    m_ctrlWaitNote->setText(text);
    m_ctrlWaitNote->setVisible(!text.isEmpty());
    Layout();
}

void CProgress::OnFinished(const TransferOutcome &outcome)
{
    if (m_bAsking) {
        // The question goes (as if answered "go on"), and the result is
        // shown once it has gone.
        m_endedWhileAsking = outcome;
        MessageBoxes::EndQuestion(this);
        return;
    }
    ShowWaitNote(QString());
    // A port that would not open has had its own box; a transfer stopped
    // before anything was sent ends with none.
    if (outcome.cause == TransferCause::PortUnavailable
        || (outcome.cause == TransferCause::Interrupted && !m_bStopAsked))
        return;
    ShowResult(outcome);
    m_bRunning = false;
    if (outcome.Ok())
        accept();
    else
        QDialog::reject();
}

void CProgress::ShowResult(const TransferOutcome &outcome)
{
    // The runner has stopped the timer: no tick runs under the box's loop.
    const bool ok = outcome.Ok();
    // An upgrade takes minutes, long enough to turn to another window: the
    // task bar asks for attention (nothing happens while the wizard is the
    // active window), so that the result is not left unseen.
    QApplication::alert(window());
    BoxRequest box;
    box.parent = this;
    box.text = UserText::Result(ok);
    box.caption = UserText::ResultCaption(ok);
    box.icon = ok ? QMessageBox::NoIcon : QMessageBox::Critical;
    QStringList paragraphs = UserText::ResultLines(outcome, m_session->Target().name);
    // The cause is said by the headline of a success.
    if (ok)
        paragraphs.removeFirst();
    box.info = Paragraphs(paragraphs);
    // Replies another program took are a likely cause.
    if (!ok)
        box.detail = PlainText::Lines(m_session->SharedWarning());
    MessageBoxes::ShowBox(box);
}

void CProgress::OnPortShared(const QStringList &lines)
{
    // The upgrade goes on: the other program may never read.
    QStringList said = lines;
    if (!said.isEmpty())
        said.first() = UserText::Warning(said.first());
    ShowWarnings(said);
}

void CProgress::OnWarning(const QString &text)
{
    ShowWarnings({UserText::Warning(text)});
}

void CProgress::ShowWarnings(const QStringList &lines)
{
    m_warnings << lines;
    const QString all = PlainText::Lines(m_warnings);
    m_ctrlWarnings->setText(all);
    m_ctrlWarnings->setAccessibleName(all);
    m_ctrlWarnings->show();
    Layout();
}

void CProgress::Layout()
{
    // The dialog grows under the port's line as far as the warnings and the
    // note of a long wait need, the warnings first.
    const DialogUnits &du = m_du;
    int bottom = Bottom();
    for (QLabel *label : {m_ctrlWarnings, m_ctrlWaitNote}) {
        if (label->isHidden())
            continue;
        const int height = du.UnitsY(label->heightForWidth(du.X(188))) + 1;
        du.Place(label, 7, bottom, 188, height);
        bottom += height + 4;
    }
    du.SetUpDialog(this, kDialogWidth, bottom);
}

void CProgress::OnPortUnavailable(const QString &message, const QStringList &detail)
{
    BoxRequest box;
    box.parent = parentWidget();
    box.text = PlainText::Line(message);
    box.caption = UserText::ErrorCaption();
    box.icon = QMessageBox::NoIcon;
    // The reason and what to do, in the box itself, then what it means for
    // the device. What the user was warned of may be why (the COM numbers
    // could not be kept, say), behind the details: the dialog that would
    // show it never opens.
    box.info = Paragraphs({detail, {UserText::DeviceState({TransferCause::PortUnavailable})}});
    if (!m_warnings.isEmpty())
        box.detail = PlainText::Lines(m_warnings);
    MessageBoxes::ShowBox(box);
}
