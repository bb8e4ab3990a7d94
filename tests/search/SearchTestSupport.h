#pragma once
// The stand-in database with a warehouse whose name holds a single quote, the statement trace and
// a scripted message presenter, for driving the lookup dialogs headless.

#include "support/HostFixture.h"

#include "platform/db/StatementTrace.h"
#include "platform/ui/ScriptedPresenter.h"

#include <memory>

struct SearchFixture {
    SearchFixture() { addQuotedWarehouse(host.db); }
    HostFixture host;
    ui::ScriptedPresenter messages;
    db::StatementTrace::Recorder trace;
};

// Warehouses: 1 ALMOXARIFADO CENTRAL, 2 ALMOXARIFADO DA MANUTENÇÃO, 3 ALMOXARIFADO CENTRAL CURITIBA,
// 4 DEPÓSITO IPÊ, 5 ALMOXARIFADO DESATIVADO (inactive), 6 CAIXA D'ÁGUA.
inline const QString warehouseSql =
    QStringLiteral("SELECT CODIGO_ALMOXARIFADO \"Código\", NOME \"Nome\" FROM TORVA_MAT.ALMOXARIFADO");
