#pragma once
// A label turned a quarter turn so that it reads upward, as the title of a vertical axis.

#include <QWidget>

class zv_VerticalLabel : public QWidget {
    Q_OBJECT
public:
    explicit zv_VerticalLabel(const QString& text, QWidget* parent = nullptr);
    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
