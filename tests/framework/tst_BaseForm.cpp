// The four base windows, driven with keys as a user would.
#include "framework/TF_Global_Form.h"
#include "framework/TF_Global_Form5.h"
#include "framework/TF_Single_Form.h"
#include "framework/TF_Single_Form5.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A derived window as the module writes them: its own exit handler calls the inherited one first.
template <class Base> class DerivedWindow : public Base {
public:
    // The flag is read after the base constructor has run. So createdAfterPendingEvents is true
    // only if base construction processed the queued event first.
    explicit DerivedWindow(bool* pendingEventRan = nullptr) {
        if (pendingEventRan)
            createdAfterPendingEvents = *pendingEventRan;
        // The widgets are added in this order so the Enter tests can expect focus to move DBEdit1,
        // DBEdit2, Memo1, DBGrid1.
        auto* layout = new QVBoxLayout(this->body());
        for (const char* name : {"DBEdit1", "DBEdit2"}) {
            auto* edit = new QLineEdit;
            edit->setObjectName(name);
            layout->addWidget(edit);
        }
        auto* memo = new QPlainTextEdit;
        memo->setObjectName("Memo1");
        layout->addWidget(memo);
        // Two rows and three columns: column 2 is the last one, which the grid test uses to check
        // that Enter wraps back to column 0.
        auto* grid = new QTableWidget(2, 3);
        grid->setObjectName("DBGrid1");
        layout->addWidget(grid);
        auto* last = new QLineEdit;
        last->setObjectName("DBEdit3");
        layout->addWidget(last);
    }

    // This counts the call and then chains to the inherited handler, so a test can tell whether
    // Esc reached B_Sair's default action.
    void B_SairClick() override {
        ++exits;
        Base::B_SairClick();
    }

    int exits = 0;
    bool createdAfterPendingEvents = false;
};

// Any name that is not one of the first three falls through to TF_Single_Form5.
std::unique_ptr<BaseForm> makeWindow(const QString& cls, bool* pendingEventRan = nullptr) {
    if (cls == "TF_Global_Form")
        return std::make_unique<DerivedWindow<TF_Global_Form>>(pendingEventRan);
    if (cls == "TF_Global_Form5")
        return std::make_unique<DerivedWindow<TF_Global_Form5>>(pendingEventRan);
    if (cls == "TF_Single_Form")
        return std::make_unique<DerivedWindow<TF_Single_Form>>(pendingEventRan);
    return std::make_unique<DerivedWindow<TF_Single_Form5>>(pendingEventRan);
}

// Only the two single forms are cast, so a global window gives -1, which never equals an expected
// count.
int exitsOf(BaseForm* window) {
    if (auto* w = dynamic_cast<DerivedWindow<TF_Single_Form>*>(window))
        return w->exits;
    if (auto* w = dynamic_cast<DerivedWindow<TF_Single_Form5>*>(window))
        return w->exits;
    return -1;
}

// The test waits for activation so that simulated keys reach the focused widget and not an
// inactive window.
bool showActive(QWidget* window) {
    window->show();
    return QTest::qWaitForWindowActive(window);
}

// Adds one data row per single-form class, for the tests that only apply to windows with the key
// rule.
void addSingleColumns() {
    QTest::addColumn<QString>("cls");
    QTest::newRow("TF_Single_Form") << "TF_Single_Form";
    QTest::newRow("TF_Single_Form5") << "TF_Single_Form5";
}

} // namespace

class tst_BaseForm : public QObject {
    Q_OBJECT
private slots:
    void windowSettings_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<bool>("sizable");
        QTest::addColumn<bool>("keyPreview");
        QTest::addColumn<QColor>("textColor"); // invalid: the system's window-text colour
        QTest::addColumn<bool>("spacer");

