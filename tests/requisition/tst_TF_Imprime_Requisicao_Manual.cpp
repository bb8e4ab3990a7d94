/*
 * Tests the manual requisition printout. A Requisition helper writes requisition 2024/15, with
 * three items or none, into a fresh host database. It then opens the header and item datasets
 * through the module's own configure functions, as the application does. Each test builds
 * TF_Imprime_Requisicao_Manual over those two datasets, calls TituloRequisicao to set the title,
 * and runs layout. The checks look up the placed texts by item name on the resulting page and
 * compare their strings and millimetre rectangles. Some tests go further: one exports the page to
 * PDF and reads it back, and another drives B_PrintClick through a modal hook.
 */
#include "requisition/RequisitionRecords.h"
#include "requisition/TF_Imprime_Requisicao_Manual.h"

#include "platform/db/Dataset.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/Units.h"
#include "platform/ui/ModalRunner.h"
#include "support/HostFixture.h"
#include "support/PdfText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using requisition::TF_Imprime_Requisicao_Manual;
namespace fx = hostdb::fixture;

namespace {
// Requisition 2024/15 with three items (or none), opened as the list window and the requisition
// window open it.
struct Requisition {
    // The host is declared first, so it is built before the datasets and destroyed after them.
    HostFixture host;
    db::Dataset header;
    db::Dataset items;
    db::UpdateSql headerUpdates;
    db::UpdateSql itemUpdates;

    explicit Requisition(bool withItems, const QString& date = "2024-06-10 00:00:00",
                         int company = fx::matriz) {
        QSqlQuery q(host.db);
        // A constructor cannot use QVERIFY, so a failed insert stops the whole run with qFatal.
        if (!q.exec(
                QString("INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, "
                        "DOCUMENTO, OBSERVACOES, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, "
                        "CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) VALUES "
                        "(2024, 15, '%1', 'NF 4471', 'Parada da prensa 3', 0, 'M', 'MANUAL', 1, 1, %2, 0)")
                    .arg(date)
                    .arg(company)))
            qFatal("%s", qPrintable(q.lastError().text()));
        // The items are inserted in the order 1001, 1004, 1002. Each has a typed quantity and
        // unit, the quantity converted to the main unit and a unit cost: for example, 2 CX becomes
        // 200 at 0.35.
        if (withItems &&
            !q.exec(
                "INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL, "
                "CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, CODIGO_UNIDADE_DIGITADA_RET, "
                "QUANTIDADE_RETIRADA, "
                "QUANTIDADE_REQUISITADA, QUANTIDADE_APROVADA, CODIGO_OBJETO_CUSTO, VALOR_UNITARIO) VALUES "
                "(2024, 15, 1001, 1, 2, 'CX', 200, 200, 200, 100, 0.35), "
                "(2024, 15, 1004, 1, 1500, 'L', 1500, 1500, 1500, 101, 12.5), "
                "(2024, 15, 1002, 2, 3, 'PC', 3, 3, 3, 103, 80.1)"))
            qFatal("%s", qPrintable(q.lastError().text()));
        // The header is filtered by company, then positioned on requisition 15, much as the list
        // window would open it.
        requisition::configureRequisicao(header, headerUpdates);
        header.paramByName("CODIGO_EMPRESA").setAsFloat(company);
        header.open();
        header.locate("NUMERO_REQUISICAO", 15);
        // The items dataset is keyed by year and number, so it reads only the items of 2024/15.
        requisition::configureItemRequisicao(items, itemUpdates);
        items.paramByName("ANO").setAsFloat(2024);
        items.paramByName("NUMERO").setAsFloat(15);
        items.open();
    }
};

// Collects the text of every placed item with that name, in the order findAll returns them, which
// the tests treat as page order.
QStringList textsOf(const report::Page& page, const QString& name) {
    QStringList texts;
    for (const report::PlacedItem* item : page.findAll(name))
        texts << item->text;
    return texts;
}
} // namespace

