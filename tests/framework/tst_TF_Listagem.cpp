/*
 * Builds listing reports from grids and checks the result: where column titles and fields land,
 * the page orientation, the footer's right-hand items, and the laid-out first page. Each test
 * builds a ListingFixture or its own grid and calls CriaRelatorio or CriaListagem before it reads
 * the bands or calls layout(). The placement rows give expected left edges in report pixels: the
 * first column sits at 10, and each next one sits at the previous left plus its width plus 10.
 * Other tests cover alignment, a grid without data and a query with no rows, and a demo
 * requisition list.
 */
#include "ListingFixture.h"
#include "framework/ListingPrint.h"
#include "framework/TF_Listagem.h"
#include "platform/report/Units.h"

#include "hostdb/DemoData.h"
#include "platform/report/ReportPainter.h"

#include <QtTest>

using Columns = QList<ListingFixture::Column>;
using Lefts = QMap<QString, int>;
// QTest::addColumn and QFETCH can only hold Columns in test data once this type is registered as a
// metatype.
Q_DECLARE_METATYPE(Columns)

class tst_TF_Listagem : public QObject {
    Q_OBJECT
private slots:
    // Columns follow each other 10 report pixels apart; the first one that does not fit turns the
    // page to landscape once and moves the footer's right-hand items; a column that fits in neither
    // is left out and later ones are still tried; hidden columns are not listed.
    void placement_data() {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<Lefts>("lefts");
        QTest::addColumn<int>("emissaoLeft");
        // Worked example: CODIGO_EMPRESA at 10 with width 60, so RAZAO_SOCIAL lands at 10 + 60 +
        // 10 = 80. Both columns fit, so the page stays portrait and the footer stays at 435.
        QTest::newRow("narrow grid, portrait")
            << Columns{{"CODIGO_EMPRESA", 60}, {"RAZAO_SOCIAL", 300}} << int(QPageLayout::Portrait)
            << Lefts{{"CODIGO_EMPRESA", 10}, {"RAZAO_SOCIAL", 80}} << 435;
        // The column spans 10 + 708 = 718, which just reaches the band's edge. A column that ends
        // exactly at the edge still fits, so the page does not turn.
        QTest::newRow("up to the band's edge, portrait")
            << Columns{{"RAZAO_SOCIAL", 708}} << int(QPageLayout::Portrait) << Lefts{{"RAZAO_SOCIAL", 10}}
            << 435;
        // The hidden column takes no slot, so the visible column starts at 10 and not at 80.
        QTest::newRow("hidden column left out")
            << Columns{{"CODIGO_EMPRESA", 60, false}, {"RAZAO_SOCIAL", 300}} << int(QPageLayout::Portrait)
            << Lefts{{"RAZAO_SOCIAL", 10}} << 435;
        // NOME_FANTASIA ends at 620 and still fits portrait. CNPJ would end at 830, past 718, so
        // the page turns and the footer shifts by 328. CIDADE then ends at 1040 on the landscape
        // band.
        QTest::newRow("wide grid, landscape once")
            << Columns{{"RAZAO_SOCIAL", 300}, {"NOME_FANTASIA", 300}, {"CNPJ", 200}, {"CIDADE", 200}}
            << int(QPageLayout::Landscape)
            << Lefts{{"RAZAO_SOCIAL", 10}, {"NOME_FANTASIA", 320}, {"CNPJ", 630}, {"CIDADE", 840}}
            << 435 + 328;
        // CODIGO_EMPRESA fills 10..70. RAZAO_SOCIAL would end at 1180, so it turns the page but
        // still does not fit and is dropped. CIDADE takes the freed slot at 80. CNPJ is dropped as
        // well, and UF follows at 80 + 100 + 10 = 190. The footer moves only once.
        QTest::newRow("too wide even in landscape, later narrow one kept")
            << Columns{{"CODIGO_EMPRESA", 60},
                       {"RAZAO_SOCIAL", 1100},
                       {"CIDADE", 100},
                       {"CNPJ", 2000},
                       {"UF", 30}}
            << int(QPageLayout::Landscape) << Lefts{{"CODIGO_EMPRESA", 10}, {"CIDADE", 80}, {"UF", 190}}
            << 435 + 328;
    }
    void placement() {
        QFETCH(Columns, columns);
        QFETCH(int, orientation);
        QFETCH(Lefts, lefts);
        QFETCH(int, emissaoLeft);
        ListingFixture f(columns);
        TF_Listagem listing;
        listing.CriaRelatorio(&f.grid);
        QCOMPARE(int(listing.orientation()), orientation);
        // Header labels and detail fields are named by prefix plus field name and must share the
        // same left edges.
        QCOMPARE(ListingFixture::lefts(*listing.ColumnHeaderBand1, "QRLabel_"), lefts);
        QCOMPARE(ListingFixture::lefts(*listing.DetailBand1, "QRDBText_"), lefts);
        // QRLabel5 and QRSysData2 keep their gap of 676 - 435 = 241 pixels, so both move by the
        // same amount.
        QCOMPARE(qRound(report::pixelsOf(listing.QRLabel5->rect.left())), emissaoLeft);
        QCOMPARE(qRound(report::pixelsOf(listing.QRSysData2->rect.left())), emissaoLeft - 435 + 676);

        // Laid out: one detail line per company, each column's field under its title.
        const report::Document document = listing.layout();
        // Only the first page is checked, so the fixture's records must all fit on it for the cell
        // count below to match.
        const report::Page& page = document.pages.at(0);
        QCOMPARE(page.orientation, QPageLayout::Orientation(orientation));
        for (const QString& field : lefts.keys()) {
            const auto titles = page.findAll("QRLabel_" + field);
            const auto cells = page.findAll("QRDBText_" + field);
            QCOMPARE(titles.size(), size_t(1));
            QCOMPARE(int(cells.size()), f.companies.recordCount());
            // The title, or as much of it as its column holds with an ellipsis (never clipped).
            const QString title = field.toLower(), shown = titles[0]->text;
            QVERIFY2(shown == title || (shown.endsWith(QChar(0x2026)) && title.startsWith(shown.chopped(1))),
                     qPrintable(shown));
            // The 0.01 tolerance allows for floating-point error in the text measurement.
            QVERIFY(report::textWidth(titles[0]->font, shown) <= titles[0]->rect.width() + 0.01);
            QVERIFY(titles[0]->font.bold());
            QCOMPARE(cells[0]->rect.left(), titles[0]->rect.left());
        }
    }

