/*
 * A stock inquiry window for one material code, typed in or picked through the global search.
 * Leaving the code field looks up the material's name and row, then opens two lists for the
 * current company: the per-warehouse stock shown in the grid, and a one-row summary shown as
 * labelled figures. A company of 0 selects every company. The chart button is enabled only when
 * the warehouse list has rows; it charts that same dataset. Consulta is the entry point: it builds
 * the window, optionally preloads a material, and runs the window modally.
 */
#include "TF_Consulta_Estoque.h"

#include "TF_Grafico_Distribuicao_Estoque.h"
#include "bridge/SharedRoutines.h"
#include "framework/TNumEdit.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"
#include "search/TF_PesquisaGlobal2.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace requisition {

// Points at the window Consulta is running; the destructor resets it to null only when it still
// points at that window.
TF_Consulta_Estoque* F_Consulta_Estoque = nullptr;

namespace {

// One material row by code. NumEdit1Exit takes the code from this row, so an unknown code yields
// 0.
QStringList materialStatement() {
    return {QStringLiteral("SELECT * FROM TORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL")};
}

// One row per warehouse that has a stock record of the material, giving its current stock, the
// material's unit and the address description. The (+) outer join keeps warehouses with no
// address, with DESCRICAO null. DECODE makes company 0 match every warehouse's own company, so all
// companies are listed; any other value lists only that company's warehouses.
QStringList almoxarifadoStatement() {
    return {
        QStringLiteral("Select Almoxarifado.Codigo_Almoxarifado,"),
        QStringLiteral("       Almoxarifado.Nome,"),
        QStringLiteral(
            "       TORVA_MAT.Estoque_Atual_Almoxarifado(:Material, Almoxarifado.Codigo_Almoxarifado, "
            "Sysdate) \"Estoque\","),
        QStringLiteral("       Material.Codigo_Unidade_Medida,"),
        QStringLiteral("       ENDERECO_ALMOXARIFADO.DESCRICAO"),
        QStringLiteral("  From TORVA_MAT.Material, TORVA_MAT.Almoxarifado, TORVA_MAT.Estoque, "
                       "TORVA_MAT.ENDERECO_ALMOXARIFADO"),
        QStringLiteral(" Where Material.Codigo_Material = :Material"),
        QStringLiteral("   And Estoque.Codigo_Material = Material.Codigo_Material"),
        QStringLiteral(
            "   AND ENDERECO_ALMOXARIFADO.ID_ENDERECO_ALMOXARIFADO(+) = ESTOQUE.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("   And Almoxarifado.Codigo_Almoxarifado = Estoque.Codigo_Almoxarifado"),
        QStringLiteral("   And Almoxarifado.Codigo_Empresa = DECODE(:Empresa, 0, "
                       "Almoxarifado.Codigo_Empresa, :Empresa)"),
    };
}

// Per stock row the material's data, the balance, consumption and cost, and the names of its family,
// group and identification. The outer select makes one row of them: the sum of the balances and, since
// with company 0 the rows carry the cost of each warehouse's company, the average of those costs
// weighted by what each warehouse holds (by each row alike when no warehouse holds anything).
QStringList informacoesStatement() {
    // Example: two warehouses holding 10 and 30 at costs 2 and 4 give Estoque_Atual 40 and
    // Custo_Medio (10·2 + 30·4) / 40 = 3.5. A negative balance weighs 0 in the cost but still
    // lowers the summed balance. Grupo is joined on both family and group codes.
    return {
        QStringLiteral(
            "Select Estoque_Minimo, Estoque_Maximo, XYZ, Codigo_Identificacao, Periodo_Utilizacao,"),
        QStringLiteral("       Codigo_Familia, Codigo_Grupo, Codigo_Material,"),
        QStringLiteral("       sum(Estoque_Atual) Estoque_Atual,"),
        QStringLiteral("       Consumo_Medio,"),
        QStringLiteral("       Case When sum(Greatest(Estoque_Atual, 0)) > 0"),
        QStringLiteral("            Then sum(Greatest(Estoque_Atual, 0) * Custo_Medio) / "
                       "sum(Greatest(Estoque_Atual, 0))"),
        QStringLiteral("            Else avg(Custo_Medio) End Custo_Medio,"),
        QStringLiteral("       Familia, Grupo, Identificacao"),
        QStringLiteral("  From (Select Material.Estoque_Minimo,"),
        QStringLiteral("               Material.Estoque_Maximo,"),
        QStringLiteral("               Material.XYZ,"),
        QStringLiteral("               Material.Codigo_Identificacao,"),
        QStringLiteral("               Material.Periodo_Utilizacao,"),
        QStringLiteral("               Material.Codigo_Familia,"),
        QStringLiteral("               Material.Codigo_Grupo,"),
        QStringLiteral("               Material.Codigo_Material,"),
        QStringLiteral("               TORVA_MAT.Estoque_Atual_Almoxarifado(Estoque.Codigo_Material, "
                       "Estoque.Codigo_Almoxarifado, Sysdate) Estoque_Atual,"),
        QStringLiteral(
            "               TORVA_MAT.Consumo_Medio(Estoque.Codigo_Material, Sysdate) Consumo_Medio,"),
        QStringLiteral("               TORVA_MAT.Custo_Medio(Estoque.Codigo_Material, Sysdate, "
                       "almoxarifado.codigo_empresa) Custo_Medio,"),
        QStringLiteral("               Familia.Descricao Familia,"),
        QStringLiteral("               Grupo.Descricao Grupo,"),
        QStringLiteral("               Identificacao.Descricao Identificacao"),
        QStringLiteral("          From TORVA_MAT.Material, TORVA_MAT.Almoxarifado, TORVA_MAT.IDENTIFICACAO,"),
        QStringLiteral("               TORVA_MAT.FAMILIA, TORVA_MAT.GRUPO, TORVA_MAT.ESTOQUE"),
        QStringLiteral("         Where Estoque.Codigo_Almoxarifado = Almoxarifado.Codigo_Almoxarifado"),
        QStringLiteral("           And Familia.Codigo_Familia = Material.Codigo_Familia"),
        QStringLiteral("           And Grupo.Codigo_Familia = Material.Codigo_Familia"),
        QStringLiteral("           And Grupo.Codigo_Grupo = Material.Codigo_Grupo"),
        QStringLiteral("           And Estoque.Codigo_Material = Material.Codigo_Material"),
        QStringLiteral("           And Identificacao.Codigo_Identificacao = Material.Codigo_Identificacao"),
        QStringLiteral(
            "   And  Almoxarifado.Codigo_Empresa = DECODE(:Empresa, 0, Almoxarifado.Codigo_Empresa, "
            ":Empresa)"),
        QStringLiteral("   and  Material.Codigo_Material = :material   )"),
        QStringLiteral(
            " Group By Estoque_Minimo, Estoque_Maximo, XYZ, Codigo_Identificacao, Periodo_Utilizacao,"),
        QStringLiteral("          Codigo_Familia, Codigo_Grupo, Codigo_Material,"),
        QStringLiteral("          Consumo_Medio, Familia, Grupo, Identificacao"),
    };
}

// The search list: code and name of every material, with column titles for the search window.
QString materialSearchStatement() {
    return QStringLiteral("SELECT CODIGO_MATERIAL \"Código\", NOME \"Material\" FROM TORVA_MAT.MATERIAL");
}

// Each query is owned by the window and runs on db::kDataBaseAlias with the given statement; it
// stays closed until a material is read.
db::Dataset* makeQuery(QObject* owner, const char* name, const QStringList& statement) {
    auto* query = new db::Dataset(owner);
    query->setObjectName(QLatin1String(name));
    query->setDatabaseName(db::kDataBaseAlias);
    query->setSql(statement);
    return query;
}

// Auto edit is off because the window only displays these datasets.
ui::DataSource* makeSource(QObject* owner, const char* name, db::Dataset* dataset) {
    auto* source = new ui::DataSource(owner);
    source->setObjectName(QLatin1String(name));
    source->setDataSet(dataset);
    source->setAutoEdit(false);
    return source;
}

// The figures: label, field and whether the value is a number (right-aligned).
struct Figure {
    const char* label;
    const char* field;
    bool number;
};
// Order decides placement: indexes 0–4 (cost, balance, consumption, coverage, XYZ) fill the left
// pair of columns, and 5–8 fill the right pair. The labels are only marked for translation here;
// retranslateTexts passes them through tr. "cobertura" is the calculated field, not a column of
// the statement.
constexpr Figure kFigures[] = {
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Custo Médio"), "Custo_Medio", true},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Saldo"), "Estoque_Atual", true},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Consumo Médio por semana"), "Consumo_Medio",
     true},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Cobertura semanas"), "cobertura", true},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Classificação XYZ"), "XYZ", false},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Período Utilização"), "PERIODO_UTILIZACAO",
     false},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Identificação"), "IDENTIFICACAO", false},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Família"), "FAMILIA", false},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Grupo"), "GRUPO", false},
};
constexpr int kFiguresPerColumn = 5; // figures on the left, names on the right

