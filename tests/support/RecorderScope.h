#pragma once
// A test's hold on the printer's recorder: from construction to the end of
// the scope every document goes to the scope's recorder (and, when asked,
// to the device as well); the scope ends by dropping a document left open
// and giving the printer its earlier recorder back, whatever the test did.
//
//   testsupport::RecorderScope scope;            // the program's printer
//   lay.Cmd[1]->click();
//   scope.recorder().findText("...");
#include "platform/print/Printer.h"

namespace testsupport {

class RecorderScope {
public:
    // `toDevice`: the documents also reach the device (a PDF file for "PDF").
    explicit RecorderScope(prt::Printer &printer = prt::printer(), bool toDevice = false)
        : printer_(printer), previous_(printer.recorder())
    {
        recorder_.alsoToDevice = toDevice;
        printer_.setRecorder(&recorder_);
    }
    ~RecorderScope()
    {
        printer_.killDoc();
        printer_.setRecorder(previous_);
    }
    RecorderScope(const RecorderScope &) = delete;
    RecorderScope &operator=(const RecorderScope &) = delete;

    prt::Recorder &recorder() { return recorder_; }
    const prt::Recorder &recorder() const { return recorder_; }

private:
    prt::Printer &printer_;
    prt::Recorder *previous_;
    prt::Recorder recorder_;
};

} // namespace testsupport
