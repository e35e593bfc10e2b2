#pragma once
// F1 anywhere in the program: the help book at the page of the window that has focus. A window
// either names its page (setAnchor) or has a Help button, which F1 then presses, so the page
// is the one the button opens; an alert shows the page of the window it belongs to.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class zv_HelpKey : public QObject {
    Q_OBJECT
public:
    // Watches the whole application's keys; opens anchors through openAnchor.
    explicit zv_HelpKey(std::function<void(const QString&)> openAnchor, QObject* parent = nullptr);

    // Names the help anchor of a window (or of a part of one).
    static void setAnchor(QWidget* widget, const char* anchor);
    // What F1 does with focus in the widget: the anchor it names, or the Help button it
    // presses (anchor left empty), as found from the widget outwards.
    struct Target {
        QString anchor;
        class QAbstractButton* helpButton = nullptr;
    };
    static Target targetFor(QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void helpRequested(QWidget* focus);

    std::function<void(const QString&)> openAnchor_;
};