// The grid's columns: title, field, width and display mask.
struct Column {
    const char* title;
    const char* field;
    int width;
    const char* mask;
};
// The titles are indexes into the grid's columns, in this order, when retranslateTexts sets them.
// Only the quantity has a mask.
constexpr Column kColumns[] = {
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Código"), "CODIGO_ALMOXARIFADO", 74, ""},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Almoxarifado"), "NOME", 206, ""},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Endereçamento"), "DESCRICAO", 143, ""},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Quantidade"), "Estoque", 71, "0.00"},
    {QT_TRANSLATE_NOOP("requisition::TF_Consulta_Estoque", "Und"), "CODIGO_UNIDADE_MEDIDA", 56, ""},
};

} // namespace

// The queries and their sources are made before the widgets because the grid and the text fields
// bind to the sources.
TF_Consulta_Estoque::TF_Consulta_Estoque(QWidget* parent) : TF_Single_Form(parent) {
    setObjectName(QStringLiteral("F_Consulta_Estoque"));

    Q_Material = makeQuery(this, "Q_Material", materialStatement());
    Q_Almoxarifado = makeQuery(this, "Q_Almoxarifado", almoxarifadoStatement());
    Q_Informacoes = makeQuery(this, "Q_Informacoes", informacoesStatement());
    // The parameters are typed as Float up front to match the setAsFloat values given before each
    // open.
    for (const char* name : {"Material", "Empresa"})
        Q_Almoxarifado->paramByName(QLatin1String(name)).setDataType(db::FieldType::Float);
    for (const char* name : {"Empresa", "material"})
        Q_Informacoes->paramByName(QLatin1String(name)).setDataType(db::FieldType::Float);
    // cobertura exists only in the client; onCalcFields fills it for each row from that row's
    // balance and consumption.
    Q_Informacoes->addCalculatedField(QStringLiteral("cobertura"), db::FieldType::Float);
    Q_Informacoes->onCalcFields = [this](db::Dataset& dataset) { Q_InformacoesCalcFields(dataset); };
    Q_Informacoes->afterOpen = [](db::Dataset& dataset) {
        dataset.fieldByName(QStringLiteral("Custo_Medio")).setDisplayFormat(QStringLiteral("###,##0.000000"));
        // The coverage in weeks is a ratio: two decimals, as the quantities.
        for (const char* name :
             {"Estoque_Atual", "Consumo_Medio", "ESTOQUE_MINIMO", "ESTOQUE_MAXIMO", "cobertura"})
            dataset.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral("0.00"));
    };
    DSQ_Almoxarifado = makeSource(this, "DSQ_Almoxarifado", Q_Almoxarifado);
    DSQ_Informacoes = makeSource(this, "DSQ_Informacoes", Q_Informacoes);

    // The chart button stays disabled until a material with warehouse rows has been read.
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    SpeedButton2 = ToolBar1->addButton(QStringLiteral("SpeedButton2"), QString(), QString());
    SpeedButton2->setEnabled(false);
    SpeedButton2->setOnClick([this] { SpeedButton2Click(); });

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buildMaterialLine(body()));

    DBGrid1 = new ui::DBGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setDataSource(DSQ_Almoxarifado);
    DBGrid1->setReadOnly(true);
    for (const Column& column : kColumns) {
        ui::GridColumn gridColumn;
        gridColumn.fieldName = QLatin1String(column.field);
        gridColumn.width = column.width;
        gridColumn.titleAlignment = Qt::AlignHCenter;
        gridColumn.displayMask = QLatin1String(column.mask);
        DBGrid1->addColumn(gridColumn);
    }
    // Stretch factor 1 gives the grid the height the material line and the figures leave.
    layout->addWidget(DBGrid1, 1);

    buildFigures(body());
    layout->addWidget(GroupBox1);

    retranslateTexts();
    // The height adds the toolbar's own height, so the body gets 381.
    resize(613, 381 + Panel_ToolBar->height());
}

