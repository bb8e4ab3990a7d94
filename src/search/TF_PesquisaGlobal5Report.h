#pragma once
// Lookup dialog created once at library load and reused by every caller.

#include <QDialog>

namespace search {

class TF_PesquisaGlobal5Report : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

/// The instance created at library load.
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace search
