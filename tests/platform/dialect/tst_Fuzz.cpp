// Hostile input for the dialect, the statement runner and the console's script reader: corpus
// statements mutated at random and random bytes, read as a script, translated and run on the
// stand-in database. Seeded (TORVA_FUZZ_SEED) and bounded
// in time (TORVA_FUZZ_SECONDS, a few seconds by default; the sanitizer run gives it a minute). Any
// crash, hang or sanitizer report fails the run, and so does a broken invariant of a translation:
// a text literal whose content changed, a bind name lost, or a comment that was not in the input.
#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/Session.h"
#include "platform/db/StatementTrace.h"
#include "platform/dialect/OracleDialect.h"
#include "platform/dialect/OracleFormat.h"
#include "platform/dialect/SqlToken.h"
#include "support/FuzzBounds.h"
#include "tools/sql/SqlScript.h"

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {

// Pieces that stress the translator's rules: nesting, quoting, comments, statement ends, blocks.
const QStringList& dictionary() {
    static const QStringList pieces{"(",
                                    ")",
                                    "'",
                                    "''",
                                    "\"",
                                    "--",
                                    "/*",
                                    "*/",
                                    "||",
                                    "(+)",
                                    ";",
                                    "END",
                                    "BEGIN ",
                                    " END;",
                                    "DECODE(",
                                    "CASE WHEN ",
                                    " THEN ",
                                    " ELSE ",
                                    ":x",
                                    ":Ação",
                                    ".",
                                    ",",
                                    " AND ",
                                    " OR ",
                                    "TORVA_MAT.",
                                    ".NEXTVAL",
                                    "'15/03/2024'",
                                    "-",
                                    "*",
                                    "/",
                                    "SYSDATE",
                                    "SET ROLE ",
                                    " IDENTIFIED BY ",
                                    "\n",
                                    "\t",
                                    QString(QChar(0)),
                                    "é",
                                    "DELETE FROM TORVA_MAT.REQUISICAO",
                                    " FROM DUAL",
                                    "SELECT ",
                                    " WHERE ",
                                    "= ",
                                    "NULL",
                                    "1e999",
                                    "0x",
                                    "q'[",
                                    "]'",
                                    "ROWNUM <= ",
                                    "DATE '2024-06-05'",
                                    ":a#b",
                                    ".CURRVAL",
                                    "'||'",
                                    QString(QChar(0x00A0)),
                                    "EXECUTE IMMEDIATE '"};
    return pieces;
}

QString mutated(QString text, QRandomGenerator& random) {
    const int edits = 1 + int(random.bounded(6));
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = text.isEmpty() ? 0 : qsizetype(random.bounded(quint32(text.size() + 1)));
        switch (random.bounded(5)) {
        case 0: // insert a piece
            text.insert(at, dictionary()[int(random.bounded(quint32(dictionary().size())))]);
            break;
        case 1: // delete a run
            text.remove(at, qsizetype(random.bounded(20)));
            break;
        case 2: // duplicate a run
            text.insert(at, text.mid(at, qsizetype(random.bounded(40))));
            break;
        case 3: // replace a character by a random one
            if (at < text.size())
                text[at] = QChar(char16_t(random.bounded(0x20, 0x250)));
            break;
        default: // repeat a piece many times
            text.insert(at, dictionary()[int(random.bounded(quint32(dictionary().size())))].repeated(
                                int(random.bounded(1, 400))));
            break;
        }
    }
    return text;
}

QString pick(QRandomGenerator& random, const QStringList& options) {
    return options[int(random.bounded(quint32(options.size())))];
}

// Blanks of every kind, comments between words included.
QString oddBlank(QRandomGenerator& random) {
    return pick(random, {" ", "\t", "\n", QString(QChar(0x00A0)), " /* c */ ", "/**/", " -- c\n",
                         QString(QChar(0x2003))});
}