    // Label and field item take the alignments of the column's title and cells.
    void alignment() {
        ListingFixture f({{"CODIGO_EMPRESA", 60}, {"RAZAO_SOCIAL", 300}});
        // The column comes back as a copy, so the changed title alignment only takes effect
        // through setColumn.
        ui::GridColumn code = f.grid.column(0);
        code.titleAlignment = Qt::AlignHCenter;
        f.grid.setColumn(0, code);
        TF_Listagem listing;
        listing.CriaRelatorio(&f.grid);
        QCOMPARE(listing.ColumnHeaderBand1->item("QRLabel_CODIGO_EMPRESA")->alignment, Qt::AlignHCenter);
        // Changing the title's alignment leaves the cells as they were: right-aligned for this
        // column, left-aligned for RAZAO_SOCIAL.
        QCOMPARE(listing.DetailBand1->item("QRDBText_CODIGO_EMPRESA")->alignment, Qt::AlignRight);
        QCOMPARE(listing.ColumnHeaderBand1->item("QRLabel_RAZAO_SOCIAL")->alignment, Qt::AlignLeft);
        QCOMPARE(listing.DetailBand1->item("QRDBText_RAZAO_SOCIAL")->alignment, Qt::AlignLeft);
    }

    // A grid without a dataset gives the frame without columns; an empty dataset prints nothing.
    void withoutRows() {
        // This grid has no data source, so no columns can be listed, yet the report still lays out
        // one page with its frame.
        ui::DBGrid grid;
        TF_Listagem frameOnly;
        frameOnly.CriaRelatorio(&grid);
        QVERIFY(frameOnly.ColumnHeaderBand1->items().empty());
        const report::Document frame = frameOnly.layout();
        QCOMPARE(frame.pages.size(), size_t(1));
        QVERIFY(frame.pages[0].texts().contains("Emissão:"));

        ListingFixture f({{"CODIGO_EMPRESA", 60}});
        // The query is swapped for one whose WHERE 1 = 0 returns no rows. The dataset has to be
        // closed before setSql and reopened after it.
        f.companies.close();
        f.companies.setSql({"SELECT CODIGO_EMPRESA FROM TORVA_FIS.EMPRESA WHERE 1 = 0"});
        f.companies.open();
        TF_Listagem empty;
        empty.CriaRelatorio(&f.grid);
        // With zero rows, this report produces no page at all, not even the frame.
        QVERIFY(empty.layout().isEmpty());
    }

