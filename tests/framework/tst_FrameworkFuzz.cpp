// Hostile typing into the framework's entry points: random key sequences into the numeric edit, and
// random typed values through the filter builder's terms, run on the stand-in database. Seeded and
// bounded in time like every fuzz test (support/FuzzBounds.h); each test takes half the bound. Any
// crash, sanitizer report or broken invariant fails the run, naming the seed and the input.
#include "framework/FiltroStatement.h"
#include "framework/TNumEdit.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/ui/ScriptedPresenter.h"
#include "support/FuzzBounds.h"
#include "support/HostFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

qint64 halfBoundMs() {
    return qMax<qint64>(500, qint64(fuzz::seconds()) * 500);
}

// Characters a user may type or paste: digits, separators, signs, quotes and SQL punctuation,
// blanks, letters with and without accents.
const QString kTyped = QStringLiteral("0123456789,.-+'\"%_;:()|*/\\=<>!?&@#$ \t\nabcXYZçãÉü€");

QString randomText(QRandomGenerator& random, int maxLength) {
    QString text;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += kTyped.at(random.bounded(int(kTyped.size())));
    return text;
}

// What the numeric edit's text must look like: an optional sign, digits, at most one separator
// with no more than `decimals` digits after it.
QString brokenNumber(const TNumEdit& edit) {
    const QString sep = QRegularExpression::escape(QString(TNumEdit::decimalSeparator()));
    const QRegularExpression shape(QStringLiteral("^-?[0-9]*(%1([0-9]*))?$").arg(sep));
    const QString text = edit.text();
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return QStringLiteral("text is no number");
    if (match.captured(2).size() > edit.Decimals())
        return QStringLiteral("more decimals than %1").arg(edit.Decimals());
    QString plain = text;
    plain.replace(TNumEdit::decimalSeparator(), QLatin1Char('.'));
    if (plain.startsWith(u'-'))
        plain.remove(0, 1);
    double expected = plain.isEmpty() || plain == u"." ? 0 : plain.toDouble();
    if (text.startsWith(u'-'))
        expected = -expected;
    if (!qFuzzyCompare(1 + edit.Value(), 1 + expected))
        return QStringLiteral("Value() %1 for the text").arg(edit.Value());
    return {};
}

// One random key: a typed character, an editing or caret key, a shortcut, or a paste of random text.
QString pressRandomKey(QRandomGenerator& random, TNumEdit& edit) {
    switch (random.bounded(10)) {
    case 0: {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,  Qt::Key_Right,
                                       Qt::Key_Home,      Qt::Key_End,    Qt::Key_Escape};
        const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
        const Qt::KeyboardModifiers modifiers = random.bounded(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(&edit, key, modifiers);
        return QStringLiteral("<key %1/%2>").arg(int(key)).arg(int(modifiers));
    }
    case 1: {
        static const Qt::Key shortcuts[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_Z, Qt::Key_Q};
        const Qt::Key key = shortcuts[random.bounded(int(std::size(shortcuts)))];
        QTest::keyClick(&edit, key, Qt::ControlModifier);
        return QStringLiteral("<ctrl %1>").arg(QChar(key));
    }
    case 2: {
        const QString pasted = randomText(random, 8);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("<paste %1>").arg(pasted);
    }
    default: {
        const QChar typed = kTyped.at(random.bounded(int(kTyped.size())));
        // Sent as a key event of its own: QTest's character clicks take Latin-1 only.
        const Qt::Key key = typed.unicode() < 128 ? Qt::Key(typed.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &edit, key, QString(typed), Qt::NoModifier);
        return QString(typed);
    }
    }
}

} // namespace

