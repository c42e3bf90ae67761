// Varnel32: starts in its program folder.
#include <QApplication>
#include <QDir>
#include <clocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    return 0;
}