// Statements built to reach the translator's rules for the forms Oracle reads its own way: tokens
// glued after keywords, long "||" chains, "(+)" in parentheses and function arguments, repeated
// sequence references, passwords inside literals and behind odd blanks.
QString generated(QRandomGenerator& random, QString& password) {
    password.clear();
    switch (random.bounded(6)) {
    case 0: { // glued tokens
        const QString piece = pick(random, {"'a'", "(1)", "\"X\"", "q'[b]'", ":p", "1"});
        return "SELECT" + piece + "||" + piece + pick(random, {"FROM DUAL", " FROM DUAL", "\"A\"FROM DUAL"}) +
               pick(random, {"", " WHERE'a'='a'", " WHERE(1)=1"});
    }
    case 1: { // long chains
        QStringList parts;
        const int n = 100 + int(random.bounded(300));
        for (int k = 0; k < n; ++k)
            parts << pick(random, {"'x'", "NULL", ":b", "1", "TO_CHAR(2)", "(SELECT 'y' FROM DUAL)"});
        return "SELECT " + parts.join(pick(random, {"||", " || "})) + " X FROM DUAL";
    }
    case 2: { // "(+)" in parentheses, arguments, with OR and IN
        const QString condition = pick(random, {"F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO",
                                                "(F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO)",
                                                "((F.CODIGO_FUNCIONARIO (+) = R.CODIGO_FUNCIONARIO))",
                                                "NVL(F.NOME(+), 'A') = 'A'", "F.NOME(+) IN ('A', 'B')",
                                                "(F.NOME(+) = 'A' OR F.NOME(+) = 'B')", "F.NOME(+)IN('A')"});
        return "SELECT R.NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO R, TORVA_RH.FUNCIONARIO F WHERE " +
               condition + pick(random, {"", " AND R.DATA = '15/03/2024'", " AND ROWNUM <= 2", " OR 1 = 1"});
    }
    case 3: { // repeated sequence references
        QStringList columns;
        const int n = 1 + int(random.bounded(6));
        for (int k = 0; k < n; ++k)
            columns << pick(random, {"TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL",
                                     "TORVA_MAT.SQ_NUMERO_REQUISICAO.CURRVAL",
                                     "CASE WHEN 1 = 0 THEN TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL END",
                                     "'n' || TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL X",
                                     "DECODE(TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL, 1, 2)"});
        return "SELECT " + columns.join(", ") + pick(random, {" FROM DUAL", " FROM TORVA_MAT.REQUISICAO"});
    }
    case 4: { // dates by the other side's type
        return pick(
            random,
            {"SELECT 1 FROM TORVA_MAT.REQUISICAO WHERE DATA IN ('15/03/2024', '16/03/2024')",
             "SELECT * FROM (SELECT SOLICITANTE DATA FROM TORVA_MAT.REQUISICAO) WHERE DATA = '15/03/2024'",
             "INSERT INTO TORVA_MAT.REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA) VALUES (1, 1, "
             "'15/03/2024')",
             "UPDATE TORVA_MAT.REQUISICAO SET DATA = '15/03/2024' WHERE 1 = 0",
             "SELECT 1 FROM DUAL WHERE SYSDATE > DATE '2024-06-05'"});
    }
    default: { // passwords inside literals and behind odd blanks
        password = "Pw" + QString::number(random.bounded(100000, 999999)) + pick(random, {"", "x!", "#9"});
        const QString identified = "IDENTIFIED" + oddBlank(random) + "BY" + oddBlank(random) + password;
        const QStringList blanks{" ", "\t", "\n", QString(QChar(0x00A0)), QString(QChar(0x2003))};
        const QString unreadable =
            "IDENTIFIED" + pick(random, blanks) + "BY" + pick(random, blanks) + password;
        return pick(random, {"SET ROLE R " + identified, "ALTER USER U " + identified,
                             "BEGIN EXECUTE IMMEDIATE 'SET ROLE R " + identified + "'; END;",
                             "BEGIN EXECUTE IMMEDIATE q'[SET ROLE R " + identified + "]'; END;",
                             "SELECT 'SET ROLE R " + identified + "' FROM DUAL",
                             // Text that cannot be split into tokens: blanks of any kind, no comments.
                             "SELECT 'open " + unreadable, "SET ROLE R /* open " + unreadable,
                             "BEGIN SET ROLE R " + identified + "; END;"});
    }
    }
}

