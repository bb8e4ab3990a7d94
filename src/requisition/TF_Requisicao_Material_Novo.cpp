#include "TF_Requisicao_Material_Novo.h"

namespace requisition {

TF_Requisicao_Material_Novo* F_Requisicao_Material_Novo = nullptr;

TF_Requisicao_Material_Novo::TF_Requisicao_Material_Novo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Requisicao_Material_Novo"));
    setWindowTitle(QStringLiteral("Saída de Materiais"));
    resize(714, 410);
}

} // namespace requisition
