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
                                    "0x"};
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
    if (dialect::isSetRole(input))
        return {};
    for (const dialect::SqlToken& token : in) {
        if (token.kind == Kind::String && !output.contains(token.text) &&
            dialect::format::nlsDateLiteralToIso(token.text).isEmpty())
            return "literal changed: " + token.text.left(80);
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
                const int choice = int(random.bounded(10));
                const QString input =
                    choice == 0   ? randomBytes(random)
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
