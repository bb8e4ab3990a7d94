#include "SpeedButton.h"
#include "TF_DetailGrid2.h"
#include "bridge/TDataModule_Library.h"
#include "module/EntryPoints.h"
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
    void detailWindowFollowsTheHostLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("saveHint");
        QTest::addColumn<QString>("exitItem");
        QTest::newRow("english") << "3"
                                 << "&Save"
                                 << "Saves and closes the window"
                                 << "E&xit";
        QTest::newRow("spanish") << "2"
                                 << "&Graba"
                                 << "Graba y cierra la pantalla"
                                 << "&Salir";
        QTest::newRow("not a number") << "x"
                                      << "&Grava"
                                      << "Grava e fecha a tela"
                                      << "&Sair";
    }
    void detailWindowFollowsTheHostLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, save);
        QFETCH(QString, saveHint);
        QFETCH(QString, exitItem);
        HostFixture host("JSILVA", false);
        bridge::libraryLoad();
        {
            TF_DetailGrid2 window;
            QSqlQuery q(host.db);
            QVERIFY(q.exec(
                "INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '" +
                language + "', 1)"));
            bridge::DBSync(&host.db);
            auto* grava = window.findChild<ui::SpeedButton*>("B_Grava");
            QCOMPARE(grava->text(), save);
            QCOMPARE(grava->toolTip(), saveHint);
            QCOMPARE(window.findChild<QAction*>("Sair1")->text(), exitItem);
        }
        bridge::LibExit();
        bridge::libraryUnload();
    }

    // The list window's own texts follow too, messages of its rules included.
    void listWindowFollowsTheHostLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("open");
        QTest::newRow("english") << "3"
                                 << "Materials Issue"
                                 << "Not Fulfilled";
        QTest::newRow("spanish") << "2"
                                 << "Salida de Materiales"
                                 << "No Atendidas";
        QTest::newRow("portuguese") << "1"
                                    << "Saída de Materiais"
                                    << "Não Atendidas";
    }
    void listWindowFollowsTheHostLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, open);
        HostFixture host("JSILVA", false);
        bridge::libraryLoad();
        {
            requisition::TF_Requisicao_Material_Novo window;
            QSqlQuery q(host.db);
            QVERIFY(q.exec(
                "INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '" +
                language + "', 1)"));
            bridge::DBSync(&host.db);
            QCOMPARE(window.windowTitle(), caption);
            QCOMPARE(window.findChild<QCheckBox*>("CheckBox2")->text(), open);
        }
        bridge::LibExit();
        bridge::libraryUnload();
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_LanguageSwitch.moc"
