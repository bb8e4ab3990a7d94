/*
 * Runs the item window's lookup buttons over a shared global search dialog. preparedSearch
 * replaces that dialog's statement and settings, and the button then opens it. A non-null choice
 * is written into the item and handed to the host's or the charging rules' exit handler; the
 * commitment button uses a second dialog instead. Header values come from sources_.Q_Requisicao.
 * The material search also installs a cell painter that reopens Q_Bloqueado for each cell, and
 * removes it once the dialog returns.
 */
#include "ItemLookups.h"

#include "ChargingHost.h"
#include "ChargingRules.h"
#include "ChargingStatements.h"
#include "ItemLookupStatements.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/GridCell.h"
#include "platform/ui/Messages.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"

#include <QScopeGuard>

#include <stdexcept>

namespace requisition {

namespace {

search::TF_PesquisaGlobal& pesquisaGlobal() {
    // The dialog is a global that may not exist; using it without one is a programming error, so
    // this throws rather than opening nothing.
    if (!search::F_PesquisaGlobal)
        throw std::logic_error("The search dialog does not exist");
    return *search::F_PesquisaGlobal;
}

// Puts the lookup's statement into the search dialog, its result being the column titled Código.
search::TF_PesquisaGlobal& preparedSearch(const QStringList& sql, bool wordSearch) {
    search::TF_PesquisaGlobal& dialog = pesquisaGlobal();
    // The dialog's query is closed before its statement is replaced, because it may still be open
    // from the previous search.
    dialog.Query->close();
    dialog.Query->setSql(sql);
    // Column 2 is the Código column of every statement built for this dialog, so the code is what
    // Open returns.
    dialog.ResultField = 2;
    dialog.WordSearch = wordSearch;
    return dialog;
}

double floatOf(const db::Dataset& item, const char* column) {
    return item.fieldByName(QString::fromLatin1(column)).asFloat();
}

} // namespace

ItemLookups::ItemLookups(const RequisitionSources& sources, ChargingHost& host, ChargingRules& charging)
    : sources_(sources), host_(host), charging_(charging) {
    // The statement is set once here and only reopened per cell; the Float parameter type is fixed
    // up front, since each cell passes its value untyped.
    Q_Bloqueado.setObjectName(QStringLiteral("Q_Bloqueado"));
    Q_Bloqueado.setSql(bloqueadoSql());
    Q_Bloqueado.paramByName(QStringLiteral("CODIGO_MATERIAL")).setDataType(db::FieldType::Float);
}

db::Field& ItemLookups::header(const char* column) const {
    // Every header read goes through here, so a lookup made with no header throws instead of
    // reading a null dataset.
    if (!sources_.Q_Requisicao)
        throw std::logic_error("The item lookups have no requisition header");
    return sources_.Q_Requisicao->fieldByName(QString::fromLatin1(column));
}

void ItemLookups::write(db::Dataset& item, const char* column, const QVariant& value) {
    // Edit is entered only when needed, so a row already being inserted or edited keeps its state.
    if (!item.isEditing())
        item.edit();
    item.fieldByName(QString::fromLatin1(column)).setValue(value);
    host_.showChosenValue(QString::fromLatin1(column));
}

void ItemLookups::b_materialClick(db::Dataset& item) {
    search::TF_PesquisaGlobal& dialog = preparedSearch(materialLookupSql(), true);
    // The painter captures this, so it must not outlive the search.
    dialog.DBGrid1->setOnDrawColumnCell([this](ui::GridCell& cell) { CorGridPesquisa(cell); });
    QVariant chosen;
    {
        // The scope guard removes the painter even when Open throws, so later searches on the same
        // shared dialog are not painted as materials.
        const auto unhook = qScopeGuard([&] { dialog.DBGrid1->setOnDrawColumnCell({}); });
        chosen = dialog.Open();
    }
    if (chosen.isNull())
        return;
    write(item, "CODIGO_MATERIAL", chosen);
    // The material's own exit check runs on the chosen code, as it would after typing.
    host_.DBEdit1Exit();
}

void ItemLookups::b_almoxarifadoClick(db::Dataset& item) {
    // Without a material the warehouse statement would have nothing to write in as its literal, so
    // the user is sent to the material edit instead.
    if (item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).isNull()) {
        ui::Messages::show(ui::MessageKind::Warning, tr("Informe o código do material!"), ui::Buttons::Ok,
                           tr("Atenção"));
        host_.focusMaterial();
        return;
    }
    const QVariant chosen =
        preparedSearch(
            almoxarifadoLookupSql(floatOf(item, "CODIGO_MATERIAL"), header("CODIGO_EMPRESA").asFloat()), true)
            .Open();
    if (chosen.isNull())
        return;
    write(item, "CODIGO_ALMOXARIFADO", chosen);
    host_.DBEdit4Exit();
}