class TestImprimeRequisicao : public QObject {
    Q_OBJECT
private slots:
    // Title, header fields, each item's typed and converted quantities with their units and formats,
    // the exit value and the count of items, in the item dataset's order.
    void threeItems() {
        Requisition r(true);
        // A header edit not yet stored shows on the printout.
        r.header.edit();
        r.header.fieldByName("OBSERVACOES").setAsString("Parada da prensa 3 (urgente)");
        TF_Imprime_Requisicao_Manual printout(r.header, r.items);
        // TituloRequisicao must run before checking the title or calling layout, because it sets
        // QRLabel1's text from the header.
        printout.TituloRequisicao();
        QCOMPARE(printout.QRLabel1->text, QString("Requisição : 2024 / 15"));
        QVERIFY(printout.temItens());

        const report::Document document = printout.layout();
        QCOMPARE(document.pages.size(), size_t(1));
        const report::Page& page = document.pages[0];
        QCOMPARE(page.find("QRDBText_DATA")->text, QString("10/06/2024"));
        QCOMPARE(page.find("QRDBText_FUNCIONARIO")->text, r.header.fieldByName("FUNCIONARIO").asString());
        QVERIFY(!page.find("QRDBText_FUNCIONARIO")->text.isEmpty());
        QCOMPARE(page.find("QRDBText_DOCUMENTO")->text, QString("NF 4471"));
        QCOMPARE(page.find("QRDBText_OBSERVACOES")->text, QString("Parada da prensa 3 (urgente)"));

        // The items come out as 1001, 1002, 1004, not in insertion order. The exit value is the
        // main-unit quantity times the unit cost: 200 × 0.35 = 70,00, 3 × 80.1 = 240,30 and 1500 ×
        // 12.5 = 18.750,00, using "." for thousands and "," for decimals.
        QCOMPARE(textsOf(page, "CODIGO_MATERIAL"), QStringList({"1001", "1002", "1004"}));
        QCOMPARE(textsOf(page, "QUANTIDADE_DIGITADA_RET"), QStringList({"2,000", "3,000", "1.500,000"}));
        QCOMPARE(textsOf(page, "CODIGO_UNIDADE_DIGITADA_RET"), QStringList({"CX", "PC", "L"}));
        QCOMPARE(textsOf(page, "QUANTIDADE_RETIRADA"), QStringList({"200,000", "3,000", "1.500,000"}));
        QCOMPARE(textsOf(page, "CODIGO_UNIDADE_MEDIDA"), QStringList({"UN", "PC", "L"}));
        QCOMPARE(textsOf(page, "VALOR_SAIDA"), QStringList({"70,00", "240,30", "18.750,00"}));
        QCOMPARE(page.find("QRExprTotal")->text, QString("3"));
        // Fixed columns at their millimetres: 10 mm margin plus the band's left.
        QCOMPARE(page.findAll("QUANTIDADE_RETIRADA")[0]->rect.left(), 10 + 135.2);
        QCOMPARE(page.findAll("QUANTIDADE_RETIRADA")[0]->rect.width(), 26.2);
        QCOMPARE(page.find("QRDBText_OBSERVACOES")->rect.left(), 10 + 54.8);

        // The PDF reads in the same order.
        QTemporaryDir dir;
        const QString file = dir.filePath("requisicao.pdf");
        report::ReportPainter::exportPdf(document, file);
        // 595 × 842 points is A4 in portrait.
        QCOMPARE(pdf::pageSize(file), QSize(595, 842));
        // Compared without blanks: how many blanks the extraction puts between items depends on gaps.
        const QString text = pdf::text(file).remove(QRegularExpression("\\s"));
        const QStringList inOrder{
            "Requisição : 2024 / 15",
            "Data : 10/06/2024",
            "Documento : NF 4471",
            "Observações : Parada da prensa 3 (urgente)",
            "Código Material Obj. Custo Almox. Quantidade Un. Quantidade Principal Un. Valor",
            "1001",
            "2,000 CX 200,000 UN 70,00",
            "1002",
            "3,000 PC 3,000 PC 240,30",
            "1004",
            "1.500,000 L 1.500,000 L 18.750,00",
            "Total de Itens : 3",
            "Emissão:",
            "Página: 1"};
        // Each search starts just past the previous match, so the texts must appear in this order,
        // not merely be present.
        qsizetype at = 0;
        for (const QString& expected : inOrder) {
            const QString bare = QString(expected).remove(' ');
            const qsizetype found = text.indexOf(bare, at);
            QVERIFY2(found >= 0, qPrintable(expected + "\n" + text));
            at = found + bare.size();
        }
    }

