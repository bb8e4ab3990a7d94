#pragma once
// A bevel drawn as a line along its bottom edge: a shadow line with a highlight under it.

#include <QWidget>

namespace ui {

class Bevel : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(const QString& objectName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
