/*
 * Runs the simulator, the command-line program and a sleep that holds a device as child processes,
 * with a time limit on each wait. CSimProcess::Start() takes the device paths from standard
 * output; the later waits and Finish() gather what follows in m_out and m_err. Finish() then
 * parses the summary, so the fields and the exit code mean something only once it has returned
 * true. RunCli() does a whole run in one call, while ReadUntil() and SignalAndWait() work on a
 * process that the caller owns.
 */
#include "programs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QRegularExpression>

#include <csignal>

// A test may leave early with the simulator still running; QProcess would warn if it were
// destroyed with a live child.
CSimProcess::~CSimProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool CSimProcess::Start(const QStringList &args, int count)
{
    QStringList all = args;
    // contains() compares whole arguments, so an option has to be given apart from its value
    // ("--timeout", "5") to replace the default.
    if (!all.contains(QStringLiteral("--power-on-delay")))
        all << QStringLiteral("--power-on-delay") << QStringLiteral("0.05");
    if (!all.contains(QStringLiteral("--timeout")))
        all << QStringLiteral("--timeout") << QStringLiteral("100");
    m_process.start(SimPath(), all);
    if (!m_process.waitForStarted(10000))
        return false;
    m_devices.clear();
    QElapsedTimer clock;
    clock.start();
    // The 10 s are for all devices together, not for each.
    while (m_devices.size() < count && clock.elapsed() < 10000) {
        if (!m_process.canReadLine()) {
            // A second without output is no failure while the simulator runs; only its end before
            // enough paths were printed is.
            if (!m_process.waitForReadyRead(1000) && m_process.state() == QProcess::NotRunning)
                return false;
            continue;
        }
        const QString device = QString::fromLocal8Bit(m_process.readLine().trimmed());
        // Anything but an absolute path means the simulator said something else. Lines read here
        // are consumed, so Out() begins after the device paths.
        if (!device.startsWith(QLatin1Char('/')))
            return false;
        m_devices << device;
    }
    return m_devices.size() == count;
}

// Counts over all output gathered so far, not just what is new: to wait for a second occurrence,
// ask for times = 2.
bool CSimProcess::WaitForOutput(const QByteArray &text, int times, int ms)
{
    return WaitFor(m_out, text, times, ms);
}

bool CSimProcess::WaitForLog(const QByteArray &text, int times, int ms)
{
    return WaitFor(m_err, text, times, ms);
}

// `in` is m_out or m_err, both filled here.
bool CSimProcess::WaitFor(const QByteArray &in, const QByteArray &text, int times, int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Both streams are gathered whichever is searched, so waiting for one loses nothing of the
        // other. `in` is a reference and sees what is appended here.
        m_out += m_process.readAllStandardOutput();
        m_err += m_process.readAllStandardError();
        if (in.count(text) >= times)
            return true;
        // Tested after the search, so the last words of a program that has ended still count.
        if (clock.elapsed() >= ms || m_process.state() == QProcess::NotRunning)
            return false;
        // Wakes early for standard output only, the current read channel; log text is noticed when
        // the 100 ms are over.
        m_process.waitForReadyRead(100);
    }
}

bool ReadUntil(QProcess &process, QByteArray &out, const std::function<bool(const QByteArray &)> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Appends to what the caller already holds, so done() also sees text from earlier calls.
        out += process.readAllStandardOutput();
        if (done(out))
            return true;
        if (clock.elapsed() >= ms || process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(100);
    }
}

bool ReadUntil(QProcess &process, QByteArray &out, const QByteArray &text, int ms)
{
    return ReadUntil(process, out, [&text](const QByteArray &o) { return o.contains(text); }, ms);
}

qint64 SignalAndWait(QProcess &process, int signal)
{
    QElapsedTimer clock;
    clock.start();
    // A program that has ended has no pid: kill(0) would signal the test's
    // whole process group (ctest with it).
    const pid_t pid = static_cast<pid_t>(process.processId());
    if (pid <= 0)
        return -1;
    ::kill(pid, signal);
    // A program still running after 5 s is not killed here; that is left to the caller.
    return process.waitForFinished(5000) ? clock.elapsed() : -1;
}