QString randomBytes(QRandomGenerator& random) {
    QByteArray bytes(int(random.bounded(200)), Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return QString::fromUtf8(bytes);
}

std::vector<dialect::SqlToken> tokensOf(const QString& text) {
    try {
        return dialect::tokenize(text);
    } catch (const std::exception&) {
        return {};
    }
}

// The invariants of a translation against its input; empty when they hold.
QString brokenInvariant(const QString& input, const dialect::Translation& translation) {
    using Kind = dialect::SqlToken::Kind;
    const std::vector<dialect::SqlToken> in = tokensOf(input);
    QSet<QString> comments;
    for (const dialect::SqlToken& token : in)
        if (token.kind == Kind::Comment)
            comments.insert(token.text);
    // A dynamic statement runs as what its literal says: its comments and literals are its own.
    for (const dialect::SqlToken& token : in)
        if (token.isWord("IMMEDIATE"))
            return {};
    const QString output = translation.statements.join(QStringLiteral("\n"));
    for (const QString& statement : translation.statements) {
        std::vector<dialect::SqlToken> out;
        try {
            out = dialect::tokenize(statement);
        } catch (const std::exception& e) {
            return QStringLiteral("translation cannot be read back: ") + e.what();
        }
        for (const dialect::SqlToken& token : out)
            if (token.kind == Kind::Comment && !comments.contains(token.text))
                return "a comment that was not in the input: " + token.text.left(80);
    }
    // A role's statement goes with its password; a dynamic statement runs as what its literal says.
    QString previous;
    for (const dialect::SqlToken& token : in) {
        if (!token.isSignificant())
            continue;
        if (previous == QLatin1String("SET") && token.isWord("ROLE"))
            return {};
        previous = token.text.toUpper();
    }
    previous.clear();
    for (const dialect::SqlToken& token : in) {
        // A q-quoted literal is written as a plain one; DATE '...' as the stored text of that day.
        const QString written =
            token.text.startsWith(u'\'')
                ? token.text
                : u'\'' + dialect::quoteLiteralText(token.text).replace("'", "''") + u'\'';
        if (token.kind == Kind::String && !output.contains(written) && previous != QLatin1String("DATE") &&
            previous != QLatin1String("TIMESTAMP") &&
            dialect::format::nlsDateLiteralToIso(token.text).isEmpty())
            return "literal changed: " + token.text.left(80);
        if (token.isSignificant())
            previous = token.text.toUpper();
        if (token.kind == Kind::Bind &&
            !translation.parameters.contains(dialect::bindName(token.text.mid(1))))
            return "bind lost: " + token.text;
    }
    return {};
}

// Writes an input that broke an invariant where a developer can replay it.
void keep(const QString& input) {
    QFile file(QDir::temp().filePath(QStringLiteral("torva-fuzz-failure.sql")));
    if (file.open(QIODevice::WriteOnly))
        file.write(input.toUtf8());
    qWarning("input written to %s", qPrintable(file.fileName()));
}

// Interrupts a statement that runs longer than a few seconds (a mutated recursive query).
int interruptSlowStatement(void* started) {
    return static_cast<QElapsedTimer*>(started)->elapsed() > 3000 ? 1 : 0;
}

} // namespace

class tst_Fuzz : public QObject {
    Q_OBJECT

