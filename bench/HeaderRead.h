#pragma once
// The requisition list's header read, run three ways on one connection: through a dataset, through a
// raw QSqlQuery and through the SQLite C API on the translated text (on PostgreSQL: through a dataset
// and through libpq). Each reader reads every column
// of every row it passes, and returns the number of rows read.

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "tools/sql/SqlScript.h"

namespace db {
class Dataset;
}

/// Name of the requisition list's header read in the statement corpus.
constexpr char kListHeaderRead[] = "requisicao_leitura";

/// The requisition list's header read, with its binds, from the statement corpus.
SqlScript::Statement listHeaderStatement();

class HeaderRead {
public:
    using Binds = QList<QPair<QString, QVariant>>;
    static constexpr long long allRows = -1;

    /// The connection must be shared with the session "Data_Base".
    HeaderRead(const QSqlDatabase& db, const QString& oracleText, const Binds& binds);
    ~HeaderRead();

    /// Dataset: open, then Field::value() of every field and next() row by row, as a window's code
    /// walks it; then close. The dataset keeps its statement and parameters between runs, as a
    /// window's does.
    long long dataset(long long limit) const;
    /// Dataset, as a grid reads it: open, fetch everything, valueAt() of every cell; then close.
    long long datasetGrid() const;
    /// Qt SQL: prepare, bind, exec, next() and value() of every column.
    long long qtSql(long long limit) const;
    /// SQLite C API: prepare, bind, step and the column's value by its storage class; on the
    /// translated text, or on another text when one is given.
    long long sqlite(long long limit, const QString& otherText = {}) const;

    /// libpq on PostgreSQL: in a transaction, DECLARE a cursor for the translated text, FETCH `limit`
    /// rows (all when allRows) and the value of every field, CLOSE, COMMIT.
    long long libpq(long long limit) const;

    /// SQLite's plan for the translated text, one line per step.
    QStringList queryPlan() const;

    int columnCount() const { return columns_; }
    QString translatedText() const { return translated_; }

private:
    QSqlDatabase db_;
    QString oracleText_;
    QString translated_;
    Binds binds_;
    QVariantList values_; // the value of each "?" of the translated text, in order
    std::unique_ptr<db::Dataset> dataset_;
    int columns_ = 0;
};
