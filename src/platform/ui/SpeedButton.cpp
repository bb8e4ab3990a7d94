#include "SpeedButton.h"

#include "Guard.h"

namespace ui {

namespace {
const QColor navy(0x00, 0x00, 0x80);
}

SpeedButton::SpeedButton(const QString& objectName, const QString& caption, const QString& hint,
                         QWidget* parent)
    : QToolButton(parent) {
    setObjectName(objectName);
    setText(caption);
    setToolTip(hint);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus); // a speed button never takes the focus
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Only weight and text colour are set, so family and size still follow the window.
    QFont bold;
    bold.setBold(true);
    setFont(bold);
    // Navy while enabled; a disabled button keeps the style's greyed text.
    QPalette navyText;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        navyText.setColor(group, QPalette::ButtonText, navy);
        navyText.setColor(group, QPalette::WindowText, navy);
    }
    setPalette(navyText);
    connect(this, &QAbstractButton::clicked, this, &SpeedButton::runOnClick);
}

void SpeedButton::setOnClick(std::function<void()> handler) {
    onClick_ = std::move(handler);
}

void SpeedButton::click() {
    if (isEnabled())
        QToolButton::click();
    else
        emit clicked(isChecked());
}

void SpeedButton::setHandCursor(bool hand) {
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void SpeedButton::runOnClick() {
    if (onClick_) {
        const std::function<void()> handler = onClick_; // the handler may rebind the button
        guarded(handler);
    }
}

} // namespace ui
