/*
 * Runs the multi-select lookup from the settings in parametrosPesquisa and returns the texts of
 * the chosen rows, or nothing when cancelled or failed. Open opens the wrapped base statement,
 * picks the active-flag column, binds the eleven fixed grid columns to the result's columns, runs
 * the first search through FormShow and shows the dialog only if that search did not already
 * confirm a row. Each search starts again from the base statement, puts the search condition
 * between the markers and appends the active-flag line. In multiple selection the SEL column of
 * each row holds the tick, changed through cached edits of Query, and resultTexts reads the ticked
 * rows.
 */
#include "TF_PesquisaGlobal5Report.h"

#include "ColumnTitles.h"

#include "bridge/ModuleLog.h"
#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace search {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {
// Grid column 0 shows the tick, columns 1 to 9 show data and column 10 carries the flag field,
// hidden.
constexpr int kTickColumn = 0;
constexpr int kLastDataColumn = 9;
constexpr int kActiveColumn = 10;
constexpr QLatin1StringView kSelField{"SEL"};
// Background of the selected row (the highlight colour of the system it imitates).
constexpr QRgb kSelectedBackground = qRgb(10, 36, 106);
} // namespace

// Eleven names: the tick column, nine data columns numbered 2 to 10, and the flag column, matching
// the indices above.
QStringList TF_PesquisaGlobal5Report::gridColumnNames() {
    QStringList names{QStringLiteral("grdColunSelecionado")};
    for (int i = 2; i <= 10; ++i)
        names << QStringLiteral("cxGrid1DBTableView1Column%1").arg(i);
    names << QStringLiteral("grdAtivo");
    return names;
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : ColumnSearchDialog(QStringLiteral("F_PesquisaGlobal5Report"), statement::operatorsStartsFirst(),
                         SearchCaption::Localizar, parent),
      pnlAtivo(new QFrame), chkAtivos(new QCheckBox), chkInativos(new QCheckBox),
      pnlMultiplasSelecao(new QFrame) {
    DBGrid1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // Cached updates keep setTick's edit and post in the dataset, with noUpdates_ as the update
    // object.
    Query->setCachedUpdates(true);
    Query->setUpdateObject(&noUpdates_);

    B_Localiza = addLocateButton([this] { B_LocalizaClick(); });

    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* active = new QHBoxLayout(pnlAtivo);
    active->setContentsMargins(2, 0, 2, 0);
    active->addWidget(chkAtivos);
    active->addWidget(chkInativos);
    addSearchPanelWidgets(pnlAtivo);
    // Only a user's click searches; the boxes set by code when showing do not.
    ui::connectGuarded(chkAtivos, &QCheckBox::clicked, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    ui::connectGuarded(chkInativos, &QCheckBox::clicked, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);

    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    // Each button is added to pnlMultiplasSelecao's layout, so that layout must be set, as the
    // next step does, before the first call.
    auto addSelectionButton = [this](const char* name, QStyle::StandardPixmap icon,
                                     void (TF_PesquisaGlobal5Report::*handler)()) {
        auto* button = new ui::SpeedButton(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setOnClick([this, handler] { (this->*handler)(); });
        pnlMultiplasSelecao->layout()->addWidget(button);
        return button;
    };
    auto* selection = new QHBoxLayout(pnlMultiplasSelecao);
    selection->setContentsMargins(2, 2, 2, 2);
    b_SelecionarTodos = addSelectionButton("b_SelecionarTodos", QStyle::SP_DialogApplyButton,
                                           &TF_PesquisaGlobal5Report::b_SelecionarTodosClick);
    b_DesmarcarTodos = addSelectionButton("b_DesmarcarTodos", QStyle::SP_DialogResetButton,
                                          &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick);
    b_InverterSelecao = addSelectionButton("b_InverterSelecao", QStyle::SP_BrowserReload,
                                           &TF_PesquisaGlobal5Report::b_InverterSelecaoClick);
    selection->addStretch();
    // The body's layout is taken to be a QVBoxLayout, and the selection panel is appended to it.
    static_cast<QVBoxLayout*>(body()->layout())->addWidget(pnlMultiplasSelecao);
    // Runs once the checkboxes and the three buttons exist.
    retranslateTexts();

    // The fixed column set, bound to the statement's columns when a list opens.
    for (const QString& name : gridColumnNames()) {
        ui::GridColumn column;
        // Only the first, tick column gets the blank title and stays editable; every column starts
        // hidden until bindColumns.
        column.title = name == gridColumnNames().first() ? QStringLiteral(" ") : QString();
        column.titleAlignment = Qt::AlignCenter;
        column.readOnly = name != gridColumnNames().first();
        column.visible = false;
        DBGrid1->addColumn(column);
    }
    DBGrid1->setOnDrawColumnCell([this](ui::GridCell& cell) {
        // The tick cell shows ☑ when SEL is "1" and ☐ otherwise.
        if (cell.column == kTickColumn)
            cell.text = cell.value(kSelField).toString() == QLatin1String("1") ? QStringLiteral("☑")
                                                                               : QStringLiteral("☐");
        if (cell.selected) {
            cell.fontColor = Qt::white;
            cell.background = QColor(kSelectedBackground);
        } else {
            // A row is drawn red only when the flag panel is visible, a flag field is named and
            // its value is not "1"; for example ATIVO 0 shows red.
            const bool active = !pnlAtivo->isVisibleTo(this) || activeField_.isEmpty() ||
                                cell.value(activeField_).toString() == QLatin1String("1");
            cell.fontColor = active ? QColor(Qt::black) : QColor(Qt::red);
        }
    });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Example: a click on the tick cell of a row whose SEL is "1" writes 0; in single
        // selection or without a SEL column nothing happens.
        if (multiple_ && index.column() == kTickColumn && Query->findField(kSelField) &&
            Query->moveTo(index.row()))
            setTick(index.row(), Query->fieldByName(kSelField).asString() != QLatin1String("1"));
    });
}

// Left empty, so a title click neither orders nor rewrites the statement here.
void TF_PesquisaGlobal5Report::DBGrid1TitleClick(int) {
    // The ordering by title click belongs to the other dialogs.
}

// The tick needs multiple selection, a SEL column and recNo above zero; without them the double
// click only confirms.
void TF_PesquisaGlobal5Report::DBGrid1DblClick() {
    // In multiple selection the row is ticked before it is confirmed.
    if (multiple_ && Query->findField(kSelField) && Query->recNo() > 0)
        setTick(Query->currentRow(), true);
    ColumnSearchDialog::DBGrid1DblClick();
}

void TF_PesquisaGlobal5Report::openBase() {
    Query->close();
    // Always built from parametrosPesquisa.Sql, so earlier conditions and flag lines are dropped.
    Query->setSql(statement::wrappedReport(parametrosPesquisa.Sql));
    Query->open();
}

void TF_PesquisaGlobal5Report::retranslateTexts() {
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setHint(tr("Selecionar Todos"));
    b_DesmarcarTodos->setHint(tr("Desmarcar Todos"));
    b_InverterSelecao->setHint(tr("Inverter Seleção"));
}

void TF_PesquisaGlobal5Report::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    ColumnSearchDialog::changeEvent(event);
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> texts;
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        // Set first, because bindColumns, the draw callback and the click handlers depend on it.
        multiple_ = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multiple_);

        openBase();
        // The flag is offered for a column of the result, not for the word anywhere in the text.
        if (p.nomeCampoAtivo.isEmpty() && Query->findField(QStringLiteral("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        // Upper-cased for the comparison with field names in bindColumns.
        activeField_ = p.nomeCampoAtivo.toUpper();
        pnlAtivo->setVisible(!activeField_.isEmpty());
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        bindColumns();
        // DefaultField and DefaultOperator are 1-based texts: "3" selects item 2, and a text that
        // is not a number gives -1, no item.
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);

        // Reset to Rejected so an Accepted left from the last use is not taken for a confirmation
        // by the first search.
        setResult(QDialog::Rejected);
        FormShow();
        // The first search may already have confirmed the only row found.
        const bool ok = result() == QDialog::Accepted || runModal();
        if (ok)
            texts = resultTexts();
        // The parameters are reset on both the normal and the failing path.
        resetParameters();
    } catch (const std::exception& error) {
        // A search that fails gives no selection, as if it had been cancelled (a refusal has
        // shown its message already).
        if (!dynamic_cast<const db::EAbort*>(&error))
            bridge::warnNoResult("multi-select search failed:", error);
        resetParameters();
        texts.reset();
    }
    // Closed whatever happened, after the texts were read.
    Query->close();
    return texts;
}

