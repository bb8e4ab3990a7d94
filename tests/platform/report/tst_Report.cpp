#include "platform/db/Dataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/Units.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ProgressDialog.h"
#include "support/HostFixture.h"
#include "support/PdfText.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

namespace {
// A report of the fixture's materials: header and footer bands, a detail line per material and a
// count in the summary.
struct MaterialReport {
    HostFixture host;
    db::Dataset materials;
    Report report;

    // The six materials, repeated once for each pair of materials coded below the limit: 1002 lists
    // them once, 1007 fills several pages, 0 lists nothing.
    explicit MaterialReport(int limit = 1002) {
        materials.setSql({"SELECT M.CODIGO_MATERIAL, M.NOME",
                          "  FROM TORVA_MAT.MATERIAL M, TORVA_MAT.MATERIAL A, TORVA_MAT.MATERIAL B",
                          " WHERE A.CODIGO_MATERIAL < :LIMITE AND B.CODIGO_MATERIAL < :LIMITE",
                          " ORDER BY A.CODIGO_MATERIAL, B.CODIGO_MATERIAL, M.CODIGO_MATERIAL"});
        materials.paramByName("LIMITE").setAsInteger(limit);
        report.setDataSet(&materials);
        report.setTitle("Materiais");
        Band& header = report.addBand(BandKind::PageHeader, "Cabecalho", 15);
        header.add({.name = "Titulo",
                    .rect = QRectF(0, 2, 0, 6),
                    .text = "Materiais",
                    .alignment = Qt::AlignRight,
                    .autoSize = true,
                    .alignToBandRight = true});
        Band& detail = report.addBand(BandKind::Detail, "Detalhe", 5);
        detail.add({.name = "Codigo",
                    .kind = ItemKind::DataField,
                    .rect = QRectF(0, 0, 20, 5),
                    .fieldName = "CODIGO_MATERIAL",
                    .alignment = Qt::AlignRight});
        detail.add({.name = "Nome",
                    .kind = ItemKind::DataField,
                    .rect = QRectF(25, 0, 120, 5),
                    .fieldName = "NOME"});
        Band& summary = report.addBand(BandKind::Summary, "Resumo", 8);
        summary.add({.name = "Rotulo", .rect = QRectF(100, 1, 30, 5), .text = "Total de Itens :"});
        summary.add({.name = "Total", .kind = ItemKind::Count, .rect = QRectF(135, 1, 20, 5), .mask = "0"});
        Band& footer = report.addBand(BandKind::PageFooter, "Rodape", 9);
        footer.frameTop = true;
        footer.add({.name = "Pagina",
                    .kind = ItemKind::SysData,
                    .rect = QRectF(0, 2, 0, 5),
                    .sysData = SysDataKind::PageNumber,
                    .alignment = Qt::AlignRight,
                    .autoSize = true,
                    .alignToBandRight = true});
    }
    int rows() {
        return materials.isOpen() ? materials.recordCount() : (materials.open(), materials.recordCount());
    }
};
} // namespace

class tst_Report : public QObject {
    Q_OBJECT
private slots:
    void units() {
        QCOMPARE(qRound(pixelsOf(210)), 794); // the A4 page of the report pixels
        QCOMPARE(px(96), 25.4);
        QCOMPARE(toDevice(25.4, 300), 300.0);
    }

