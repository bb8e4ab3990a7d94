#pragma once
// The fixture's companies in a data grid whose columns a test chooses, for the listing reports.

#include "support/HostFixture.h"

#include "platform/db/Dataset.h"
#include "platform/report/Band.h"
#include "platform/report/Units.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"

struct ListingFixture {
    struct Column {
        QString field;
        int width;
        bool visible = true;
    };

    HostFixture host;
    db::Dataset companies;
    ui::DataSource source;
    ui::DBGrid grid{"DBGrid1"};

    explicit ListingFixture(const QList<Column>& columns) {
        companies.setSql({"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, CIDADE, UF",
                          "  FROM TORVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"});
        companies.open();
        source.setDataSet(&companies);
        grid.setDataSource(&source);
        for (const Column& column : columns) {
            const int index = grid.addColumn(column.field, column.field.toLower(), column.width);
            grid.setColumnVisible(index, column.visible);
        }
    }

    /// Left edges in report pixels of the items of a band, by field name.
    static QMap<QString, int> lefts(const report::Band& band, const QString& prefix) {
        QMap<QString, int> found;
        for (const auto& item : band.items())
            if (item->name.startsWith(prefix))
                found[item->name.mid(prefix.size())] = qRound(report::pixelsOf(item->rect.left()));
        return found;
    }
};
