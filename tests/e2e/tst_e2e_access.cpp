// A port the user may not open, as pelagor-cli words it: a user who is not
// in the device's group is told to join it; one whose group database lists
// them in it, but whose login started before that, is told to log in again,
// not to join once more; where the group may not read and write the port,
// neither, but who may use it.
//
// The user is nobody, run through setpriv with no supplementary groups (as
// a login that started before the group was joined). The group that owns the
// port is written into a private copy of /etc/group, bound over the real one
// in a mount namespace of the test's own: the machine's files stay as they
// are. Needs root, unshare and setpriv.
//
// nobody runs a copy of the program from the test's temporary folder: the
// build tree may lie where only its owner can enter (a clone in root's home
// or in a folder made by mktemp -d).

#include "asnobody.h"
#include "programs.h"
#include "pseudoterminal.h"
#include "testimage.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>


class TestE2eAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void permissionDenied_data();
    void permissionDenied();
    void staleLock_data();
    void staleLock();

private:
    QTemporaryDir m_dir;
    QString m_strImage;
    // The copy of pelagor-cli as nobody runs it (arguments follow), with a
    // home of its own in the test's folder.
    QStringList AsNobody() const;

    QString m_strCli;      // the copy nobody runs
    QString m_leakOptions; // the leak checker's, naming copies; empty: none
    gid_t m_gid = 0;
    QString m_strGroup = QStringLiteral("pelagortest");
};

void TestE2eAccess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (const QString cannot = CannotRunAsNobody(m_dir.path()); !cannot.isEmpty())
        QSKIP(qPrintable(cannot));
    if (::getgrnam(m_strGroup.toLatin1().constData()))
        QSKIP("a group named pelagortest exists already");
    // A group number that no group has.
    for (m_gid = 47100; ::getgrgid(m_gid); ++m_gid) {
    }

    // nobody reads the upgrade file and has a home to write in.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                    | QFile::ExeGroup));
    m_strImage = m_dir.filePath(QStringLiteral("fw.img"));
    QVERIFY(WriteFile(m_strImage, MakeImage(524288, "3A")));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("home")));
    QVERIFY(QFile::setPermissions(m_dir.filePath(QStringLiteral("home")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther));
    // The program, and the leak checker's suppressions that a sanitizer
    // build names, copied where nobody reaches them.
    m_strCli = CopyForNobody(CliPath(), m_dir.path());
    QVERIFY(!m_strCli.isEmpty());
    m_leakOptions = LeakOptionsForNobody(m_dir.path());
    // A library it loads may still lie where nobody cannot reach it (env
    // says 126 or 127 when the program cannot be started at all).
    QProcess version;
    const QStringList nobody = AsNobody();
    version.start(nobody.first(), nobody.mid(1) << QStringLiteral("--version"));
    QVERIFY(version.waitForFinished(20000));
    const QString err = QString::fromLocal8Bit(version.readAllStandardError()).trimmed();
    if (version.exitStatus() == QProcess::NormalExit
        && (version.exitCode() == 126 || version.exitCode() == 127
            || err.contains(QLatin1String("error while loading shared libraries"))))
        QSKIP(qPrintable(QStringLiteral("nobody cannot start pelagor-cli from %1: %2").arg(m_dir.path(), err)));
    QVERIFY2(version.exitStatus() == QProcess::NormalExit && version.exitCode() == 0, qPrintable(err));
}

QStringList TestE2eAccess::AsNobody() const
{
    const QString home = m_dir.filePath(QStringLiteral("home"));
    QStringList args {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                      QStringLiteral("--clear-groups"), QStringLiteral("env"), QStringLiteral("-u"),
                      QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("HOME=") + home,
                      QStringLiteral("XDG_CONFIG_HOME=") + home, QStringLiteral("XDG_STATE_HOME=") + home};
    if (!m_leakOptions.isEmpty())
        args << m_leakOptions;
    return args << m_strCli;
}

void TestE2eAccess::permissionDenied_data()
{
    QTest::addColumn<QString>("members"); // of the test group, in /etc/group
    QTest::addColumn<QString>("group");   // that owns the port; empty: the test group
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("notSaid");

    QTest::newRow("not in the group")
        << QString() << QString() << 0660u << QStringLiteral("join it (sudo adduser $USER pelagortest), then log in again")
        << QStringLiteral("log out");
    QTest::newRow("joined since this login")
        << QStringLiteral("nobody") << QString() << 0660u
        << QStringLiteral("permission denied; you joined the group pelagortest, which the device belongs to, after "
                          "this login started: log out and in again (or start a new login shell: su - $USER), "
                          "then try again")
        << QStringLiteral("adduser");
    QTest::newRow("joined along with others")
        << QStringLiteral("daemon,nobody,bin") << QString() << 0660u << QStringLiteral("log out and in again")
        << QStringLiteral("adduser");
    // The group may not read and write the port: joining it, or logging in
    // again, would not help.
    QTest::newRow("joined, but the group may only read")
        << QStringLiteral("nobody") << QString() << 0640u
        << QStringLiteral("permission denied; only its owner, root, may read and write the device (mode 0640)")
        << QStringLiteral("log out");
    QTest::newRow("a terminal whose group may only write")
        << QString() << QStringLiteral("tty") << 0620u
        << QStringLiteral("permission denied; only its owner, root, may read and write the device (mode 0620)")
        << QStringLiteral("adduser");
}