    // Rows run over several pages: header and footer on each page, page numbers, the count after the
    // last row, every row printed once in order, and the dataset left on its row.
    void pagesOfALongList() {
        MaterialReport r(1007);
        const int rows = r.rows();
        r.materials.moveTo(3);
        const Document document = r.report.layout();
        QVERIFY(document.pages.size() > 1);
        QCOMPARE(r.materials.currentRow(), 3);

        QStringList names;
        for (const Page& page : document.pages) {
            QCOMPARE(page.findAll("Titulo").size(), size_t(1));
            QCOMPARE(page.find("Pagina")->text, QString::number(page.number));
            // The footer sits at the bottom margin; the page number ends at the band's right edge.
            const PlacedItem* number = page.find("Pagina");
            QCOMPARE(number->rect.top(), 297.0 - 10 - 9 + 2);
            QVERIFY(qAbs(number->rect.right() - 200.0) < 1e-9);
            for (const PlacedItem* name : page.findAll("Nome")) {
                QVERIFY(name->rect.bottom() <= 297.0 - 10 - 9 + 1e-9);
                names << name->text;
            }
        }
        QCOMPARE(names.size(), rows);
        r.materials.first();
        QCOMPARE(names.front(), r.materials.fieldByName("NOME").asString());
        QCOMPARE(document.pages.back().find("Total")->text, QString::number(rows));
        QCOMPARE(document.pages.front().find("Total"), nullptr);
    }

    // An empty dataset prints nothing, unless the report prints its frame even then.
    void emptyDataset_data() {
        QTest::addColumn<bool>("printIfEmpty");
        QTest::addColumn<int>("pages");
        QTest::newRow("nothing") << false << 0;
        QTest::newRow("frame") << true << 1;
    }
    void emptyDataset() {
        QFETCH(bool, printIfEmpty);
        QFETCH(int, pages);
        MaterialReport r(0);
        r.report.setPrintIfEmpty(printIfEmpty);
        const Document document = r.report.layout();
        QCOMPARE(int(document.pages.size()), pages);
        if (pages)
            QCOMPARE(document.pages[0].find("Total")->text, QString("0"));
    }

    // A text that wraps makes its band taller; the next band starts below it.
    void wrappedTextGrowsItsBand() {
        MaterialReport r;
        ReportItem* name = r.report.band("Detalhe")->item("Nome");
        name->rect.setWidth(8);
        name->wordWrap = true;
        const Page page = r.report.layout().pages.front();
        const auto names = page.findAll("Nome");
        QVERIFY(names[0]->rect.height() > 5);
        QCOMPARE(names[1]->rect.top(), names[0]->rect.bottom());
    }

