// The list window's statements: the ordering a title click writes and the row read again by key.
#include "framework/ListStatement.h"

#include <QtTest>

using namespace liststatement;

class tst_ListStatement : public QObject {
    Q_OBJECT
private slots:
    void orderedByTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no marker: wrapped, ascending")
            << "SELECT A, B FROM T\n"
            << "B"
            << QStringList{"SELECT * FROM (SELECT A, B FROM T", ") X", "/* Clausula ORDER BY */",
                           "ORDER BY \"B\" ASC /* ORDER ASC */"};
        QTest::newRow("marker: head kept, ascending")
            << "SELECT * FROM T\n/* Clausula ORDER BY */\nORDER BY \"A\" ASC /* ORDER ASC */\n"
            << "B"
            << QStringList{"SELECT * FROM T", "/* Clausula ORDER BY */",
                           "ORDER BY \"B\" ASC /* ORDER ASC */"};
        QTest::newRow("already ascending: descending")
            << "SELECT * FROM T\n/* Clausula ORDER BY */\nORDER BY \"A\" ASC /* ORDER ASC */\n"
            << "A"
            << QStringList{"SELECT * FROM T", "/* Clausula ORDER BY */",
                           "ORDER BY \"A\" DESC /* ORDER DESC */"};
        QTest::newRow("descending: ascending again")
            << "SELECT * FROM T\n/* Clausula ORDER BY */\nORDER BY \"A\" DESC /* ORDER DESC */\n"
            << "A"
            << QStringList{"SELECT * FROM T", "/* Clausula ORDER BY */",
                           "ORDER BY \"A\" ASC /* ORDER ASC */"};
        // A double quote inside the name is doubled in the quoted identifier, so A"B becomes
        // "A""B".
        QTest::newRow("quote in the name doubled")
            << "SELECT * FROM T\n"
            << "A\"B"
            << QStringList{"SELECT * FROM (SELECT * FROM T", ") X", "/* Clausula ORDER BY */",
                           "ORDER BY \"A\"\"B\" ASC /* ORDER ASC */"};
    }
    void orderedByTitle() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QTEST(liststatement::orderedByTitle(text, field), "expected");
    }

    // The trailing newline stays inside the parentheses, and the key field is written unquoted
    // against the :pChaveUnica parameter.
    void rowByKey() {
        QCOMPARE(liststatement::rowByKey("SELECT * FROM T\n", "CODIGO"),
                 (QStringList{"SELECT * FROM ( SELECT * FROM T\n )", " WHERE CODIGO = :pChaveUnica"}));
    }
};

// Only string functions are tested, so no QApplication is created.
QTEST_APPLESS_MAIN(tst_ListStatement)
#include "tst_ListStatement.moc"
