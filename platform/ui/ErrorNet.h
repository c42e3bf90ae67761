#pragma once
// The program's application object, with the one net for errors that leave
// a window's handler. Every event Qt delivers (a click, a key, a list's
// choice, a menu item, a timer) passes through notify(): an exception that
// escapes the handler stops there instead of ending the program. The window
// the event was for drops what the failed action may have half built
// (ui::Form::Form_ActionFailed: its grid cleared, as a refused calculation
// does), the program's error box shows "number description" titled with the
// product word, and the program goes on. The action's database writes run
// in transactions, which roll back as the error leaves them.
//
// The program and the test binaries both create their application as one:
//
//   ui::Application app(argc, argv, "Varnel");
#include <QApplication>
#include <exception>
#include <string>

namespace ui {

class Application : public QApplication {
public:
    // szTitle: the product word that titles the error box.
    Application(int &argc, char **argv, std::string szTitle);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows an error that escaped (the current exception, or e) in the
    // program's error box; also for the start, outside any event.
    static void vShowEscaped(std::exception_ptr e);
};

// "number description" of an escaped error: a vb::RuntimeError as it is,
// std::bad_alloc as 7 "Out of memory", any other as 51 "Internal error"
// with its own text.
std::string szEscapedError(std::exception_ptr e);

} // namespace ui
