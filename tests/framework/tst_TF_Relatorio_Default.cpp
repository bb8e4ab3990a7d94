/*
 * Runs both generations of the page frame report against the host fixture database. Row value 1
 * selects TF_Relatorio_Default and 5 selects TF_Relatorio_Default5. The tests check the company
 * logo read from LOGOTIPO, the footer's print time and page number, and how many pages an empty
 * dataset yields. The helpers write a solid-colour PNG into company 1 and build a frame by
 * generation.
 */
#include "framework/TF_Relatorio_Default.h"
#include "framework/TF_Relatorio_Default5.h"
#include "support/HostFixture.h"

#include "platform/db/Dataset.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QtTest>

namespace {
// The image is a single colour, so the pixel at (0, 0) is enough to tell which logo the report
// read.
QByteArray pngOf(const QColor& colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// forDatabase adapts the statement to the fixture's connection. The update always targets company
// 1.
void setLogo(QSqlDatabase& db, const QVariant& logo) {
    QSqlQuery update(db);
    update.prepare(
        hostdb::forDatabase(db, "UPDATE TORVA_FIS__EMPRESA SET LOGOTIPO = ? WHERE CODIGO_EMPRESA = 1"));
    update.addBindValue(logo);
    QVERIFY(update.exec());
}

// Any value other than 1 gives the second generation.
std::unique_ptr<PageFrameReport> frameOf(int generation) {
    if (generation == 1)
        return std::make_unique<TF_Relatorio_Default>();
    return std::make_unique<TF_Relatorio_Default5>();
}
} // namespace

class tst_TF_Relatorio_Default : public QObject {
    Q_OBJECT
private slots:
    void generations_data() {
        QTest::addColumn<int>("generation");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 5;
    }

    // The company's logo is loaded once per report: a logo changed afterwards is not read again; a
    // company without a logo prints an empty image; a disabled image is not loaded at all.
    void logo_data() { generations_data(); }
    void logo() {
        QFETCH(int, generation);
        HostFixture host;
        setLogo(host.db, pngOf(Qt::red));
        auto frame = frameOf(generation);
        // Laying out the same frame twice: the second layout still shows red after the row is
        // changed to blue, because the logo is read only once.
        const report::Page first = frame->layout().pages.at(0);
        QCOMPARE(first.find("QRImage1")->image.pixelColor(0, 0), QColor(Qt::red));
        setLogo(host.db, pngOf(Qt::blue));
        QCOMPARE(frame->layout().pages.at(0).find("QRImage1")->image.pixelColor(0, 0), QColor(Qt::red));

        // A null QByteArray variant stores NULL in the logo column.
        setLogo(host.db, QVariant(QMetaType(QMetaType::QByteArray)));
        auto noLogo = frameOf(generation);
        const report::Page page = noLogo->layout().pages.at(0);
        QVERIFY(page.find("QRImage1")->image.isNull());
        QVERIFY(page.texts().contains("Título do Relatório"));

        setLogo(host.db, pngOf(Qt::red));
        auto disabled = frameOf(generation);
        // The image is disabled before the first layout, so nothing may be loaded into it.
        disabled->QRImage1->enabled = false;
        disabled->layout();
        QVERIFY(disabled->QRImage1->image.isNull());
    }

    // The footer shows the time of printing and the page number at the right end of the band.
    void footer_data() { generations_data(); }
    void footer() {
        QFETCH(int, generation);
        HostFixture host;
        auto frame = frameOf(generation);
        // Passing a fixed time makes the footer text predictable: day/month/year and 24-hour time.
        const QDateTime printed(QDate(2024, 3, 5), QTime(14, 30, 5));
        const report::Page page = frame->layout(printed).pages.at(0);
        QCOMPARE(page.find("QRSysData1")->text, QString("05/03/2024 14:30:05"));
        QCOMPARE(page.find("QRSysData2")->text, QString("1"));
        // The page number's right edge must sit at 200, the band's right end, within
        // floating-point tolerance.
        QVERIFY(qAbs(page.find("QRSysData2")->rect.right() - 200) < 1e-9);
        QVERIFY(page.texts().contains("Emissão:"));
        QVERIFY(page.texts().contains("Página:"));
    }

    // An empty dataset: the first generation prints nothing, the second its frame.
    void emptyDataset_data() {
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("pages");
        QTest::newRow("first") << 1 << 0;
        QTest::newRow("second") << 5 << 1;
    }
    void emptyDataset() {
        QFETCH(int, generation);
        QFETCH(int, pages);
        HostFixture host;
        db::Dataset none;
        none.setSql({"SELECT CODIGO_EMPRESA FROM TORVA_FIS.EMPRESA WHERE 1 = 0"});
        auto frame = frameOf(generation);
        frame->setDataSet(&none);
        QCOMPARE(int(frame->layout().pages.size()), pages);
    }
};

QTEST_MAIN(tst_TF_Relatorio_Default)
#include "tst_TF_Relatorio_Default.moc"
