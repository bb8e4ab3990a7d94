#pragma once
// Lookup dialog created once at library load and reused by every caller.

#include <QDialog>

namespace search {

class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

/// The instance created at library load.
extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace search
