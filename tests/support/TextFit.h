#pragma once
// Whether the texts of a window fit their controls: captions of labels,
// frames, buttons, option and check boxes, the text of text boxes, and the
// widest value of a box's unit (its display pattern), each measured in the
// control's own font. A test of a window calls it once the window is
// translated and filled:
//
//   EXPECT_TRUE(testsupport::cutTexts(&w).empty()) << ...join...;
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// One line per text that is wider than its control: the control's path of
// names, the text, its width and the room it has (pixels).
QStringList cutTexts(QWidget *window);

} // namespace testsupport
