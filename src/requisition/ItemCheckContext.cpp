/*
 * Reads the list window's header and company datasets for the item checks. Each accessor throws
 * std::logic_error when its dataset pointer is null. Otherwise it reads whichever row is current
 * at the moment of the call.
 */
#include "ItemCheckContext.h"

#include "platform/db/Dataset.h"

#include <stdexcept>

namespace requisition {

db::Field& ItemCheckContext::header(const QString& column) const {
    if (!sources.Q_Requisicao)
        throw std::logic_error("The item checks have no requisition header");
    return sources.Q_Requisicao->fieldByName(column);
}

double ItemCheckContext::chosenCompany() const {
    if (!sources.Q_Empresa)
        throw std::logic_error("The item checks have no company list");
    return sources.Q_Empresa->fieldByName(QStringLiteral("codigo_empresa")).asFloat();
}

} // namespace requisition
