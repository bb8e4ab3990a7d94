#include "ListingFixture.h"
#include "framework/TF_Listagem5.h"

#include <QtTest>

using Alignments = QMap<QString, int>;

class tst_TF_Listagem5 : public QObject {
    Q_OBJECT
private slots:
    // Which columns each form lists, and how it aligns label and field item: the grid right-aligns
    // numbers only, the views texts and dates as well; the grid and the table view list hidden
    // columns, the banded view does not.
    void forms_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<Alignments>("alignments");
        const int right = Qt::AlignRight;
        const int left = Qt::AlignLeft;
        QTest::newRow("grid") << 0
                              << Alignments{
                                     {"CODIGO_EMPRESA", right}, {"RAZAO_SOCIAL", left}, {"CNPJ", left}};
        QTest::newRow("table view") << 1
                                    << Alignments{{"CODIGO_EMPRESA", right},
                                                  {"RAZAO_SOCIAL", right},
                                                  {"CNPJ", right}};
        QTest::newRow("banded view") << 2 << Alignments{{"CODIGO_EMPRESA", right}, {"RAZAO_SOCIAL", right}};
    }
    void forms() {
        QFETCH(int, form);
        QFETCH(Alignments, alignments);
        ListingFixture f({{"CODIGO_EMPRESA", 60}, {"RAZAO_SOCIAL", 300}, {"CNPJ", 120, false}});
        TF_Listagem5 listing;
        if (form == 0)
            listing.CriaRelatorio(&f.grid);
        else
            listing.CriaRelatorio(&f.grid,
                                  form == 1 ? TF_Listagem5::ViewKind::Table : TF_Listagem5::ViewKind::Banded);
        Alignments found;
        for (const auto& label : listing.ColumnHeaderBand1->items()) {
            const QString field = label->name.mid(QString("QRLabel_").size());
            const report::ReportItem* item = listing.DetailBand1->item("QRDBText_" + field);
            QCOMPARE(item->alignment, label->alignment);
            found[field] = int(label->alignment);
        }
        QCOMPARE(found, alignments);
    }

    // The second generation prints its frame titled "Visualização" even without rows; the footer's
    // right-hand items move once when a column turns the page.
    void frameAndLandscape() {
        ListingFixture f({{"RAZAO_SOCIAL", 400}, {"NOME_FANTASIA", 400}});
        f.companies.close();
        f.companies.setSql({"SELECT RAZAO_SOCIAL, NOME_FANTASIA FROM TORVA_FIS.EMPRESA WHERE 1 = 0"});
        f.companies.open();
        TF_Listagem5 listing;
        listing.CriaRelatorio(&f.grid);
        QCOMPARE(listing.orientation(), QPageLayout::Landscape);
        QCOMPARE(qRound(report::pixelsOf(listing.QRLabel5->rect.left())), 393 + 328);
        QCOMPARE(qRound(report::pixelsOf(listing.QRSysData1->rect.left())), 451 + 328);
        const report::Document document = listing.layout();
        QCOMPARE(document.title, QString("Visualização"));
        QCOMPARE(document.pages.size(), size_t(1));
        const QStringList texts = document.pages[0].texts();
        QVERIFY(texts.contains("razao_social"));
        QVERIFY(texts.contains(" TORVA - Sistemas Corporativos"));
        QVERIFY(document.pages[0].findAll("QRDBText_RAZAO_SOCIAL").empty());
    }
};

QTEST_MAIN(tst_TF_Listagem5)
#include "tst_TF_Listagem5.moc"
