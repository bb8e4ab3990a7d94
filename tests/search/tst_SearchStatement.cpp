// The statement texts of the lookup dialogs: patterns, predicates, condition and ordering lines.
#include "search/SearchStatement.h"

#include <QtTest>

using namespace search;
namespace st = search::statement;

// Checks the text functions of search::statement with no database; each `_data` slot fills a
// table, and its partner slot fetches one row and compares the result with the expected column
// through QTEST.
class tst_SearchStatement : public QObject {
    Q_OBJECT
private slots:
    // The mode travels as an int column and is cast back to WordSearchMode in the test; the rows
    // show the text trimmed and upper-cased before the percent signs go on, e.g. "  parafuso "
    // with Contains gives "%PARAFUSO%".
    void wordSearchPattern_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("contains, upper-cased and trimmed")
            << "  parafuso " << int(WordSearchMode::Contains) << "%PARAFUSO%";
        // Upper-casing reaches accented letters as well: "Óleo" becomes "ÓLEO%", not "óLEO%".
        QTest::newRow("starts with") << "Óleo" << int(WordSearchMode::StartsWith) << "ÓLEO%";
        QTest::newRow("ends with") << "x" << int(WordSearchMode::EndsWith) << "%X";
        // The dialogs open with this "%%" pattern, so the first list shows every row whose
        // searched column is not null.
        QTest::newRow("empty box matches every non-null value")
            << "" << int(WordSearchMode::Contains) << "%%";
    }
    void wordSearchPattern() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QTEST(st::wordSearchPattern(text, WordSearchMode(mode)), "pattern");
    }

    void toggledOrdering_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("ordered");
        // The head ends in "\n", and that newline stays; the condition line after it is rewritten
        // with a lower-case "where" and a leading blank.
        const QString head = "select nome \"Nome\", codigo \"Código\" from TORVA_RH.Funcionario\n";
        QTest::newRow("first click orders ascending, keeps the condition")
            << head + "Where nome like :WordSearch\n"
            << "Nome" << head + " where nome like :WordSearch order by \"Nome\" ASC /* ORDER ASC */";
        // The head keeps the blank before "where", so each click adds one blank there.
        QTest::newRow("second click on the same column orders descending")
            << head + " where nome like :WordSearch order by \"Nome\" ASC /* ORDER ASC */\n"
            << "Nome" << head + "  where nome like :WordSearch order by \"Nome\" DESC /* ORDER DESC */";
        // The direction only alternates between ASC and DESC; a third click on the same column is
        // back to ascending.
        QTest::newRow("third click ascending again")
            << head + " where nome like :WordSearch order by \"Nome\" DESC /* ORDER DESC */\n"
            << "Nome" << head + "  where nome like :WordSearch order by \"Nome\" ASC /* ORDER ASC */";
        // The marker belongs to one field: clicking a different column ignores the earlier
        // DESC/ASC state and starts ascending.
        QTest::newRow("another column starts ascending")
            << head + " where nome like :WordSearch order by \"Nome\" ASC /* ORDER ASC */\n"
            << "Código" << head + "  where nome like :WordSearch order by \"Código\" ASC /* ORDER ASC */";
        // An ordering written by the caller, with no marker, is replaced outright. "WHERE" becomes
        // "where", but the rest of the condition, including the lower-case ":wordsearch", is kept
        // as written.
        QTest::newRow("caller's own ordering replaced")
            << "select d \"Descrição\" from T\nWHERE a = 'R' and d like :wordsearch\norder by Descricao\n"
            << "Descrição"
            << "select d \"Descrição\" from T\n where a = 'R' and d like :wordsearch order by \"Descrição\" "
               "ASC /* ORDER ASC */";
        // The removed "order by a" leaves its leading blank behind, so two blanks come before the
        // new ordering, against one when there was no ordering at all.
        QTest::newRow("no condition, an ordering") << "select a from T order by a\n"
                                                   << "A"
                                                   << "select a from T  order by \"A\" ASC /* ORDER ASC */";
        QTest::newRow("neither condition nor ordering")
            << "select a from T\n"
            << "A"
            << "select a from T order by \"A\" ASC /* ORDER ASC */";
        // Only the statement's own clauses count, not the words inside literals, names, comments
        // or subqueries.
        QTest::newRow("where inside a literal")
            << "select nome \"Nome\", 'nowhere' \"Lugar\" from T\n"
            << "Nome"
            << "select nome \"Nome\", 'nowhere' \"Lugar\" from T order by \"Nome\" ASC /* ORDER ASC */";
        // Quoted identifiers are skipped when clauses are sought, and a field whose name reads
        // "WHERE X" is still quoted in the new ordering.
        QTest::newRow("where and order by inside quoted names")
            << "select a \"WHERE X\", b \"ORDER BY\" from T where a = 1\n"
            << "WHERE X"
            << "select a \"WHERE X\", b \"ORDER BY\" from T  where a = 1 order by \"WHERE X\" ASC /* ORDER "
               "ASC */";
        // Clauses inside the parentheses belong to the subquery and stay untouched; only the outer
        // "where x.a > 0" counts as the condition.
        QTest::newRow("clauses of a subquery")
            << "select x.a from (select a from T where b = 1 order by a) x where x.a > 0\n"
            << "A"
            << "select x.a from (select a from T where b = 1 order by a) x  where x.a > 0 order by \"A\" "
               "ASC /* ORDER ASC */";
        // The line comment keeps its closing newline, so the rewritten " where a = 1" after it is
        // not swallowed into the comment.
        QTest::newRow("clauses in a comment")
            << "select a /* where order by */ from T -- where\nwhere a = 1\n"
            << "A"
            << "select a /* where order by */ from T -- where\n where a = 1 order by \"A\" ASC /* ORDER ASC "
               "*/";
    }
    void toggledOrdering() {
        QFETCH(QString, statement);
        QFETCH(QString, field);
        QTEST(st::toggledOrdering(statement, field), "ordered");
    }

    // Both lists carry the same comparison operators in the same order; only the first three
    // LIKE-style names trade places.
    void operatorLists() {
        QCOMPARE(st::operatorsContainsFirst(),
                 QStringList({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
        QCOMPARE(st::operatorsStartsFirst(),
                 QStringList({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
    }

    // The returned line begins with " AND ", so it is meant to follow an existing condition.
    // Ticking both boxes or neither gives an empty string, which adds no filter rather than
    // filtering everything out.
    void activeCondition_data() {
        QTest::addColumn<bool>("actives");
        QTest::addColumn<bool>("inactives");
        QTest::addColumn<QString>("line");
        QTest::newRow("actives only") << true << false << " AND ATIVO = 1 ";
        QTest::newRow("inactives only") << false << true << " AND ATIVO = 0 ";
        QTest::newRow("both") << true << true << "";
        QTest::newRow("neither") << false << false << "";
    }
    void activeCondition() {
        QFETCH(bool, actives);
        QFETCH(bool, inactives);
        QTEST(st::activeCondition("ATIVO", actives, inactives), "line");
    }

    // Expected lines take the form "WHERE <case function>("column") <predicate> '<literal>' " with
    // a trailing blank. The text is trimmed, and Upper or Lower is applied both to the column,
    // through the SQL function, and to the literal. Identical leaves both as given.
    void conditionLine_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("line");
        QTest::newRow("contains, upper")
            << "Material"
            << "Contendo"
            << " paraf " << int(CaseOption::Upper) << "WHERE Upper(\"Material\") LIKE '%PARAF%' ";
        QTest::newRow("starts, lower")
            << "Material"
            << "Iniciado"
            << "ÓLEO" << int(CaseOption::Lower) << "WHERE Lower(\"Material\") LIKE 'óleo%' ";
        QTest::newRow("ends, identical")
            << "Material"
            << "Finalizado"
            << "Xy" << int(CaseOption::Identical) << "WHERE \"Material\" LIKE '%Xy' ";
        // A single quote in the text is doubled inside the literal, so "d'água" under Upper
        // becomes '%D''ÁGUA%' and stays one literal.
        QTest::newRow("single quote doubled")
            << "Material"
            << "Contendo"
            << "d'água" << int(CaseOption::Upper) << "WHERE Upper(\"Material\") LIKE '%D''ÁGUA%' ";
        // Comparison operators also write a quoted text literal, here '5', never a bare number.
        QTest::newRow("equals writes a text literal")
            << "Código"
            << "="
            << "5" << int(CaseOption::Identical) << "WHERE \"Código\" = '5' ";
        // The case option applies to every operator, not just the LIKE ones; " 5 " is trimmed to
        // '5' as well.
        QTest::newRow("not equal") << "Código"
                                   << "<>"
                                   << " 5 " << int(CaseOption::Upper) << "WHERE Upper(\"Código\") <> '5' ";
        // A double quote inside the column name is doubled within the quoted identifier, so A"B
        // becomes "A""B".
        QTest::newRow("quoted column name")
            << "A\"B"
            << ">="
            << "1" << int(CaseOption::Identical) << "WHERE \"A\"\"B\" >= '1' ";
    }
    void conditionLine() {
        QFETCH(QString, column);
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(int, option);
        QTEST(st::conditionLine(column, op, text, CaseOption(option)), "line");
    }

    // Raw SQL "LIKE" is not one of the listed operator names, so predicate rejects it with
    // std::invalid_argument.
    void unknownOperatorThrows() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, st::predicate("LIKE", "x"));
    }

    // wrapped splits the statement at newlines, nests it in "SELECT * FROM (" and ")", and appends
    // the WHERE and ORDER BY marker lines. A given order field is trimmed, quoted and placed after
    // the ORDER BY marker. wrappedReport aliases the subquery as T and selects T.*.
    void wrapping() {
        QCOMPARE(st::wrapped("select a\nfrom t"),
                 QStringList({"SELECT * FROM (", "select a", "from t", ")", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */"}));
        QCOMPARE(st::wrapped("select a from t", "  Data Abertura "),
                 QStringList({"SELECT * FROM (", "select a from t", ")", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */", "ORDER BY \"Data Abertura\""}));
        QCOMPARE(st::wrappedReport("select a from t"),
                 QStringList({"SELECT T.*  FROM (", "select a from t", ") T ", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */"}));
    }

    // Searching twice replaces the condition; ordering and searching combine in any order.
    void conditionAndOrderingCombine() {
        // withCondition puts the condition right after the WHERE marker, and withOrdering replaces
        // the line after the ORDER BY marker. Each leaves the other's line alone, whatever the
        // order of calls.
        const QStringList base = st::wrapped("select a from t", "A");
        const QStringList searched = st::withCondition(base, "WHERE \"A\" = '1' ");
        QCOMPARE(searched, QStringList({"SELECT * FROM (", "select a from t", ")", "/* Clausula WHERE */",
                                        "WHERE \"A\" = '1' ", "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
        const QStringList ordered = st::withOrdering(searched, "B");
        QCOMPARE(ordered.mid(3), QStringList({"/* Clausula WHERE */", "WHERE \"A\" = '1' ",
                                              "/* Clausula ORDER BY */", "ORDER BY \"B\""}));
        const QStringList searchedAgain = st::withCondition(ordered, "WHERE \"A\" = '2' ");
        QCOMPARE(searchedAgain.mid(3), QStringList({"/* Clausula WHERE */", "WHERE \"A\" = '2' ",
                                                    "/* Clausula ORDER BY */", "ORDER BY \"B\""}));
        // Unlike toggledOrdering, withOrdering does not flip anything: applying the same field
        // twice gives the same list as applying it once.
        QCOMPARE(st::withOrdering(st::withOrdering(searchedAgain, "A"), "A"),
                 st::withOrdering(searchedAgain, "A"));
    }

    // The caller's statement may hold the markers itself: the dialog's own (last) ones are used.
    void lastMarkersWin() {
        // Here the caller's own lines hold both marker texts, at positions 1 and 2 of the wrapped
        // list. The condition must land after the marker pair appended by wrapped, leaving the
        // first three lines as they were.
        const QStringList base = st::wrapped("select a from t /* Clausula WHERE */\n/* Clausula ORDER BY */");
        const QStringList searched = st::withCondition(base, "WHERE x");
        QCOMPARE(searched.mid(0, 3), base.mid(0, 3));
        QCOMPARE(searched.mid(4),
                 QStringList({"/* Clausula WHERE */", "WHERE x", "/* Clausula ORDER BY */"}));
    }
};

// The statement functions need no widgets, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(tst_SearchStatement)
#include "tst_SearchStatement.moc"
