/*
 * Tests ui::DBGrid bound through a ui::DataSource to a db::Dataset over the ITEMS table that
 * createItems fills in the HostFixture database. Each slot builds its own Setup, which wires
 * dataset, source and grid without opening the dataset, so a test can add columns or footers
 * before opening it. The checks cover fetching in batches as the view scrolls, the current row
 * kept in step both ways, own columns with titles, widths, masks and alignment, the colours a cell
 * is drawn in and the drawing hook, the no-data text, tooltips for cut cells, the title and
 * double-click signals, the footer count, and editing.
 */
#include "GridTestData.h"
#include "platform/i18n/GridTexts.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DatasetModel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

class tst_DBGrid : public QObject {
    Q_OBJECT

    struct Setup {
        HostFixture host;
        db::Dataset items;
        ui::DataSource source;
        // The grid's name is passed to its constructor.
        ui::DBGrid grid{"DBGrid1"};
        // Creates the requested number of rows and binds everything, but leaves the dataset
        // closed; each test calls open itself.
        explicit Setup(int rows) {
            createItems(host.db, rows);
            items.setSql({"SELECT ID, NAME, PRICE FROM ITEMS ORDER BY ID"});
            source.setDataSet(&items);
            grid.setDataSource(&source);
            // A fixed size gives the viewport a known height and width, so how many rows it needs
            // and how much room a cell has do not depend on a default size.
            grid.resize(400, 300);
        }
    };

private slots:
    // A large list opens with its first batch only; scrolling to the end fetches more as needed.
    void fetchesRowsAsTheViewScrolls() {
        // 5000 rows lie far beyond the first batch of 100, so the counts show how much was really
        // fetched.
        Setup s(5000);
        s.items.open();
        s.grid.show();
        // The view must be laid out before its row count is read, since fetching follows what the
        // viewport shows.
        QVERIFY(QTest::qWaitForWindowExposed(&s.grid));
        QCOMPARE(s.items.fetchedCount(), 100);
        QCOMPARE(s.grid.model()->rowCount(), 100);
        s.grid.scrollToBottom();
        // Lets the fetch the scroll asked for run before the counts are read.
        QCoreApplication::processEvents();
        QVERIFY(s.items.fetchedCount() > 100);
        // Only enough rows to fill the view at the bottom are fetched, not the whole table.
        QVERIFY(s.items.fetchedCount() < 5000);
        QCOMPARE(s.grid.model()->rowCount(), s.items.fetchedCount());
        // Row index 150 holds ID 151, since IDs start at 1; its NAME is "item 151".
        QCOMPARE(s.grid.model()->index(150, 1).data().toString(), QString("item 151"));
    }

    // The view follows the dataset's current row and the dataset follows the view's.
    void currentRowFollowsBothWays() {
        // 300 rows put row 250 beyond the first batch of 100, so moveTo has to fetch it.
        Setup s(300);
        s.items.open();
        s.grid.show();
        QCOMPARE(s.grid.currentIndex().row(), 0);
        s.items.moveTo(250); // beyond the first batch: fetched by the move
        QCOMPARE(s.grid.currentIndex().row(), 250);
        s.grid.setCurrentIndex(s.grid.model()->index(7, 2));
        QCOMPARE(s.items.currentRow(), 7);
        // Rows are zero-based and IDs start at 1, so row 7 holds ID 8.
        QCOMPARE(s.items.fieldByName("ID").asInteger(), 8);
        QCOMPARE(s.grid.selectedIndex(), 2); // the column stays the selected one
        QTest::keyClick(&s.grid, Qt::Key_Down);
        QCOMPARE(s.items.currentRow(), 8);
        // Closing the dataset empties the model to zero rows.
        s.items.close();
        QCOMPARE(s.grid.model()->rowCount(), 0);
    }