        // The rows pair a border style with key preview. Only the second-generation classes ("5")
        // set an explicit text colour and add the toolbar spacer.
        QTest::newRow("TF_Global_Form") << "TF_Global_Form" << false << false << QColor() << false;
        QTest::newRow("TF_Single_Form") << "TF_Single_Form" << true << true << QColor() << false;
        QTest::newRow("TF_Global_Form5") << "TF_Global_Form5" << false << false << QColor(Qt::white) << true;
        QTest::newRow("TF_Single_Form5") << "TF_Single_Form5" << true << true << QColor(Qt::black) << true;
    }

    void windowSettings() {
        QFETCH(QString, cls);
        QFETCH(bool, sizable);
        QFETCH(bool, keyPreview);
        QFETCH(QColor, textColor);
        QFETCH(bool, spacer);

        auto window = makeWindow(cls);
        window->resize(500, 300);
        QVERIFY(showActive(window.get()));

        QCOMPARE(window->windowTitle(), QString("<Inserir um Título>"));
        QCOMPARE(window->font().family(), QString("MS Sans Serif"));
        QCOMPARE(window->font().pointSize(), 8);
        // An invalid colour in the data means the application palette's window-text colour.
        const QColor expectedText =
            textColor.isValid() ? textColor : QApplication::palette().color(QPalette::WindowText);
        QCOMPARE(window->palette().color(QPalette::WindowText), expectedText);
        QCOMPARE(window->keyPreview(), keyPreview);
        QCOMPARE(window->borderStyle(),
                 sizable ? BaseForm::BorderStyle::Sizeable : BaseForm::BorderStyle::Single);
        // A fixed-border window must have equal minimum and maximum sizes; a sizeable one must
        // not.
        QCOMPARE(window->minimumSize() == window->maximumSize(), !sizable);
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A tolerance of one pixel allows for rounding when centring on an odd-sized screen.
        QVERIFY(qAbs(window->frameGeometry().center().x() -
                     window->screen()->availableGeometry().center().x()) <= 1);
        QVERIFY(qAbs(window->frameGeometry().center().y() -
                     window->screen()->availableGeometry().center().y()) <= 1);

        auto* strip = window->findChild<QWidget*>("Panel_ToolBar");
        auto* top = window->findChild<QWidget*>("Panel_TopToolBar");
        auto* toolBar = window->findChild<QWidget*>("ToolBar1");
        auto* bevel = window->findChild<QWidget*>("Bevel_Panel");
        QVERIFY(strip && top && toolBar && bevel);
        // The 37-pixel strip holds the 5-pixel top panel and the toolbar, which covers y 5 to 34.
        // The 3-pixel bevel covers y 34 to 37, so it overlaps the toolbar's last pixel row.
        QCOMPARE(strip->geometry(), QRect(0, 0, 500, 37));
        QCOMPARE(top->geometry(), QRect(0, 0, 500, 5));
        QCOMPARE(toolBar->geometry(), QRect(0, 5, 500, 30));
        QCOMPARE(bevel->geometry(), QRect(0, 34, 500, 3));
        for (QWidget* white : {strip, top, toolBar}) {
            QVERIFY(white->autoFillBackground());
            QCOMPARE(white->palette().color(QPalette::Window), QColor(Qt::white));
        }
        auto* separator = window->findChild<QWidget*>("Panel_Separator_1");
        QCOMPARE(separator != nullptr, spacer);
        if (separator) {
            QCOMPARE(separator->parentWidget(), toolBar);
            // A 1-pixel spacer at x 0 is why B_Sair starts at x 1 in the second-generation row of
            // exitControls.
            QCOMPARE(separator->size(), QSize(1, 26));
            QCOMPARE(separator->x(), 0);
        }
        // The popup menu exists exactly when key preview is on.
        QCOMPARE(window->findChild<QMenu*>("PopupMenu3") != nullptr, keyPreview);
    }

    void exitControls_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<int>("x"); // first button, after the spacer in the second generation
        QTest::addColumn<Qt::ToolButtonStyle>("layout");

        QTest::newRow("TF_Single_Form")
            << "TF_Single_Form"
            << "Cerra la pantalla" << 80 << "&Salir" << 0 << Qt::ToolButtonTextBesideIcon;
        QTest::newRow("TF_Single_Form5")
            << "TF_Single_Form5"
            << "Fechar a tela" << 65 << "&Sair" << 1 << Qt::ToolButtonTextUnderIcon;
    }

    void exitControls() {
        QFETCH(QString, cls);
        QFETCH(QString, hint);
        QFETCH(int, width);
        QFETCH(QString, menuCaption);
        QFETCH(int, x);
        QFETCH(Qt::ToolButtonStyle, layout);

        auto window = makeWindow(cls);
        QVERIFY(showActive(window.get()));
        auto* exit = window->findChild<ui::SpeedButton*>("B_Sair");
        QVERIFY(exit);
        QCOMPARE(exit->parentWidget(), window->toolBar());
        QCOMPARE(exit->text(), QString("&Sair"));
        QCOMPARE(exit->hint(), hint);
        // B_Sair's x comes from the data row: 0, or 1 after the second generation's spacer. Its
        // width is 80 or 65.
        QCOMPARE(exit->geometry(), QRect(x, 0, width, 26));
        QCOMPARE(exit->toolButtonStyle(), layout);
        auto* item = window->findChild<QAction*>("Sair1");
        QVERIFY(item);
        QCOMPARE(item->text(), menuCaption);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_Escape));
    }

    void escExitsThroughB_Sair_data() { addSingleColumns(); }

    void escExitsThroughB_Sair() {
        QFETCH(QString, cls);
        auto window = makeWindow(cls);
        int result = -1;
        // The hook runs while ModalRunner shows the window. It presses Esc from DBEdit2 and
        // records whether the window is still visible afterwards.
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            QVERIFY(w->isActiveWindow());
            w->findChild<QLineEdit*>("DBEdit2")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            result = w->isVisible() ? 1 : 0;
        });
        // Esc must end the modal run as a rejection, with the window hidden.
        QCOMPARE(ui::ModalRunner::exec(window.get()), int(QDialog::Rejected));
        QCOMPARE(result, 0);
        // One exit means Esc went through the overridden B_SairClick exactly once.
        QCOMPARE(exitsOf(window.get()), 1);
    }

    // A window that binds B_Sair to a handler of its own gets that handler on Esc.
    void escRunsTheHandlerBoundToB_Sair_data() { addSingleColumns(); }

    void escRunsTheHandlerBoundToB_Sair() {
        QFETCH(QString, cls);
        auto window = makeWindow(cls);
        int ownHandler = 0;
        // Replacing the button's click handler redirects Esc to it. The window stays open because
        // the inherited exit is never called.
        window->findChild<ui::SpeedButton*>("B_Sair")->setOnClick([&] { ++ownHandler; });
        QVERIFY(showActive(window.get()));
        window->findChild<QLineEdit*>("DBEdit1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(ownHandler, 1);
        QVERIFY(window->isVisible());
        QCOMPARE(exitsOf(window.get()), 0);
    }

    void enterMovesToTheNextField_data() { addSingleColumns(); }

    void enterMovesToTheNextField() {
        QFETCH(QString, cls);
        auto window = makeWindow(cls);
        QVERIFY(showActive(window.get()));
        auto* first = window->findChild<QLineEdit*>("DBEdit1");
        // The spy shows that the edit never received the Return key: the form consumed it to move
        // focus.
        QSignalSpy returnPressed(first, &QLineEdit::returnPressed);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("DBEdit2"));
        QCOMPARE(returnPressed.count(), 0); // consumed: the edit never saw it
        // The keypad Enter key must behave like Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Memo1"));
    }

    void enterInAGridSelectsTheNextColumn_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("expected");
        for (const char* cls : {"TF_Single_Form", "TF_Single_Form5"}) {
            // From column 1, Enter goes to column 2 in the same row.
            QTest::addRow("%s middle", cls) << cls << 1 << 2;
            // From the last column, 2, Enter wraps to column 0 without changing the row.
            QTest::addRow("%s last to first", cls) << cls << 2 << 0;
        }
    }

    void enterInAGridSelectsTheNextColumn() {
        QFETCH(QString, cls);
        QFETCH(int, column);
        QFETCH(int, expected);
        auto window = makeWindow(cls);
        QVERIFY(showActive(window.get()));
        auto* grid = window->findChild<QTableWidget*>("DBGrid1");
        grid->setFocus();
        grid->setCurrentCell(1, column);
        QSignalSpy activated(grid, &QAbstractItemView::activated);

        QTest::keyClick(grid, Qt::Key_Return);

        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), expected);
        // Besides moving the column, the key is also passed on to the grid, which emits activated
        // once.
        QCOMPARE(activated.count(), 1); // the key went on to the grid
    }

    // Enter while a cell is being edited stores the cell and goes on to the next column.
    void enterInAGridCellEditor_data() { addSingleColumns(); }

    void enterInAGridCellEditor() {
        QFETCH(QString, cls);
        auto window = makeWindow(cls);
        QVERIFY(showActive(window.get()));
        auto* grid = window->findChild<QTableWidget*>("DBGrid1");
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        // If cell (0,0) has no item, the comma expression creates one first, so editItem always
        // has an item to edit.
        grid->editItem(grid->item(0, 0) ? grid->item(0, 0)
                                        : (grid->setItem(0, 0, new QTableWidgetItem), grid->item(0, 0)));
        // While editing, focus sits in the cell editor, which must be a widget other than the grid
        // itself.
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid);
        QTest::keyClicks(editor, "12");
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the typed "12" to the item before moving to column 1 and returning focus
        // to the grid.
        QCOMPARE(grid->item(0, 0)->text(), QString("12"));
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    void enterInAMultiLineBox_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("TF_Single_Form moves on") << "TF_Single_Form"
                                                 << "a"
                                                 << "DBGrid1";
        // TF_Single_Form5 lets the memo keep Enter as a line break, while TF_Single_Form moves on
        // to the grid and leaves only "a".
        QTest::newRow("TF_Single_Form5 keeps the line break") << "TF_Single_Form5"
                                                              << "a\n"
                                                              << "Memo1";
    }

    void enterInAMultiLineBox() {
        QFETCH(QString, cls);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        auto window = makeWindow(cls);
        QVERIFY(showActive(window.get()));
        auto* memo = window->findChild<QPlainTextEdit*>("Memo1");
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A);
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(memo->toPlainText(), text);
    }

    // The global windows have no key rule: Enter and Esc do nothing of their own.
    void globalWindowsLeaveEnterAndEscAlone_data() {
        QTest::addColumn<QString>("cls");
        QTest::newRow("TF_Global_Form") << "TF_Global_Form";
        QTest::newRow("TF_Global_Form5") << "TF_Global_Form5";
    }

    void globalWindowsLeaveEnterAndEscAlone() {
        QFETCH(QString, cls);
        auto window = makeWindow(cls);
        QVERIFY(showActive(window.get()));
        auto* first = window->findChild<QLineEdit*>("DBEdit1");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QTest::keyClick(first, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(window->isVisible());
        // Calling the exit handler directly still closes a global window; only the key binding is
        // absent.
        window->B_SairClick();
        QVERIFY(!window->isVisible());
    }

    void creationProcessesPendingEventsFirst_data() { addSingleColumns(); }

    void creationProcessesPendingEventsFirst() {
        QFETCH(QString, cls);
        bool pendingEventRan = false;
        // The lambda is queued before the window exists. It runs before the derived constructor
        // only if base construction processes pending events.
        QMetaObject::invokeMethod(
            this, [&] { pendingEventRan = true; }, Qt::QueuedConnection);
        auto window = makeWindow(cls, &pendingEventRan);
        // The cast matches the class that makeWindow built for this cls.
        if (cls == "TF_Single_Form")
            QVERIFY(static_cast<DerivedWindow<TF_Single_Form>*>(window.get())->createdAfterPendingEvents);
        else
            QVERIFY(static_cast<DerivedWindow<TF_Single_Form5>*>(window.get())->createdAfterPendingEvents);
    }

    // A picture for people: TORVA_SCREENSHOT=<file.png> saves a TF_Single_Form5 with two buttons.
    void screenshot() {
        // The test is skipped unless the variable names a file to write.
        const QString file = qEnvironmentVariable("TORVA_SCREENSHOT");
        if (file.isEmpty())
            QSKIP("TORVA_SCREENSHOT not set");
        DerivedWindow<TF_Single_Form5> window;
        window.setWindowTitle("Inconsistências Contábeis");
        window.toolBar()->addButton("B_Imprime", "&Imprime", "Imprimir o relatório");
        window.toolBar()->addDivider();
        // The button is disabled so the picture also shows how a disabled button looks.
        window.toolBar()->addButton("B_Filtro", "&Filtro", "Filtra os dados")->setEnabled(false);
        window.resize(520, 360);
        QVERIFY(showActive(&window));
        QVERIFY(window.grab().save(file));
    }
};

QTEST_MAIN(tst_BaseForm)
#include "tst_BaseForm.moc"
