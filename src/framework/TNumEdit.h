#pragma once
// Single-line edit for a decimal number (TNumEdit). While focused it shows the plain number and
// filters the keys typed: digits, one decimal separator (a comma or a full stop typed becomes the
// locale's), at most Decimals digits after it, and the minus key as a sign toggle. Without the focus
// it paints the value itself, with thousands separators when ShowSeparator is set, aligned as set.
// Leaving it with a value outside [MinValue, MaxValue] keeps the focus and withholds the exit event.

#include <QLineEdit>

#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
public:
    /// Runs inside the guard; the handlers of the edit's events.
    using Handler = std::function<void()>;
    /// Sees each key before the edit; true consumes it.
    using KeyDownHandler = std::function<bool(QKeyEvent* event)>;

    explicit TNumEdit(const QString& objectName = {}, QWidget* parent = nullptr);

    /// The number the text holds: its digits and first decimal separator, every other character
    /// skipped; negative when the text begins with "-". An empty text reads as 0.
    double Value() const;
    /// Writes the number in fixed notation with Decimals digits, no thousands separators.
    void setValue(double value);

    int Decimals() const { return decimals_; }
    /// Rewrites the current value with the new number of decimals.
    void setDecimals(int decimals);

    /// Alignment of the text while edited and while painted unfocused.
    void setAlignment(Qt::Alignment alignment);

    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);

    /// Accepted range, both ends included; both 0 means no range check.
    double MinValue() const { return minValue_; }
    void setMinValue(double value) { minValue_ = value; }
    double MaxValue() const { return maxValue_; }
    void setMaxValue(double value) { maxValue_ = value; }

    /// Called instead of the beep when the focus leaves with a value out of range (OnOutOfRange).
    void setOnOutOfRange(Handler handler) { onOutOfRange_ = std::move(handler); }
    /// The exit event (OnExit): the focus left with a value in range.
    void setOnExit(Handler handler) { onExit_ = std::move(handler); }
    /// The enter event (OnEnter): the focus arrived.
    void setOnEnter(Handler handler) { onEnter_ = std::move(handler); }
    void setOnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

    /// The text painted while the edit has no focus.
    QString paintedText() const;
    /// The decimal separator of the module's locale.
    static QChar decimalSeparator();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The key filter on one typed or pasted character; false discards it.
    bool filterCharacter(QChar& typed);
    bool inRange(double value) const;
    void refuse();

    int decimals_ = 2;
    bool showSeparator_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool selectOnRelease_ = false; // entered and not typed into yet: the next click selects all
    Handler onOutOfRange_;
    Handler onExit_;
    Handler onEnter_;
    KeyDownHandler onKeyDown_;
};
