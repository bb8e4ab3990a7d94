#pragma once
// The error dialog: every error that escapes a window's handler ends here. The database turns the
// raw text into the user's message; the raw text stays available for support.

#include <QDialog>

#include <exception>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace errors {

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    /// The application-wide error handler.
    void Translate(QObject* sender, const std::exception& error);

    QString sMensagemTecnica;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

protected:
    /// Centred on the screen each time it opens: the dialog has no parent to open over.
    void showEvent(QShowEvent* event) override;

private:
    void translateOrdinary(const QString& message);
    void translateAccounting();
};

extern TF_Erro* F_Erro;

} // namespace errors
