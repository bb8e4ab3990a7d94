#pragma once
// The window "Saída de Materiais": the list of requisitions of a company.

#include <QDialog>

namespace requisition {

class TF_Requisicao_Material_Novo : public QDialog {
    Q_OBJECT
public:
    explicit TF_Requisicao_Material_Novo(QWidget* parent = nullptr);
};

/// The newest window opened by executa_requisicao_manual.
extern TF_Requisicao_Material_Novo* F_Requisicao_Material_Novo;

} // namespace requisition
