/*
 * Tests three focus helpers from ui. selectNextColumn moves a table view's current cell to the
 * next column shown, in the header's visual order, skipping hidden columns, wrapping from the last
 * to the first and keeping the row. focusNextControl moves the focus to the next widget that can
 * take it, wrapping around. owningItemView returns the item view a widget belongs to, itself or
 * through the viewport of a view it sits in, or null.
 */
#include "platform/ui/FocusNavigation.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

class tst_FocusNavigation : public QObject {
    Q_OBJECT
private slots:
    void selectNextColumn_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("hidden");     // -1: none
        // moveSection works on visual positions, so the logical column is first looked up by
        // visualIndex and then moved to position 0.
        QTest::addColumn<int>("movedFirst"); // logical column shown first, -1: natural order
        QTest::addColumn<int>("expected");

        QTest::newRow("next") << 0 << -1 << -1 << 1;
        QTest::newRow("last wraps to first") << 3 << -1 << -1 << 0;
        QTest::newRow("hidden column skipped") << 0 << 1 << -1 << 2;
        QTest::newRow("hidden first column skipped on wrap") << 3 << 0 << -1 << 1;
        // Shown order 3 0 1 2: after 3 comes 0, although 3 is the last column in the model.
        QTest::newRow("order shown, not model order") << 3 << -1 << 3 << 0; // shown: 3 0 1 2
        QTest::newRow("wrap in the order shown") << 2 << -1 << 3 << 3;
    }

    void selectNextColumn() {
        QFETCH(int, current);
        QFETCH(int, hidden);
        QFETCH(int, movedFirst);
        QFETCH(int, expected);

        // Two rows and four columns; starting on row 1 shows the move keeps the row.
        QStandardItemModel model(2, 4);
        QTableView grid;
        grid.setModel(&model);
        if (hidden >= 0)
            grid.setColumnHidden(hidden, true);
        if (movedFirst >= 0)
            grid.horizontalHeader()->moveSection(grid.horizontalHeader()->visualIndex(movedFirst), 0);
        grid.setCurrentIndex(model.index(1, current));

        ui::selectNextColumn(&grid);

        QCOMPARE(grid.currentIndex().row(), 1);
        QCOMPARE(grid.currentIndex().column(), expected);
    }

    void focusNextControlSkipsControlsThatCannotTakeIt() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit;
        auto* disabled = new QLineEdit;
        auto* hidden = new QLineEdit;
        auto* noFocus = new QPushButton;
        auto* last = new QPlainTextEdit;
        for (QWidget* w :
             {(QWidget*)first, (QWidget*)disabled, (QWidget*)hidden, (QWidget*)noFocus, (QWidget*)last})
            layout->addWidget(w);
        disabled->setEnabled(false);
        noFocus->setFocusPolicy(Qt::NoFocus);
        window.show();
        // Hidden only after show, so it is hidden explicitly rather than never shown.
        hidden->hide();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();

        // From first, disabled, hidden and noFocus are all skipped, so last gets the focus; the
        // next call wraps back to first.
        QVERIFY(ui::focusNextControl(&window));
        QCOMPARE(QApplication::focusWidget(), last);
        QVERIFY(ui::focusNextControl(&window));
        QCOMPARE(QApplication::focusWidget(), first);
    }

    void owningItemViewFindsTheGridOfACellEditor() {
        QStandardItemModel model(1, 1);
        QTableView grid;
        grid.setModel(&model);
        // Parented to the viewport, as a cell editor is.
        auto* editor = new QLineEdit(grid.viewport());
        QLineEdit outside;
        QCOMPARE(ui::owningItemView(&grid), &grid);
        QCOMPARE(ui::owningItemView(editor), &grid);
        QCOMPARE(ui::owningItemView(&outside), nullptr);
    }
};

QTEST_MAIN(tst_FocusNavigation)
#include "tst_FocusNavigation.moc"
