#pragma once
// The filter builder behind a list window's Filter button. The user writes a selection criterion
// for the list's dataset, helped by buttons that append terms on a chosen field, and picks an
// ordering; OK wraps the list's base statement as a subquery with criterion and ordering, tests
// it against the database without fetching rows and hands it back. A hidden run builds and tests
// at once, for a condition given by code.
//
// Use (one dialog per run):
//     TF_FiltroGlobal filtro;
//     filtro.SQL_MAINTABLE = baseStatement;
//     filtro.setCriterio(lastCriterion);
//     filtro.CONDICAO_EXTRA = extraCondition;
//     filtro.setOrdemCommaText(lastOrdering);
//     const QString statement = filtro.Filtro(dataset, hidden); // throws db::EAbort when a hidden
//                                                                // run's test failed (after its message)
//     then read criterio(), ordemCommaText(), CONDICAO_EXTRA, ParametersCount and ParametersValues.

#include "TF_Global_Form.h"

#include "platform/db/FieldType.h"

#include <QVariant>

#include <vector>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace db {
class Dataset;
}

class TF_FiltroGlobal : public TF_Global_Form {
    Q_OBJECT
public:
    /// One parameter of the filtered dataset as it was when the run started.
    struct ParameterValue {
        QVariant value;
        QString name;
        db::FieldType dataType = db::FieldType::Unknown;
    };

    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    /// Prepares the dialog for the dataset, then shows it modally (Oculto false) or builds and
    /// tests at once (Oculto true). Returns the built statement after OK, the dataset's current
    /// statement text after Cancel.
    QString Filtro(db::Dataset* MainTable, bool Oculto);

    /// A comparison term on the selected field: asks the value (input box captioned titulo), then
    /// " \"FIELD\" <operador> <value formatted by the field's type>". Empty when nothing is to be
    /// appended; aborts silently after "Data Inválida!" or "Número Inválido!".
    QString Expressao(const QString& titulo, const QString& operador);
    /// A pattern term on the selected field (1 starts with, 2 contains, 3 ends with); empty when the
    /// value is blank. Throws when no field is selected.
    QString ExpressaoLike(int opcao);

    /// The criterion box.
    QString criterio() const;
    void setCriterio(const QString& text);
    /// The "Classificar por" list as one comma-separated text.
    QString ordemCommaText() const;
    void setOrdemCommaText(const QString& text);

    // Inputs
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // State and outputs
    db::Dataset* MTable = nullptr;
    QString StrWhere;
    int ParametersCount = 0;
    std::vector<ParameterValue> ParametersValues;
    QString ResultCommand;

    // Handlers
    void B_OKClick();
    void B_CancelaClick();
    void SpeedButton1Click(); // Limpar
    void SpeedButton2Click(); // Restaurar
    void B_adicionaClick();
    void B_RemoveClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateTexts();
    void buildCriterionPage(QWidget* page);
    void buildOrderingPage(QWidget* page);
    void appendTerm(const QString& term);
    /// The field selected in ListFieldWhere; empty when none.
    QString selectedField() const;
    /// The typed value formatted by the selected field's type; aborts silently after its message on
    /// an invalid date or number.
    QString formatted(const QString& value) const;
    void comparisonClick(const QString& prompt, const QString& op);
    void likeClick(int opcao);
    void rangeClick();

    QTabWidget* PageControl1;
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QCheckBox* ckDesc;
    db::Dataset* Query1;
};
