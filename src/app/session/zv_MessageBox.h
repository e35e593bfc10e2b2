#pragma once
// Every alert of the program goes through here: a message box whose buttons keep the order
// in which they are given, the first one being the default. Tests queue the answer of the
// next box instead of clicking it.

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class QWidget;

class zv_MessageBox {
public:
    enum class Style { Informational, Critical };

    struct Shown {
        QString title;
        QString text;
        QStringList buttons;
        Style style;
    };

    // Blocks until answered and returns the index of the button pressed (0 for the first).
    // Escape and the close control answer with the button escape (an index, as the program
    // decides it); with none (a negative index) they do nothing and the box waits for a button.
    // A box closed by the program's ending counts as the first, default button.
    static int run(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, Style style,
                   int escape);

    // The next box is not shown but answered with this button index.
    static void setNextAnswer(int index);
    static void clearNextAnswers();
    static std::deque<int>& nextAnswers();

    // The boxes shown or answered so far (for tests).
    static std::vector<Shown>& shown();
};
