#include "ToolBar.h"

#include "SpeedButton.h"

#include <QFrame>
#include <QHBoxLayout>

namespace ui {

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this)) {
    setObjectName("ToolBar1");
    setFixedHeight(defaultHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    m_layout->setContentsMargins(0, 0, 0, defaultHeight - defaultButtonHeight);
    m_layout->setSpacing(0);
    m_layout->addStretch();
}

SpeedButton* ToolBar::addButton(const QString& objectName, const QString& caption, const QString& hint,
                                int width) {
    auto* button = new SpeedButton(objectName, caption, hint);
    button->setFixedSize(width > 0 ? width : m_buttonWidth, defaultButtonHeight);
    addWidget(button);
    return button;
}

void ToolBar::addWidget(QWidget* widget) {
    // Items go before the trailing stretch, which keeps them packed to the left.
    m_layout->insertWidget(m_layout->count() - 1, widget, 0, Qt::AlignTop);
}

QFrame* ToolBar::addDivider(const QString& objectName) {
    auto* divider = new QFrame;
    divider->setObjectName(objectName);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedSize(8, defaultButtonHeight);
    addWidget(divider);
    return divider;
}

} // namespace ui
