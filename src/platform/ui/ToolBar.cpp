/*
 * Builds the button row as a white widget whose horizontal layout ends in a stretch. Each item is
 * inserted ahead of that stretch, so items pack to the left in the order added.
 */
#include "ToolBar.h"

#include "SpeedButton.h"

#include <QFrame>
#include <QHBoxLayout>

namespace ui {

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    setObjectName("ToolBar1");
    setFixedHeight(kDefaultHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // A bottom margin of 30 - 26 = 4 pixels holds the row to the button height; items are
    // top-aligned.
    layout_->setContentsMargins(0, 0, 0, kDefaultHeight - kDefaultButtonHeight);
    layout_->setSpacing(0);
    layout_->addStretch();
}

SpeedButton* ToolBar::addButton(const QString& objectName, const QString& caption, const QString& hint,
                                int width) {
    auto* button = new SpeedButton(objectName, caption, hint);
    // A width of 0 or less takes the width set by setButtonWidth at the time of this call, not the
    // default.
    button->setFixedSize(width > 0 ? width : buttonWidth_, kDefaultButtonHeight);
    addWidget(button);
    return button;
}

void ToolBar::addWidget(QWidget* widget) {
    // Items go before the trailing stretch, which keeps them packed to the left.
    layout_->insertWidget(layout_->count() - 1, widget, 0, Qt::AlignTop);
}

QFrame* ToolBar::addDivider(const QString& objectName) {
    auto* divider = new QFrame;
    divider->setObjectName(objectName);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedSize(8, kDefaultButtonHeight);
    addWidget(divider);
    return divider;
}

} // namespace ui