void TestE2eAccess::permissionDenied()
{
    QFETCH(QString, members);
    QFETCH(QString, group);
    QFETCH(uint, mode);
    QFETCH(QString, said);
    QFETCH(QString, notSaid);

    gid_t gid = m_gid;
    if (!group.isEmpty()) {
        const ::group *entry = ::getgrnam(group.toLatin1().constData());
        if (!entry)
            QSKIP(qPrintable(QStringLiteral("there is no group %1").arg(group)));
        gid = entry->gr_gid;
    }
    CPty pty;
    QVERIFY(pty.ok());
    const QByteArray node = QFile::encodeName(pty.Path());
    QVERIFY(::chown(node.constData(), 0, gid) == 0);
    QVERIFY(::chmod(node.constData(), mode) == 0);

    QFile real(QStringLiteral("/etc/group"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QByteArray groups = real.readAll();
    if (!groups.endsWith('\n'))
        groups += '\n';
    groups += QStringLiteral("%1:x:%2:%3\n").arg(m_strGroup).arg(m_gid).arg(members).toUtf8();
    const QString groupFile = m_dir.filePath(QStringLiteral("group"));
    QVERIFY(WriteFile(groupFile, groups));

    QProcess cli;
    cli.start(QStringLiteral("unshare"),
              QStringList {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount --bind \"$1\" /etc/group && shift && exec \"$@\""),
                           QStringLiteral("sh"), groupFile}
                  + AsNobody() + QStringList {QStringLiteral("-p"), pty.Path(), m_strImage});
    QVERIFY(cli.waitForFinished(20000));
    const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
    QVERIFY2(cli.exitCode() == 4, qPrintable(err));
    QVERIFY2(err.contains(pty.Path() + QStringLiteral(": permission denied; ")), qPrintable(err));
    QVERIFY2(err.contains(said), qPrintable(err));
    QVERIFY2(!err.contains(notSaid), qPrintable(err));
}

void TestE2eAccess::staleLock_data()
{
    QTest::addColumn<bool>("othersLock"); // the lock file is root's, not the user's own
    QTest::newRow("another user's lock") << true;
    QTest::newRow("the user's own lock") << false;
}

// A lock file whose program has ended (root's minicom, killed) stands for
// nothing. The user's own is taken away and the port opens; one this user
// may not remove holds the port, and the text says so, with the command
// and who may run it, never as a port in use by another program.
void TestE2eAccess::staleLock()
{
    QFETCH(bool, othersLock);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));
    const QByteArray node = QFile::encodeName(sim.Device());
    QVERIFY(::chmod(node.constData(), 0666) == 0);
    // A pid that runs nothing.
    qint64 pid = 4000000;
    while (QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
        ++pid;
    const QString lock = QStringLiteral("/var/lock/LCK..") + sim.Device().mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
    QVERIFY(!QFileInfo::exists(lock));
    QVERIFY(WriteFile(lock, QStringLiteral("%1\n").arg(pid, 10).toLatin1()));
    const auto remove = qScopeGuard([&lock] { QFile::remove(lock); });
    const passwd *user = ::getpwnam("nobody");
    if (!othersLock)
        QVERIFY(::chown(QFile::encodeName(lock).constData(), user->pw_uid, user->pw_gid) == 0);

    QProcess cli;
    const QStringList nobody = AsNobody();
    cli.start(nobody.first(), nobody.mid(1) << QStringLiteral("--tick-ms") << QStringLiteral("1")
                                            << QStringLiteral("-p") << sim.Device() << m_strImage);
    QVERIFY(cli.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
    if (!othersLock) {
        QVERIFY2(cli.exitCode() == 0, qPrintable(err));
        QVERIFY(sim.Finish(10000));
        QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
        return;
    }
    QVERIFY2(cli.exitCode() == 4, qPrintable(err));
    QCOMPARE(err, QStringLiteral("Selected COM port unavailable\n%1: the lock file %2 was left by a program that is no "
                                 "longer running (pid %3), and it is another user's: removing it needs an "
                                 "administrator (sudo rm %2); then try again\n")
                      .arg(sim.Device(), lock)
                      .arg(pid));
    QVERIFY(QFileInfo::exists(lock));
}

QTEST_GUILESS_MAIN(TestE2eAccess)
#include "tst_e2e_access.moc"
