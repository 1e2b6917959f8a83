#include "programs.h"

#include <QElapsedTimer>

CSimProcess::~CSimProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool CSimProcess::Start(const QStringList &args)
{
    QStringList all = args;
    if (!all.contains(QStringLiteral("--power-on-delay")))
        all << QStringLiteral("--power-on-delay") << QStringLiteral("0.05");
    if (!all.contains(QStringLiteral("--timeout")))
        all << QStringLiteral("--timeout") << QStringLiteral("100");
    m_process.start(SimPath(), all);
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!m_process.canReadLine() && clock.elapsed() < 10000) {
        if (!m_process.waitForReadyRead(1000) && m_process.state() == QProcess::NotRunning)
            return false;
    }
    m_strDevice = QString::fromLocal8Bit(m_process.readLine().trimmed());
    return m_strDevice.startsWith(QLatin1Char('/'));
}

bool CSimProcess::Finish(int ms)
{
    const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms);
    m_out += m_process.readAllStandardOutput();
    m_err += m_process.readAllStandardError();
    if (!done)
        return false;
    m_nExit = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    for (const QByteArray &line : m_out.split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            m_fields.insert(QString::fromLatin1(line.left(space)), QString::fromLocal8Bit(line.mid(space + 1)));
    }
    return true;
}

qint64 CSimProcess::BytesReceived() const
{
    // "received N bytes (...)"
    return Field(QStringLiteral("received")).section(QLatin1Char(' '), 0, 0).toLongLong();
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
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString SimPath()
{
    return QStringLiteral(PELAGOR_SIM_PATH);
}

QString CliPath()
{
    return QStringLiteral(PELAGOR_CLI_PATH);
}
