#pragma once
// The shared look of the two opening panels: the picture on the left, a headline and a few
// paragraphs on the right, the buttons below.

#include <QString>

class QDialog;
class QDialogButtonBox;

class zv_OpeningLayout {
public:
    // Lays out the panel and returns its (empty) button box for the caller to fill.
    static QDialogButtonBox* build(QDialog* panel, const QString& headline, const QString& html);
};
