#pragma once
// The white toolbar strip across the top of every window (Panel_ToolBar): a 5 pixel white margin
// (Panel_TopToolBar), the button row (ToolBar1) and a bottom line (Bevel_Panel) that separates the
// strip from the window body. The second generation starts the button row with a 1 pixel spacer
// (Panel_Separator_1).

#include <QFrame>

namespace ui {

class Bevel;
class ToolBar;

class ToolbarStrip : public QFrame {
    Q_OBJECT
public:
    enum class Generation { First, Second };

    static constexpr int kDefaultHeight = 37;
    static constexpr int kTopMarginHeight = 5;
    static constexpr int kBevelHeight = 3;

    explicit ToolbarStrip(Generation generation = Generation::First, QWidget* parent = nullptr);

    ToolBar* toolBar() const { return toolBar_; }
    Generation generation() const { return generation_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Generation generation_;
    QFrame* topMargin_;
    ToolBar* toolBar_;
    Bevel* bevel_;
};

} // namespace ui
