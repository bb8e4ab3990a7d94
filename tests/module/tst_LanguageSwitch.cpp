/*
 * Checks, for each data row, that a LANGUAGE value written into the host's session table and
 * passed on with DBSync changes two windows that are already open: a detail-grid window and the
 * requisition list. It also checks the number format and how typed numbers are read. Both windows
 * are built before the session row exists, so what is tested is a switch of live windows. They
 * live in an inner block, so they are destroyed before LibExit and libraryUnload run.
 */
#include "bridge/TDataModule_Library.h"
#include "framework/TF_DetailGrid2.h"
#include "module/EntryPoints.h"
#include "platform/db/DisplayFormat.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/TF_Requisicao_Material_Novo.h"
#include "support/HostFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QSqlQuery>
#include <QTest>

/// The host's LANGUAGE parameter switches the windows that listen to the language dispatcher.
class TestLanguageSwitch : public QObject {
    Q_OBJECT

private slots:
    void windowsFollowTheHostLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("detailTexts"); // save button, its hint, exit item
        QTest::addColumn<QStringList>("listTexts");   // caption, open requisitions box, change button
        // With no regional settings of the system (the tests' C locale), numbers follow the language:
        // 1500.5 shown, and what "1.5" typed reads as.
        QTest::addColumn<QStringList>("numbers");
        // C_VALUE carries the language as text. "3" gives the English texts and "2" the Spanish
        // ones. "x", which is not a number, gives the Portuguese texts.
        QTest::newRow("english") << "3" << QStringList{"&Save", "Saves and closes the window", "E&xit"}
                                 << QStringList{"Materials Issue", "Not Fulfilled", "&Change"}
                                 << QStringList{"1,500.50", "1.5"};
        // In English the dot is the decimal point, so "1.5" reads as 1.5 and QString::number
        // prints it back as "1.5". In the other rows readTypedNumber yields no value for "1.5",
        // which the row records as "refused".
        QTest::newRow("spanish") << "2" << QStringList{"&Graba", "Graba y cierra la pantalla", "&Salir"}
                                 << QStringList{"Salida de Materiales", "No Atendidas", "&Modifica"}
                                 << QStringList{"1.500,50", "refused"};
        QTest::newRow("not a number") << "x" << QStringList{"&Grava", "Grava e fecha a tela", "&Sair"}
                                      << QStringList{"Saída de Materiais", "Não Atendidas", "&Altera"}
                                      << QStringList{"1.500,50", "refused"};
    }
    void windowsFollowTheHostLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, detailTexts);
        QFETCH(QStringList, listTexts);
        QFETCH(QStringList, numbers);
        // The library is loaded before the windows are built, and it is unloaded only after the
        // inner block has destroyed them.
        HostFixture host("JSILVA", false);
        bridge::libraryLoad();
        {
            TF_DetailGrid2 detail;
            requisition::TF_Requisicao_Material_Novo list;
            // The row goes in through plain SQL on the host's connection. The comparisons below
            // rely on DBSync handing that database to the library, so that the new LANGUAGE row is
            // picked up.
            QSqlQuery q(host.db);
            QVERIFY(q.exec(
                "INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '" +
                language + "', 1)"));
            bridge::DBSync(&host.db);
            // The controls are found by object name, so renaming B_Grava, Sair1, CheckBox2 or
            // B_Altera breaks this test.
            auto* grava = detail.findChild<ui::SpeedButton*>("B_Grava");
            QCOMPARE(
                QStringList({grava->text(), grava->toolTip(), detail.findChild<QAction*>("Sair1")->text()}),
                detailTexts);
            QCOMPARE(QStringList({list.windowTitle(), list.findChild<QCheckBox*>("CheckBox2")->text(),
                                  list.findChild<ui::SpeedButton*>("B_Altera")->text()}),
                     listTexts);
            const std::optional<double> typed = db::readTypedNumber("1.5");
            // The ",0.00" format groups thousands and keeps two decimals. 1500.5 becomes 1,500.50
            // in English and 1.500,50 otherwise, because the test locale supplies no separators of
            // its own.
            QCOMPARE(QStringList({db::formatNumber(",0.00", 1500.5),
                                  typed ? QString::number(*typed) : QString("refused")}),
                     numbers);
        }
        // LibExit runs while the library is still loaded, and the windows are already gone by
        // then.
        bridge::LibExit();
        bridge::libraryUnload();
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_LanguageSwitch.moc"
