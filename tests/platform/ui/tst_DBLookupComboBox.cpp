#include "GridTestData.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DataSource.h"

#include <QSignalSpy>
#include <QtTest>

class tst_DBLookupComboBox : public QObject {
    Q_OBJECT

    struct Setup {
        HostFixture host;
        db::Dataset companies;
        ui::DataSource companyList;
        ui::DBLookupComboBox combo{"Combo_Empresa"};
        Setup() {
            companies.setSql(
                {"select codigo_empresa, razao_social from torva_fis.empresa order by razao_social"});
            companyList.setDataSet(&companies);
            combo.setListSource(&companyList);
            combo.setKeyField("CODIGO_EMPRESA");
            combo.setListField("RAZAO_SOCIAL");
            companies.open();
        }
        int rowOf(int code) {
            for (int row = 0; row < companies.fetchedCount(); ++row)
                if (companies.valueAt(row, 0).toInt() == code)
                    return row;
            return -1;
        }
    };

private slots:
    // Unbound: choosing an entry makes its row the list's current row; so does a key set by code.
    void unboundChoiceMovesTheList() {
        Setup s;
        QCOMPARE(s.combo.count(), s.companies.fetchedCount());
        QSignalSpy clicks(&s.combo, &ui::DBLookupComboBox::clicked);
        const int last = s.combo.count() - 1;
        emit s.combo.activated(last); // what a choice with mouse or keys sends
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(s.companies.currentRow(), last);
        QCOMPARE(s.combo.keyValue().toInt(), s.companies.fieldByName("CODIGO_EMPRESA").asInteger());

        s.combo.setKeyValue(hostdb::fixture::filial);
        QCOMPARE(s.companies.currentRow(), s.rowOf(hostdb::fixture::filial));
        QCOMPARE(s.combo.text(), s.companies.fieldByName("RAZAO_SOCIAL").asString());
        QCOMPARE(clicks.size(), 1); // a key set by code is no click

        s.combo.setKeyValue(999);
        QCOMPARE(s.combo.currentIndex(), -1);
    }

    // Reopening the list keeps the chosen key shown.
    void reopenedListKeepsTheKey() {
        Setup s;
        s.combo.setKeyValue(hostdb::fixture::semCentral);
        s.companies.reopen();
        QCOMPARE(s.combo.keyValue().toInt(), hostdb::fixture::semCentral);
        QCOMPARE(s.combo.itemData(s.combo.currentIndex()).toInt(), hostdb::fixture::semCentral);
    }

    // Bound: the choice is written into the field of the other data source, which must be editable.
    void boundChoiceWritesTheField() {
        Setup s;
        createItems(s.host.db, 2);
        db::Dataset items;
        items.setSql({"SELECT ID, PRICE FROM ITEMS ORDER BY ID"});
        ui::DataSource itemSource;
        itemSource.setDataSet(&items);
        itemSource.setAutoEdit(false);
        s.combo.setDataSource(&itemSource);
        s.combo.setDataField("PRICE");
        items.open();
        const int filial = s.rowOf(hostdb::fixture::filial);

        emit s.combo.activated(filial); // browsing, automatic edit off: refused
        QCOMPARE(items.state(), db::Dataset::State::Browse);
        QCOMPARE(s.combo.currentIndex(), -1); // PRICE 1000.5 is no company

        items.edit();
        emit s.combo.activated(filial);
        QCOMPARE(items.fieldByName("PRICE").asInteger(), qint64(hostdb::fixture::filial));
        QCOMPARE(s.companies.currentRow(), filial);
    }
};

QTEST_MAIN(tst_DBLookupComboBox)
#include "tst_DBLookupComboBox.moc"
