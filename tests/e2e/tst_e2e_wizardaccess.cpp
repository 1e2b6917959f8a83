// A port the user may not open, as the wizard says it: the Setup dialog
// marks the COM before an upgrade is tried, and the box of the upgrade says
// why and what to do in the box itself, in the desktop's terms: what needs
// an administrator, with the one command, and no new login shell.
//
// The suite starts itself again as nobody with no supplementary groups (as
// a login that started before the group was joined), in a mount namespace
// whose /etc/group names the group that owns the port; the machine's files
// stay as they are. There, on the offscreen platform, it drives the dialogs.
// Needs root, unshare and setpriv.

#include "asnobody.h"
#include "boxrecorder.h"
#include "pseudoterminal.h"

#include "wizard/progress.h"
#include "wizard/setupcom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kGroup = QStringLiteral("pelagorwiz");
// Set in the run as nobody: the case it checks, and the port.
const char kCaseVariable[] = "PELAGOR_TEST_ACCESS_CASE";

} // namespace

// As nobody: what the dialogs say of COM1, which PELAGOR_COM1 leads to the
// port. The words expected come from the run that started this one.
class TestAsNobody : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void setupMarksTheCom();
    void upgradeBoxSaysWhatToDo();

private:
    QString Port() const { return qEnvironmentVariable("PELAGOR_COM1"); }
    QString Expected() const { return qEnvironmentVariable(kCaseVariable); }
};

void TestAsNobody::setupMarksTheCom()
{
    CSetupCom dlg;
    QTRY_VERIFY(!dlg.IsLooking()); // the ports are looked at off the thread that paints
    QVERIFY2(dlg.Target(0)->text().endsWith(QStringLiteral(", you may not open it")),
             qPrintable(dlg.Target(0)->text()));
    QVERIFY(!dlg.Advice()->isHidden());
    const QString advice = dlg.Advice()->text();
    QVERIFY2(advice.startsWith(QStringLiteral("COM1 (%1): ").arg(Port()) + Expected()), qPrintable(advice));
}

void TestAsNobody::upgradeBoxSaysWhatToDo()
{
    BoxRecorder boxes;
    CProgress progress;
    progress.m_nPort = 0;
    QCOMPARE(progress.exec(), int(QDialog::Rejected));
    QCOMPARE(boxes.Boxes().size(), 1);
    const BoxRequest box = boxes.Boxes().first();
    QCOMPARE(box.text, QStringLiteral("Selected COM port unavailable"));
    QVERIFY2(box.info.startsWith(QStringLiteral("COM1 (%1, set by PELAGOR_COM1): ").arg(Port()) + Expected()),
             qPrintable(box.info));
    QVERIFY2(!box.info.contains(QStringLiteral("su -")), qPrintable(box.info));
}

class TestE2eWizardAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saidForTheDesktop_data();
    void saidForTheDesktop();

private:
    QTemporaryDir m_dir;
    QString m_strSelf;     // the copy of this suite that nobody runs
    QString m_leakOptions; // the leak checker's, naming copies; empty: none
    gid_t m_gid = 0;
};

void TestE2eWizardAccess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (const QString cannot = CannotRunAsNobody(m_dir.path()); !cannot.isEmpty())
        QSKIP(qPrintable(cannot));
    if (::getgrnam(kGroup.toLatin1().constData()))
        QSKIP("a group named pelagorwiz exists already");
    for (m_gid = 47200; ::getgrgid(m_gid); ++m_gid) {
    }
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    // This suite itself runs as nobody, from a copy nobody reaches.
    m_strSelf = CopyForNobody(QCoreApplication::applicationFilePath(), m_dir.path());
    QVERIFY(!m_strSelf.isEmpty());
    m_leakOptions = LeakOptionsForNobody(m_dir.path());
}

void TestE2eWizardAccess::saidForTheDesktop_data()
{
    QTest::addColumn<QString>("members"); // of the port's group, in /etc/group
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("said");    // after the port's name
    QTest::newRow("not in the group")
        << QString() << 0660
        << QStringLiteral("you may not open this port. It belongs to the group pelagorwiz, which you are not in. "
                          "This needs an administrator, once:\nsudo adduser nobody pelagorwiz\nThen log out and in "
                          "again, and upgrade.");
    QTest::newRow("joined since this login")
        << QStringLiteral("nobody") << 0660
        << QStringLiteral("you may not open this port yet. You were added to the group pelagorwiz, which it belongs "
                          "to, after you logged in: log out and in again, then upgrade.");
    QTest::newRow("its owner's alone") << QString() << 0600
                                       << QStringLiteral("you may not open this port: only root may read and write "
                                                         "it (mode 0600). This needs an administrator:\nsudo "
                                                         "setfacl -m u:nobody:rw ");
}

void TestE2eWizardAccess::saidForTheDesktop()
{
    QFETCH(QString, members);
    QFETCH(int, mode);
    QFETCH(QString, said);

    CPty pty;
    QVERIFY(pty.ok());
    const QByteArray node = QFile::encodeName(pty.Path());
    QVERIFY(::chown(node.constData(), 0, m_gid) == 0);
    QVERIFY(::chmod(node.constData(), static_cast<mode_t>(mode)) == 0);
    if (mode == 0600)
        said += pty.Path();

    QFile real(QStringLiteral("/etc/group"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QByteArray groups = real.readAll();
    if (!groups.endsWith('\n'))
        groups += '\n';
    groups += QStringLiteral("%1:x:%2:%3\n").arg(kGroup).arg(m_gid).arg(members).toUtf8();
    const QString groupFile = m_dir.filePath(QStringLiteral("group"));
    QFile::remove(groupFile);
    QFile written(groupFile);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(groups) == groups.size());
    written.close();
    const QString home = m_dir.filePath(QStringLiteral("home-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(::chown(QFile::encodeName(home).constData(), ::getpwnam("nobody")->pw_uid, 0) == 0);
    QVERIFY(::chmod(QFile::encodeName(home).constData(), 0700) == 0); // also its runtime folder

    QProcess wizard;
    wizard.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("mount --bind \"$1\" /etc/group && shift && exec \"$@\""), QStringLiteral("sh"),
                      groupFile, QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                      QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"), QStringLiteral("env"),
                      QStringLiteral("HOME=") + home, QStringLiteral("XDG_CONFIG_HOME=") + home,
                      QStringLiteral("XDG_STATE_HOME=") + home, QStringLiteral("XDG_RUNTIME_DIR=") + home,
                      QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("PELAGOR_COM1=") + pty.Path(),
                      QLatin1String(kCaseVariable) + QLatin1Char('=') + said};
    if (!m_leakOptions.isEmpty())
        args << m_leakOptions;
    wizard.start(QStringLiteral("unshare"), args << m_strSelf);
    QVERIFY(wizard.waitForFinished(30000));
    const QByteArray output = wizard.readAll();
    QVERIFY2(wizard.exitStatus() == QProcess::NormalExit && wizard.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("Totals: 4 passed, 0 failed"), output.constData());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kCaseVariable)) {
        QApplication app(argc, argv);
        TestAsNobody test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestE2eWizardAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_wizardaccess.moc"