bool CSimProcess::Finish(int ms)
{
    // waitForFinished() returns false for a process that has ended already, so the state is asked
    // first.
    const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms);
    // Gathered even when time ran out, so that a failing test can show how far the simulator got.
    m_out += m_process.readAllStandardOutput();
    m_err += m_process.readAllStandardError();
    if (!done)
        return false;
    m_nExit = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    // "device 2: received 512 bytes" is stored for device 2 as "received" with the value "512
    // bytes".
    static const QRegularExpression deviceLine(QStringLiteral("^device (\\d+): (\\S+) (.*)$"));
    for (const QByteArray &bytes : m_out.split('\n')) {
        const QString line = QString::fromLocal8Bit(bytes);
        const QRegularExpressionMatch m = deviceLine.match(line);
        if (m.hasMatch()) {
            m_deviceFields[m.captured(1).toInt()].insert(m.captured(2), m.captured(3));
            continue;
        }
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // Skips empty lines and those without a space. When a first word comes twice, the later
        // line replaces the earlier one.
        if (space > 0)
            m_fields.insert(line.left(space), line.mid(space + 1));
    }
    return true;
}

qint64 CSimProcess::BytesReceived(int device) const
{
    // "received N bytes (...)"
    const QString received = device < 0 ? Field(QStringLiteral("received")) : Field(QStringLiteral("received"), device);
    // "512 bytes (...)" gives 512. A missing field gives 0 as well, so 0 does not prove that the
    // line was there.
    return received.section(QLatin1Char(' '), 0, 0).toLongLong();
}

QStringList CliResult::OutLines() const
{
    return QString::fromLocal8Bit(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString CliResult::LastLine() const
{
    const QStringList lines = OutLines();
    return lines.isEmpty() ? QString() : lines.last();
}

qint64 CliResult::Ticks() const
{
    for (const QString &line : OutLines()) {
        // In "Elapsed 1.5 s, 1234 ticks" the second word from the end is 1234. The first line that
        // fits is used.
        if (line.startsWith(QLatin1String("Elapsed ")) && line.endsWith(QLatin1String(" ticks")))
            return line.section(QLatin1Char(' '), -2, -2).toLongLong();
    }
    return -1;
}

CliResult RunCli(const QStringList &args, int timeoutMs, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(CliPath(), args);
    CliResult result;
    if (!process.waitForStarted(10000))
        return result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // A killed or crashed program has no exit code of its own and gets -1; finished tells a
    // timeout from a crash.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

CDeviceOpener::~CDeviceOpener()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool CDeviceOpener::Start(const QString &device, const QString &lockFile, const QString &program)
{
    // The shell opens the device and writes the lock, then becomes sleep
    // (by the name given) under the same pid with the descriptor still open.
    const QString sleep = program.isEmpty() ? QStringLiteral("sleep") : program;
    // The arguments after the script are $0 (device), $1 (lock file) and $2 (program). An empty
    // lock file is still passed, which keeps $2 in its place. With pid 4321 the lock reads "4321"
    // and "sleep" on two lines, whatever name program has.
    const QString script = lockFile.isEmpty()
        ? QStringLiteral("exec 3<>\"$0\"; exec \"$2\" 600")
        : QStringLiteral("exec 3<>\"$0\"; printf '%s\\nsleep\\n' $$ > \"$1\"; exec \"$2\" 600");
    m_process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, device, lockFile, sleep});
    if (!m_process.waitForStarted(5000))
        return false;
    // The system keeps the first 15 bytes of the name a program was started by.
    const QByteArray name = QFile::encodeName(sleep.section(QLatin1Char('/'), -1)).left(15);
    QFile comm(QStringLiteral("/proc/%1/comm").arg(m_process.processId()));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && m_process.state() == QProcess::Running) {
        if (comm.open(QIODevice::ReadOnly)) {
            QByteArray shown = comm.readAll();
            comm.close();
            if (shown.endsWith('\n'))
                shown.chop(1);
            // Until the last exec the name is the shell's, so a match shows that the steps before
            // it, the open and the lock, are done. A link named a-very-long-terminal appears as
            // a-very-long-ter.
            const bool asleep = shown == name;
            if (asleep)
                return true;
        }
        QThread::msleep(10);
    }
    return false;
}

QString SimPath()
{
    return QStringLiteral(PELAGOR_SIM_PATH);
}

QString CliPath()
{
    return QStringLiteral(PELAGOR_CLI_PATH);
}
