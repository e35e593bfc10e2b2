#pragma once
// Base of the program's modal panels: runs modally, stops when its controller says so, and
// tells apart the window's own close control (the controller decides what it means) from
// the Escape key.

#include <QDialog>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;

class zv_PanelDialog : public QDialog {
    Q_OBJECT
public:
    explicit zv_PanelDialog(QWidget* parent = nullptr);

    // Blocks until stopPanel; returns at once while the program is ending.
    void runPanel();
    // Hides the panel and ends its modal run.
    void stopPanel();

    // The window new panels belong to: the modal window open now, else the main window.
    static QWidget* defaultParent();
    static void setMainWindow(QWidget* window);

protected:
    // The window's close control was used.
    virtual void closeControlUsed() = 0;
    // Escape was pressed; panels without a Cancel button ignore it.
    virtual void escapePressed() {}

    // Titles and names one of the panel's buttons (the name is how the button is found) and
    // says what a click does.
    void setUpButton(QPushButton* button, const QString& title, const char* name, std::function<void()> clicked);
    // The panel's row of buttons: Help at the left, the others at the right in their order
    // (absent ones left out).
    static QHBoxLayout* buttonRow(QPushButton* help, std::initializer_list<QPushButton*> others);

    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};