    // Automatic columns show every field; columns of its own replace them, with titles, widths,
    // masks and alignment.
    void columnsTitlesMasksAndAlignment() {
        Setup s(3);
        s.items.open();
        // With no own columns the grid shows one column for each of the three selected fields,
        // titled with the field name.
        QCOMPARE(s.grid.columnCount(), 3);
        QCOMPARE(s.grid.model()->headerData(2, Qt::Horizontal).toString(), QString("PRICE"));

        ui::GridColumn price;
        price.fieldName = "price";
        price.title = "Preço";
        price.width = 90;
        price.titleAlignment = Qt::AlignHCenter;
        price.displayMask = "###,##0.00";
        // The first own column replaces the automatic ones, so after two additions the grid has
        // two columns.
        s.grid.addColumn("NAME", "Nome", 120);
        s.grid.addColumn(price);
        QCOMPARE(s.grid.columnCount(), 2);
        QCOMPARE(s.grid.columnWidth(1), 90);
        QCOMPARE(s.grid.model()->headerData(1, Qt::Horizontal).toString(), QString("Preço"));
        // A title aligned only horizontally is reported centred vertically as well.
        QCOMPARE(s.grid.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignHCenter | Qt::AlignVCenter));
        // Row 1 has PRICE 2001; the mask groups thousands with '.' and shows two decimals after
        // ','.
        QCOMPARE(s.grid.model()->index(1, 1).data().toString(), QString("2.001,00"));
        // The number column is aligned right and the text column left.
        QVERIFY(s.grid.model()->index(1, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        QVERIFY(s.grid.model()->index(1, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
        QCOMPARE(s.grid.columnField(1)->fieldName(), QString("PRICE"));

        // Renaming a title leaves its width at 90.
        s.grid.setColumnTitle(1, "Valor");
        QCOMPARE(s.grid.model()->headerData(1, Qt::Horizontal).toString(), QString("Valor"));
        QCOMPARE(s.grid.columnWidth(1), 90);
    }

    // Default drawing: the current row in white on the selection colour while the grid has the
    // focus, in the window colour otherwise; the hook sees each row's own values and may recolour.
    void cellDrawingDefaultAndHook() {
        Setup s(4);
        s.items.open();
        s.grid.show();
        // Focus only moves inside an active window, and the colours checked here depend on focus.
        QVERIFY(QTest::qWaitForWindowActive(&s.grid));
        // Row 1, holding ID 2, becomes the current row.
        s.items.moveTo(1);

        // Without focus the current row is still marked selected but keeps the window's Base
        // colour.
        s.grid.clearFocus();
        ui::GridCell unfocused = s.grid.cellToDraw(1, 0);
        QVERIFY(unfocused.selected);
        QVERIFY(!unfocused.focused);
        QCOMPARE(unfocused.background, s.grid.palette().color(QPalette::Base));

        s.grid.setFocus();
        ui::GridCell current = s.grid.cellToDraw(1, 0);
        QVERIFY(current.focused);
        QCOMPARE(current.fontColor, QColor(Qt::white));
        QCOMPARE(current.background, s.grid.palette().color(QPalette::Active, QPalette::Highlight));
        // A row that is not current draws its text in the palette's Text colour.
        QCOMPARE(s.grid.cellToDraw(2, 0).fontColor, s.grid.palette().color(QPalette::Text));

        // The hook reads the row's ID through cell.value even while drawing the NAME column.
        s.grid.setOnDrawColumnCell([](ui::GridCell& cell) {
            if (cell.selected && cell.focused)
                cell.fontColor = Qt::white;
            else
                cell.fontColor = cell.value("ID").toInt() % 2 ? Qt::blue : Qt::red;
        });
        // Row 0 holds ID 1, which is odd, so blue; row 3 holds ID 4, even, so red; row 1 is
        // current and focused, so white.
        QCOMPARE(s.grid.cellToDraw(0, 1).fontColor, QColor(Qt::blue)); // ID 1
        QCOMPARE(s.grid.cellToDraw(3, 1).fontColor, QColor(Qt::red));  // ID 4
        QCOMPARE(s.grid.cellToDraw(1, 1).fontColor, QColor(Qt::white));
        // Without a mask PRICE 3001.5 shows with a decimal comma and no grouping.
        QCOMPARE(s.grid.cellToDraw(2, 2).text, QString("3001,5"));
    }

    // With no rows the viewport paints the no-data text; two grabs that differ only in that text
    // must differ.
    void emptyListShowsTheNoDataText() {
        Setup s(0);
        s.items.open();
        i18n::GridTexts::setText(i18n::GridTexts::NoDataText, "<Sem dados>");
        QCOMPARE(ui::DBGrid::emptyText(), QString("<Sem dados>"));
        s.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.grid));
        const QImage withText = s.grid.grab().toImage();
        i18n::GridTexts::setText(i18n::GridTexts::NoDataText, "");
        const QImage withoutText = s.grid.grab().toImage();
        // Restores the default texts so later tests see them.
        i18n::GridTexts::reset();
        QVERIFY(withText != withoutText);
        // Once there are rows the text is gone.
        QSqlQuery(s.host.db).exec("INSERT INTO ITEMS VALUES (1, 'one', 1, NULL)");
        s.items.reopen();
        i18n::GridTexts::setText(i18n::GridTexts::NoDataText, "<Sem dados>");
        const QImage rowsWithText = s.grid.grab().toImage();
        i18n::GridTexts::setText(i18n::GridTexts::NoDataText, "");
        const QImage rowsWithoutText = s.grid.grab().toImage();
        i18n::GridTexts::reset();
        // Once a row exists the no-data text must not change the painting at all.
        QCOMPARE(rowsWithText, rowsWithoutText);
    }

    // A cell whose text is cut to its column shows the whole text as its tooltip; one that fits, none.
    void cutCellShowsItsTextAsTooltip() {
        Setup s(3);
        QSqlQuery q(s.host.db);
        QVERIFY(q.exec("UPDATE ITEMS SET NAME = 'PARAFUSO SEXTAVADO M8 X 30' WHERE ID = 1"));
        QVERIFY(q.exec("UPDATE ITEMS SET NAME = 'PARAFUSO SEXTAVADO M6 X 20' WHERE ID = 2"));
        QVERIFY(q.exec("UPDATE ITEMS SET NAME = 'ARRUELA' WHERE ID = 3"));
        s.items.open();
        // The column is as wide as "PARAFUSO SEXTAVADO M" plus 4 pixels, so both long names are
        // cut while "ARRUELA" fits.
        const int width = s.grid.fontMetrics().horizontalAdvance("PARAFUSO SEXTAVADO M") + 4;
        s.grid.addColumn("NAME", "Nome", width);
        s.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.grid));
        const auto tipAt = [&](int row) {
            const QRect cell = s.grid.visualRect(s.grid.model()->index(row, 0));
            // A ToolTip help event at the cell centre, as Qt sends on hover, with the position
            // given both in viewport and global coordinates.
            QHelpEvent help(QEvent::ToolTip, cell.center(), s.grid.viewport()->mapToGlobal(cell.center()));
            QCoreApplication::sendEvent(s.grid.viewport(), &help);
            // Gives an empty string when no tooltip is showing.
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipAt(2), QString());
        QCOMPARE(tipAt(0), QString("PARAFUSO SEXTAVADO M8 X 30"));
        QCOMPARE(tipAt(1), QString("PARAFUSO SEXTAVADO M6 X 20"));
        // Hides the last tooltip so it does not stay up after the test.
        QToolTip::hideText();
    }

    // A click on a title emits titleClicked with the column; a double click on a cell emits
    // dblClicked and makes that cell's row current.
    void titleClickAndDoubleClickSignals() {
        Setup s(3);
        s.items.open();
        s.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.grid));
        QSignalSpy titles(&s.grid, &ui::DBGrid::titleClicked);
        QSignalSpy doubles(&s.grid, &ui::DBGrid::dblClicked);
        QHeaderView* header = s.grid.horizontalHeader();
        // Clicks 5 pixels into the header section of column 1, halfway down the header.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.at(0).at(0).toInt(), 1);
        const QRect cell = s.grid.visualRect(s.grid.model()->index(2, 0));
        QTest::mouseDClick(s.grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(doubles.size(), 1);
        QCOMPARE(s.items.currentRow(), 2);
    }

    // The footer counts every row, not only those fetched, with the column's mask.
    void footerCountsAllRows() {
        // 1234 rows is more than the first batch of 100, so a count of only the fetched rows would
        // be wrong.
        Setup s(1234);
        s.grid.addColumn("ID", "Id", 60);
        // The footer is set before open; with mask "Total:,0" the count 1234 shows as
        // "Total:1.234".
        s.grid.setFooterCount(0, "Total:,0");
        s.items.open();
        QCOMPARE(s.grid.footerText(0), QString("Total:1.234"));
        // Index 1 has no footer count set and gives an empty string.
        QCOMPARE(s.grid.footerText(1), QString());
    }

    // A grid is read-only unless told otherwise; an editable one writes the typed value.
    void readOnlyAndEditing() {
        Setup s(3);
        s.items.open();
        QVERIFY(s.grid.isReadOnly());
        const QModelIndex name = s.grid.model()->index(1, 1);
        // While the grid is read-only its cells lack the editable flag.
        QVERIFY(!(s.grid.model()->flags(name) & Qt::ItemIsEditable));
        s.grid.setReadOnly(false);
        // Writing through the model puts the dataset into edit and sets the field; reading the
        // index back shows the new value.
        QVERIFY(s.grid.model()->setData(name, "renamed"));
        QVERIFY(s.items.isEditing());
        QCOMPARE(s.items.fieldByName("NAME").asString(), QString("renamed"));
        QCOMPARE(name.data().toString(), QString("renamed"));
    }
};

QTEST_MAIN(tst_DBGrid)
#include "tst_DBGrid.moc"
