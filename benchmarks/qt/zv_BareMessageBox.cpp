// The yardstick of the program's start: a bare Qt Widgets program that shows a message box,
// ended by the same hook as the program once the box has been painted.
#include "session/zv_StartTiming.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    zv_ExitWhenFirstPanelPainted();
    QMessageBox::information(nullptr, QStringLiteral("Bare"), QStringLiteral("A message box."));
    return 0;
}