    // A long requester, long observations and a three-letter unit: the requester stops before
    // "Documento :" with an ellipsis, the observations wrap inside the right margin and push the
    // column titles and the rule down, the unit prints whole, and no two texts overlap.
    // In each language: its labels are longer or shorter than the places the header fields have.
    void longTextsNeitherOverlapNorLeaveThePage_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Portuguese") << int(i18n::LanguageDispatcher::Portuguese);
        QTest::newRow("Spanish") << int(i18n::LanguageDispatcher::Spanish);
        QTest::newRow("English") << int(i18n::LanguageDispatcher::English);
    }
    void longTextsNeitherOverlapNorLeaveThePage() {
        QFETCH(int, language);
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        // The guard puts Portuguese back even when a QVERIFY returns early, so a failing row
        // cannot leave a foreign language active for the next test.
        const auto backToPortuguese =
            qScopeGuard([&] { dispatcher.setActiveLanguage(i18n::LanguageDispatcher::Portuguese); });
        Requisition r(true);
        QSqlQuery q(r.host.db);
        QVERIFY(q.exec("UPDATE TORVA_MAT__ITEM_REQUISICAO SET CODIGO_UNIDADE_DIGITADA_RET = 'PCT' "
                       "WHERE NUMERO_REQUISICAO = 15 AND CODIGO_MATERIAL = 1001"));
        // The items are reopened so the dataset reads the 'PCT' unit that was just written.
        r.items.reopen();
        r.header.edit();
        r.header.fieldByName("FUNCIONARIO").setAsString("MARIA APARECIDA DOS SANTOS FERREIRA DE ALBUQUERQUE");
        const QString observations =
            QString("Parada da prensa 3 para troca dos rolamentos do eixo principal; ").repeated(4).trimmed();
        r.header.fieldByName("OBSERVACOES").setAsString(observations);
        TF_Imprime_Requisicao_Manual printout(r.header, r.items);
        printout.TituloRequisicao();
        const report::Document document = printout.layout();
        const report::Page& page = document.pages.at(0);

        // A header field starts after its label; in Portuguese where its place is.
        const double dateFromLabel =
            page.find("QRDBText_DATA")->rect.left() - page.find("QRLabelData")->rect.left();
        if (language == i18n::LanguageDispatcher::Portuguese)
            QCOMPARE(qRound(dateFromLabel * 10), 88);

        const report::PlacedItem* requester = page.find("QRDBText_FUNCIONARIO");
        // U+2026 is the single-character ellipsis that marks the cut requester name.
        QVERIFY(requester->text.endsWith(QChar(0x2026)));
        QVERIFY(requester->rect.right() <= page.find("QRLabelDocumento")->rect.left());

        const report::PlacedItem* notes = page.find("QRDBText_OBSERVACOES");
        QCOMPARE(notes->text, observations);
        QVERIFY(notes->wordWrap);
        // The right margin is 10 mm, with 0.01 mm allowed for rounding.
        QVERIFY(notes->rect.right() <= page.size.width() - 10 + 0.01); // inside the right margin
        // At 3.6 mm per line, a height above 7.2 mm means the observations took more than two
        // lines.
        QVERIFY(notes->rect.height() > 2 * 3.6);
        QVERIFY(page.find("QRLabelCodigo")->rect.top() >= notes->rect.bottom());
        const double rule = page.findAll("QRShapeColunas").at(0)->rect.top();
        QVERIFY(rule > page.find("QRLabelCodigo")->rect.bottom());
        QVERIFY(page.findAll("CODIGO_MATERIAL").at(0)->rect.top() > rule);

        QVERIFY(textsOf(page, "CODIGO_UNIDADE_DIGITADA_RET").contains("PCT"));

        // Each text where it is drawn: its width placed by its alignment inside its rectangle.
        struct Drawn {
            QString name;
            QRectF rect;
        };
        std::vector<Drawn> drawn;
        // Wrapped texts fill their rectangles. The other texts are measured, and the measured
        // width is placed left or right according to their alignment, so the overlap test uses the
        // ink they actually draw instead of their boxes.
        for (const report::PlacedItem& item : page.items) {
            if (item.kind != report::PlacedItem::Kind::Text || item.text.isEmpty())
                continue;
            if (item.wordWrap) {
                drawn.push_back({item.name, item.rect});
                continue;
            }
            const double width = report::textWidth(item.font, item.text);
            const double left =
                item.alignment & Qt::AlignRight ? item.rect.right() - width : item.rect.left();
            drawn.push_back({item.name, QRectF(left, item.rect.top(), width, item.rect.height())});
            if (!item.name.startsWith("QRLabel")) // a field fits its item; a heading may reach past it
                QVERIFY2(width <= item.rect.width() + 0.01, qPrintable(item.name + ": " + item.text));
        }
        // Each pair of drawn texts is checked. An intersection thinner than 0.05 mm in either
        // direction counts as touching, not overlapping.
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const QRectF both = drawn[i].rect.intersected(drawn[j].rect);
                QVERIFY2(both.width() < 0.05 || both.height() < 0.05,
                         qPrintable(drawn[i].name + " overlaps " + drawn[j].name));
            }

        // A picture for a person to look at (TORVA_SHOT_DIR set).
        if (const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
            !dir.isEmpty() && language == i18n::LanguageDispatcher::Portuguese)
            report::ReportPainter::exportPdf(document, dir + "/requisition-printout-long-texts.pdf");
    }

    // Items stored through the module's statements, which leave the unit cost out, carry the
    // material's average cost on the requisition's date for its company when read again (also after
    // their material changed), so a reopened requisition prints its values.
    void reopenedRequisitionPrintsItsValues_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("company");
        QTest::addColumn<int>("material");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("changedTo"); // 0: the material stays
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("valor");
        // Each row's expected value is quantity × cost: 200 × 0.38 = 76,00, 200 × 0.35 = 70,00,
        // 200 × 0.40 = 80,00, and after the change to the bearing 3 × 43 = 129,00.
        QTest::newRow("after the June receipt")
            << "2024-06-10 00:00:00" << fx::matriz << fx::parafuso << 200.0 << 0 << 0.38 << "76,00";
        QTest::newRow("before the June receipt")
            << "2024-05-31 00:00:00" << fx::matriz << fx::parafuso << 200.0 << 0 << 0.35 << "70,00";
        QTest::newRow("branch's cost")
            << "2024-06-10 00:00:00" << fx::filial << fx::parafuso << 200.0 << 0 << 0.40 << "80,00";
        QTest::newRow("material changed") << "2024-06-10 00:00:00" << fx::matriz << fx::parafuso << 3.0
                                          << fx::rolamento << 43.0 << "129,00";
    }
    void reopenedRequisitionPrintsItsValues() {
        QFETCH(QString, date);
        QFETCH(int, company);
        QFETCH(int, material);
        QFETCH(double, quantity);
        QFETCH(int, changedTo);
        QFETCH(double, cost);
        QFETCH(QString, valor);
        // The requisition starts without items, so the appended item is the only row read back.
        Requisition r(false, date, company);
        // The cached changes are applied inside a transaction and are marked as stored only after
        // the commit.
        const auto save = [&r] {
            r.host.session->startTransaction();
            r.items.applyUpdates();
            r.host.session->commit();
            r.items.commitUpdates();
        };
        r.items.append();
        // VALOR_UNITARIO is deliberately not set. Its value can only come from reading the stored
        // item back.
        for (const auto& [field, value] :
             std::initializer_list<std::pair<const char*, double>>{{"ANO_REQUISICAO", 2024},
                                                                   {"NUMERO_REQUISICAO", 15},
                                                                   {"CODIGO_MATERIAL", material},
                                                                   {"CODIGO_ALMOXARIFADO", fx::almoxCentral},
                                                                   {"QUANTIDADE_DIGITADA_RET", quantity},
                                                                   {"QUANTIDADE_RETIRADA", quantity}})
            r.items.fieldByName(field).setAsFloat(value);
        r.items.fieldByName("CODIGO_UNIDADE_DIGITADA_RET").setAsString("UN");
        r.items.post();
        save();
        if (changedTo) {
            r.items.edit();
            r.items.fieldByName("CODIGO_MATERIAL").setAsFloat(changedTo);
            r.items.post();
            save();
        }

        // Closing and opening again rereads the item from the database, so VALOR_UNITARIO is
        // whatever the item query fills in.
        r.items.close();
        r.items.open();
        QCOMPARE(r.items.recordCount(), 1);
        QCOMPARE(r.items.fieldByName("VALOR_UNITARIO").asFloat(), cost);
        const report::Document document = TF_Imprime_Requisicao_Manual(r.header, r.items).layout();
        QCOMPARE(textsOf(document.pages.at(0), "VALOR_SAIDA"), QStringList{valor});
    }

    // The print button previews the printout while it lives, owned by the window, and frees it
    // afterwards; without items no preview opens.
    void printButton_data() {
        QTest::addColumn<bool>("withItems");
        QTest::newRow("three items") << true;
        QTest::newRow("no items") << false;
    }
    void printButton() {
        QFETCH(bool, withItems);
        Requisition r(withItems);
        // The window is the parent passed to B_PrintClick. Its children show whether the printout
        // exists during the preview and whether it is gone afterwards.
        QWidget window;
        QStringList titles;
        int printoutsAlive = 0;
        // The hook runs once for each modal widget opened. It records the preview's title and the
        // number of printouts alive at that moment, then closes the preview so the click returns.
        ui::ModalRunner::ScopedHook hook([&](QWidget* shown) {
            auto* preview = qobject_cast<report::ReportPreview*>(shown);
            QVERIFY(preview);
            titles << preview->document().pages.at(0).find("QRLabel1")->text;
            printoutsAlive = int(window.findChildren<TF_Imprime_Requisicao_Manual*>().size());
            shown->close();
        });
        TF_Imprime_Requisicao_Manual::B_PrintClick(r.header, r.items, &window);
        // Without items no preview opens, so no title is recorded and no printout is counted.
        QCOMPARE(titles, withItems ? QStringList{"Requisição : 2024 / 15"} : QStringList{});
        QCOMPARE(printoutsAlive, withItems ? 1 : 0);
        QVERIFY(window.findChildren<TF_Imprime_Requisicao_Manual*>().isEmpty());
    }
};

QTEST_MAIN(TestImprimeRequisicao)
#include "tst_TF_Imprime_Requisicao_Manual.moc"
