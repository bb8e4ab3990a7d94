/*
 * Checks that nested HourglassCursor scopes put up the wait override cursor, and that no override
 * cursor is left once an exception unwinds them.
 */
#include "platform/ui/HourglassCursor.h"

#include <QApplication>
#include <QtTest>

#include <stdexcept>

class tst_HourglassCursor : public QObject {
    Q_OBJECT
private slots:
    void restoredAlsoWhenTheScopeFails() {
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        try {
            ui::HourglassCursor outer;
            {
                ui::HourglassCursor inner;
                QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            }
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // The throw leaves outer's scope by unwinding, so the final null check shows its
            // destructor still takes the cursor down.
            throw std::runtime_error("query failed");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(tst_HourglassCursor)
#include "tst_HourglassCursor.moc"