    QStringList corpus;

private slots:
    void initTestCase() {
        const QString dir = qEnvironmentVariable("TORVA_TEST_FIXTURES") + "/corpus";
        for (const QString& file : QDir(dir).entryList({"*.sql"}, QDir::Files, QDir::Name))
            for (const SqlScript::Statement& statement : SqlScript::parseFile(dir + "/" + file))
                corpus << statement.text;
        QVERIFY(!corpus.isEmpty());
    }

    void mutatedAndRandomStatements() {
        const quint32 seed = fuzz::seed();
        QRandomGenerator random(seed);
        QSqlDatabase database = hostdb::openFixture(QStringLiteral("fuzz"));
        {
            db::Session session(QStringLiteral("Data_Base"));
            session.adoptHandle(&database);
            QElapsedTimer statementClock;
            sqlite3_progress_handler(hostdb::handle(database), 10000, interruptSlowStatement,
                                     &statementClock);
            QElapsedTimer total;
            total.start();
            int inputs = 0;
            int translated = 0;
            const qint64 bound = qint64(fuzz::seconds()) * 1000;
            while (total.elapsed() < bound) {
                const int choice = int(random.bounded(12));
                QString password;
                const QString input =
                    choice >= 10  ? (choice == 10 ? generated(random, password)
                                                  : mutated(generated(random, password), random))
                    : choice == 0 ? randomBytes(random)
                    : choice == 1 ? mutated(corpus[int(random.bounded(quint32(corpus.size())))] + "\n" +
                                                corpus[int(random.bounded(quint32(corpus.size())))],
                                            random)
                                  : mutated(corpus[int(random.bounded(quint32(corpus.size())))], random);
                ++inputs;
                QElapsedTimer clock;
                clock.start();
                try {
                    SqlScript::parse(input); // the console reads the same text as a script
                } catch (const std::exception&) {
                }
                try {
                    const dialect::Translation translation = dialect::translate(input);
                    ++translated;
                    const QString broken = brokenInvariant(input, translation);
                    if (!broken.isEmpty())
                        keep(input);
                    QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1, input %2: %3\n%4")
                                                              .arg(seed)
                                                              .arg(inputs)
                                                              .arg(broken, input.left(400))));
                } catch (const std::exception&) {
                    // Refused: an error is the right answer to much of this input.
                }
                // A password is masked wherever the statement or its error may be shown.
                if (choice == 10 && !password.isEmpty()) {
                    const QString shown = db::StatementTrace::maskSecrets(input);
                    QVERIFY2(!shown.contains(password),
                             qPrintable(QString("seed %1, input %2: password shown: %3")
                                            .arg(seed)
                                            .arg(inputs)
                                            .arg(shown.left(400))));
                }
                QVERIFY2(clock.elapsed() < 10000,
                         qPrintable(QString("seed %1, input %2 hangs the translator: %3")
                                        .arg(seed)
                                        .arg(inputs)
                                        .arg(input.left(400))));
                // Every fourth input also runs, inside a transaction that is rolled back.
                if (inputs % 4 != 0)
                    continue;
                session.startTransaction();
                statementClock.start();
                try {
                    db::ScratchQuery query(QStringLiteral("Data_Base"), {input});
                    for (int p = 0; p < query.params().count(); ++p)
                        query.params().at(p).setValue(QVariant(int(random.bounded(100))));
                    query.execSql();
                } catch (const std::exception&) {
                }
                try {
                    if (session.inTransaction())
                        session.rollback();
                } catch (const std::exception&) {
                    // The input itself ended the transaction ("END", "COMMIT").
                }
            }
            sqlite3_progress_handler(hostdb::handle(database), 0, nullptr, nullptr);
            qInfo("fuzz: seed %u, %d inputs in %d s, %d translated", seed, inputs, fuzz::seconds(),
                  translated);
        }
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("fuzz"));
    }
};

QTEST_GUILESS_MAIN(tst_Fuzz)
#include "tst_Fuzz.moc"
