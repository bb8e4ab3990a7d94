#pragma once
// Flat toolbar button in bold navy text, hint as tooltip. One click handler at a time, replaced by
// setOnClick() the way a window rebinds a button to its own handler; it runs inside the guard.
// click() runs the handler even when the button is disabled, as a click performed by code does.

#include <QToolButton>

#include <functional>

namespace ui {

class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(const QString& objectName, const QString& caption = {}, const QString& hint = {},
                         QWidget* parent = nullptr);

    /// Replaces the click handler (an empty function removes it).
    void setOnClick(std::function<void()> handler);
    bool hasOnClick() const { return bool(onClick_); }

    /// Performs a click by code: runs the handler and emits clicked(), also when disabled.
    void click();

    void setHint(const QString& hint) { setToolTip(hint); }
    QString hint() const { return toolTip(); }

    /// Hand pointer over the button instead of the arrow.
    void setHandCursor(bool hand);

private:
    void runOnClick();

    std::function<void()> onClick_;
};

} // namespace ui
