#pragma once
// What the source files of the configurator share: colours, the text of its
// controls, the markers of the RZT lists.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <string>

namespace rztwin {

// Background of a box or list that takes no input in the current mode.
inline QColor clrNoInput() { return QColor(180, 255, 255); }
// The system window colour of a box that takes input.
inline QColor clrInput() { return QApplication::palette().color(QPalette::Base); }

inline std::string txtOf(const QLineEdit *t) { return t->text().toStdString(); }

// A fluid-temperature box, where 0 means "not given": its value in degC,
// 0 for an empty box or a typed 0 in either unit system; and a value shown
// in it (0 as "0").
double flTemBoxVal(const QLineEdit *t);
void vSetTemBox(QLineEdit *t, double v);

// Key of the user-defined pack length, and the "not chosen yet" key of the
// tube material and thickness.
inline constexpr int32_t kTubNotChosen = 244444444;

// The context code of the configurator's buttons.
inline constexpr int16_t kCtxRzt = 1024;

} // namespace rztwin
