#pragma once

class QString;
class QWidget;

namespace viewer {

// Marks text in every caption, value and text box of a category view: each
// child with a slot OnSearchTag(QString) gets the text, and those with an
// Update() slot redraw their marking afterwards.
void MarkSearchText(QWidget* view, const QString& text);

}  // namespace viewer
