/*
 * A progress window for long work: the work calls step with each status text and stops when step
 * returns false. The window stays hidden until the delay has passed since construction, then is
 * shown once through ModalRunner. From then on each step pumps events, so Cancel, Esc and the
 * close box can set the cancel flag.
 */
#include "ProgressDialog.h"

#include "ModalRunner.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {
std::chrono::milliseconds& installedDelay() {
    // Shared by every dialog; setDelay also affects dialogs whose window has not been shown yet.
    static std::chrono::milliseconds delay{1000};
    return delay;
}
} // namespace

ProgressDialog::ProgressDialog(const QString& title, QWidget* parent)
    : QDialog(parent), Label1(new QLabel), B_Cancela(new QPushButton) {
    setObjectName(QStringLiteral("ProgressDialog"));
    setWindowTitle(title);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumWidth(260);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    B_Cancela->setText(tr("Cancelar"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_Cancela);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    connect(B_Cancela, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    clock_.start();
}

ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::step(const QString& text) {
    Label1->setText(text);
    // With the 1000 ms default, steps at 300 and 900 ms only update the label, and the first step
    // at 1000 ms or later shows the window. A cancel before that keeps it hidden.
    if (!shown_ && !cancelled_ && clock_.elapsed() >= installedDelay().count()) {
        shown_ = true;
        ModalRunner::showProgress(this);
    }
    if (shown_)
        QCoreApplication::processEvents();
    return !cancelled_;
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    // Closing the window cancels the work; the work closes it when it ends.
    cancelled_ = true;
    event->ignore();
}

void ProgressDialog::reject() {
    cancelled_ = true; // Esc
}

std::chrono::milliseconds ProgressDialog::setDelay(std::chrono::milliseconds delay) {
    const std::chrono::milliseconds previous = installedDelay();
    installedDelay() = delay;
    return previous;
}

std::chrono::milliseconds ProgressDialog::delay() {
    return installedDelay();
}

} // namespace ui
