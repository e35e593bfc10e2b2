#pragma once
// The shared look and buttons of the two opening panels: the picture on the left, a headline and
// a few paragraphs on the right, an optional Help button and the OK button below.

#include "session/zv_PanelDialog.h"

#include <functional>
#include <string>

class QPushButton;

class zv_OpeningDialog : public zv_PanelDialog {
    Q_OBJECT
protected:
    // Without a help action the panel has no Help button.
    zv_OpeningDialog(const QString& name, const QString& headline, const QString& html,
                     std::function<void()> help, std::function<void()> ok, QWidget* parent);

    void setOKButtonTitle(const std::string& title);

private:
    QPushButton* ok_;
};