class tst_FrameworkFuzz : public QObject {
    Q_OBJECT

private slots:
    void numericEditKeys() {
        const quint32 seed = fuzz::seed();
        QRandomGenerator random(seed);
        ui::ScriptedPresenter messages; // the refusals beep here
        QWidget window;
        auto* edit = new TNumEdit(QStringLiteral("edit"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QElapsedTimer clock;
        clock.start();
        int sequences = 0;
        while (clock.elapsed() < halfBoundMs()) {
            edit->setDecimals(random.bounded(5));
            edit->setValue(random.bounded(2) ? 0.0 : (random.generateDouble() - 0.5) * 20000);
            edit->setFocus(Qt::TabFocusReason);
            QString keys;
            const int length = 1 + random.bounded(30);
            for (int i = 0; i < length; ++i) {
                keys += pressRandomKey(random, *edit);
                const QString broken = brokenNumber(*edit);
                QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, sequence %2, decimals %3: %4 "
                                                                     "after typing %5 (text \"%6\")")
                                                          .arg(seed)
                                                          .arg(sequences)
                                                          .arg(edit->Decimals())
                                                          .arg(broken, keys, edit->text())));
            }
            messages.clear();
            ++sequences;
        }
        qInfo("fuzz: seed %u, %d key sequences", seed, sequences);
    }

    // A typed value becomes a term the criterion holds, and the filtered statement runs as one
    // statement that finds the row holding exactly that value: a typed quote that ended the
    // literal would make the statement fail or find something else.
    void filterTermsTypedText() {
        const quint32 seed = fuzz::seed();
        QRandomGenerator random(seed);
        HostFixture host;
        const QString base = QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TORVA_FIS.EMPRESA\n");
        QSqlQuery store(host.db);
        QVERIFY(
            store.exec("INSERT INTO TORVA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (999, 'x')"));
        const auto rowsFound = [&](const QString& term) {
            const QString criterion = filtro::criterion(
                QStringLiteral("%1 = 999 AND%2").arg(filtro::quotedField("CODIGO_EMPRESA"), term), {});
            db::Dataset filtered;
            filtered.setSql(filtro::resultStatement(base, criterion, {}).split(u'\n'));
            filtered.open();
            return filtered.recordCount();
        };
        QElapsedTimer clock;
        clock.start();
        int values = 0;
        while (clock.elapsed() < halfBoundMs()) {
            const QString typed = randomText(random, 24);
            const int option = random.bounded(4); // 0: equals, else the LIKE option
            const QString sought = option == 0 ? typed : typed.trimmed();
            ++values;
            if (sought.isEmpty()) // the builder makes no term of an empty value (nor a LIKE of blanks)
                continue;
            // The row holds what the term looks for (a LIKE term trims the value).
            store.prepare("UPDATE TORVA_FIS__EMPRESA SET RAZAO_SOCIAL = ? WHERE CODIGO_EMPRESA = 999");
            store.addBindValue(sought);
            QVERIFY2(store.exec(), qPrintable(store.lastError().text()));
            const QString field = filtro::quotedField("RAZAO_SOCIAL");
            const QString term =
                option == 0 ? QStringLiteral(" %1 = %2")
                                  .arg(field, *filtro::formattedValue(typed, db::FieldType::String))
                            : QStringLiteral(" %1 like %2")
                                  .arg(field, filtro::likePattern(typed, filtro::LikeOption(option)));
            const std::optional<QString> number = filtro::formattedValue(typed, db::FieldType::Float);
            const QString numberTerm =
                number ? QStringLiteral(" %1 = %2").arg(filtro::quotedField("CODIGO_EMPRESA"), *number)
                       : QString();
            const QString failure =
                QStringLiteral("seed %1, value %2 \"%3\"").arg(seed).arg(values).arg(typed);
            try {
                QVERIFY2(rowsFound(term) == 1, qPrintable(failure + ": the row is not found by" + term));
                if (!numberTerm.isEmpty())
                    rowsFound(numberTerm); // runs, whatever it finds
            } catch (const db::DatabaseError& e) {
                QFAIL(qPrintable(failure + ": " + QString::fromUtf8(e.what())));
            }
        }
        qInfo("fuzz: seed %u, %d typed values", seed, values);
    }
};

QTEST_MAIN(tst_FrameworkFuzz)
#include "tst_FrameworkFuzz.moc"
