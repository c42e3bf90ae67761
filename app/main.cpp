// Varnel32: the program's entry point.
#include "app/core/Startup.h"

#include <QApplication>
#include <clocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return Main();
}
