// Random text typed into a lookup dialog's search box: whatever the user types, the search
// statement runs as one statement on the stand-in database, with the typed text as one literal.
// Seeded (TORVA_FUZZ_SEED), a fixed number of texts.
#include "platform/db/ScratchQuery.h"
#include "search/SearchStatement.h"
#include "support/HostFixture.h"

#include "platform/dialect/OracleDialect.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace search;
namespace st = search::statement;

namespace {

// What a keyboard or a paste puts into a line edit: printable text, quotes, SQL's own signs.
QString typedText(QRandomGenerator& random) {
    static const QStringList pieces{"'",          "''", "\"",  "--", "/*", "*/", ";",   "%",
                                    "_",          "||", "(+)", ")",  "(",  ":x", "END", " OR 1=1",
                                    "15/03/2024", "é",  "ß",   "ı",  "\\", " "};
    QString text;
    const int parts = int(random.bounded(1, 8));
    for (int k = 0; k < parts; ++k) {
        if (random.bounded(2) == 0)
            text += pieces[int(random.bounded(quint32(pieces.size())))];
        else
            text += QChar(char16_t(random.bounded(0x20, 0x2FF)));
    }
    return text;
}

} // namespace

class tst_SearchTypedText : public QObject {
    Q_OBJECT

private slots:
    void anyTypedTextIsOneLiteral() {
        bool ok = false;
        const int seedSetting = qEnvironmentVariableIntValue("TORVA_FUZZ_SEED", &ok);
        const quint32 seed = ok ? quint32(seedSetting) : 20261215u;
        QRandomGenerator random(seed);
        HostFixture host;
        const QStringList lines = st::wrapped("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TORVA_FIS.EMPRESA");
        const QStringList operators = st::operatorsContainsFirst();
        const CaseOption options[] = {CaseOption::Upper, CaseOption::Lower, CaseOption::Identical};
        for (int k = 0; k < 3000; ++k) {
            const QString text = typedText(random);
            const QString op = operators[int(random.bounded(quint32(operators.size())))];
            const CaseOption option = options[random.bounded(3)];
            const QStringList statement =
                st::withCondition(lines, st::conditionLine("RAZAO_SOCIAL", op, text, option));
            const QString context = QString("seed %1, text %2: %3").arg(seed).arg(k).arg(text);
            try {
                const dialect::Translation& translation = dialect::translate(statement.join('\n'));
                QVERIFY2(translation.statements.size() == 1, qPrintable(context));
                QVERIFY2(translation.parameters.isEmpty(), qPrintable(context));
                db::ScratchQuery query(QStringLiteral("Data_Base"), statement);
                query.open();
            } catch (const std::exception& e) {
                QFAIL(qPrintable(context + " -> " + e.what()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_SearchTypedText)
#include "tst_SearchTypedText.moc"