// Compares before clearing, so a window destroyed later cannot null the pointer of another window.
TF_Consulta_Estoque::~TF_Consulta_Estoque() {
    if (F_Consulta_Estoque == this)
        F_Consulta_Estoque = nullptr;
}

QHBoxLayout* TF_Consulta_Estoque::buildMaterialLine(QWidget* parent) {
    auto* line = new QHBoxLayout;
    materialLabel_ = new QLabel(parent);
    materialLabel_->setObjectName(QStringLiteral("Label1"));
    // Whole codes only, without separators, as material codes are compared as numbers.
    NumEdit1 = new TNumEdit(QStringLiteral("NumEdit1"), parent);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setAlignment(Qt::AlignRight);
    NumEdit1->setFixedWidth(80);
    NumEdit1->setOnExit([this] { NumEdit1Exit(); });
    // F3 in the code field opens the material search; NumEdit1KeyDown decides which keys it
    // consumes.
    NumEdit1->setOnKeyDown([this](QKeyEvent* event) { return NumEdit1KeyDown(event); });
    SpeedButton1 =
        new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("..."), QString(), parent);
    SpeedButton1->setFixedSize(23, 22);
    SpeedButton1->setOnClick([this] { SpeedButton1Click(); });
    Label15 = new QLabel(parent);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setFixedWidth(330);
    Label15->setFrameShape(QFrame::Panel);
    Label15->setFrameShadow(QFrame::Sunken);
    line->addWidget(materialLabel_);
    line->addWidget(NumEdit1);
    line->addWidget(SpeedButton1);
    line->addWidget(Label15);
    line->addStretch(1);
    return line;
}

