// The filter builder's texts: criterion, ordering, comma text, value formats, result and test statements.
#include "framework/FiltroStatement.h"

#include <QtTest>

using namespace filtro;

class tst_FiltroStatement : public QObject {
    Q_OBJECT
private slots:
    void criterionFromMemoAndExtra_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("criterion");
        // The criterion wraps each part in parentheses with its inner spaces kept: " A = 1 "
        // becomes "( A = 1 )". The parts are then joined with " AND ".
        QTest::newRow("both, untrimmed") << " A = 1 "
                                         << "B = 2"
                                         << "( A = 1 ) AND (B = 2)";
        QTest::newRow("memo only") << "A = 1"
                                   << "  "
                                   << "(A = 1)";
        // A part containing only whitespace, such as "\n" or "  ", counts as absent and adds no
        // parentheses.
        QTest::newRow("extra only") << "\n"
                                    << "B = 2"
                                    << "(B = 2)";
        // With both parts blank, the criterion is empty.
        QTest::newRow("neither") << " "
                                 << ""
                                 << "";
    }
    void criterionFromMemoAndExtra() {
        QFETCH(QString, memo);
        QFETCH(QString, extra);
        QTEST(criterion(memo, extra), "criterion");
    }

    void statements_data() {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QStringList>("ordering");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("test");
        const QString base = "SELECT * FROM T\n";
        const QString wrapped = "SELECT * FROM ( SELECT * FROM T\n) X";
        // The base query is wrapped as a subquery aliased X. The test statement adds " where 1 =
        // 0", so it matches no rows.
        QTest::newRow("nothing") << "" << QStringList() << wrapped << wrapped + " where 1 = 0";
        // "NOME desc" is written as the quoted name followed by desc, while CODIGO stays bare. The
        // ORDER BY comment follows directly with no space, after the where clause in the test
        // statement.
        QTest::newRow("ordering only")
            << "" << QStringList({"CODIGO", "NOME desc"})
            << wrapped + "/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc"
            << wrapped + " where 1 = 0/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc";
        // The criterion is trimmed before " where ", and the test statement adds " and 1 = 0"
        // after it.
        QTest::newRow("criterion trimmed") << " (A = 1) " << QStringList() << wrapped + " where (A = 1)"
                                           << wrapped + " where (A = 1) and 1 = 0";
        // A name containing a space or a comma is quoted whole, so "Data Abertura" is not split
        // into a name and a direction.
        QTest::newRow("names the comma form quotes")
            << "(A = 1)" << QStringList({"Data Abertura", "X,Y"})
            << wrapped + " where (A = 1)/* Clausula ORDER BY */ order by \"Data Abertura\",\"X,Y\""
            << wrapped + " where (A = 1) and 1 = 0/* Clausula ORDER BY */ order by \"Data Abertura\",\"X,Y\"";
    }
    void statements() {
        QFETCH(QString, criterion);
        QFETCH(QStringList, ordering);
        QTEST(resultStatement("SELECT * FROM T\n", criterion, ordering), "result");
        QTEST(testStatement("SELECT * FROM T\n", criterion, ordering), "test");
    }

    // A line break is added before ") X" when the base lacks one. Otherwise the trailing "--"
    // comment would swallow the closing parenthesis.
    void baseWithoutFinalLineBreakStillEndsItsLine() {
        QCOMPARE(resultStatement("SELECT * FROM T -- note", "", {}),
                 QString("SELECT * FROM ( SELECT * FROM T -- note\n) X"));
    }

    void commaTextRoundTrip_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        // An entry with a space is double-quoted in the comma text; a plain one is not.
        QTest::newRow("plain and descending")
            << QStringList({"CODIGO", "NOME desc"}) << "CODIGO,\"NOME desc\"";
        // A double quote inside an entry is doubled within the quotes.
        QTest::newRow("inner quote") << QStringList({"A\"B"}) << "\"A\"\"B\"";
        QTest::newRow("empty") << QStringList() << "";
    }
    void commaTextRoundTrip() {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QCOMPARE(commaText(entries), text);
        QCOMPARE(fromCommaText(text), entries);
    }

    // A title click stores the double-quoted name; read back it is the plain name.
    void quotedTitleOrderingReadsAsName() {
        QCOMPARE(fromCommaText("\"CODIGO\""), QStringList({"CODIGO"}));
        // An unquoted space separates entries just as a comma does.
        QCOMPARE(fromCommaText("A B"), QStringList({"A", "B"}));
    }

    void formattedValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("formatted"); // "!" for an invalid date or number
        // Text is quoted exactly as typed, with no trimming, unlike the numbers below.
        QTest::newRow("text quoted as typed") << " ab " << int(db::FieldType::String) << "' ab '";
        // Typed text is data: inner quotes doubled, so it cannot end the literal.
        QTest::newRow("apostrophe doubled")
            << "CAIXA D'ÁGUA" << int(db::FieldType::String) << "'CAIXA D''ÁGUA'";
        // Doubling the quotes keeps the whole input inside one literal.
        QTest::newRow("text cannot change the statement")
            << "x' OR 'a'='a" << int(db::FieldType::String) << "'x'' OR ''a''=''a'";
        // A field of unknown type is quoted as text, not inserted bare.
        QTest::newRow("field of unknown type as a text")
            << "1 OR 1=1" << int(db::FieldType::Unknown) << "'1 OR 1=1'";
        // Numbers: the user's decimal comma read, a plain SQL number written.
        QTest::newRow("decimal comma") << "1,5" << int(db::FieldType::Float) << "1.5";
        QTest::newRow("decimal point") << " 2.25 " << int(db::FieldType::Float) << "2.25";
        // Here the dot is a thousands separator and the comma the decimal mark, so "1.234,5"
        // becomes 1234.5.
        QTest::newRow("thousands separator") << "1.234,5" << int(db::FieldType::Float) << "1234.5";
        QTest::newRow("negative integer") << "-7" << int(db::FieldType::Integer) << "-7";
        QTest::newRow("not a number") << "3 OR 1=1" << int(db::FieldType::Float) << "!";
        QTest::newRow("letters in an integer") << "abc" << int(db::FieldType::Integer) << "!";
        QTest::newRow("empty number") << "" << int(db::FieldType::Integer) << "!";
        // Day and month are zero-padded, so "5/3/2024" becomes '05/03/2024' inside TO_DATE.
        QTest::newRow("date") << "5/3/2024" << int(db::FieldType::DateTime)
                              << "TO_DATE('05/03/2024', 'DD-MM-YYYY')";
        // A two-digit year 24 is read as 2024.
        QTest::newRow("two-digit year")
            << "31/12/24" << int(db::FieldType::DateTime) << "TO_DATE('31/12/2024', 'DD-MM-YYYY')";
        // 31 February is rejected, not rolled over into March.
        QTest::newRow("invalid day") << "31/02/2024" << int(db::FieldType::DateTime) << "!";
        QTest::newRow("not a date") << "ontem" << int(db::FieldType::DateTime) << "!";
        QTest::newRow("empty date") << "" << int(db::FieldType::DateTime) << "!";
    }
    void formattedValues() {
        QFETCH(QString, value);
        QFETCH(int, type);
        QFETCH(QString, formatted);
        const std::optional<QString> text = formattedValue(value, db::FieldType(type));
        // value_or turns an empty optional into "!", matching the marker used in the data rows.
        QCOMPARE(text.value_or("!"), formatted);
    }

    void likePatterns() {
        // The value is trimmed and its quotes doubled before the wildcards are placed.
        QCOMPARE(likePattern(" ab ", LikeOption::StartsWith), QString("'ab%'"));
        QCOMPARE(likePattern(" ab ", LikeOption::Contains), QString("'%ab%'"));
        QCOMPARE(likePattern(" ab ", LikeOption::EndsWith), QString("'%ab'"));
        QCOMPARE(likePattern("d'água", LikeOption::Contains), QString("'%d''água%'"));
    }

    void terms_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("expected");
        // The field name is double-quoted after a leading space, and the value goes in as given,
        // so it must already be formatted.
        QTest::newRow("comparison") << comparisonTerm("CODIGO", ">=", "12.5") << " \"CODIGO\" >= 12.5";
        QTest::newRow("comparison, quote in the name")
            << comparisonTerm("A\"B", "=", "'x'") << " \"A\"\"B\" = 'x'";
        QTest::newRow("like") << likeTerm("NOME", " d'água ", LikeOption::StartsWith)
                              << " \"NOME\" like 'd''água%'";
        QTest::newRow("range") << rangeTerm("DATA", "TO_DATE('01/02/2026','DD/MM/YYYY')",
                                            "TO_DATE('28/02/2026','DD/MM/YYYY')")
                               << " \"DATA\" BETWEEN TO_DATE('01/02/2026','DD/MM/YYYY') AND "
                                  "TO_DATE('28/02/2026','DD/MM/YYYY')";
        // The connectors are padded on both sides so terms can be concatenated without adding
        // spaces.
        QTest::newRow("and") << QString(kAndTerm) << " AND ";
        QTest::newRow("or") << QString(kOrTerm) << " OR ";
        QTest::newRow("open") << QString(kOpenTerm) << " ( ";
        QTest::newRow("close") << QString(kCloseTerm) << " ) ";
    }
    void terms() {
        QFETCH(QString, term);
        QTEST(term, "expected");
    }
};

QTEST_GUILESS_MAIN(tst_FiltroStatement)
#include "tst_FiltroStatement.moc"
