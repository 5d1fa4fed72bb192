// The floor of the whole-process comparison: a program that starts a Qt
// application and leaves at once.

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return 0;
}