void TF_PesquisaGlobal5Report::bindColumns() {
    ComboBox1->clear();
    int activePosition = -1;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const QString name = Query->field(i).fieldName();
        addColumnItem(name);
        // activePosition is the flag's field index, later used as its list position.
        if (name.toUpper() == activeField_)
            activePosition = i;
    }
    // Grid column c shows result column c (multiple selection, the tick column on SEL) or c - 1.
    // The flag column, found by its name, and the grid columns left without a result column are hidden.
    const int offset = multiple_ ? 0 : 1;
    // Example: single selection (offset 1) puts field 0 in grid column 1 and field 8 in column 9;
    // multiple selection (offset 0) puts SEL, field 0, in column 0 and field 9 in column 9. Later
    // fields get no grid column but stay in the list.
    for (int column = offset; column <= kLastDataColumn; ++column) {
        ui::GridColumn bound = DBGrid1->column(column);
        const int field = column - offset;
        if (field < Query->fieldCount()) {
            const QString name = Query->field(field).fieldName();
            bound.fieldName = name;
            bound.title = column == kTickColumn ? QStringLiteral(" ") : columnTitle(name);
            bound.visible = field != activePosition;
        } else {
            bound.visible = false;
        }
        DBGrid1->setColumn(column, bound);
    }
    ui::GridColumn tick = DBGrid1->column(kTickColumn);
    // Set after the loop so the tick column follows multiple_ whatever the loop wrote to column 0.
    tick.visible = multiple_;
    DBGrid1->setColumn(kTickColumn, tick);
    ui::GridColumn active = DBGrid1->column(kActiveColumn);
    // The flag column keeps its field name but stays hidden.
    active.fieldName = activePosition >= 0 ? Query->field(activePosition).fieldName() : QString();
    active.visible = false;
    DBGrid1->setColumn(kActiveColumn, active);

    // The flag's item goes before the count is tested below.
    if (activePosition >= 0)
        ComboBox1->removeItem(activePosition);
    // Example: five searchable columns give user-resizable widths fitted to the contents; three or
    // fewer stretch to fill the grid.
    if (ComboBox1->count() > 3) {
        DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        DBGrid1->resizeColumnsToContents();
    } else {
        DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    // SEL is found by item data, matched without regard to case, and dropped only in multiple
    // selection.
    const int sel = ComboBox1->findData(QString(kSelField), Qt::UserRole, Qt::MatchFixedString);
    if (multiple_ && sel >= 0)
        ComboBox1->removeItem(sel);
}

