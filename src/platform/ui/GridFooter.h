#pragma once
// The footer line of a data grid: summary texts under their columns, following the columns' places
// as they scroll and resize.

#include <QHash>
#include <QWidget>

class QTableView;

namespace ui {

class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(QTableView* view);

    void setText(int column, const QString& text, Qt::Alignment alignment);
    QString text(int column) const { return texts_.value(column); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* view_;
    QHash<int, QString> texts_;
    QHash<int, Qt::Alignment> alignments_;
};

} // namespace ui
