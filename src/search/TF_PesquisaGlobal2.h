#pragma once
// Lookup dialog created once at library load and reused by every caller.

#include <QDialog>

namespace search {

class TF_PesquisaGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

/// The instance created at library load.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace search