// Example: Família is index 7, so row 7 % 5 = 2 and column 2 · (7 / 5) = 2; its label goes to
// column 2 and its value to column 3. figureLabels_ is filled in kFigures order, which
// retranslateTexts relies on.
void TF_Consulta_Estoque::buildFigures(QWidget* parent) {
    GroupBox1 = new QGroupBox(parent);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    int index = 0;
    for (const Figure& figure : kFigures) {
        auto* label = new QLabel(GroupBox1);
        label->setObjectName(QStringLiteral("Label%1").arg(index + 2));
        auto* value = new ui::DBText(QStringLiteral("DBText%1").arg(index + 1), GroupBox1);
        value->setDataSource(DSQ_Informacoes);
        value->setDataField(QLatin1String(figure.field));
        value->setAlignment((figure.number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        value->setMinimumWidth(90);
        const int row = index % kFiguresPerColumn, column = 2 * (index / kFiguresPerColumn);
        grid->addWidget(label, row, column);
        grid->addWidget(value, row, column + 1);
        figureLabels_.append(label);
        ++index;
    }
    grid->setColumnStretch(3, 1); // the names take the width left
    grid->setColumnMinimumWidth(2, 100);
}

// Index i of figureLabels_ and of the grid columns matches kFigures[i] and kColumns[i], so all
// three must keep the same order.
void TF_Consulta_Estoque::retranslateTexts() {
    setWindowTitle(tr("Consulta de Estoque"));
    materialLabel_->setText(tr("Material"));
    SpeedButton2->setText(tr("&Gráfico"));
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        DBGrid1->setColumnTitle(i, tr(kColumns[i].title));
    for (int i = 0; i < figureLabels_.size(); ++i)
        figureLabels_[i]->setText(tr(kFigures[i].label));
}

void TF_Consulta_Estoque::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    TF_Single_Form::changeEvent(event);
}

// ---- handlers ----

void TF_Consulta_Estoque::NumEdit1Exit() {
    // Example: code 1500 shows the looked-up name, reads the material row and reopens both lists
    // for that material and the current company. A code of 0 or less only clears the name.
    const double code = NumEdit1->Value();
    if (code <= 0) {
        // The lists keep what they showed.
        Label15->clear();
    } else {
        ui::HourglassCursor hourglass;
        Label15->setText(bridge::BuscaValor(QStringLiteral("TORVA_MAT.Material"), QStringLiteral("Nome"),
                                            QStringLiteral("Codigo_Material"), code)
                             .toString());
        Q_Material->close();
        Q_Material->paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(code);
        Q_Material->open();
        // A code that matches no material reads 0, which empties both lists.
        const double material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
        Q_Almoxarifado->close();
        Q_Informacoes->close();
        // Both lists get the same company; openStock then adds the material and opens them.
        const double empresa = bridge::EmpresaAtual();
        Q_Almoxarifado->paramByName(QStringLiteral("Empresa")).setAsFloat(empresa);
        Q_Informacoes->paramByName(QStringLiteral("Empresa")).setAsFloat(empresa);
        openStock(material);
    }
    // When the code is 0 or less, the button follows the lists from the previous read.
    SpeedButton2->setEnabled(Q_Almoxarifado->isOpen() && !Q_Almoxarifado->isEmpty());
}

// Both datasets are closed before their material parameters change. The parameter is spelled
// Material in one statement and material in the other. Empresa is not set here, so it must already
// hold the company NumEdit1Exit gave it.
void TF_Consulta_Estoque::openStock(double codigoMaterial) {
    Q_Almoxarifado->close();
    Q_Informacoes->close();
    Q_Almoxarifado->paramByName(QStringLiteral("Material")).setAsFloat(codigoMaterial);
    Q_Informacoes->paramByName(QStringLiteral("material")).setAsFloat(codigoMaterial);
    Q_Almoxarifado->open();
    Q_Informacoes->open();
}

// Only a bare F3 is consumed and turned into a click on the search button; returning false passes
// every other key on.
bool TF_Consulta_Estoque::NumEdit1KeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_F3 || event->modifiers() != Qt::NoModifier)
        return false;
    SpeedButton1->click();
    return true;
}

