/*
 * Drives the error dialog TF_Erro through Translate with raw database messages and checks what a
 * person would see. Each Translate shows a modal window, and ModalRunner's scoped hook receives
 * it, reads it or grabs it and closes it, so no test blocks. Ordinary errors are looked up in the
 * database and translated to the active language; where a data-bound edit on the shown window has
 * the column as its field, they name the field through its buddied label. Unrecognised texts pass
 * through as they are. An accounting error opens the inconsistency list instead, then clears the
 * recorded inconsistencies.
 */
#include "errors/TF_Erro.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/StatementTrace.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "support/HostFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

using errors::TF_Erro;

class TestTF_Erro : public QObject {
    Q_OBJECT
    std::unique_ptr<HostFixture> host;

private slots:
    void init() { host = std::make_unique<HostFixture>(); }
    void cleanup() { host.reset(); }

    void ordinaryErrorIsTranslatedAndClosesOnEnter() {
        TF_Erro dialog;
        db::StatementTrace::Recorder trace;
        QString shown;
        bool closedByEnter = false;
        // The hook reads the text, presses Enter and checks right away that the dialog is gone, so
        // Enter alone closes it.
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            shown = w->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            QTest::keyClick(w, Qt::Key_Return);
            closedByEnter = !w->isVisible();
        });
        dialog.Translate(nullptr, std::runtime_error("ORA-01400: NOT NULL constraint failed: X.Y"));
        QCOMPARE(shown, QStringLiteral("Campo obrigatório não informado."));
        QVERIFY(closedByEnter);
        QCOMPARE(dialog.sMensagemTecnica, QStringLiteral("ORA-01400: NOT NULL constraint failed: X.Y"));
        QCOMPARE(trace.statements(),
                 QStringList{"select torva.pkg_erro.mensagem_erro(:1) mensagem from dual"});
        // The raw text is kept in sMensagemTecnica and is also the single bind value of the
        // message lookup.
        QCOMPARE(trace.entries().at(0).params.at(0).second.toString(), dialog.sMensagemTecnica);
    }

    // The dialog as a person sees it (saved when TORVA_SHOT_DIR is set).
    // A refusal of the database reaches the clerk as a sentence in the clerk's language that names
    // the field as the window shows it, whatever database sent it.
    void refusalInTheClerksLanguageNamingTheField_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        // The same refusal is shown for language codes 1, 3 and 2, the languages the row names
        // give.
        const QString tooLong =
            "ORA-12899: value too large for column \"TORVA_MAT\".\"REQUISICAO\".\"DOCUMENTO\" "
            "(actual: 75, maximum: 30)";
        QTest::newRow("too long, Portuguese")
            << 1 << tooLong << "O texto informado é maior do que o campo permite.\nCampo: Documento";
        QTest::newRow("too long, English")
            << 3 << tooLong << "The text entered is longer than the field allows.\nField: Documento";
        QTest::newRow("too long, Spanish")
            << 2 << tooLong
            << "El texto informado es más largo de lo que el campo permite.\nCampo: Documento";
        // A refusal from a file database and one from a server with SQLSTATE 23502 both name the
        // column. The server's lower-case column still matches the edit's upper-case data field.
        QTest::newRow("not null, file") << 3 << "NOT NULL constraint failed: TORVA_MAT__REQUISICAO.DOCUMENTO"
                                        << "A required field was not filled in.\nField: Documento";
        QTest::newRow("not null, server")
            << 2
            << "null value in column \"documento\" of relation \"requisicao\" violates not-null constraint "
               "(SQLSTATE 23502)"
            << "Campo obligatorio no informado.\nCampo: Documento";
        // Errors that carry no column show only the sentence, with no field line.
        QTest::newRow("overflow, server") << 3 << "numeric field overflow (SQLSTATE 22003)"
                                          << "The number entered is larger than the field allows.";
        QTest::newRow("deadlock, server")
            << 3 << "deadlock detected (SQLSTATE 40P01)"
            << "The operation conflicted with another user's and was undone. Try again.";
        QTest::newRow("lost connection, server")
            << 2 << "server closed the connection unexpectedly (SQLSTATE 08006)"
            << "Se perdió la conexión con la base de datos. Los datos informados siguen en la pantalla; "
               "intente "
               "nuevamente.";
        // When no edit on the window is bound to the column, the sentence comes without a field
        // line.
        QTest::newRow("column of no window") << 1 << "NOT NULL constraint failed: TORVA_MAT__REQUISICAO.OUTRA"
                                             << "Campo obrigatório não informado.";
    }
    void refusalInTheClerksLanguageNamingTheField() {
        QFETCH(int, language);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The field is named from this label with the '&' and the trailing colon dropped:
        // "&Documento:" becomes "Documento".
        auto* label = new QLabel("&Documento:");
        auto* edit = new ui::DBEdit("DBEdit5");
        edit->setDataField("DOCUMENTO");
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        window.show();
        TF_Erro dialog;
        QString text;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            text = w->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            w->close();
        });
        dialog.Translate(nullptr, std::runtime_error(raw.toStdString()));
        QCOMPARE(text, shown);
        // Whatever is shown, the raw text is kept unchanged.
        QCOMPARE(dialog.sMensagemTecnica, raw);
    }

    // The dialog has no parent: it opens centred on the screen each time, wherever it was moved
    // to and whichever window was active.
    void openedCentredOnTheScreen() {
        TF_Erro dialog;
        QWidget other;
        other.setGeometry(0, 0, 200, 100);
        other.show();
        other.activateWindow();
        QList<QPoint> centres;
        // The hook records each centre and then moves the dialog to the corner. The second
        // Translate must still open centred, so the position is set again on every showing.
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            centres << w->frameGeometry().center();
            w->move(0, 0);
            w->close();
        });
        dialog.Translate(nullptr, std::runtime_error("ORA-01400: NOT NULL constraint failed: X.Y"));
        dialog.Translate(nullptr, std::runtime_error("ORA-01400: NOT NULL constraint failed: X.Y"));
        // The check allows 2 pixels of rounding against the centre of the available area of the
        // dialog's screen.
        const QPoint screenCentre = dialog.screen()->availableGeometry().center();
        QCOMPARE(centres.size(), 2);
        for (const QPoint& centre : centres)
            QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                     qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    void screenshot() {
        const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
        // Skipped unless the variable names a folder. The grab happens inside the hook, while the
        // dialog is on screen.
        if (dir.isEmpty())
            QSKIP("TORVA_SHOT_DIR not set");
        TF_Erro dialog;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            QVERIFY(w->grab().save(dir + "/error-dialog.png"));
            w->close();
        });
        dialog.Translate(nullptr,
                         std::runtime_error("UNIQUE constraint failed: TORVA_MAT__REQUISICAO.NUMERO"));
    }

    void unknownErrorPassesThroughAndCopiesBothTexts() {
        TF_Erro dialog;
        ui::ModalRunner::ScopedHook hook([](QWidget* w) { w->close(); });
        dialog.Translate(nullptr, std::runtime_error("falha qualquer"));
        QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("falha qualquer"));
        // The copy action writes both texts under their banners, with a blank line between the two
        // blocks.
        dialog.Copiarinformaestcnicas1->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\nfalha qualquer\n\n"
                                "****** Mensagem Técnica ******\nfalha qualquer\n"));
    }

    // Inconsistencies recorded before, or left by an item the online accounting refused in the module's
    // transaction (rolled back whole); the list shows them and they are cleared afterwards.
    void accountingErrorListsInconsistenciesAndClears_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("description"); // empty: the list is not shown
        QTest::newRow("recorded before") << "recorded"
                                         << "Conta sem centro de custo";
        QTest::newRow("refused item") << "refused"
                                      << "Requisição 2024/1, material 1001: Empenho 3006 - "
                                         "MANUTENÇÃO PREDIAL encerrado para a contabilização.";
        QTest::newRow("none recorded") << "none" << QString();
    }
    void accountingErrorListsInconsistenciesAndClears() {
        QFETCH(QString, source);
        QFETCH(QString, description);
        TF_Erro dialog;
        QSqlQuery q(host->db);
        // An offset of 0 makes the server date today, which the period text expects as "today a
        // today".
        hostdb::setClockOffset(host->db, 0);
        QString error = QStringLiteral("ORA-20001: erro CTB_ONLINE na conta");
        if (source == QLatin1String("recorded"))
            QVERIFY(q.exec(hostdb::forDatabase(
                host->db,
                "INSERT INTO TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, ORA_SYSDATE(), 1, 'REQ', '1', "
                "'Conta sem centro de custo')")));
        // Item charged to commitment 3006; the online accounting refuses it inside the
        // transaction. The whole transaction is rolled back, and the database error text becomes
        // the error to translate.
        if (source == QLatin1String("refused")) {
            host->session->startTransaction();
            try {
                db::ScratchQuery insert(
                    db::kDataBaseAlias,
                    {"INSERT INTO TORVA_MAT.ITEM_REQUISICAO (ANO_REQUISICAO, "
                     "NUMERO_REQUISICAO, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                     "QUANTIDADE_RETIRADA, CODIGO_EMPENHO) VALUES (2024, 1, 1001, 1, 5, 3006)"});
                insert.execSql();
                QFAIL("the online accounting stored an item charged to a closed commitment");
            } catch (const db::DatabaseError& e) {
                host->session->rollback();
                error = e.what();
            }
            QVERIFY2(error.contains("CTB_ONLINE"), qPrintable(error));
        }
        db::StatementTrace::Recorder trace;
        QStringList shown;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            // The hook must receive the inconsistency list, not the error dialog. It collects the
            // title, company, period, grid footer and first description.
            auto* list = qobject_cast<errors::TF_ProcessarContabilizacaoInconsistencia*>(w);
            QVERIFY(list);
            shown << w->windowTitle() << list->sEmpresaContabil << list->sPeriodoContabil
                  << list->Grid->footerText(0)
                  << list->Q_Inconsistencia->fieldByName("DESCRICAO_ERRO").asString();
            w->close();
        });
        dialog.Translate(nullptr, std::runtime_error(error.toStdString()));
        if (!description.isEmpty()) {
            const QString today = QDate::currentDate().toString("dd/MM/yyyy");
            QCOMPARE(shown, QStringList({"Inconsistências Contábeis", "METALúRGICA ARAUCáRIA LTDA",
                                         today + " a " + today, "Total:1", description}));
        } else {
            // With nothing recorded, no window is shown at all.
            QVERIFY(shown.isEmpty());
        }
        QVERIFY(dialog.sMensagemTecnica.isEmpty()); // the error dialog is not used
        const QStringList sent = trace.statements();
        // In every case the first statement records the inconsistencies and the last deletes them,
        // so the table must be empty afterwards.
        QCOMPARE(sent.first(),
                 QStringLiteral("BEGIN  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
        QCOMPARE(sent.last(),
                 QStringLiteral("BEGIN  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                                "  DELETE TORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"));
        QVERIFY(q.exec(
            hostdb::forDatabase(host->db, "SELECT COUNT(*) FROM TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
};

QTEST_MAIN(TestTF_Erro)
#include "tst_TF_Erro.moc"
