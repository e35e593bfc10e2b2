#include "session/zv_MessageBox.h"

#include "session/zv_QtDialogServices.h"
#include "session/zv_QtText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

std::deque<int>& zv_MessageBox::nextAnswers()
{
    static std::deque<int> answers;
    return answers;
}

std::vector<zv_MessageBox::Shown>& zv_MessageBox::shown()
{
    static std::vector<Shown> boxes;
    return boxes;
}

void zv_MessageBox::setNextAnswer(int index)
{
    nextAnswers().push_back(index);
}

void zv_MessageBox::clearNextAnswers()
{
    nextAnswers().clear();
}

int zv_MessageBox::run(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                       Style style, int escape)
{
    shown().push_back({title, text, buttons, style});
    if (!nextAnswers().empty()) {
        const int answer = nextAnswers().front();
        nextAnswers().pop_front();
        return answer;
    }
    // Once the program is ending no new box may hold it up: the default answers.
    if (zv_QtDialogServices::quitting() || buttons.isEmpty()) return 0;

    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    box->setText(plain);
    if (style == Style::Critical)
        box->setIcon(QMessageBox::Critical);
    else
        box->setIcon(buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Information);
    // The icon says what kind of message this is; a screen reader would otherwise meet an unnamed image.
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(style == Style::Critical ? zv_Tr("Error")
                                : buttons.size() > 1    ? zv_Tr("Question")
                                                        : zv_Tr("Information"));

    // One role for every button, so that the platform's button-box layout keeps our order.
    std::vector<QAbstractButton*> added;
    for (const QString& title : buttons)
        added.push_back(box->addButton(title, QMessageBox::ActionRole));
    box->setDefaultButton(static_cast<QPushButton*>(added.front()));
    // Escape and the window's close control answer as the program says (a message's OK, a
    // question's Cancel or the answer that loses nothing); a box with no escape button ignores both.
    if (escape >= 0 && escape < static_cast<int>(added.size())) box->setEscapeButton(added[static_cast<size_t>(escape)]);

    box->exec();
    int answer = 0;
    if (box) {
        for (size_t i = 0; i < added.size(); ++i)
            if (box->clickedButton() == added[i]) answer = static_cast<int>(i);
        delete box;
    }
    return answer;
}
