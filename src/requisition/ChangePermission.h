#pragma once
// Whether the session's database user may change requisitions.

namespace requisition {

/// True when the employee whose user name is the session's user has PERMITE_ALTERAR_REQUISICAO 1;
/// false without such an employee or with any other value.
bool permiteAlterarRequisicao();

} // namespace requisition
