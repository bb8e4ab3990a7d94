/*
 * Checks three parts of the interface language: loading grid texts from an INI file, the language
 * dispatcher's range and fallback, and the Qt and grid texts that follow the chosen language.
 * GridTexts keeps its texts in shared static state, so each test starts from the built-in texts
 * restored by init(). A LanguageDispatcher starts at language 1 and emits languageChanged only
 * when the value actually changes. Several tests set a language on a fresh dispatcher and then
 * read the shared texts, so the order of calls within each test matters.
 */
#include "platform/i18n/GridTexts.h"
#include "platform/i18n/GridTextsFile.h"
#include "platform/i18n/LanguageDispatcher.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using i18n::GridTexts;

class TestI18n : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init() before every test slot, so a file loaded by one test cannot change what
    // the next test reads.
    void init() { GridTexts::reset(); }

    void missingFileKeepsBuiltInTexts() {
        const QString before = GridTexts::text(GridTexts::NoDataText);
        // A missing file makes the loader return false and leaves every text as it was.
        QVERIFY(!i18n::loadGridTextsFile(QStringLiteral("/nonexistent/traducaodevexpress.ini")));
        QCOMPARE(GridTexts::text(GridTexts::NoDataText), before);
    }

    void chosenLanguage_data() {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("expected");
        // In a file with three sections, the Portuguese one is expected to win; it is the second
        // section.
        QTest::newRow("second of three") << "[English]\nNoDataText=<No data>\n"
                                            "[Portuguese]\nNoDataText=<Sem dados>\n"
                                            "[Spanish]\nNoDataText=<Sin datos>\n"
                                         << "<Sem dados>";
        // A line starting with ';' is skipped, and key names match whatever their case, so
        // "nodatatext" sets NoDataText.
        QTest::newRow("single language") << "; grid texts\n[Portuguese]\nnodatatext=<Nada>\n"
                                         << "<Nada>";
    }

    void chosenLanguage() {
        QFETCH(QString, contents);
        QFETCH(QString, expected);
        // The directory and the file written into it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents.toUtf8());
        f.close();
        QVERIFY(i18n::loadGridTextsFile(path));
        QCOMPARE(GridTexts::text(GridTexts::NoDataText), expected);
        // Keys the file does not name keep their built-in text.
        QCOMPARE(GridTexts::text(GridTexts::SortAscending), QStringLiteral("Ordem crescente"));
    }

    void dispatcherFallsBackToPortuguese_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("active");
        // Languages 1 to 3 are kept as requested; 0 and 4 are out of range and fall back to 1.
        QTest::newRow("english") << 3 << 3;
        QTest::newRow("spanish") << 2 << 2;
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("four") << 4 << 1;
    }

    void dispatcherFallsBackToPortuguese() {
        QFETCH(int, requested);
        QFETCH(int, active);
        i18n::LanguageDispatcher dispatcher;
        // A new dispatcher is already on language 1 before anything is set.
        QCOMPARE(dispatcher.activeLanguage(), 1);
        dispatcher.setActiveLanguage(requested);
        QCOMPARE(dispatcher.activeLanguage(), active);
    }

    // Qt's own texts (here a message box button) and the grid's built-in texts follow the language.
    void textsOfQtAndOfTheGridFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("noData");
        QTest::newRow("portuguese") << 1 << "Cancelar"
                                    << "<Sem dados para exibir>";
        QTest::newRow("spanish") << 2 << "Cancelar"
                                 << "<Sin datos para mostrar>";
        QTest::newRow("english") << 3 << "Cancel"
                                 << "<No data to display>";
    }

    void textsOfQtAndOfTheGridFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        QFETCH(QString, noData);
        i18n::LanguageDispatcher dispatcher;
        // First switch to some other language, so the second call is a real change even for 1, the
        // starting value; a repeated value emits nothing (see dispatcherSignalsChanges).
        dispatcher.setActiveLanguage(language == 1 ? 3 : language);
        dispatcher.setActiveLanguage(language);
        // The "QPlatformTheme" context holds Qt's own translation of the standard Cancel button.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(GridTexts::text(GridTexts::NoDataText), noData);
    }

    void dispatcherSignalsChanges() {
        i18n::LanguageDispatcher dispatcher;
        QSignalSpy spy(&dispatcher, &i18n::LanguageDispatcher::languageChanged);
        dispatcher.setActiveLanguage(3);
        dispatcher.setActiveLanguage(3);
        dispatcher.setActiveLanguage(1);
        // The second set to 3 repeats the current value and emits nothing, which leaves two
        // signals; the second one carries the new value, 1.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
    }
};

QTEST_MAIN(TestI18n)
#include "tst_i18n.moc"
