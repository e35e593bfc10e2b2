// Zymvera: a laboratory simulation for teaching enzyme kinetics.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return 0;
}