void TF_Consulta_Estoque::SpeedButton1Click() {
    NumEdit1->setFocus();
    const QVariant chosen =
        search::F_PesquisaGlobal2->Open(materialSearchStatement(), 1, 2, 1, search::pgWordSearch);
    // A null result means the search was cancelled; the field keeps its value.
    if (chosen.isNull())
        return;
    NumEdit1->setValue(chosen.toDouble());
    // Called directly because focus never leaves the code field here, so its exit handler would
    // not run.
    NumEdit1Exit();
}

// The chart reads the warehouse dataset as it stands, and its global pointer refers to it during
// the modal run. unique_ptr deletes the chart when exec returns.
void TF_Consulta_Estoque::SpeedButton2Click() {
    auto chart = std::make_unique<TF_Grafico_Distribuicao_Estoque>(*Q_Almoxarifado, this);
    F_Grafico_Distribuicao_Estoque = chart.get();
    ui::ModalRunner::exec(chart.get());
}

// Coverage in weeks is balance divided by weekly consumption: 120 held at 30 a week gives 4. Zero
// consumption gives 0 instead of dividing by zero.
void TF_Consulta_Estoque::Q_InformacoesCalcFields(db::Dataset& dataset) {
    const double consumo = dataset.fieldByName(QStringLiteral("Consumo_Medio")).asFloat();
    const double cobertura =
        consumo != 0 ? dataset.fieldByName(QStringLiteral("Estoque_Atual")).asFloat() / consumo : 0.0;
    dataset.fieldByName(QStringLiteral("cobertura")).setAsFloat(cobertura);
}

// Builds the window and runs it modally. A null code opens the window empty for the user to fill
// in.
void TF_Consulta_Estoque::Consulta(const QVariant& codigoMaterial, const QString& nomeMaterial,
                                   QWidget* parent) {
    auto window = std::make_unique<TF_Consulta_Estoque>(parent);
    F_Consulta_Estoque = window.get();
    if (!codigoMaterial.isNull()) {
        window->NumEdit1->setValue(codigoMaterial.toDouble());
        // This name shows only until NumEdit1Exit, which replaces it with the looked-up name when
        // the code is positive.
        window->Label15->setText(nomeMaterial);
        window->NumEdit1Exit();
        // The requisition window reads the stock of its item's material once more itself.
        window->openStock(double(codigoMaterial.toLongLong()));
        // openStock has just opened the list, so only emptiness decides the chart button.
        window->SpeedButton2->setEnabled(!window->Q_Almoxarifado->isEmpty());
    }
    // The window is deleted when the modal run returns, and its destructor then clears
    // F_Consulta_Estoque.
    ui::ModalRunner::exec(window.get());
}

} // namespace requisition
