// The tools refuse a server they cannot reach, or a connection string they cannot read, without
// printing the password it holds.
#include <QProcess>
#include <QtTest>

class tst_ConnectionSecrets : public QObject {
    Q_OBJECT

private slots:
    void passwordNotPrinted_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("conninfo");
        const QString unreachable =
            "host=/nonexistent-torva-socket port=1 dbname=torva user=u password=Sekret42";
        const QString unreadable = "host=/tmp dbname=torva password Sekret42";
        const QString uri = "postgresql://u:Sekret42@localhost:1/torva";
        const struct {
            const char* name;
            QString program;
            QStringList arguments;
        } tools[] = {{"torva-sql", TORVA_SQL, {}},
                     {"torva-host", TORVA_HOST, {}},
                     {"torva-host --create-demo", TORVA_HOST, {"--create-demo"}},
                     {"torva-bench", TORVA_BENCH, {}}};
        for (const auto& tool : tools) {
            QTest::addRow("%s, unreachable", tool.name) << tool.program << tool.arguments << unreachable;
            QTest::addRow("%s, unreadable", tool.name) << tool.program << tool.arguments << unreadable;
            QTest::addRow("%s, URI", tool.name) << tool.program << tool.arguments << uri;
        }
    }
    void passwordNotPrinted() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, conninfo);
        QProcess tool;
        tool.start(program, QStringList{"--pg", conninfo} + arguments);
        tool.closeWriteChannel(); // torva-sql reads its script from standard input
        QVERIFY(tool.waitForFinished(60000));
        const QString output = QString::fromUtf8(tool.readAllStandardError() + tool.readAllStandardOutput());
        QVERIFY2(tool.exitCode() != 0, qPrintable(output));
        QVERIFY2(!output.trimmed().isEmpty(), "the refusal says nothing");
        QVERIFY2(!output.contains("Sekret42"), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(tst_ConnectionSecrets)
#include "tst_ConnectionSecrets.moc"
