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
                       Style style)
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
    // Escape and the window's close control dismiss a message. On a question they do nothing:
    // every answer to one takes a step (working late, going home, ending the program), and
    // only the student may choose it. A box with no escape button ignores both.
    // A question that offers Cancel is left unanswered by Escape and the close control: they
    // are its Cancel.
    if (added.size() == 1) box->setEscapeButton(added.front());
    else if (const qsizetype cancel = buttons.indexOf(zv_Tr("Cancel")); cancel >= 0)
        box->setEscapeButton(added[static_cast<size_t>(cancel)]);

    box->exec();
    int answer = 0;
    if (box) {
        for (size_t i = 0; i < added.size(); ++i)
            if (box->clickedButton() == added[i]) answer = static_cast<int>(i);
        delete box;
    }
    return answer;
}
