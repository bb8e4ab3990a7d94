#pragma once
// The progress of a long piece of work (printing, previewing): a line saying how far it got and a
// "Cancelar" button. It appears only once the work has taken longer than a delay (about a second),
// through ModalRunner::showProgress, so a test's hook receives it and may click Cancel. The work
// calls step() as it goes and stops when step() returns false.

#include <QDialog>
#include <QElapsedTimer>

#include <chrono>

class QLabel;
class QPushButton;

namespace ui {

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProgressDialog(const QString& title, QWidget* parent = nullptr);
    ~ProgressDialog() override;

    /// Shows how far the work got (the dialog appears once the delay has passed) and lets the user's
    /// input in; false once Cancel was clicked.
    bool step(const QString& text);
    bool wasCancelled() const { return cancelled_; }

    /// Time the work runs before the dialog appears; returns the previous delay.
    static std::chrono::milliseconds setDelay(std::chrono::milliseconds delay);
    static std::chrono::milliseconds delay();

    QLabel* Label1;
    QPushButton* B_Cancela;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QElapsedTimer clock_;
    bool cancelled_ = false;
    bool shown_ = false;
};

} // namespace ui
