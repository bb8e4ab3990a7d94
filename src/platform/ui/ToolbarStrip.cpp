#include "ToolbarStrip.h"

#include "Bevel.h"
#include "ToolBar.h"

namespace ui {

namespace {

void paintWhite(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
}

} // namespace

ToolbarStrip::ToolbarStrip(Generation generation, QWidget* parent)
    : QFrame(parent), m_generation(generation), m_topMargin(new QFrame(this)), m_toolBar(new ToolBar(this)),
      m_bevel(new Bevel("Bevel_Panel", this)) {
    setObjectName("Panel_ToolBar");
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(defaultHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    paintWhite(this);

    m_topMargin->setObjectName("Panel_TopToolBar");
    m_topMargin->setFrameShape(QFrame::NoFrame);
    paintWhite(m_topMargin);

    if (generation == Generation::Second) {
        auto* spacer = new QFrame;
        spacer->setObjectName("Panel_Separator_1");
        spacer->setFrameShape(QFrame::NoFrame);
        spacer->setFixedSize(1, ToolBar::defaultButtonHeight);
        paintWhite(spacer);
        m_toolBar->addWidget(spacer);
    }
    m_bevel->raise();
}

void ToolbarStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Top margin and button row stack from the top; the bevel sits on the bottom edge.
    m_topMargin->setGeometry(0, 0, width(), topMarginHeight);
    m_toolBar->setGeometry(0, topMarginHeight, width(), ToolBar::defaultHeight);
    m_bevel->setGeometry(0, height() - bevelHeight, width(), bevelHeight);
}

} // namespace ui
