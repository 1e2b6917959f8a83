// pelagor-cli and the system journal, against systemd-journald of the
// suite's own: --no-journal leaves a run out of it.

#include "privatejournal.h"
#include "programs.h"
#include "testimage.h"

#include "core/upgradehistory.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

class TestE2eJournal : public QObject
{
    Q_OBJECT

private slots:
    void switchedOff();
};

// A run with --no-journal sends nothing, one without it its record: once
// the second run's entry is there, the first's would be too.
void TestE2eJournal::switchedOff()
{
    CPrivateJournal journal;
    QString why;
    if (!journal.Start(&why))
        QSKIP(qPrintable(why));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("journal.img"));
    QVERIFY(WriteFile(image, MakeImage(kFullImageSize, "3A", 4)));
    for (const QString &unit : {QStringLiteral("OFF"), QStringLiteral("ON")}) {
        CSimProcess sim;
        QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));
        QStringList args {QStringLiteral("--tick-ms"), QStringLiteral("1"), QStringLiteral("-p"), sim.Device(),
                          QStringLiteral("--unit"), unit, image};
        if (unit == QLatin1String("OFF"))
            args.prepend(QStringLiteral("--no-journal"));
        const CliResult cli = RunCli(args, 60000, journal.Environment());
        QVERIFY2(cli.exitCode == 0, cli.err.constData());
        QVERIFY(sim.Finish(10000));
    }
    const QList<QJsonObject> entries = journal.Entries(
        {QStringLiteral("MESSAGE_ID=") + QString::fromLatin1(UpgradeHistory::kAttemptMessageId)}, 1);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().value(QStringLiteral("PELAGOR_UNIT")).toString(), QStringLiteral("ON"));
    QCOMPARE(entries.first().value(QStringLiteral("PRIORITY")).toString(), QStringLiteral("6"));
}

QTEST_GUILESS_MAIN(TestE2eJournal)
#include "tst_e2e_journal.moc"