    // The PDF holds the texts in print order on pages of the report's orientation.
    void pdfText_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("points");
        QTest::newRow("portrait") << int(QPageLayout::Portrait) << QSize(595, 842);
        QTest::newRow("landscape") << int(QPageLayout::Landscape) << QSize(842, 595);
    }
    void pdfText() {
        QFETCH(int, orientation);
        QFETCH(QSize, points);
        MaterialReport r;
        r.report.setOrientation(QPageLayout::Orientation(orientation));
        QTemporaryDir dir;
        const QString file = dir.filePath("materiais.pdf");
        // The printer seam writes a PDF where a printer would print.
        const QString previous = ReportPrinter::setOutputFileName(file);
        ReportPrinter::print(r.report);
        ReportPrinter::setOutputFileName(previous);
        QCOMPARE(pdf::pageSize(file), points);
        const QString text = pdf::text(file);
        r.materials.first();
        const QString first = r.materials.fieldByName("NOME").asString();
        QVERIFY2(text.indexOf("Materiais") < text.indexOf(first), qPrintable(text));
        QVERIFY(text.indexOf(first) < text.indexOf("Total de Itens :"));
        QVERIFY(
            QRegularExpression("Total de Itens :\\s+" + QString::number(r.rows())).match(text).hasMatch());
    }

    // The preview opens maximised with the laid-out pages; a report without pages shows none.
    void preview() {
        MaterialReport r;
        QList<QWidget*> shown;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            shown << window;
            auto* preview = qobject_cast<ReportPreview*>(window);
            QVERIFY(preview);
            QVERIFY(preview->windowState() & Qt::WindowMaximized);
            QCOMPARE(preview->windowTitle(), QString("Materiais"));
            QCOMPARE(preview->document().pages.size(), size_t(1));
            window->close();
        });
        QVERIFY(ReportPreview::run(r.report));
        MaterialReport none(0);
        QVERIFY(!ReportPreview::run(none.report));
        QCOMPARE(shown.size(), 1);
    }

    // Laid out for a sink, the pages come one by one in order, each as layout() makes it, and none is
    // kept; a sink that refuses a page stops the layout after it, the dataset back on its row.
    void pagesGoToTheSinkOneByOne() {
        MaterialReport r(1007);
        const Document whole = r.report.layout(QDateTime(QDate(2024, 6, 10), QTime(8, 0)));
        QVERIFY(whole.pages.size() > 2);
        QStringList handed;
        std::vector<QStringList> texts;
        const int pages = r.report.layoutPages(
            [&](Page& page) {
                texts.push_back(page.texts());
                return true;
            },
            QDateTime(QDate(2024, 6, 10), QTime(8, 0)));
        QCOMPARE(pages, int(whole.pages.size()));
        QCOMPARE(int(texts.size()), pages);
        for (size_t i = 0; i < texts.size(); ++i)
            QCOMPARE(texts[i], whole.pages[i].texts());

        r.materials.moveTo(3);
        handed.clear();
        QCOMPARE(r.report.layoutPages(
                     [&](Page& page) {
                         handed << QString::number(page.number);
                         return page.number < 2;
                     },
                     QDateTime::currentDateTime()),
                 2);
        QCOMPARE(handed, QStringList({"1", "2"}));
        QCOMPARE(r.materials.currentRow(), 3);
    }

    // Printing or previewing that takes longer than the delay shows the pages done so far in a progress
    // window; its Cancel stops the work: no file, no preview, the dataset back on its row.
    void cancelStopsLongPrinting_data() {
        QTest::addColumn<bool>("preview");
        QTest::newRow("printing to PDF") << false;
        QTest::newRow("preview") << true;
    }
    void cancelStopsLongPrinting() {
        QFETCH(bool, preview);
        MaterialReport r(1007);
        r.materials.open();
        r.materials.moveTo(3);
        const auto delay = ui::ProgressDialog::setDelay(std::chrono::milliseconds(0));
        QStringList windows, progress;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            windows << window->objectName();
            if (auto* dialog = qobject_cast<ui::ProgressDialog*>(window)) {
                progress << dialog->Label1->text();
                QCOMPARE(dialog->windowTitle(), QString("Materiais"));
                dialog->B_Cancela->click();
            }
        });
        QTemporaryDir dir;
        const QString file = dir.filePath("materiais.pdf");
        const bool finished =
            preview ? ReportPreview::run(r.report) : ReportPrinter::printToPdf(r.report, file);
        ui::ProgressDialog::setDelay(delay);
        QVERIFY(!finished);
        QCOMPARE(windows, QStringList{"ProgressDialog"});
        QCOMPARE(progress, QStringList{"Página 1"});
        QVERIFY(!QFile::exists(file));
        QCOMPARE(r.materials.currentRow(), 3);
    }

    // Not cancelled, the progress window goes away and every page is printed.
    void progressWindowLetsLongPrintingFinish() {
        MaterialReport r(1007);
        const int pages = int(r.report.layout().pages.size());
        const auto delay = ui::ProgressDialog::setDelay(std::chrono::milliseconds(0));
        QStringList windows;
        QPointer<QWidget> progress;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            windows << window->objectName();
            progress = window;
        });
        QTemporaryDir dir;
        const QString file = dir.filePath("materiais.pdf");
        const bool finished = ReportPrinter::printToPdf(r.report, file);
        ui::ProgressDialog::setDelay(delay);
        QVERIFY(finished);
        QCOMPARE(windows, QStringList{"ProgressDialog"});
        QVERIFY(!progress);
        QCOMPARE(pdf::pageCount(file), pages);
    }
};

QTEST_MAIN(tst_Report)
#include "tst_Report.moc"
