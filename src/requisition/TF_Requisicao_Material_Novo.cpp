/*
 * Builds and runs the list window of manual requisitions: a filter panel (company, attended and
 * unattended ticks, search button) above a read-only grid on the header dataset Q_Requisicao,
 * which this window owns along with the company list. The constructor binds the header's
 * after-insert and before-post handlers, then creates the requisition window through the installed
 * factory or createRequisitionWindow and hands it sources(). FormShow resets the ticks, reopens
 * the companies, selects the current company and searches. b_executaClick reopens Q_Requisicao
 * with the situation flags and chosenCompany as parameters. B_NovoClick sends New, Change and
 * Delete to the requisition window according to the sender.
 */
#include "TF_Requisicao_Material_Novo.h"

#include "ChangePermission.h"
#include "HeaderRules.h"
#include "RequisitionRecords.h"
#include "RequisitionWindowSet.h"
#include "TF_Requisicao_Material_Novo_Detalhe.h"

#include "bridge/SharedRoutines.h"
#include "bridge/TDataModule_Library.h"
#include "framework/TF_DetailGrid2.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace requisition {

TF_Requisicao_Material_Novo* F_Requisicao_Material_Novo = nullptr;

namespace {

// A function-local static shared by every list window; it stays empty until setDetailWindowFactory
// installs a callable.
TF_Requisicao_Material_Novo::DetailWindowFactory& installedFactory() {
    static TF_Requisicao_Material_Novo::DetailWindowFactory factory;
    return factory;
}

// Uses the installed factory when it holds a callable, else the built-in createRequisitionWindow;
// either way the window gets the list's sources and the list as parent.
TF_DetailGrid2* createDetailWindow(const RequisitionSources& sources, QWidget* parent) {
    if (installedFactory())
        return installedFactory()(sources, parent);
    return createRequisitionWindow(sources, parent);
}

// Only the WindowText role changes, so the check box label takes the colour and the other palette
// roles keep theirs.
void setTextColour(QWidget* widget, Qt::GlobalColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A null flag counts as false; any other value is compared as a number, so 1 and 1.0 both count.
bool isOne(const QVariant& flag) {
    return !flag.isNull() && flag.toDouble() == 1;
}

// Grid columns: field and width; the titles are set with the window's texts.
struct ColumnDef {
    const char* field;
    int width;
};
// retranslateTexts titles the columns by index, so its nine titles must stay in the same order as
// these entries.
constexpr ColumnDef kColumns[] = {
    {"ANO_REQUISICAO", 48},
    {"NUMERO_REQUISICAO", 65},
    {"DOCUMENTO", 80},
    {"DATA", 67},
    {"OBSERVACOES", 278},
    {"FUNCIONARIO", 140},
    {"CODIGO_TIPO_MOVIMENTACAO", 84},
    {"DESCRICAO_TIPO_MOVIMENTACAO", 120},
    {"ORIGEM", 79},
};

} // namespace

TF_Requisicao_Material_Novo::DetailWindowFactory
TF_Requisicao_Material_Novo::setDetailWindowFactory(DetailWindowFactory factory) {
    // The current factory is moved out before the new one goes in, so the caller gets back the
    // replaced one (empty if none) and can restore it. Windows already built keep the window they
    // made in their constructor.
    DetailWindowFactory previous = std::move(installedFactory());
    installedFactory() = std::move(factory);
    return previous;
}

TF_Requisicao_Material_Novo::TF_Requisicao_Material_Novo(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Requisicao_Material_Novo"));
    resize(714, 410);

    Q_Requisicao = new db::Dataset(this);
    configureRequisicao(*Q_Requisicao, UpdateSQL1);
    // These handlers run whichever window inserts or posts a header, so the list keeps the header
    // defaults and rules in one place.
    Q_Requisicao->afterInsert = [this](db::Dataset& dataset) { Q_RequisicaoAfterInsert(dataset); };
    Q_Requisicao->beforePost = [this](db::Dataset& dataset) { Q_RequisicaoBeforePost(dataset); };
    DS_Requisicao = new ui::DataSource(this);
    DS_Requisicao->setObjectName(QStringLiteral("DS_Requisicao"));
    DS_Requisicao->setAutoEdit(false);
    DS_Requisicao->setDataSet(Q_Requisicao);

    Q_Empresa = new db::Dataset(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(empresaSelectSql());
    DS_Empresa = new ui::DataSource(this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa->setDataSet(Q_Empresa);

    // Filter panel: company, situations and the search button.
    Panel1 = new QWidget;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* filters = new QHBoxLayout(Panel1);
    filters->setContentsMargins(8, 6, 8, 6);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo_Empresa = new ui::DBLookupComboBox(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setListSource(DS_Empresa);
    Combo_Empresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->setListField(QStringLiteral("RAZAO_SOCIAL"));
    Combo_Empresa->setMinimumWidth(300);
    Label1->setBuddy(Combo_Empresa);
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    CheckBox1 = new QCheckBox;
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Blue and red match the grid's text colours for attended and unattended requisitions in
    // DBGrid1DrawColumnCell.
    setTextColour(CheckBox1, Qt::blue);
    CheckBox2 = new QCheckBox;
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    setTextColour(CheckBox2, Qt::red);
    b_executa = new ui::SpeedButton(QStringLiteral("b_executa"));
    b_executa->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    b_executa->setFixedSize(26, 26);
    filters->addWidget(Label1);
    filters->addWidget(Combo_Empresa, 1);
    filters->addSpacing(16);
    filters->addWidget(Label2);
    filters->addWidget(CheckBox1);
    filters->addWidget(CheckBox2);
    filters->addWidget(b_executa);

    DBGrid1 = new ui::DBGrid(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Requisicao);
    for (const ColumnDef& column : kColumns)
        DBGrid1->addColumn(QLatin1String(column.field), QString(), column.width, Qt::AlignHCenter);
    // The grid is read-only; rows change only through the requisition window opened by New, Change
    // and Delete.
    DBGrid1->setReadOnly(true);
    DBGrid1->setOnDrawColumnCell([this](ui::GridCell& cell) { DBGrid1DrawColumnCell(cell); });

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    // New reaches B_NovoClick with B_Novo as sender; Change and Delete arrive through the
    // B_AlteraClick and B_ExcluiClick overrides.
    B_Novo->setOnClick([this] { B_NovoClick(B_Novo); });
    b_executa->setOnClick([this] { b_executaClick(); });
    ui::connectGuarded(Combo_Empresa, &ui::DBLookupComboBox::clicked, this,
                       &TF_Requisicao_Material_Novo::Combo_EmpresaClick);
    ui::connectGuarded(DBGrid1, &ui::DBGrid::dblClicked, this, &TF_Requisicao_Material_Novo::DBGrid1DblClick);
    bindTitleClick(DBGrid1);
    if (bridge::DataModule_Library)
        connect(&bridge::DataModule_Library->siLangDispatcher_Main(),
                &i18n::LanguageDispatcher::languageChanged, this, [this] { retranslateTexts(); });
    retranslateTexts();

    // Created last because sources() hands over Q_Requisicao, Q_Empresa and the address of novo,
    // which must already exist; the destructor deletes this window.
    F_Requisicao_Material_Novo_Detalhe = createDetailWindow(sources(), this);
    MainTable = Q_Requisicao;
}

TF_Requisicao_Material_Novo::~TF_Requisicao_Material_Novo() {
    // The base teardown runs first inside ui::guarded. The pointer is then cleared so
    // focusRequesterEdit cannot reach a deleted window.
    ui::guarded([this] { TF_EntryGrid2::FormDestroy(); });
    delete F_Requisicao_Material_Novo_Detalhe;
    F_Requisicao_Material_Novo_Detalhe = nullptr;
}

void TF_Requisicao_Material_Novo::retranslateTexts() {
    setWindowTitle(tr("Saída de Materiais"));
    Label1->setText(tr("E&mpresa"));
    Label2->setText(tr("Situação"));
    CheckBox1->setText(tr("Atendidas"));
    CheckBox2->setText(tr("Não Atendidas"));
    b_executa->setHint(tr("Busca requisições solicitadas"));
    const QString titles[] = {tr("Ano"),          tr("Requisição"),  tr("Documento"),
                              tr("Data"),         tr("Observações"), tr("Solicitante"),
                              tr("Movimentação"), tr("Descrição"),   tr("Origem")};
    // Title i goes to column i, in kColumns order.
    for (int i = 0; i < int(std::size(titles)); ++i)
        DBGrid1->setColumnTitle(i, titles[i]);
}

void TF_Requisicao_Material_Novo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    TF_EntryGrid2::changeEvent(event);
}

RequisitionSources TF_Requisicao_Material_Novo::sources() {
    RequisitionSources result;
    result.Q_Requisicao = Q_Requisicao;
    result.Q_Empresa = Q_Empresa;
    // novo is passed by address, so the requisition window reads the value B_NovoClick sets later,
    // not a copy taken now.
    result.novo = &novo;
    return result;
}

bool TF_Requisicao_Material_Novo::permiteAlterarRequisicao() const {
    return requisition::permiteAlterarRequisicao();
}

double TF_Requisicao_Material_Novo::chosenCompany() const {
    // Gives 0 while the company list is closed, for example before the first FormShow opens it.
    return Q_Empresa->isOpen() ? Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}

// ---- showing and searching ----

void TF_Requisicao_Material_Novo::FormShow() {
    TF_EntryGrid2::FormShow();
    // Every show starts with only the unattended requisitions ticked.
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(true);
    // Close and open re-read the companies; the key is set afterwards so the combo picks it from
    // the fresh rows.
    Q_Empresa->close();
    Q_Empresa->open();
    Combo_Empresa->setKeyValue(bridge::EmpresaAtual());
    b_executaClick();
}

void TF_Requisicao_Material_Novo::b_executaClick() {
    ui::HourglassCursor hourglass;
    Q_Requisicao->close();
    // Each tick becomes "S" or "N": both ticked sends S and S, none ticked sends N and N.
    Q_Requisicao->paramByName(QStringLiteral("ATENDIDA"))
        .setAsString(CheckBox1->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    Q_Requisicao->paramByName(QStringLiteral("NAO_ATENDIDA"))
        .setAsString(CheckBox2->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    Q_Requisicao->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(chosenCompany());
    Q_Requisicao->open();
}

void TF_Requisicao_Material_Novo::Combo_EmpresaClick() {
    b_executaClick();
}

void TF_Requisicao_Material_Novo::DBGrid1DrawColumnCell(ui::GridCell& cell) const {
    // The focused selected cell gets white text to stay readable on the selection. Other cells are
    // blue when ATENDIDA is 1 and red otherwise, a null value included.
    if (cell.selected && cell.focused)
        cell.fontColor = Qt::white;
    else
        cell.fontColor = isOne(cell.value(QStringLiteral("ATENDIDA"))) ? Qt::blue : Qt::red;
}

// ---- new, change, delete ----

void TF_Requisicao_Material_Novo::B_AlteraClick() {
    B_NovoClick(B_Altera);
}

void TF_Requisicao_Material_Novo::B_ExcluiClick() {
    B_NovoClick(B_Exclui);
}

void TF_Requisicao_Material_Novo::DBGrid1DblClick() {
    // Clicks the button rather than calling B_NovoClick directly, so Change arrives with B_Altera
    // as sender.
    B_Altera->click();
}

void TF_Requisicao_Material_Novo::B_NovoClick(QObject* Sender) {
    TF_DetailGrid2& detail = *F_Requisicao_Material_Novo_Detalhe;
    if (Sender == B_Novo) {
        // Set before the requisition window is asked, because that window reads the flag through
        // the sources it was given.
        novo = true;
        try {
            detail.NovoRegistro(*Q_Requisicao);
        } catch (...) {
            // A new header whose defaults failed (no number) is not left behind half made.
            if (Q_Requisicao->isEditing())
                Q_Requisicao->cancel();
            // The failure still reaches the caller after the half-made header is cancelled.
            throw;
        }
    } else if (Sender == B_Altera || Sender == DBGrid1) {
        novo = false;
        detail.AlteraRegistro(*Q_Requisicao);
    } else if (Sender == B_Exclui) {
        // A requisition whose AUTOMATICO is 1 stops here with a message and never reaches the
        // requisition window's delete.
        if (isOne(Q_Requisicao->fieldByName(QStringLiteral("AUTOMATICO")).value())) {
            ui::Messages::error(
                tr("Atenção! Não é possivel excluir uma requisição que foi feita de forma automática"));
            return;
        }
        detail.ExcluiRegistro(*Q_Requisicao);
    }
}

// ---- the header dataset's events ----

void TF_Requisicao_Material_Novo::Q_RequisicaoAfterInsert(db::Dataset& dataset) {
    // The new header takes the company chosen in the combo at the moment of the insert.
    fillNewHeaderDefaults(dataset, chosenCompany());
}

void TF_Requisicao_Material_Novo::Q_RequisicaoBeforePost(db::Dataset& dataset) {
    HeaderRuleContext context;
    context.codigoEmpresa = chosenCompany();
    // The header rules receive a callback for focusing the requester, so they need no knowledge of
    // the requisition window's controls.
    context.focusRequester = [this] { focusRequesterEdit(); };
    checkHeaderBeforePost(dataset, context);
}

void TF_Requisicao_Material_Novo::focusRequesterEdit() {
    // Finds the edit by its object name "DBEdit4" inside the requisition window; with no window or
    // no such child, nothing is focused.
    auto* edit = F_Requisicao_Material_Novo_Detalhe
                     ? F_Requisicao_Material_Novo_Detalhe->findChild<QWidget*>(QStringLiteral("DBEdit4"))
                     : nullptr;
    // Focus goes there only when the edit is visible, enabled and accepts focus.
    if (edit && edit->isVisible() && edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus)
        edit->setFocus();
}

} // namespace requisition
