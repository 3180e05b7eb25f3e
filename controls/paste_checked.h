#pragma once
// A text field of Qt's (QTextEdit, QPlainTextEdit) that takes a paste or a drop
// only when it brings something to insert. Qt's text fields read the first
// format of what they are handed without looking whether there is one, and the
// X clipboard offers none after a new login or once the program that copied has
// quit: such a paste, by key or by menu, is a paste of nothing.
#include <QMimeData>

namespace controls {

template <class TextField>
class PasteChecked : public TextField {
 public:
  using TextField::TextField;

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (source && !source->formats().isEmpty()) TextField::insertFromMimeData(source);
  }
};

}  // namespace controls
