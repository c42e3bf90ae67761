#pragma once
// Translates the captions of a window and of its controls through a
// translator: the window's caption as it is, the captions of labels, frames,
// buttons, check boxes, option buttons, menus and grids trimmed of blanks
// first. Text boxes, lists, pictures and the status bar are left alone.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

using Translator = std::function<QString(const QString &)>;

void translateForm(QWidget *form, const Translator &tr);

} // namespace ui
