/*
 * Item-entry window of a requisition, working on the dataset held in MainTable. The constructor
 * prepares the movement-type query and the data source, builds the panels, wires exit, F3 and
 * button handlers, and publishes itself in F_Item_Requisicao_Novo. Each edit's exit check and each
 * lookup is delegated to a rule object, all sharing the state kept in checks_. Those objects call
 * back into the window through small focus, lock and text methods near the end. FormShow binds the
 * data source, decides whether the asset panel shows, reads the unified chart-of-accounts setting,
 * applies the lock rules and enables saving.
 */
#include "TF_Item_Requisicao_Novo.h"

#include "StockPositionBox.h"
#include "bridge/SharedRoutines.h"
#include "framework/LookupKey.h"
#include "platform/db/Field.h"
#include "platform/ui/ControlColours.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/SpeedButton.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QValidator>

#include <stdexcept>

namespace requisition {

TF_Item_Requisicao_Novo* F_Item_Requisicao_Novo = nullptr;

namespace {

// Typed text forced to upper case, as units are written.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Every input is accepted once upper-cased, so this only rewrites text and never rejects it.
    State validate(QString& input, int& /*position*/) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// Focus requests go through this check so that a locked or hidden edit is skipped rather than
// asked to take focus.
bool canTakeFocus(const QWidget* widget) {
    return widget && widget->isEnabled() && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus;
}

// A configuration value read as an integer; an empty one cannot be converted and raises the
// conversion error.
int integerSetting(const QVariant& value) {
    // Example: " 1 " trims to 1. Empty text or "x" fails the conversion and throws with the text
    // quoted.
    const QString text = db::Field::textOf(value);
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    return number;
}

// Locks or unlocks an entry edit with its lookup button: enabled state and colour, never the
// read-only state.
void lockEntry(QWidget* edit, QWidget* button, bool locked) {
    // Only the enabled state and colour change. The read-only state used by lockCostObject is left
    // alone, so the two locks do not undo each other.
    edit->setEnabled(!locked);
    ui::paintLocked(edit, locked);
    if (button)
        button->setEnabled(!locked);
}

} // namespace

// Each rule object takes references to objects initialised before it in this list. Members
// initialise in declaration order, so that order must keep checks_ first and chargingRules_ before
// lookups_ and saveChecks_.
TF_Item_Requisicao_Novo::TF_Item_Requisicao_Novo(const RequisitionSources& sources, QWidget* parent)
    : TF_DetailGrid2(parent), checks_(sources, *this), warehouseRules_(checks_),
      materialRules_(checks_, warehouseRules_), quantityRules_(checks_), chargingRules_(sources, *this),
      lookups_(sources, *this, chargingRules_), saveChecks_(sources, *this, chargingRules_) {
    setObjectName(QStringLiteral("F_Item_Requisicao_Novo"));
    Q_INFORMAR_EQUIPAMENTO.setObjectName(QStringLiteral("Q_INFORMAR_EQUIPAMENTO"));
    // The movement-type parameter is bound from the header each time FormShow runs; the
    // constructor only sets the text.
    Q_INFORMAR_EQUIPAMENTO.setSql({
        QStringLiteral("   SELECT /*PRG# 1706*/ NVL(TM.INFORMAR_EQUIPAMENTO,0) INFORMAR_EQUIPAMENTO"),
        QStringLiteral("     FROM TORVA_MAT.TIPO_MOVIMENTACAO TM"),
        QStringLiteral("    WHERE TM.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO"),
    });
    DS_Item = new ui::DataSource(this);
    DS_Item->setObjectName(QStringLiteral("DS_Item_Requisicao"));
    DS_Item->setAutoEdit(false);
    buildLayout();
    connectHandlers();
    retranslateTexts();
    // Set here and again in FormShow, so the material edit is the first tab field from the start.
    FirstTabField = DBEdit1;
    resize(816, 261);
    // The global is cleared by the destructor only while it still points at this window.
    F_Item_Requisicao_Novo = this;
}

TF_Item_Requisicao_Novo::~TF_Item_Requisicao_Novo() {
    if (F_Item_Requisicao_Novo == this)
        F_Item_Requisicao_Novo = nullptr;
}

// ---- layout ----

void TF_Item_Requisicao_Novo::buildLayout() {
    QFont boldFont = font();
    boldFont.setBold(true);
    // Every panel reserves 118 pixels for labels, so edits line up across panels. Column 3, the
    // read-only text, takes the leftover width.
    const auto makePanel = [this](const char* name) {
        auto* panel = new QFrame(body());
        panel->setObjectName(QString::fromLatin1(name));
        panel->setFrameShape(QFrame::StyledPanel);
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(6, 3, 6, 3);
        grid->setVerticalSpacing(2);
        grid->setColumnMinimumWidth(0, 118);
        grid->setColumnStretch(3, 1);
        return std::make_pair(panel, grid);
    };
    const auto makeLabel = [](QWidget* parent, const char* name) {
        auto* label = new QLabel(parent);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    const auto makeEdit = [this](QWidget* parent, const char* name, const QString& column, int width) {
        auto* edit = new ui::DBEdit(QString::fromLatin1(name), parent);
        edit->setDataSource(DS_Item);
        edit->setDataField(column);
        edit->setFixedWidth(width);
        return edit;
    };
    const auto makeButton = [this](QWidget* parent, const char* name) {
        auto* button = new ui::SpeedButton(QString::fromLatin1(name), QString(), QString(), parent);
        button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        button->setFixedSize(22, 22);
        return button;
    };
    // Captures the bold font by value, so each read-only text gets its own copy, coloured dark
    // blue.
    const auto makeText = [this, boldFont](QWidget* parent, const char* name, const QString& column) {
        auto* text = new ui::DBText(QString::fromLatin1(name), parent);
        text->setDataSource(DS_Item);
        text->setDataField(column);
        text->setFont(boldFont);
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, QColor(Qt::darkBlue));
        text->setPalette(palette);
        return text;
    };
    // One row: label, edit, lookup button, read-only text. The label names the edit's field in
    // messages about it.
    const auto addRow = [](QGridLayout* grid, int row, QLabel* label, QWidget* edit, QWidget* button,
                           QWidget* text) {
        grid->addWidget(label, row, 0);
        if (edit) {
            label->setBuddy(edit);
            grid->addWidget(edit, row, 1);
        }
        if (button)
            grid->addWidget(button, row, 2);
        // Without an edit, as on the address and value rows, the text spans columns 1 to 3 instead
        // of sitting in column 3.
        if (text)
            grid->addWidget(text, row, edit ? 3 : 1, 1, edit ? 1 : 3);
    };

    auto [panel1, grid1] = makePanel("Panel1");
    Panel1 = panel1;
    Label1 = makeLabel(Panel1, "Label1");
    DBEdit1 = makeEdit(Panel1, "DBEdit1", QStringLiteral("CODIGO_MATERIAL"), 90);
    b_material = makeButton(Panel1, "b_material");
    addRow(grid1, 0, Label1, DBEdit1, b_material,
           makeText(Panel1, "DBText1", QStringLiteral("Nome Material")));
    Label2 = makeLabel(Panel1, "Label2");
    DBEdit4 = makeEdit(Panel1, "DBEdit4", QStringLiteral("CODIGO_ALMOXARIFADO"), 90);
    b_almoxarifado = makeButton(Panel1, "b_almoxarifado");
    addRow(grid1, 1, Label2, DBEdit4, b_almoxarifado,
           makeText(Panel1, "DBText3", QStringLiteral("Descricao Almoxarifado")));
    Label3 = makeLabel(Panel1, "Label3");
    addRow(grid1, 2, Label3, nullptr, nullptr,
           makeText(Panel1, "DBText9", QStringLiteral("ENDERECO_ALMOXARIFADO")));

    auto [equipamento, gridBem] = makePanel("pnlEquipamento");
    pnlEquipamento = equipamento;
    Label4 = makeLabel(pnlEquipamento, "Label4");
    edtBem = makeEdit(pnlEquipamento, "edtBem", QStringLiteral("CODIGO_BEM"), 90);
    b_equipamento = makeButton(pnlEquipamento, "b_equipamento");
    addRow(gridBem, 0, Label4, edtBem, b_equipamento,
           makeText(pnlEquipamento, "DBText6", QStringLiteral("DESCRICAO_BEM")));

    auto [panel2, grid2] = makePanel("Panel2");
    Panel2 = panel2;
    Label8 = makeLabel(Panel2, "Label8");
    DBEdit6 = makeEdit(Panel2, "DBEdit6", QStringLiteral("CODIGO_EMPENHO"), 90);
    b_empenho = makeButton(Panel2, "b_empenho");
    addRow(grid2, 0, Label8, DBEdit6, b_empenho,
           makeText(Panel2, "DBText8", QStringLiteral("DESCRICAO_EMPENHO")));
    Label5 = makeLabel(Panel2, "Label5");
    DBEdit3 = makeEdit(Panel2, "DBEdit3", QStringLiteral("CODIGO_OBJETO_CUSTO"), 90);
    b_objeto_custo = makeButton(Panel2, "b_objeto_custo");
    addRow(grid2, 1, Label5, DBEdit3, b_objeto_custo,
           makeText(Panel2, "DBText2", QStringLiteral("Descrição Objeto Custo")));
    // Quantity, then unit and its lookup button, on one row.
    Label6 = makeLabel(Panel2, "Label6");
    DBEdit2 = makeEdit(Panel2, "DBEdit2", QStringLiteral("QUANTIDADE_DIGITADA_RET"), 90);
    Label7 = makeLabel(Panel2, "Label7");
    DBEdit11 = makeEdit(Panel2, "DBEdit11", QStringLiteral("CODIGO_UNIDADE_DIGITADA_RET"), 50);
    // The validator is owned by the edit, and every typed unit is upper-cased before it reaches
    // the field.
    DBEdit11->setValidator(new UpperCaseValidator(DBEdit11));
    Label6->setBuddy(DBEdit2);
    Label7->setBuddy(DBEdit11);
    b_unidade = makeButton(Panel2, "b_unidade");
    auto* unitRow = new QHBoxLayout;
    unitRow->setSpacing(4);
    unitRow->addWidget(Label7);
    unitRow->addWidget(DBEdit11);
    unitRow->addWidget(b_unidade);
    unitRow->addStretch();
    grid2->addWidget(Label6, 2, 0);
    grid2->addWidget(DBEdit2, 2, 1);
    // Unit label, edit and button share columns 2 and 3, so column 1 keeps the quantity edit's
    // width.
    grid2->addLayout(unitRow, 2, 2, 1, 2);
    Label9 = makeLabel(Panel2, "Label9");
    auto* principal = new QHBoxLayout;
    principal->setSpacing(6);
    principal->addWidget(makeText(Panel2, "DBText4", QStringLiteral("QUANTIDADE_RETIRADA")));
    principal->addWidget(makeText(Panel2, "DBText7", QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
    principal->addStretch();
    grid2->addWidget(Label9, 3, 0);
    grid2->addLayout(principal, 3, 1, 1, 3);
    Label10 = makeLabel(Panel2, "Label10");
    addRow(grid2, 4, Label10, nullptr, nullptr, makeText(Panel2, "DBText5", QStringLiteral("VALOR_SAIDA")));

    gbPosicaoEstoque = new StockPositionBox(body());
    gbPosicaoEstoque->setFixedWidth(202);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(Panel1);
    left->addWidget(pnlEquipamento);
    left->addWidget(Panel2);
    left->addStretch();
    auto* columns = new QHBoxLayout(body());
    columns->setContentsMargins(4, 4, 4, 4);
    columns->addLayout(left, 1);
    columns->addWidget(gbPosicaoEstoque);

    // Tab order follows the rows from top to bottom.
    QWidget* order[] = {DBEdit1, DBEdit4, edtBem, DBEdit6, DBEdit3, DBEdit2, DBEdit11};
    // Chains each edit to the next; setTabOrder is applied pairwise, so N edits need N−1 calls.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TF_Item_Requisicao_Novo::connectHandlers() {
    DBEdit1->setOnExit([this] { DBEdit1Exit(); });
    DBEdit4->setOnExit([this] { DBEdit4Exit(); });
    DBEdit2->setOnExit([this] { DBEdit2Exit(); });
    DBEdit11->setOnExit([this] { DBEdit11Exit(); });
    edtBem->setOnExit([this] { edtBemExit(); });
    DBEdit6->setOnExit([this] { DBEdit6Exit(); });
    DBEdit3->setOnExit([this] { DBEdit3Exit(); });

    // F3 in each edit clicks the lookup button beside it.
    const std::pair<ui::DBEdit*, ui::SpeedButton*> lookups[] = {
        {DBEdit1, b_material}, {DBEdit4, b_almoxarifado}, {edtBem, b_equipamento},
        {DBEdit6, b_empenho},  {DBEdit3, b_objeto_custo}, {DBEdit11, b_unidade},
    };
    for (const auto& [edit, button] : lookups) {
        edit->setOnKeyDown([edit = edit, button = button](QKeyEvent* event) {
            return clickLookupOnF3(event, edit, button, LookupButtonState::Enabled);
        });
    }
    b_material->setOnClick([this] { b_materialClick(); });
    b_almoxarifado->setOnClick([this] { b_almoxarifadoClick(); });
    b_equipamento->setOnClick([this] { b_equipamentoClick(); });
    b_empenho->setOnClick([this] { b_empenhoClick(); });
    b_objeto_custo->setOnClick([this] { b_objeto_custoClick(); });
    b_unidade->setOnClick([this] { b_unidadeClick(); });
}

void TF_Item_Requisicao_Novo::retranslateTexts() {
    setWindowTitle(tr("Item da Saída"));
    Label1->setText(tr("Material"));
    Label2->setText(tr("Almoxarifado"));
    Label3->setText(tr("Endereço"));
    Label4->setText(tr("Bem"));
    // The value is read in FormShow, so this label is only correct after a show. FormShow also
    // sets it directly.
    Label8->setText(plano_contas_unificado_ == 1 ? tr("Conta Contábil") : tr("Empenho"));
    Label5->setText(tr("Objeto Custo"));
    Label6->setText(tr("Quantidade"));
    Label7->setText(tr("Unid."));
    Label9->setText(tr("Quantidade Principal"));
    Label10->setText(tr("Valor"));
}

void TF_Item_Requisicao_Novo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    TF_DetailGrid2::changeEvent(event);
}

// ---- opening ----

void TF_Item_Requisicao_Novo::prepareOpening(bool adding) {
    // Clears the carried-over warehouse, which B_NovoClick sets when it starts the next item from
    // the previous one.
    checks_.adiciona = adding;
    checks_.setouAlmoxarifado = false;
    checks_.codigoAlmoxarifado = QVariant();
}

void TF_Item_Requisicao_Novo::unlockMaterialAndWarehouse() {
    lockEntry(DBEdit1, b_material, false);
    lockEntry(DBEdit4, b_almoxarifado, false);
}

void TF_Item_Requisicao_Novo::FormShow() {
    // Rebound on every show, because MainTable can change between openings.
    DS_Item->setDataSet(MainTable);
    FirstTabField = DBEdit1;
    checks_.codigoMaterial = 0;
    checks_.materialVerificado = 0;

    Q_INFORMAR_EQUIPAMENTO.close();
    // Example: if the header's movement type has INFORMAR_EQUIPAMENTO 1, the asset panel shows. A
    // type with no row, or any other value, hides it.
    Q_INFORMAR_EQUIPAMENTO.paramByName(QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"))
        .setAsFloat(headerField("CODIGO_TIPO_MOVIMENTACAO").asFloat());
    Q_INFORMAR_EQUIPAMENTO.open();
    pnlEquipamento->setVisible(
        !Q_INFORMAR_EQUIPAMENTO.isEmpty() &&
        Q_INFORMAR_EQUIPAMENTO.fieldByName(QStringLiteral("INFORMAR_EQUIPAMENTO")).asFloat() == 1);

    // Read on every show. An empty or non-integer setting throws here, before any lock rule runs.
    plano_contas_unificado_ =
        integerSetting(bridge::LeConfiguracao(QStringLiteral("plano_contas_unificado")));
    const bool changing = item().state() == db::Dataset::State::Edit;
    // Only an existing item being changed has its commitment checked against the accounting
    // account at opening.
    if (changing && plano_contas_unificado_ == 1)
        verifica_conta_contabil(item().fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    Label8->setText(plano_contas_unificado_ == 1 ? tr("Conta Contábil") : tr("Empenho"));

    applyLockRules();

    // When the material is locked, for an item being changed, focus falls to the commitment edit
    // instead.
    if (canTakeFocus(DBEdit1))
        DBEdit1->setFocus(Qt::OtherFocusReason);
    else if (canTakeFocus(DBEdit6))
        DBEdit6->setFocus(Qt::OtherFocusReason);

    // An automatic requisition's items, and an item only viewed, are not saved here; the menu items
    // go with their buttons.
    const bool storable = headerField("AUTOMATICO").asFloat() != 1 && item().isEditing();
    // Each save button is enabled or disabled together with its menu item.
    for (QWidget* button : {static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_Novo)})
        button->setEnabled(storable);
    Grava1->setEnabled(storable);
    Novo1->setEnabled(storable);

    // The base show runs after the local setup. The stock position is then shown for an existing
    // row and left out for an insert.
    TF_DetailGrid2::FormShow();
    AtualizaPosicaoEstoque(item().state() != db::Dataset::State::Insert);
}

void TF_Item_Requisicao_Novo::applyLockRules() {
    const bool changing = item().state() == db::Dataset::State::Edit;
    // Only an item already attended, on an automatic requisition and being changed, gets the full
    // lock together with items only viewed.
    const bool attendedAutomatic =
        headerField("ATENDIDA").asFloat() == 1 && changing && headerField("AUTOMATICO").asFloat() == 1;
    // An item only viewed (neither inserted nor changed) takes no input and runs no check.
    if (attendedAutomatic || !item().isEditing()) {
        lockEntry(DBEdit1, b_material, true);
        lockEntry(DBEdit4, b_almoxarifado, true);
        lockEntry(edtBem, b_equipamento, true);
        lockEntry(DBEdit2, nullptr, true);
        lockEntry(DBEdit11, b_unidade, true);
        lockEntry(DBEdit6, b_empenho, true);
        lockEntry(DBEdit3, b_objeto_custo, true);
        allowRightClickMenus(false);
        return;
    }
    // Material and warehouse stay editable while inserting and are locked while changing; the rest
    // is always open here.
    lockEntry(DBEdit1, b_material, changing);
    lockEntry(DBEdit4, b_almoxarifado, changing);
    lockEntry(edtBem, b_equipamento, false);
    lockEntry(DBEdit6, b_empenho, false);
    lockEntry(DBEdit3, b_objeto_custo, false);
    lockEntry(DBEdit2, nullptr, false);
    lockEntry(DBEdit11, b_unidade, false);
    // Menus that an attended automatic item stopped open again for the next item.
    allowRightClickMenus(true);
}

void TF_Item_Requisicao_Novo::allowRightClickMenus(bool allowed) {
    setContextMenuPolicy(allowed ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void TF_Item_Requisicao_Novo::B_NovoClick() {
    // Read before the base method stores this item and starts the next, so the previous warehouse
    // can be carried over.
    const double codigoAlmoxarifadoAnt = item().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat();
    // Forgotten once the item is stored: the save runs the check of the focused edit, and the material
    // check must still know this item's material so as to keep the commitment and unit chosen since.
    TF_DetailGrid2::B_NovoClick();
    checks_.codigoMaterial = 0;
    checks_.materialVerificado = 0;
    // Example: after storing an item from warehouse 3, the new item starts in warehouse 3, with
    // its name looked up from the warehouse table.
    checks_.setouAlmoxarifado = true;
    checks_.codigoAlmoxarifado = codigoAlmoxarifadoAnt;
    item().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(codigoAlmoxarifadoAnt);
    item()
        .fieldByName(QStringLiteral("Descricao Almoxarifado"))
        .setAsString(bridge::BuscaValor(QStringLiteral("TORVA_MAT.ALMOXARIFADO"), QStringLiteral("NOME"),
                                        QStringLiteral("CODIGO_ALMOXARIFADO"), codigoAlmoxarifadoAnt)
                         .toString());
    // No stock figures are shown for the new item until a material is chosen.
    AtualizaPosicaoEstoque(false);
}

bool TF_Item_Requisicao_Novo::FormClose() {
    // An automatic requisition's item closes without a question; the opener cancels the edit.
    const db::Field& automatico = headerField("AUTOMATICO");
    // A null or 0 flag leaves the question to the base close. Any other value lets the window
    // close at once.
    if (automatico.isNull() || automatico.asFloat() == 0)
        return TF_DetailGrid2::FormClose();
    return true;
}

// ---- checks ----

void TF_Item_Requisicao_Novo::DBEdit1Exit() {
    materialRules_.DBEdit1Exit(item());
}

void TF_Item_Requisicao_Novo::DBEdit4Exit() {
    warehouseRules_.DBEdit4Exit(item());
}

void TF_Item_Requisicao_Novo::DBEdit2Exit() {
    quantityRules_.DBEdit2Exit(item());
}

void TF_Item_Requisicao_Novo::DBEdit11Exit() {
    // The unit edit's exit runs the same quantity rule as the quantity edit.
    quantityRules_.DBEdit2Exit(item());
}

QString TF_Item_Requisicao_Novo::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                                    double codigo_material) {
    return warehouseRules_.ValidaAlmoxarifado(item(), codigo_almoxarifado, codigo_empresa, codigo_material);
}

void TF_Item_Requisicao_Novo::verifica_conta_contabil(double codigo_empenho) {
    chargingRules_.verifica_conta_contabil(item(), codigo_empenho);
}

void TF_Item_Requisicao_Novo::edtBemExit() {
    chargingRules_.edtBemExit(item());
}

void TF_Item_Requisicao_Novo::DBEdit6Exit() {
    chargingRules_.DBEdit6Exit(item());
}

void TF_Item_Requisicao_Novo::DBEdit3Exit() {
    chargingRules_.DBEdit3Exit(item());
}

void TF_Item_Requisicao_Novo::Q_Item_RequisicaoBeforePost(db::Dataset& row) {
    saveChecks_.Q_Item_RequisicaoBeforePost(row);
}

// ---- lookups ----

void TF_Item_Requisicao_Novo::b_materialClick() {
    lookups_.b_materialClick(item());
}

void TF_Item_Requisicao_Novo::b_almoxarifadoClick() {
    lookups_.b_almoxarifadoClick(item());
}

void TF_Item_Requisicao_Novo::b_equipamentoClick() {
    lookups_.b_equipamentoClick(item());
}

void TF_Item_Requisicao_Novo::b_empenhoClick() {
    lookups_.b_empenhoClick(item());
}

void TF_Item_Requisicao_Novo::b_objeto_custoClick() {
    lookups_.b_objeto_custoClick(item());
}

void TF_Item_Requisicao_Novo::b_unidadeClick() {
    lookups_.b_unidadeClick(item());
}

// ---- stock position and address ----

void TF_Item_Requisicao_Novo::AtualizaPosicaoEstoque(bool exibir) {
    // Passes the raw column values, which may be null, for the box to interpret.
    gbPosicaoEstoque->AtualizaPosicaoEstoque(
        exibir, item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value(),
        item().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
}

void TF_Item_Requisicao_Novo::AtualizaEnderecoAlmoxarifado() {
    warehouseRules_.AtualizaEnderecoAlmoxarifado(item());
}

// ---- what the checks ask of the window ----

QString TF_Item_Requisicao_Novo::materialText() const {
    return DBEdit1->text();
}

void TF_Item_Requisicao_Novo::clearMaterialText() {
    DBEdit1->clear();
}

void TF_Item_Requisicao_Novo::focusMaterial() {
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Item_Requisicao_Novo::focusWarehouse() {
    if (canTakeFocus(DBEdit4))
        DBEdit4->setFocus(Qt::OtherFocusReason);
}

void TF_Item_Requisicao_Novo::focusQuantity() {
    DBEdit2->setFocus(Qt::OtherFocusReason);
}

void TF_Item_Requisicao_Novo::lockCommitment(bool locked) {
    lockEntry(DBEdit6, b_empenho, locked);
}

bool TF_Item_Requisicao_Novo::assetPanelVisible() const {
    return !pnlEquipamento->isHidden();
}

QString TF_Item_Requisicao_Novo::commitmentText() const {
    return DBEdit6->text();
}

void TF_Item_Requisicao_Novo::showChosenValue(const QString& column) {
    for (ui::DBEdit* edit : {DBEdit1, DBEdit4, edtBem, DBEdit6, DBEdit3, DBEdit11}) {
        // Column names are compared case-insensitively, and each edit bound to that column is
        // reset so it shows the value a lookup wrote.
        if (edit->dataField().compare(column, Qt::CaseInsensitive) == 0)
            edit->reset();
    }
}

// The account's lock on the cost object: read-only rather than disabled, so that the show's lock
// rules, which set only the enabled state, leave it in place.
void TF_Item_Requisicao_Novo::lockCostObject(bool locked) {
    DBEdit3->setReadOnly(locked);
    ui::paintLocked(DBEdit3, locked);
    b_objeto_custo->setEnabled(!locked);
}

// The asset edit may be hidden with its panel, and canTakeFocus skips it then.
void TF_Item_Requisicao_Novo::focusAsset() {
    if (canTakeFocus(edtBem))
        edtBem->setFocus(Qt::OtherFocusReason);
}

void TF_Item_Requisicao_Novo::focusCommitment() {
    if (canTakeFocus(DBEdit6))
        DBEdit6->setFocus(Qt::OtherFocusReason);
}

void TF_Item_Requisicao_Novo::focusCostObject() {
    if (canTakeFocus(DBEdit3))
        DBEdit3->setFocus(Qt::OtherFocusReason);
}

void TF_Item_Requisicao_Novo::focusUnit() {
    if (canTakeFocus(DBEdit11))
        DBEdit11->setFocus(Qt::OtherFocusReason);
}

db::Dataset& TF_Item_Requisicao_Novo::item() const {
    // Throws until MainTable is set, so any handler that runs before the window has an item fails
    // here instead of dereferencing null.
    if (!MainTable)
        throw std::logic_error("The item window has no item to work on");
    return *MainTable;
}

db::Field& TF_Item_Requisicao_Novo::headerField(const char* column) const {
    // Header fields come from checks_, which holds the requisition sources given at construction.
    return checks_.header(QString::fromLatin1(column));
}

} // namespace requisition
