/*
 * A filter dialog with two pages. On the first, the user builds a selection criterion as text in
 * MemoWhere: pick a field in ListFieldWhere, then press operator buttons that ask for values. On
 * the second, an ordering is built by moving fields between the available list and the chosen
 * list. Filtro loads a dataset's parameters and fields, then runs the OK step at once when hidden,
 * or shows the dialog modally. The OK step joins SQL_MAINTABLE, the criterion and CONDICAO_EXTRA,
 * proves the result by opening a test query with the saved parameters, and only then stores
 * ResultCommand and accepts.
 */
#include "TF_FiltroGlobal.h"

#include "FiltroStatement.h"
#include "platform/db/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

namespace {

// One comparison button: name is the object name retranslateTexts finds it by, and prompt is the
// title of the value input it opens.
struct ComparisonButton {
    const char* name;
    const char* caption;
    const char* hint;
    const char* prompt;
};

// Comparison buttons: the caption is the operator written into the term; hint and prompt are
// translated when shown.
const ComparisonButton comparisonButtons[] = {
    {"SpeedButton3", "=", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Igual"),
     QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Valor igual a")},
    {"SpeedButton6", "<>", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Diferente"),
     QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Diferente de")},
    {"SpeedButton14", "<", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Menor"),
     QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Menor que")},
    {"SpeedButton16", ">", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Maior"),
     QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Maior que")},
    {"SpeedButton13", "<=", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Menor ou Igual"),
     QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Menor ou igual a")},
    {"SpeedButton15", ">=", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Maior ou Igual"),
     QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Maior ou igual a")},
};

// Prefers the database error's own message; any other error gives its what() text, read as UTF-8.
QString errorText(const std::exception& error) {
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error))
        return database->message();
    return QString::fromUtf8(error.what());
}

// Texts in list order; for ListFieldOrderSelect that order is the ordering itself.
QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The buttons whose caption is a word: name and caption, translated when shown.
struct WordButton {
    // An empty hint leaves the button without a hint; retranslateTexts checks for this and skips
    // tr for it.
    const char* name;
    const char* caption;
    const char* hint;
};
// These names must match the ones buildCriterionPage gives, because retranslateTexts dereferences
// each lookup without checking it.
const WordButton wordButtons[] = {
    {"SpeedButton7", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Iniciado por"), ""},
    {"SpeedButton11", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Contendo"), ""},
    {"SpeedButton10", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Finalizado por"), ""},
    {"SpeedButton12", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Período"), ""},
    {"SpeedButton9", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "E"), ""},
    {"SpeedButton8", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "OU"), ""},
    {"SpeedButton4", "(", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Abre Parênteses")},
    {"SpeedButton5", ")", QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Fecha Parênteses")},
};

// A list with its caption above it; the caption label carries the given object name.
QVBoxLayout* labelled(const char* labelName, QWidget* widget) {
    // The label starts empty; retranslateTexts finds it by the given name and sets its text. The
    // widget takes all the extra height.
    auto* column = new QVBoxLayout;
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(labelName));
    column->addWidget(label);
    column->addWidget(widget, 1);
    return column;
}

} // namespace

// PageControl1 is parented to body() at once; the lists, memo and check box start without a parent
// and are reparented when the page layouts add them.
TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent)
    : TF_Global_Form(parent), PageControl1(new QTabWidget(body())), ListFieldWhere(new QListWidget),
      MemoWhere(new QPlainTextEdit), ListFieldOrder(new QListWidget), ListFieldOrderSelect(new QListWidget),
      ckDesc(new QCheckBox), Query1(new db::Dataset(this)) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    // Fixed border with only a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The dialog's own test query on the main database alias, used only to try a statement; the
    // caller's dataset is never opened here.
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setDatabaseName(db::kDataBaseAlias);

    ToolBar1->addButton(QStringLiteral("B_OK"), {}, {})->setOnClick([this] { B_OKClick(); });
    ui::SpeedButton* cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), {}, {});
    cancela->setOnClick([this] { B_CancelaClick(); });
    // Esc cancels, as in every other dialog of the module, wherever the focus is in the window.
    auto* escape = new QAction(this);
    escape->setObjectName(QStringLiteral("Cancela1"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    addAction(escape);
    // Esc goes through the button's click, so Esc and the button share one path to B_CancelaClick.
    connect(escape, &QAction::triggered, cancela, &ui::SpeedButton::click);

    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* criterionPage = new QWidget;
    criterionPage->setObjectName(QStringLiteral("TabSheet1"));
    auto* orderingPage = new QWidget;
    orderingPage->setObjectName(QStringLiteral("TabSheet2"));
    buildCriterionPage(criterionPage);
    buildOrderingPage(orderingPage);
    PageControl1->addTab(criterionPage, QString());
    PageControl1->addTab(orderingPage, QString());

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
    resize(620, 340);
    // This call must come last. It finds buttons, labels and GroupBox1 with findChild, which sees
    // them only once the pages are in the dialog, and it uses several lookups unchecked.
    retranslateTexts();
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::retranslateTexts() {
    // Each name is tried first as a button, then as a label; a name that matches neither is
    // skipped.
    const auto setText = [this](const char* name, const QString& text) {
        if (auto* button = findChild<ui::SpeedButton*>(QString::fromLatin1(name)))
            button->setText(text);
        else if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(text);
    };
    setWindowTitle(tr("Filtro"));
    setText("B_OK", tr("&OK"));
    setText("B_Cancela", tr("&Cancela"));
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
    setText("SpeedButton1", tr("&Limpar"));
    setText("SpeedButton2", tr("&Restaurar"));
    setText("LabelCriterio", tr("Critério"));
    setText("LabelCamposWhere", tr("Campos disponíveis"));
    setText("LabelCamposOrder", tr("Campos disponíveis"));
    setText("LabelClassificarPor", tr("Classificar por"));
    setText("B_adiciona", tr("&Adiciona >>"));
    setText("B_Remove", tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
    findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->setTitle(tr("Operadores"));
    for (const ComparisonButton& b : comparisonButtons)
        findChild<ui::SpeedButton*>(QString::fromLatin1(b.name))->setHint(tr(b.hint));
    for (const WordButton& b : wordButtons) {
        auto* button = findChild<ui::SpeedButton*>(QString::fromLatin1(b.name));
        button->setText(tr(b.caption));
        button->setHint(*b.hint ? tr(b.hint) : QString());
    }
}

void TF_FiltroGlobal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    TF_Global_Form::changeEvent(event);
}

void TF_FiltroGlobal::buildCriterionPage(QWidget* page) {
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->setSortingEnabled(true);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));

    auto* clear = new ui::SpeedButton(QStringLiteral("SpeedButton1"));
    clear->setOnClick([this] { SpeedButton1Click(); });
    auto* restore = new ui::SpeedButton(QStringLiteral("SpeedButton2"));
    restore->setOnClick([this] { SpeedButton2Click(); });
    auto* memoButtons = new QHBoxLayout;
    memoButtons->addWidget(clear);
    memoButtons->addWidget(restore);
    memoButtons->addStretch();
    QVBoxLayout* memoColumn = labelled("LabelCriterio", MemoWhere);
    memoColumn->addLayout(memoButtons);

    auto* operators = new QGroupBox;
    operators->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(operators);
    // Builds one operator button and places it at row and column across span columns. The caption
    // is empty for the word buttons, which retranslateTexts fills; the width is at least 34 and
    // the height is fixed.
    auto add = [&](const char* name, const char* caption, int row, int column, int span,
                   std::function<void()> handler) {
        auto* button = new ui::SpeedButton(QString::fromLatin1(name), QString::fromUtf8(caption));
        button->setAutoRaise(false);
        button->setMinimumWidth(34);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setOnClick(std::move(handler));
        grid->addWidget(button, row, column, 1, span);
    };
    int index = 0;
    for (const ComparisonButton& b : comparisonButtons) {
        const char* prompt = b.prompt;
        const QString op = QString::fromLatin1(b.caption);
        // Buttons go two per row: indexes 0 to 5 land in rows 0 to 2, so "<=" at index 4 sits in
        // row 2, column 0. The prompt is kept untranslated and passed to tr at click time, so it
        // follows the current language.
        add(b.name, b.caption, index / 2, index % 2, 1,
            [this, prompt, op] { comparisonClick(tr(prompt), op); });
        ++index;
    }
    // Rows 3 to 6 span both columns. The number given to likeClick picks both the prompt caption
    // and the LIKE option, and must stay 1, 2 or 3.
    add("SpeedButton7", "", 3, 0, 2, [this] { likeClick(1); });
    add("SpeedButton11", "", 4, 0, 2, [this] { likeClick(2); });
    add("SpeedButton10", "", 5, 0, 2, [this] { likeClick(3); });
    add("SpeedButton12", "", 6, 0, 2, [this] { rangeClick(); });
    // E, OU and the parentheses sit two per row below and append fixed terms without asking for
    // anything.
    add("SpeedButton9", "", 7, 0, 1, [this] { appendTerm(filtro::kAndTerm); });
    add("SpeedButton8", "", 7, 1, 1, [this] { appendTerm(filtro::kOrTerm); });
    add("SpeedButton4", "", 8, 0, 1, [this] { appendTerm(filtro::kOpenTerm); });
    add("SpeedButton5", "", 8, 1, 1, [this] { appendTerm(filtro::kCloseTerm); });

    auto* layout = new QHBoxLayout(page);
    // The field list and the memo share the width in a ratio of 2 to 3; the operator box keeps its
    // natural width.
    layout->addLayout(labelled("LabelCamposWhere", ListFieldWhere), 2);
    layout->addLayout(memoColumn, 3);
    layout->addWidget(operators);
}

void TF_FiltroGlobal::buildOrderingPage(QWidget* page) {
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    auto* add = new ui::SpeedButton(QStringLiteral("B_adiciona"));
    add->setAutoRaise(false);
    add->setOnClick([this] { B_adicionaClick(); });
    auto* remove = new ui::SpeedButton(QStringLiteral("B_Remove"));
    remove->setAutoRaise(false);
    remove->setOnClick([this] { B_RemoveClick(); });
    // A double-click moves an item as the buttons do; the handlers still act only on the current
    // item, and only when it is selected.
    ui::connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
                       &TF_FiltroGlobal::B_adicionaClick);
    ui::connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
                       &TF_FiltroGlobal::B_RemoveClick);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(ckDesc);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(labelled("LabelCamposOrder", ListFieldOrder), 1);
    layout->addLayout(buttons);
    layout->addLayout(labelled("LabelClassificarPor", ListFieldOrderSelect), 1);
}

QString TF_FiltroGlobal::criterio() const {
    return MemoWhere->toPlainText();
}

void TF_FiltroGlobal::setCriterio(const QString& text) {
    MemoWhere->setPlainText(text);
}

// Joins the chosen items in list order, keeping any " desc" suffix as part of the item text.
QString TF_FiltroGlobal::ordemCommaText() const {
    return filtro::commaText(itemsOf(ListFieldOrderSelect));
}

// Replaces the chosen list outright; the next Filtro call keeps these names out of the available
// list.
void TF_FiltroGlobal::setOrdemCommaText(const QString& text) {
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(filtro::fromCommaText(text));
}

QString TF_FiltroGlobal::Filtro(db::Dataset* MainTable, bool Oculto) {
    MTable = MainTable;

    // Records each caller parameter's value, name and type, to be bound by name into the test
    // query later.
    ParametersValues.clear();
    db::Params& params = MTable->params();
    ParametersCount = params.count();
    for (int i = 0; i < params.count(); ++i)
        ParametersValues.push_back({params.at(i).value(), params.at(i).name(), params.at(i).dataType()});

    ListFieldWhere->clear();
    ListFieldOrder->clear();
    // A field already chosen, plain or as "NAME desc", is kept out of the available list. For
    // example, with "NOME desc" chosen, NOME appears only in the criterion field list.
    const QStringList ordering = itemsOf(ListFieldOrderSelect);
    for (const auto& field : MTable->fields()) {
        const QString name = field->fieldName();
        ListFieldWhere->addItem(name);
        if (!ordering.contains(name) && !ordering.contains(name + QStringLiteral(" desc")))
            ListFieldOrder->addItem(name);
    }

    // The criterion as it stood when Filtro began; Restaurar puts this text back.
    StrWhere = criterio();

    // The hidden run tests and builds the statement without showing the dialog. A failing test
    // shows its message and aborts inside B_OKClick, so this return is not reached.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    // The field list takes the focus, so keys typed as the dialog opens pick a field (none is
    // picked before: a term asks for one).
    PageControl1->setCurrentIndex(0);
    ListFieldWhere->setFocus(Qt::OtherFocusReason);
    // Cancelling returns the dataset's current statement unchanged, so a caller comparing texts
    // sees nothing new.
    if (ui::ModalRunner::exec(this) == QDialog::Accepted)
        return ResultCommand;
    return MTable->sqlText();
}

void TF_FiltroGlobal::B_OKClick() {
    // The final statement is built before the test and is kept only when the test query opens; the
    // test uses its own text, built from the same parts.
    const QString where = filtro::criterion(criterio(), CONDICAO_EXTRA);
    const QStringList ordering = itemsOf(ListFieldOrderSelect);
    const QString result = filtro::resultStatement(SQL_MAINTABLE, where, ordering);
    try {
        Query1->close();
        // The test text is split into lines at each line break before it is set.
        Query1->setSql(filtro::testStatement(SQL_MAINTABLE, where, ordering).split(QLatin1Char('\n')));
        for (const ParameterValue& saved : ParametersValues) {
            // Saved values are matched by name. Parameters the test statement lacks are skipped,
            // and any the caller did not have stay unset.
            if (db::Param* param = Query1->params().find(saved.name)) {
                param->setDataType(saved.dataType);
                param->setValue(saved.value);
            }
        }
        Query1->open();
        // The query is opened only to prove the statement runs, then closed at once.
        Query1->close();
    } catch (const db::EAbort&) {
        // An abort passes through as it is, without the error message.
        throw;
    } catch (const std::exception& error) {
        Query1->close();
        ui::Messages::error(tr("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n") +
                            errorText(error));
        // The abort leaves the click here: ResultCommand keeps its earlier value and done is not
        // called, so the shown dialog stays open for the criterion to be corrected.
        db::Abort();
    }
    ResultCommand = result;
    done(QDialog::Accepted);
}

void TF_FiltroGlobal::B_CancelaClick() {
    done(QDialog::Rejected);
}

void TF_FiltroGlobal::SpeedButton1Click() {
    MemoWhere->clear();
}

void TF_FiltroGlobal::SpeedButton2Click() {
    // Puts back the text the memo held when Filtro began, dropping any edits made since.
    MemoWhere->setPlainText(StrWhere);
}

// Needs a current item that is also selected. With Decrescente checked, NOME is added as "NOME
// desc" and removed from the available list.
void TF_FiltroGlobal::B_adicionaClick() {
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString name = item->text();
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? name + QStringLiteral(" desc") : name);
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
}

void TF_FiltroGlobal::B_RemoveClick() {
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString name = item->text();
    // Strips the five-character " desc" suffix, so "NOME desc" goes back as NOME; the sorted list
    // then files it in order.
    if (name.endsWith(QStringLiteral(" desc")))
        name.chop(5);
    ListFieldOrder->addItem(name);
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
}

void TF_FiltroGlobal::appendTerm(const QString& term) {
    // An empty term, from a cancelled or refused prompt, leaves the memo as it is; any other term
    // is appended with no separator added here.
    if (!term.isEmpty())
        MemoWhere->setPlainText(MemoWhere->toPlainText() + term);
}

QString TF_FiltroGlobal::selectedField() const {
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    // A current item that is not selected counts as no field chosen.
    return item && item->isSelected() ? item->text() : QString();
}

QString TF_FiltroGlobal::formatted(const QString& value) const {
    // The type comes from the caller's field of the same name, and is Unknown when none matches.
    const db::Field* field = MTable ? MTable->findField(selectedField()) : nullptr;
    const db::FieldType type = field ? field->dataType() : db::FieldType::Unknown;
    const std::optional<QString> text = filtro::formattedValue(value, type);
    if (!text) {
        // DateTime gets the date-style message; every other type, Unknown included, gets the
        // number-style one.
        ui::Messages::error(type == db::FieldType::DateTime
                                ? tr("Data Inválida!\nEstilo válido : DD/MM/AAAA")
                                : tr("Número Inválido!\nEstilo válido : 1234,56"));
        // formattedValue gave no text, so the abort stops the click before any term is appended.
        db::Abort();
    }
    return *text;
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    // The value is asked for before the field is checked, so the prompt appears even when no field
    // is picked; a cancelled prompt reads as an empty value.
    const QString value = ui::Messages::input(titulo, QString()).value_or(QString());
    const QString field = selectedField();
    if (field.isEmpty()) {
        ui::Messages::error(tr("Selecione um campo disponível!"));
        return {};
    }
    // An empty value yields no term and no message.
    if (value.isEmpty())
        return {};
    return filtro::comparisonTerm(field, operador, formatted(value));
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const QString field = selectedField();
    // Here a missing field is reported by throwing, not by the message box the comparison and
    // range buttons use.
    if (field.isEmpty())
        throw std::runtime_error("Nenhum campo foi selecionado !");
    static const char* const captions[] = {QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Iniciado por"),
                                           QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Contendo"),
                                           QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Finalizado por")};
    // opcao picks the caption: 1 Iniciado por, 2 Contendo, 3 Finalizado por; it must stay within 1
    // to 3.
    const QString value = ui::Messages::input(tr(captions[opcao - 1]), QString()).value_or(QString());
    if (value.trimmed().isEmpty()) // blanks alone would match everything
        return {};
    // The same number becomes the LikeOption passed to likeTerm.
    return filtro::likeTerm(field, value, filtro::LikeOption(opcao));
}

void TF_FiltroGlobal::comparisonClick(const QString& prompt, const QString& op) {
    appendTerm(Expressao(prompt, op));
}

void TF_FiltroGlobal::likeClick(int opcao) {
    appendTerm(ExpressaoLike(opcao));
}

void TF_FiltroGlobal::rangeClick() {
    const QString field = selectedField();
    if (field.isEmpty()) {
        ui::Messages::error(tr("Selecione um campo disponível!"));
        return;
    }
    // Each value is checked as soon as it is entered, so an invalid start value aborts before the
    // end value is asked for; a cancelled prompt passes empty text to the check.
    const QString first = formatted(ui::Messages::input(tr("Valor Inicial"), QString()).value_or(QString()));
    const QString last = formatted(ui::Messages::input(tr("Valor Final"), QString()).value_or(QString()));
    appendTerm(filtro::rangeTerm(field, first, last));
}