void ItemLookups::b_equipamentoClick(db::Dataset& item) {
    // Focus moves to the asset edit before the search, so after the choice the user is left on
    // that edit.
    host_.focusAsset();
    const QVariant chosen = preparedSearch(bemLookupSql(), true).Open();
    if (chosen.isNull())
        return;
    write(item, "CODIGO_BEM", chosen);
    charging_.edtBemExit(item);
}

void ItemLookups::b_empenhoClick(db::Dataset& item) {
    host_.focusCommitment();
    // The commitment search uses the second dialog, which takes its statement as text together
    // with its own options.
    if (!search::F_PesquisaGlobal2)
        throw std::logic_error("The column search dialog does not exist");
    const QString sql =
        empenhoPermitidoSql(host_.plano_contas_unificado() == 1, floatOf(item, "CODIGO_MATERIAL"),
                            header("CODIGO_EMPRESA").asFloat());
    const QVariant chosen = search::F_PesquisaGlobal2->Open(sql, 2, 1, 1, search::pgWordSearch);
    if (chosen.isNull())
        return;
    write(item, "CODIGO_EMPENHO", chosen);
    charging_.DBEdit6Exit(item);
}

void ItemLookups::b_objeto_custoClick(db::Dataset& item) {
    // Only under the unified chart is the account refreshed from the item's commitment; otherwise
    // Q_ContaContabil is not read at all, since varios short-circuits.
    const bool unificado = host_.plano_contas_unificado() == 1;
    if (unificado)
        charging_.verifica_conta_contabil(item, floatOf(item, "CODIGO_EMPENHO"));
    const db::Dataset& conta = charging_.Q_ContaContabil;
    // The account narrowing needs several cost objects: possui_objeto_custo 1 gives no narrowing,
    // 2 narrows to the account. It applies only when the statement contains
    // :codigo_conta_contabil.
    const bool varios = unificado && conta.fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() > 1;
    ObjetoCustoLookupValues values;
    values.codigoFuncionario = header("CODIGO_FUNCIONARIO").asFloat();
    values.codigoEmpresa = header("CODIGO_EMPRESA").asFloat();
    values.codigoMaterial = floatOf(item, "CODIGO_MATERIAL");
    values.codigoEmpenho = floatOf(item, "CODIGO_EMPENHO");
    search::TF_PesquisaGlobal& dialog = preparedSearch(
        objetoCustoLookupSql(ChargingRules::folhaPagamento(), unificado, varios, values), true);
    if (varios) {
        dialog.Query->paramByName(QStringLiteral("codigo_conta_contabil"))
            .setAsFloat(conta.fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
    }
    const QVariant chosen = dialog.Open();
    if (chosen.isNull())
        return;
    write(item, "CODIGO_OBJETO_CUSTO", chosen);
    charging_.DBEdit3Exit(item);
}

void ItemLookups::b_unidadeClick(db::Dataset& item) {
    host_.focusUnit();
    // No word search here, because the unit statement has no :WordSearch; its only parameter is
    // the material.
    search::TF_PesquisaGlobal& dialog = preparedSearch(unidadeLookupSql(), false);
    dialog.Query->paramByName(QStringLiteral("codigo_material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
    const QVariant chosen = dialog.Open();
    if (chosen.isNull())
        return;
    // No exit handler follows, unlike the other buttons.
    write(item, "CODIGO_UNIDADE_DIGITADA_RET", chosen);
}

void ItemLookups::CorGridPesquisa(ui::GridCell& cell) {
    // The focused selection gets white text and skips the query entirely.
    if (cell.selected && cell.focused) {
        cell.fontColor = Qt::white;
        return;
    }
    // One query per drawn cell: the cell's Código is the material code bound here.
    Q_Bloqueado.close();
    Q_Bloqueado.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(cell.value(QStringLiteral("Código")));
    Q_Bloqueado.open();
    if (Q_Bloqueado.fieldByName(QStringLiteral("BLOQUEADO")).asString() == QLatin1String("B"))
        cell.fontColor = Qt::red;
}

} // namespace requisition
