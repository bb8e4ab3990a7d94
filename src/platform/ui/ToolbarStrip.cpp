/*
 * Builds the strip from three children placed by hand instead of by a layout. resizeEvent stacks
 * the top margin and the button row, and pins the bevel to the bottom edge, on every resize.
 */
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
    : QFrame(parent), generation_(generation), topMargin_(new QFrame(this)), toolBar_(new ToolBar(this)),
      bevel_(new Bevel("Bevel_Panel", this)) {
    setObjectName("Panel_ToolBar");
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(kDefaultHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    paintWhite(this);

    topMargin_->setObjectName("Panel_TopToolBar");
    topMargin_->setFrameShape(QFrame::NoFrame);
    paintWhite(topMargin_);

    // The spacer is first in the row, because buttons can only be added through toolBar() after
    // construction, and addWidget puts each one after it.
    if (generation == Generation::Second) {
        auto* spacer = new QFrame;
        spacer->setObjectName("Panel_Separator_1");
        spacer->setFrameShape(QFrame::NoFrame);
        spacer->setFixedSize(1, ToolBar::kDefaultButtonHeight);
        paintWhite(spacer);
        toolBar_->addWidget(spacer);
    }
    // At the fixed height of 37 the bevel starts at y 34 while the button row ends at 35. Raising
    // it keeps that overlapping line the bevel's.
    bevel_->raise();
}

void ToolbarStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Top margin and button row stack from the top; the bevel sits on the bottom edge.
    topMargin_->setGeometry(0, 0, width(), kTopMarginHeight);
    toolBar_->setGeometry(0, kTopMarginHeight, width(), ToolBar::kDefaultHeight);
    bevel_->setGeometry(0, height() - kBevelHeight, width(), kBevelHeight);
}

} // namespace ui
