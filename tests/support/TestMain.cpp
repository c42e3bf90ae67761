// Test entry point: the program's application object (with its net for
// errors that leave a window's handler) on the offscreen platform, numbers
// in the "C" locale, and no leak report at exit (Qt and fontconfig keep
// memory).
#include "platform/ui/ErrorNet.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>

extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char **argv)
{
    // Offscreen, unless a test run asks for another platform (the X11 run).
    const QByteArray platform = qgetenv("VARNEL_TEST_QPA");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    setenv("LANG", "C.UTF-8", 0);
    testing::InitGoogleTest(&argc, argv);
    ui::Application app(argc, argv, "Varnel");
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