void TF_PesquisaGlobal5Report::FormShow() {
    Word_Search->setFocus();
    Word_Search->selectAll();
    // The boxes return to actives only on each open; setChecked emits no clicked, so no extra
    // search runs before the one below.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    ui::guarded([this] { B_LocalizaClick(); });
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    const bool activeShown = !activeField_.isEmpty();
    // With the flag shown and neither box checked, the message shows and no search runs.
    if (activeShown && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::Messages::information(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    openBase();
    ui::HourglassCursor hourglass;
    // Example: column NOME, "Iniciado", "jo", Upper puts "WHERE Upper(" + quoted NOME + ") LIKE
    // 'JO%' " between the markers of the base lines.
    QStringList lines =
        statement::withCondition(Query->sql(), statement::conditionLine(chosenColumn(), chosenOperator(),
                                                                        Word_Search->text(), caseOption()));
    // The flag line is appended after all lines, with nomeCampoAtivo as given, e.g. " AND ATIVO =
    // 1 " for actives only.
    if (activeShown)
        lines << statement::activeCondition(parametrosPesquisa.nomeCampoAtivo, chkAtivos->isChecked(),
                                            chkInativos->isChecked());
    Query->close();
    Query->setSql(lines);
    Query->open();
    // A single row found confirms at once, which Open then sees through result().
    if (hasExactlyOneRow())
        B_OK->click();
    else
        Query->first();
}

// edit and post act on the cached dataset, and the cursor is left on the row.
void TF_PesquisaGlobal5Report::setTick(int row, bool ticked) {
    Query->moveTo(row);
    Query->edit();
    Query->fieldByName(kSelField).setValue(ticked ? 1 : 0);
    Query->post();
}

void TF_PesquisaGlobal5Report::markAll(Tick tick) {
    if (!Query->isOpen() || Query->isEmpty() || !Query->findField(kSelField))
        return;
    // The current row is remembered and restored after walking every row with moveTo until it
    // fails.
    const int remembered = Query->currentRow();
    Query->first();
    for (int row = 0; Query->moveTo(row); ++row) {
        const bool ticked = Query->fieldByName(kSelField).asString() == QLatin1String("1");
        // Set writes 1 to every row, Clear 0, and Invert flips each row's current value.
        setTick(row, tick == Tick::Set || (tick == Tick::Invert && !ticked));
    }
    Query->moveTo(remembered);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
    markAll(Tick::Set);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
    markAll(Tick::Clear);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
    markAll(Tick::Invert);
}

QStringList TF_PesquisaGlobal5Report::resultTexts() {
    const int resultField = parametrosPesquisa.ResultField.toInt();
    // Single selection returns one text, from column ResultField.
    if (!multiple_)
        return {db::Field::textOf(columnValue(resultField))};
    // The value after the SEL column.
    if (hasExactlyOneRow())
        return {db::Field::textOf(columnValue(resultField + 1))};
    // A single row is returned even when unticked; otherwise the ticked rows in order, and none
    // ticked gives an empty list, which Open still returns as a result, unlike the empty optional
    // of a cancel.
    QStringList texts;
    for (int row = 0; Query->moveTo(row); ++row)
        if (Query->fieldByName(kSelField).asString() == QLatin1String("1"))
            texts << db::Field::textOf(columnValue(resultField + 1));
    return texts;
}

} // namespace search
