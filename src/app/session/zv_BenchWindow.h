#pragma once
// The bench window, the program's main window: the conditions of the next run, Go and
// Repeat, the run number, the rate, the clock, the solution left, and the graph area.

#include "records/zv_Platform.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <set>

class QLabel;
class QLineEdit;
class QPushButton;
class zv_GraphView;

class zv_BenchWindow : public QMainWindow, public zv_BenchControls {
    Q_OBJECT
public:
    explicit zv_BenchWindow(QWidget* parent = nullptr);

    std::string boxText(zv_Box box) override;
    void setBoxText(zv_Box box, const std::string& text) override;
    std::string labelText(zv_Label label) override;
    void setLabelText(zv_Label label, const std::string& text) override;
    bool isGoEnabled() override;
    void setGoEnabled(bool enabled) override;
    bool isRepeatEnabled() override;
    void setRepeatEnabled(bool enabled) override;
    void makeFirstResponder(zv_Box box) override;
    void restoreFocus(zv_Box box) override;

    zv_GraphView* graphView() const { return graphView_; }
    QLineEdit* box(zv_Box box) const { return boxes_.at(box); }
    QLabel* label(zv_Label label) const { return labels_.at(label); }
    QPushButton* goButton() const { return go_; }
    QPushButton* repeatButton() const { return repeat_; }

    // The button that Return presses in an entry box, as the bench controller decides it.
    QPushButton* returnButton() const;

    // Asked when the student closes the window; the window stays open when it answers false.
    void setCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

signals:
    // The student closed the window: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeConditions();
    QWidget* makeLaboratory();
    QLineEdit* makeBox(zv_Box box, const char* objectName);
    QLabel* makeLabel(zv_Label label, const char* objectName);
    // Gives the labels changed in the last handler their final texts as names.
    void followNames();

    std::map<zv_Box, QLineEdit*> boxes_;
    std::map<zv_Label, QLabel*> labels_;
    // What the core last put into each label, before it was tidied up for showing.
    std::map<zv_Label, std::string> labelTexts_;
    std::set<zv_Label> namesToFollow_;
    QPushButton* go_ = nullptr;
    QPushButton* repeat_ = nullptr;
    zv_GraphView* graphView_ = nullptr;
    std::function<bool()> mayClose_;
};
