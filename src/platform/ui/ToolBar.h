#pragma once
// The button row of the toolbar strip (ToolBar1): white, buttons 26 high and, unless given
// otherwise, 70 wide, laid out left to right in the order added.

#include <QWidget>

class QFrame;
class QHBoxLayout;

namespace ui {

class SpeedButton;

class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);

    static constexpr int kDefaultHeight = 30;
    static constexpr int kDefaultButtonHeight = 26;
    static constexpr int kDefaultButtonWidth = 70;

    /// Adds a speed button at the end; width 0 takes the toolbar's button width.
    SpeedButton* addButton(const QString& objectName, const QString& caption, const QString& hint,
                           int width = 0);
    /// Adds any widget at the end.
    void addWidget(QWidget* widget);
    /// Adds a divider: a vertical line between groups of buttons.
    QFrame* addDivider(const QString& objectName = {});

    int buttonWidth() const { return buttonWidth_; }
    /// Width of buttons added from now on.
    void setButtonWidth(int width) { buttonWidth_ = width; }

private:
    QHBoxLayout* layout_;
    int buttonWidth_ = kDefaultButtonWidth;
};

} // namespace ui