    // The requisition list's columns: the page turns to landscape at "Solicitante" and "Origem" does
    // not fit even then. The first page is the picture of a listing when TORVA_SHOT_DIR is set.
    void requisitionList() {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.sqlite");
        // The database file lives in the temporary directory and is removed together with it.
        hostdb::createDemoDatabase(path, 150);
        {
            // The inner scope destroys the connection handle, dataset and grid before
            // removeDatabase runs below. Qt warns if a connection is removed while handles to it
            // are still alive.
            QSqlDatabase db = hostdb::open(path, "listing", "JSILVA");
            db::Session session;
            session.adoptHandle(&db);
            db::Dataset list;
            list.setSql(
                {"SELECT R.ANO_REQUISICAO, R.NUMERO_REQUISICAO, R.DOCUMENTO, R.DATA, R.OBSERVACOES,",
                 "       R.FUNCIONARIO, R.CODIGO_TIPO_MOVIMENTACAO, T.DESCRICAO DESCRICAO_TIPO_MOVIMENTACAO,",
                 "       DECODE(R.AUTOMATICO,1,'AUTOMÁTICO','MANUAL') ORIGEM",
                 "  FROM TORVA_MAT.V_REQUISICAO R, TORVA_MAT.TIPO_MOVIMENTACAO T",
                 " WHERE R.CODIGO_TIPO_MOVIMENTACAO = T.CODIGO_TIPO_MOVIMENTACAO(+) AND R.CODIGO_EMPRESA = 1",
                 " ORDER BY R.ANO_REQUISICAO DESC, R.NUMERO_REQUISICAO DESC"});
            list.open();
            ui::DataSource source;
            source.setDataSet(&list);
            ui::DBGrid grid;
            grid.setDataSource(&source);
            // Worked example: Observações ends at 310 + 278 = 588. Solicitante at 598 would end at
            // 738, past 718, so the page turns. Descrição ends at 962. Origem at 972 would end at
            // 1051, past the landscape edge, so it is dropped.
            const struct {
                const char* field;
                const char* title;
                int width;
            } columns[] = {{"ANO_REQUISICAO", "Ano", 48},
                           {"NUMERO_REQUISICAO", "Requisição", 65},
                           {"DOCUMENTO", "Documento", 80},
                           {"DATA", "Data", 67},
                           {"OBSERVACOES", "Observações", 278},
                           {"FUNCIONARIO", "Solicitante", 140},
                           {"CODIGO_TIPO_MOVIMENTACAO", "Movimentação", 84},
                           {"DESCRICAO_TIPO_MOVIMENTACAO", "Descrição", 120},
                           {"ORIGEM", "Origem", 79}};
            for (const auto& column : columns)
                grid.addColumn(column.field, column.title, column.width, Qt::AlignHCenter);

            const std::unique_ptr<PageFrameReport> listing =
                CriaListagem(&grid, nullptr, nullptr, "Saída de Materiais");
            QCOMPARE(listing->orientation(), QPageLayout::Landscape);
            const report::Document document = listing->layout();
            const report::Page& page = document.pages.at(0);
            // CriaListagem puts "Listagem " in front of the title it is given.
            QCOMPARE(page.find("QRLabel1")->text, QString("Listagem Saída de Materiais"));
            QVERIFY(page.find("QRLabel_DESCRICAO_TIPO_MOVIMENTACAO"));
            QVERIFY(!page.find("QRLabel_ORIGEM"));
            QVERIFY(document.pages.size() > 1);
            // The PDF is written only when the variable names a directory; otherwise the test only
            // checks the layout.
            if (const QString shots = qEnvironmentVariable("TORVA_SHOT_DIR"); !shots.isEmpty())
                report::ReportPainter::exportPdf(document, shots + "/listing.pdf");
        }
        QSqlDatabase::removeDatabase("listing");
    }
};

QTEST_MAIN(tst_TF_Listagem)
#include "tst_TF_Listagem.moc"
