/*
 * Builds and runs the requisition detail window: header fields bound through DS_Requisicao to the
 * list window's Q_Requisicao, and an item grid over its own Q_Item_Requisicao. The constructor
 * builds the layout, wires handlers and sets texts. FormShow then reopens the items for the
 * current header's year and number, sets which buttons and order panels show, and applies the
 * read-only lock when AUTOMATICO is 1. Item buttons and menu actions check the group permission
 * and store the header before handing over to the module's function members. Search buttons write
 * a header field and then run the same check as leaving that field.
 */
#include "TF_Requisicao_Material_Novo_Detalhe.h"

#include "HeaderExitChecks.h"
#include "HeaderLookupStatements.h"
#include "ItemGroupPermission.h"
#include "ItemRequisicaoDefaults.h"
#include "RequisitionRecords.h"
#include "bridge/SharedRoutines.h"
#include "framework/LookupKey.h"
#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal5.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include <stdexcept>

namespace requisition {

namespace {

// Every header label gets this fixed width, so the fields of all rows start at the same column.
constexpr int kLabelWidth = 150;
// Index of the eighth grid column added in buildItems (CODIGO_EMPENHO). retranslateTexts and
// FormShow both title it through this constant, so they always agree.
constexpr int kEmpenhoColumn = 7;

// Indexes labels_, which holds ten entries. Adding an enumerator means growing labels_ in the
// header.
enum LabelIndex {
    lblRequisicao,
    lblData,
    lblSolicitante,
    lblDocumento,
    lblObservacoes,
    lblMovimentacao,
    lblFrotas,
    lblManutencao,
    lblProducao,
    lblDocumentoIntegracao,
};

// Throws std::logic_error when the global lookup dialog pointer is null, rather than dereferencing
// it; pesquisaGlobal5 below does the same for the other dialog.
search::TF_PesquisaGlobal& pesquisaGlobal() {
    if (!search::F_PesquisaGlobal)
        throw std::logic_error("The lookup dialog F_PesquisaGlobal does not exist");
    return *search::F_PesquisaGlobal;
}

search::TF_PesquisaGlobal5& pesquisaGlobal5() {
    if (!search::F_PesquisaGlobal5)
        throw std::logic_error("The lookup dialog F_PesquisaGlobal5 does not exist");
    return *search::F_PesquisaGlobal5;
}

// FormShow uses this to move focus only to a widget that is enabled, visible and accepts focus.
bool canTakeFocus(const QWidget* widget) {
    return widget->isEnabled() && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

TF_Requisicao_Material_Novo_Detalhe::TF_Requisicao_Material_Novo_Detalhe(const RequisitionSources& sources,
                                                                         QWidget* parent)
    : TF_DetailGrid2(parent), sources_(sources) {
    setObjectName(QStringLiteral("F_Requisicao_Material_Novo_Detalhe"));
    resize(730, 427);

    // DS_Requisicao views the list window's header dataset, which this window does not create;
    // only the data source is owned here.
    DS_Requisicao = new ui::DataSource(this);
    DS_Requisicao->setObjectName(QStringLiteral("DS_Requisicao"));
    DS_Requisicao->setDataSet(sources_.Q_Requisicao);
    DS_Requisicao->setAutoEdit(false);

    // configureItemRequisicao sets up the item dataset with UpdateSQL1 before the hooks are
    // attached. afterOpen runs on every open, including FormShow's reopen; afterInsert fills each
    // new row from the header.
    Q_Item_Requisicao = new db::Dataset(this);
    configureItemRequisicao(*Q_Item_Requisicao, UpdateSQL1);
    Q_Item_Requisicao->afterOpen = [this](db::Dataset&) { Q_Item_RequisicaoAfterOpen(); };
    Q_Item_Requisicao->afterInsert = [this](db::Dataset&) { Q_Item_RequisicaoAfterInsert(); };
    DS_Item_Requisicao = new ui::DataSource(this);
    DS_Item_Requisicao->setObjectName(QStringLiteral("DS_Item_Requisicao"));
    DS_Item_Requisicao->setDataSet(Q_Item_Requisicao);
    DS_Item_Requisicao->setAutoEdit(false);

    Q_Pesquisa = new db::Dataset(this);
    Q_Pesquisa->setObjectName(QStringLiteral("Q_Pesquisa"));
    // The material parameter is typed as Integer before any open; autorizaRequisicaoGrupo gets
    // this dataset with a material code.
    Q_Pesquisa->setSql(grupoFamiliaMaterialSql());
    Q_Pesquisa->paramByName(QStringLiteral("material")).setDataType(db::FieldType::Integer);

    Q_Funcionario = new db::Dataset(this);
    Q_Funcionario->setObjectName(QStringLiteral("Q_Funcionario"));
    // Selects the delete right of the employee whose USERNAME matches the connected database user;
    // FormShow reopens it on each show.
    Q_Funcionario->setSql({QStringLiteral("SELECT EXCLUIR_REQUISICAO FROM TORVA_RH.FUNCIONARIO"),
                           QStringLiteral("WHERE USERNAME LIKE USER")});

    toolBar()->addDivider(QStringLiteral("ToolButton1"));
    B_Print = toolBar()->addButton(QStringLiteral("B_Print"), {}, {});
    B_Print->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    // The body layout is created here, and buildHeader and buildItems fetch it back through
    // body()->layout() with a static_cast. So it must exist before they run, and it must stay a
    // QVBoxLayout.
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    // The order matters: connectHandlers uses widgets that both build steps create, and
    // retranslateTexts fills labels_ and the buttons they made.
    buildHeader();
    buildItems();
    connectHandlers();
    retranslateTexts();

    // Gives F_Item_Requisicao_Novo a plain TF_DetailGrid2 child, so SpeedButton4Click has a window
    // to call ExcluiRegistro on before setItemWindow is called.
    auto* standIn = new TF_DetailGrid2(this);
    standIn->setObjectName(QStringLiteral("F_Item_Requisicao_Novo"));
    F_Item_Requisicao_Novo = standIn;
}

TF_Requisicao_Material_Novo_Detalhe::~TF_Requisicao_Material_Novo_Detalhe() = default;

// Passing the window already held returns early; without this, the delete below would destroy the
// window being installed. Any other window replaces and deletes the current one, and a null
// argument clears it.
void TF_Requisicao_Material_Novo_Detalhe::setItemWindow(TF_DetailGrid2* window) {
    if (window == F_Item_Requisicao_Novo)
        return;
    delete F_Item_Requisicao_Novo;
    F_Item_Requisicao_Novo = window;
    // The new window is reparented with its own window flags, so it stays a separate window while
    // this one owns it.
    if (window && window->parent() != this)
        window->setParent(this, window->windowFlags());
}

// ---- layout ----

void TF_Requisicao_Material_Novo_Detalhe::buildHeader() {
    // The lambdas below share this layout. newLabel stores each label in labels_, so
    // retranslateTexts and the buddy links can reach it by LabelIndex.
    auto* layout = static_cast<QVBoxLayout*>(body()->layout());
    const auto newLabel = [this](LabelIndex index) {
        auto* label = new QLabel;
        label->setFixedWidth(kLabelWidth);
        labels_[index] = label;
        return label;
    };
    // The row layout is installed on the given widget, with zero margins so rows stack tightly
    // inside the body's own margins.
    const auto newRow = [&](QWidget* parent, LabelIndex index) {
        auto* row = new QHBoxLayout(parent);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(newLabel(index));
        return row;
    };
    // A width of 0 leaves the edit free to stretch. Only the observations edit uses this, filling
    // the rest of its row.
    const auto newEdit = [this](const char* name, const char* field, int width) {
        auto* edit = new ui::DBEdit(QString::fromLatin1(name));
        edit->setDataSource(DS_Requisicao);
        edit->setDataField(QString::fromLatin1(field));
        if (width > 0)
            edit->setFixedWidth(width);
        return edit;
    };
    const auto newText = [this](const char* name, const char* field) {
        auto* text = new ui::DBText(QString::fromLatin1(name));
        text->setDataSource(DS_Requisicao);
        text->setDataField(QString::fromLatin1(field));
        return text;
    };
    const auto newSearchButton = [this](const char* name) {
        auto* button = new ui::SpeedButton(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        button->setFixedSize(23, 22);
        return button;
    };
    // A row as its own widget (the order panels): label, code, search button, description.
    const auto addLookupRow = [&](QWidget* holder, LabelIndex index, ui::DBEdit* edit,
                                  ui::SpeedButton* button, ui::DBText* text) {
        QHBoxLayout* row = newRow(holder, index);
        labels_[index]->setBuddy(edit);
        row->addWidget(edit);
        row->addWidget(button);
        row->addWidget(text, 1);
    };
    // Each row is its own holder widget appended to the body. For the requisition row the first
    // widget is a DBText; if it has no focus, lblRequisicao gets no buddy.
    const auto addRow = [&](LabelIndex index, std::initializer_list<QWidget*> widgets, bool stretch) {
        auto* holder = new QWidget;
        QHBoxLayout* row = newRow(holder, index);
        if (QWidget* first = *widgets.begin(); first->focusPolicy() != Qt::NoFocus)
            labels_[index]->setBuddy(first); // the label names the field in messages about it
        for (QWidget* widget : widgets)
            row->addWidget(widget);
        if (stretch)
            row->addStretch(1);
        layout->addWidget(holder);
    };

    DBText3 = newText("DBText3", "ANO_REQUISICAO");
    DBText4 = newText("DBText4", "NUMERO_REQUISICAO");
    addRow(lblRequisicao, {DBText3, DBText4}, true);

    DBDateEdit1 = new ui::DBDateEdit(QStringLiteral("DBDateEdit1"));
    DBDateEdit1->setDataSource(DS_Requisicao);
    DBDateEdit1->setDataField(QStringLiteral("DATA"));
    DBDateEdit1->setFixedWidth(100);
    addRow(lblData, {DBDateEdit1}, true);

    DBEdit4 = newEdit("DBEdit4", "CODIGO_FUNCIONARIO", 80);
    b_solicitante = newSearchButton("b_solicitante");
    DBText1 = newText("DBText1", "FUNCIONARIO");
    addRow(lblSolicitante, {DBEdit4, b_solicitante, DBText1}, false);

    DBEdit5 = newEdit("DBEdit5", "DOCUMENTO", 200);
    addRow(lblDocumento, {DBEdit5}, true);

    DBEdit3 = newEdit("DBEdit3", "OBSERVACOES", 0);
    addRow(lblObservacoes, {DBEdit3}, false);

    DBEdit6 = newEdit("DBEdit6", "CODIGO_TIPO_MOVIMENTACAO", 80);
    b_movimentacao = newSearchButton("b_movimentacao");
    DBText2 = newText("DBText2", "DESCRICAO_TIPO_MOVIMENTACAO");
    addRow(lblMovimentacao, {DBEdit6, b_movimentacao, DBText2}, false);

    // Each order panel is a QFrame added to the body after the movement row. showOrderPanels later
    // sets which of them are visible and enabled.
    const auto newPanel = [&](const char* name) {
        auto* panel = new QFrame;
        panel->setObjectName(QString::fromLatin1(name));
        layout->addWidget(panel);
        return panel;
    };
    PnlOrdemServicoFrotas = newPanel("PnlOrdemServicoFrotas");
    DBEdit1 = newEdit("DBEdit1", "SEQUENCIAL_ORDEM_SERVICO", 80);
    b_pesquisaOrdemServicoFrotas = newSearchButton("b_pesquisaOrdemServicoFrotas");
    DBText5 = newText("DBText5", "DESC_OS_FROTAS");
    addLookupRow(PnlOrdemServicoFrotas, lblFrotas, DBEdit1, b_pesquisaOrdemServicoFrotas, DBText5);

    PnlOrdemServicoManutencaoIndustrial = newPanel("PnlOrdemServicoManutencaoIndustrial");
    DBEdit2 = newEdit("DBEdit2", "NUM_OS_MANUTENCAO_INDUSTRIAL", 80);
    b_pesquisaOrdemServicoManutencaoIndustrial =
        newSearchButton("b_pesquisaOrdemServicoManutencaoIndustrial");
    DBText6 = newText("DBText6", "DESC_OS_MANUTENCAO_INDUSTRIAL");
    addLookupRow(PnlOrdemServicoManutencaoIndustrial, lblManutencao, DBEdit2,
                 b_pesquisaOrdemServicoManutencaoIndustrial, DBText6);

    pnlOrdemProducao = newPanel("pnlOrdemProducao");
    DBEdit7 = newEdit("DBEdit7", "ID_TABELA_PCP", 80);
    b_pesquisaOrdemProducao = newSearchButton("b_pesquisaOrdemProducao");
    DBText7 = newText("DBText7", "DESC_ORDEM_PRODUCAO");
    addLookupRow(pnlOrdemProducao, lblProducao, DBEdit7, b_pesquisaOrdemProducao, DBText7);

    // Built by hand because this row has no search button or description. The integration document
    // edit accepts at most 30 characters.
    pnlDocumentoIntegracao = newPanel("pnlDocumentoIntegracao");
    edtDocumentoIntegracao = newEdit("edtDocumentoIntegracao", "DOCUMENTO_INTEGRACAO", 200);
    edtDocumentoIntegracao->setMaxLength(30);
    QHBoxLayout* documentRow = newRow(pnlDocumentoIntegracao, lblDocumentoIntegracao);
    labels_[lblDocumentoIntegracao]->setBuddy(edtDocumentoIntegracao);
    documentRow->addWidget(edtDocumentoIntegracao);
    documentRow->addStretch(1);

    // Chains the editable header fields from the date down to the integration document; buildItems
    // continues the chain into the grid.
    setTabOrder(DBDateEdit1, DBEdit4);
    setTabOrder(DBEdit4, DBEdit5);
    setTabOrder(DBEdit5, DBEdit3);
    setTabOrder(DBEdit3, DBEdit6);
    setTabOrder(DBEdit6, DBEdit1);
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit7);
    setTabOrder(DBEdit7, edtDocumentoIntegracao);
}

// The grid and its button column share one horizontal layout, which takes all remaining body
// height (stretch 1).
void TF_Requisicao_Material_Novo_Detalhe::buildItems() {
    auto* layout = static_cast<QVBoxLayout*>(body()->layout());
    auto* items = new QHBoxLayout;
    layout->addLayout(items, 1);

    DBGrid1 = new ui::DBGrid(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Item_Requisicao);
    // The grid is only a view: adding, changing and deleting go through the buttons beside it and
    // the item window.
    DBGrid1->setReadOnly(true);
    // The tooltip background colour marks the typed quantity and unit columns, so they stand apart
    // from the other columns.
    const QColor typed = QToolTip::palette().color(QPalette::ToolTipBase);
    const auto addColumn = [this](const char* field, int width, const QColor& color = QColor()) {
        ui::GridColumn column;
        column.fieldName = QString::fromUtf8(field);
        column.width = width;
        column.color = color;
        DBGrid1->addColumn(column);
    };
    addColumn("CODIGO_MATERIAL", 55);
    addColumn("Nome Material", 160);
    addColumn("QUANTIDADE_DIGITADA_RET", 75, typed);
    addColumn("CODIGO_UNIDADE_DIGITADA_RET", 35, typed);
    addColumn("CODIGO_ALMOXARIFADO", 82);
    addColumn("ENDERECO_ALMOXARIFADO", 70);
    addColumn("CODIGO_OBJETO_CUSTO", 80);
    addColumn("CODIGO_EMPENHO", 70);
    items->addWidget(DBGrid1, 1);
    setTabOrder(edtDocumentoIntegracao, DBGrid1);

    auto* buttons = new QVBoxLayout;
    // The item buttons are stacked vertically at a width of 80, with a stretch below that keeps
    // them at the top.
    const auto addButton = [&](const char* name) {
        auto* button = new ui::SpeedButton(QString::fromLatin1(name));
        button->setFixedWidth(80);
        buttons->addWidget(button);
        return button;
    };
    SpeedButton2 = addButton("SpeedButton2");
    SpeedButton5 = addButton("SpeedButton5");
    b_altera = addButton("b_altera");
    SpeedButton4 = addButton("SpeedButton4");
    buttons->addStretch(1);
    items->addLayout(buttons);
    // usePopupMenu2 is given the grid. The menu actions Adiciona1, Modifica1 and Exclui1 are wired
    // to the item handlers in connectHandlers.
    usePopupMenu2(DBGrid1);
}

// The menu actions and the grid double click reach the same handlers as the buttons. Those
// handlers check the button's enabled and visible state themselves, so a locked or hidden button's
// action does nothing.
void TF_Requisicao_Material_Novo_Detalhe::connectHandlers() {
    B_Novo->setOnClick([this] { B_NovoClick(); });
    B_Grava->setOnClick([this] { B_GravaClick(); });
    B_Print->setOnClick([this] { B_PrintClick(); });
    SpeedButton2->setOnClick([this] { SpeedButton2Click(); });
    SpeedButton5->setOnClick([this] { SpeedButton5Click(); });
    b_altera->setOnClick([this] { b_alteraClick(); });
    SpeedButton4->setOnClick([this] { SpeedButton4Click(); });
    ui::connectGuarded(Adiciona1, &QAction::triggered, this,
                       &TF_Requisicao_Material_Novo_Detalhe::SpeedButton2Click);
    ui::connectGuarded(Modifica1, &QAction::triggered, this,
                       &TF_Requisicao_Material_Novo_Detalhe::b_alteraClick);
    ui::connectGuarded(Exclui1, &QAction::triggered, this,
                       &TF_Requisicao_Material_Novo_Detalhe::SpeedButton4Click);
    ui::connectGuarded(DBGrid1, &ui::DBGrid::dblClicked, this,
                       &TF_Requisicao_Material_Novo_Detalhe::b_alteraClick);

    b_solicitante->setOnClick([this] { b_solicitanteClick(); });
    b_movimentacao->setOnClick([this] { b_movimentacaoClick(); });
    b_pesquisaOrdemServicoFrotas->setOnClick([this] { b_pesquisaOrdemServicoFrotasClick(); });
    b_pesquisaOrdemServicoManutencaoIndustrial->setOnClick(
        [this] { b_pesquisaOrdemServicoManutencaoIndustrialClick(); });
    b_pesquisaOrdemProducao->setOnClick([this] { b_pesquisaOrdemProducaoClick(); });

    DBEdit4->setOnExit([this] { DBEdit4Exit(); });
    DBEdit6->setOnExit([this] { DBEdit6Exit(); });
    DBEdit1->setOnExit([this] { DBEdit1Exit(); });
    DBEdit2->setOnExit([this] { DBEdit2Exit(); });
    DBEdit7->setOnExit([this] { DBEdit7Exit(); });
    // Leaving the integration document re-reads the production order, as leaving that field does.
    edtDocumentoIntegracao->setOnExit([this] { DBEdit7Exit(); });
    // F3 in each code field presses its search button through clickLookupOnF3; LookupButtonState
    // says whether the button must be enabled first.
    DBEdit4->setOnKeyDown([this](QKeyEvent* event) { return DBEdit4KeyDown(event); });
    DBEdit6->setOnKeyDown([this](QKeyEvent* event) { return DBEdit6KeyDown(event); });
    DBEdit1->setOnKeyDown([this](QKeyEvent* event) { return DBEdit1KeyDown(event); });
    DBEdit2->setOnKeyDown([this](QKeyEvent* event) { return DBEdit2KeyDown(event); });
    DBEdit7->setOnKeyDown([this](QKeyEvent* event) { return DBEdit7KeyDown(event); });
    // The integration document has no search of its own, so F3 does nothing there.
}

// Runs at construction and on each language change. contaContabil_ is still false at construction,
// so column 7 reads "Empenho" until FormShow reads the configuration.
void TF_Requisicao_Material_Novo_Detalhe::retranslateTexts() {
    setWindowTitle(tr("Detalhe da Saída de Material"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setHint(tr("Imprime Documento"));
    labels_[lblRequisicao]->setText(tr("Requisição"));
    labels_[lblData]->setText(tr("Data"));
    labels_[lblSolicitante]->setText(tr("Solicitante"));
    labels_[lblDocumento]->setText(tr("Documento"));
    labels_[lblObservacoes]->setText(tr("Observações"));
    labels_[lblMovimentacao]->setText(tr("Movimentação"));
    labels_[lblFrotas]->setText(tr("Ordem Serviço (Frotas)"));
    labels_[lblManutencao]->setText(tr("Ordem Serviço (Man. Ind.)"));
    labels_[lblProducao]->setText(tr("Ordem de Produção"));
    labels_[lblDocumentoIntegracao]->setText(tr("Documento Integração"));
    SpeedButton2->setText(tr("&Adiciona"));
    SpeedButton5->setText(tr("E&stoque"));
    b_altera->setText(tr("&Modifica"));
    SpeedButton4->setText(tr("&Exclui"));
    DBGrid1->setColumnTitle(0, tr("Material"));
    DBGrid1->setColumnTitle(1, tr("Nome"));
    DBGrid1->setColumnTitle(2, tr("Quantidade"));
    DBGrid1->setColumnTitle(3, tr("Und"));
    DBGrid1->setColumnTitle(4, tr("Almoxarifado"));
    DBGrid1->setColumnTitle(5, tr("Endereço"));
    DBGrid1->setColumnTitle(6, tr("Objeto Custo"));
    DBGrid1->setColumnTitle(kEmpenhoColumn, contaContabil_ ? tr("Conta Contábil") : tr("Empenho"));
}

// Texts are redone before the base class sees the event.
void TF_Requisicao_Material_Novo_Detalhe::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    TF_DetailGrid2::changeEvent(event);
}

// ---- helpers ----

db::Dataset& TF_Requisicao_Material_Novo_Detalhe::header() const {
    // Every header access in this window goes through here. It throws std::logic_error when the
    // sources carry no header dataset.
    if (!sources_.Q_Requisicao)
        throw std::logic_error("The requisition window has no header dataset");
    return *sources_.Q_Requisicao;
}

// A closed header counts as not automatic. AUTOMATICO is read as a float and compared with 1, so a
// value of 0 or 2 is treated as editable.
bool TF_Requisicao_Material_Novo_Detalhe::isAutomatic() const {
    const db::Dataset& cab = header();
    return cab.isOpen() && cab.fieldByName(QStringLiteral("AUTOMATICO")).asFloat() == 1;
}

// Callers read CODIGO_MATERIAL only when this is true; otherwise they use 0 or an empty optional.
bool TF_Requisicao_Material_Novo_Detalhe::hasCurrentItem() {
    return Q_Item_Requisicao->isOpen() && !Q_Item_Requisicao->isEmpty();
}

// Only a header in insert or edit is stored. Grava posts it and Altera puts it back into edit, so
// the user can keep editing after items were added. Without this step, items could be written for
// a header that is not yet in the database.
void TF_Requisicao_Material_Novo_Detalhe::storeHeaderFirst() {
    if (!header().isEditing())
        return;
    Grava();
    Altera();
}

// Takes the four flags straight from OrderPanels, so each panel's visibility and enabled state
// always match.
void TF_Requisicao_Material_Novo_Detalhe::showOrderPanels(const OrderPanels& panels) {
    // A panel shown is also enabled: one that an earlier movement type disabled must take input again.
    const auto show = [](QFrame* panel, bool on) {
        panel->setVisible(on);
        panel->setEnabled(on);
    };
    show(PnlOrdemServicoFrotas, panels.frotas);
    show(PnlOrdemServicoManutencaoIndustrial, panels.manutencao);
    show(pnlOrdemProducao, panels.producao);
    show(pnlDocumentoIntegracao, panels.documento);
}

// HabilitaControles switches the toolbar and the body together. When locking, exit, change, new
// and print are turned back on. When unlocking, nothing here re-enables buttons beyond that
// switch.
void TF_Requisicao_Material_Novo_Detalhe::applyAutomaticLock(bool automatic) {
    // The window's own controls: its toolbar and its body (the item window is a window of its own).
    bridge::HabilitaControles(Panel_ToolBar, !automatic);
    bridge::HabilitaControles(body(), !automatic);
    if (automatic) {
        for (ui::SpeedButton* button : {B_Sair, b_altera, B_Novo, B_Print})
            button->setEnabled(true);
    }
    // The item grid is a data grid, which the switch leaves alone: the item to change is chosen in it.
    DBGrid1->setEnabled(true);
    // Right click opens neither menu, and the menu items whose buttons are locked do nothing, so no
    // shortcut can store or change an automatic requisition.
    const Qt::ContextMenuPolicy menus = automatic ? Qt::PreventContextMenu : Qt::CustomContextMenu;
    setContextMenuPolicy(menus);
    DBGrid1->setContextMenuPolicy(menus);
    // Grava1, Adiciona1 and Exclui1 follow the lock. Modifica1 is left alone, because "Modifica"
    // stays usable to view the items of an automatic requisition.
    for (QAction* item : {Grava1, Adiciona1, Exclui1})
        item->setEnabled(!automatic);
}

// ---- show, new, save, close ----

void TF_Requisicao_Material_Novo_Detalhe::FormShow() {
    // FirstTabField is set before the base FormShow runs.
    FirstTabField = DBDateEdit1;
    TF_DetailGrid2::FormShow();

    db::Dataset& cab = header();
    // The dataset is closed before ANO and NUMERO are set, so the open below reads the items of
    // the header that is current now, not of the one shown before.
    Q_Item_Requisicao->close();
    Q_Item_Requisicao->paramByName(QStringLiteral("ANO"))
        .setAsInteger(cab.fieldByName(QStringLiteral("ANO_REQUISICAO")).asInteger());
    Q_Item_Requisicao->paramByName(QStringLiteral("NUMERO"))
        .setAsInteger(cab.fieldByName(QStringLiteral("NUMERO_REQUISICAO")).asInteger());
    Q_Item_Requisicao->open();

    // sources_.novo may be null; only when it points to true is RETIRANTE set to the database
    // user.
    if (sources_.novo && *sources_.novo)
        cab.fieldByName(QStringLiteral("RETIRANTE")).setAsString(bridge::UsuarioBanco());

    Q_Funcionario->close();
    Q_Funcionario->open();

    // The configuration value is parsed as a number; only 1 switches column 7 to the accounting
    // account title. A text that does not parse counts as 0.
    contaContabil_ = bridge::LeConfiguracao(QStringLiteral("plano_contas_unificado")).toDouble() == 1;
    DBGrid1->setColumnTitle(kEmpenhoColumn, contaContabil_ ? tr("Conta Contábil") : tr("Empenho"));

    // With permiteAlterarRequisicao unset, permite is false and "Modifica" is hidden.
    const bool permite = permiteAlterarRequisicao && permiteAlterarRequisicao();
    b_altera->setVisible(permite);
    // A requisition of a closed period keeps "Exclui" as it was.
    if (cab.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A"))
        SpeedButton4->setVisible(permite);

    showOrderPanels(orderPanelsOf(cab));

    if (canTakeFocus(DBDateEdit1))
        DBDateEdit1->setFocus(Qt::OtherFocusReason);

    // The lock comes last so it overrides the enabling that showOrderPanels just did on the
    // visible panels.
    applyAutomaticLock(isAutomatic());
}

// When the window is already on a new requisition, RETIRANTE is written before the base call.
// Otherwise it is written after the base call, and the flag behind sources_.novo is set to true
// when that pointer exists.
void TF_Requisicao_Material_Novo_Detalhe::B_NovoClick() {
    const auto setRetirante = [this] {
        header().fieldByName(QStringLiteral("RETIRANTE")).setAsString(bridge::UsuarioBanco());
    };
    if (sources_.novo && *sources_.novo) {
        setRetirante();
        TF_DetailGrid2::B_NovoClick();
    } else {
        TF_DetailGrid2::B_NovoClick();
        setRetirante();
        if (sources_.novo)
            *sources_.novo = true;
    }
    // The order panels shown for the previous requisition's movement type are reset for the new
    // one.
    showOrderPanels(OrderPanels{});
}

void TF_Requisicao_Material_Novo_Detalhe::Grava() {
    // A requisition shown read-only is never stored: what was written into its header while it was
    // shown (names looked up on leaving a field) is dropped, so that "Novo" inserts the next one
    // without posting it.
    if (isAutomatic()) {
        header().cancel();
        return;
    }
    TF_DetailGrid2::Grava();
}

// The base stores the header first. The year and number are read before the reopen, because the
// reopen moves the cursor.
void TF_Requisicao_Material_Novo_Detalhe::B_GravaClick() {
    TF_DetailGrid2::B_GravaClick();
    // The list is read again and shows the requisition just stored as its current row.
    const QStringList key{QStringLiteral("ANO_REQUISICAO"), QStringLiteral("NUMERO_REQUISICAO")};
    const QVariantList stored{header().fieldByName(key[0]).value(), header().fieldByName(key[1]).value()};
    header().reopen();
    // A null number skips the locate, leaving the cursor wherever the reopen put it.
    if (!stored[1].isNull())
        header().locate(key, stored);
}

bool TF_Requisicao_Material_Novo_Detalhe::FormClose() {
    // An automatic requisition cannot be changed here, so there is nothing to ask about.
    if (isAutomatic())
        return true;
    return TF_DetailGrid2::FormClose();
}

void TF_Requisicao_Material_Novo_Detalhe::B_PrintClick() {
    if (printRequisition)
        printRequisition();
}

// ---- items ----

void TF_Requisicao_Material_Novo_Detalhe::Q_Item_RequisicaoAfterOpen() {
    Q_Item_Requisicao->fieldByName(QStringLiteral("QUANTIDADE_RETIRADA"))
        .setDisplayFormat(QStringLiteral("###,##0.00000"));
    Q_Item_Requisicao->fieldByName(QStringLiteral("VALOR_SAIDA"))
        .setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Requisicao_Material_Novo_Detalhe::Q_Item_RequisicaoAfterInsert() {
    // The header defaults are filled first, so itemInserted sees a completed row.
    preencheItemNovo(*Q_Item_Requisicao, header());
    if (itemInserted)
        itemInserted();
}

// The Adiciona1 action also reaches this handler, so the enabled check stops it when the lock
// disabled the button. adiciona is set before the header is stored, so the item window can read it
// when it opens.
void TF_Requisicao_Material_Novo_Detalhe::SpeedButton2Click() {
    if (!SpeedButton2->isEnabled())
        return;
    adiciona = true;
    storeHeaderFirst();
    if (openItemWindow)
        openItemWindow(true);
}

void TF_Requisicao_Material_Novo_Detalhe::b_alteraClick() {
    if (!b_altera->isEnabled() || !b_altera->isVisible())
        return;
    adiciona = false;
    // With no current item the permission check gets material 0.
    const qint64 material =
        hasCurrentItem() ? Q_Item_Requisicao->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger() : 0;
    // The permission check comes before the automatic branch, so even viewing an item needs the
    // group permission. Focus returns to the grid before db::Abort is called.
    if (!autorizaRequisicaoGrupo(*Q_Pesquisa, material)) {
        ui::Messages::error(
            tr("Operação não permitida. O usuário atual não possui permissão de modificar este produto !"));
        DBGrid1->setFocus();
        db::Abort();
    }
    // The items of a requisition shown read-only are only viewed, and its header is not stored.
    if (isAutomatic()) {
        if (viewItemWindow)
            viewItemWindow();
        return;
    }
    storeHeaderFirst();
    if (openItemWindow)
        openItemWindow(false);
}

// Called from the button and from the Exclui1 action; a hidden or disabled button makes it do
// nothing.
void TF_Requisicao_Material_Novo_Detalhe::SpeedButton4Click() {
    if (!SpeedButton4->isEnabled() || !SpeedButton4->isVisible())
        return;
    adiciona = false;
    // The empty check comes first, so CODIGO_MATERIAL is never read from an empty or closed item
    // dataset.
    if (!hasCurrentItem()) {
        ui::Messages::error(tr("Não existe Material a ser excluido!"));
        db::Abort();
    }
    const qint64 material = Q_Item_Requisicao->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    if (!autorizaRequisicaoGrupo(*Q_Pesquisa, material)) {
        ui::Messages::error(
            tr("Operação não permitida. O usuário atual não possui permissão de excluir este produto !"));
        DBGrid1->setFocus();
        db::Abort();
    }
    // The delete goes through the item window's ExcluiRegistro on this window's item dataset, then
    // focus returns to the grid.
    F_Item_Requisicao_Novo->ExcluiRegistro(*Q_Item_Requisicao);
    DBGrid1->setFocus();
}

// No permission check here: it reads the current material, if any, and hands it to
// openStockInquiry.
void TF_Requisicao_Material_Novo_Detalhe::SpeedButton5Click() {
    std::optional<double> material;
    if (hasCurrentItem())
        material = Q_Item_Requisicao->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
    if (openStockInquiry)
        openStockInquiry(material);
}

// ---- header lookups ----

void TF_Requisicao_Material_Novo_Detalhe::b_solicitanteClick() {
    // Focus moves to the code field before the dialog opens. The dialog's result field 2 and word
    // search are set on the shared global dialog on each call, since another search may have
    // changed them.
    DBEdit4->setFocus();
    search::TF_PesquisaGlobal& dialog = pesquisaGlobal();
    dialog.Query->setSql(solicitanteSearchSql());
    dialog.ResultField = 2;
    dialog.WordSearch = true;
    const QVariant codigo = dialog.Open();
    // A null result leaves the header untouched.
    if (codigo.isNull())
        return;
    header().fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(codigo);
    DBEdit4->reset();
    // The exit check is called directly, so a code picked in the dialog is checked the same way as
    // a typed one.
    DBEdit4Exit();
}

void TF_Requisicao_Material_Novo_Detalhe::b_movimentacaoClick() {
    DBEdit6->setFocus();
    search::TF_PesquisaGlobal& dialog = pesquisaGlobal();
    dialog.Query->setSql(movimentacaoSearchSql());
    dialog.ResultField = 2;
    dialog.WordSearch = true;
    // Same flow as b_solicitanteClick. Going through DBEdit6Exit also updates the order panels for
    // the movement type picked.
    const QVariant codigo = dialog.Open();
    if (codigo.isNull())
        return;
    header().fieldByName(QStringLiteral("codigo_tipo_movimentacao")).setValue(codigo);
    DBEdit6->reset();
    DBEdit6Exit();
}

void TF_Requisicao_Material_Novo_Detalhe::b_pesquisaOrdemServicoFrotasClick() {
    // The search SQL lines are joined with newlines for the PesquisaGlobal5 dialog. Focus moves to
    // the field only after the dialog returns, whether or not a row was picked.
    const QVariant ordem = pesquisaGlobal5().Open(ordemServicoFrotasSearchSql().join(u'\n'), 1, 1, 1,
                                                  search::pgWordSearch, QString());
    DBEdit1->setFocus();
    if (ordem.isNull())
        return;
    header().fieldByName(QStringLiteral("sequencial_ordem_servico")).setAsFloat(ordem.toDouble());
    DBEdit1->reset();
    DBEdit1Exit();
}

void TF_Requisicao_Material_Novo_Detalhe::b_pesquisaOrdemServicoManutencaoIndustrialClick() {
    // The search is limited to the header's company.
    const double empresa = header().fieldByName(QStringLiteral("codigo_empresa")).asFloat();
    const QVariant numero = pesquisaGlobal5().Open(ordemServicoManutencaoSearchSql(empresa).join(u'\n'), 1, 1,
                                                   1, search::pgWordSearch, QString());
    DBEdit2->setFocus();
    if (numero.isNull())
        return;
    header().fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).setAsFloat(numero.toDouble());
    DBEdit2->reset();
    DBEdit2Exit();
}

void TF_Requisicao_Material_Novo_Detalhe::b_pesquisaOrdemProducaoClick() {
    const db::Dataset& cab = header();
    // The production order search uses the header's company and the date part of its DATA field.
    const double empresa = cab.fieldByName(QStringLiteral("codigo_empresa")).asFloat();
    const QDate data = cab.fieldByName(QStringLiteral("data")).asDateTime().date();
    const QVariant ordem = pesquisaGlobal5().Open(ordemProducaoSearchSql(empresa, data).join(u'\n'), 1, 1, 1,
                                                  search::pgWordSearch, QString());
    DBEdit7->setFocus();
    if (ordem.isNull())
        return;
    header().fieldByName(QStringLiteral("ID_TABELA_PCP")).setAsFloat(ordem.toDouble());
    DBEdit7->reset();
    DBEdit7Exit();
}

void TF_Requisicao_Material_Novo_Detalhe::DBEdit4Exit() {
    verificaSolicitante(header());
}

// Skipped for an automatic requisition, so its panels stay as FormShow set them. Otherwise
// aplicaTipoMovimentacao sets the header and returns the panels and the field to focus.
void TF_Requisicao_Material_Novo_Detalhe::DBEdit6Exit() {
    if (isAutomatic())
        return;
    const MovementTypeResult result = aplicaTipoMovimentacao(header());
    showOrderPanels(result.panels);
    // Only the fleet and industrial maintenance results move focus; any other result leaves it
    // where the user put it.
    if (result.focus == OrderFocus::Frotas)
        DBEdit1->setFocus();
    else if (result.focus == OrderFocus::Manutencao)
        DBEdit2->setFocus();
}

void TF_Requisicao_Material_Novo_Detalhe::DBEdit1Exit() {
    verificaOrdemServicoFrotas(header());
}

void TF_Requisicao_Material_Novo_Detalhe::DBEdit2Exit() {
    verificaOrdemServicoManutencao(header());
}

void TF_Requisicao_Material_Novo_Detalhe::DBEdit7Exit() {
    verificaOrdemProducao(header());
}

// The requester search is run on F3 whether or not its button is enabled.
bool TF_Requisicao_Material_Novo_Detalhe::DBEdit4KeyDown(QKeyEvent* event) {
    return clickLookupOnF3(event, DBEdit4, b_solicitante, LookupButtonState::Any);
}

bool TF_Requisicao_Material_Novo_Detalhe::DBEdit6KeyDown(QKeyEvent* event) {
    // Unlike the other lookups, the movement type is searched only while its button is enabled.
    return clickLookupOnF3(event, DBEdit6, b_movimentacao, LookupButtonState::Enabled);
}

bool TF_Requisicao_Material_Novo_Detalhe::DBEdit1KeyDown(QKeyEvent* event) {
    return clickLookupOnF3(event, DBEdit1, b_pesquisaOrdemServicoFrotas, LookupButtonState::Any);
}

bool TF_Requisicao_Material_Novo_Detalhe::DBEdit2KeyDown(QKeyEvent* event) {
    return clickLookupOnF3(event, DBEdit2, b_pesquisaOrdemServicoManutencaoIndustrial,
                           LookupButtonState::Any);
}

// The same key handler is not used for the integration document, so F3 there opens no search.
bool TF_Requisicao_Material_Novo_Detalhe::DBEdit7KeyDown(QKeyEvent* event) {
    return clickLookupOnF3(event, DBEdit7, b_pesquisaOrdemProducao, LookupButtonState::Any);
}

} // namespace requisition
