#pragma once

#include "contract/IProfileSources.h"

#include <QWidget>

class QLabel;

namespace userinfo::ui {

class LineNumberedText;

// A window of its own, beside the page, with the text of the document a
// value comes from, read as UTF-8 and never written, scrolled to the value's
// element and with the element marked. The page keeps one and shows each
// value's source in it. A Takeout profile document inside an archive is read
// in place.
class DocumentPane : public QWidget {
    Q_OBJECT

public:
    explicit DocumentPane(QWidget* parent);

    // Reads the source's file when it is not the one shown, shows the
    // window, marks the element at the source's path (or, when it is not
    // found there, the source's line) and scrolls to it.
    void Show(const core::ValueSource& source);

private:
    void Load(const QString& file);
    void Mark(const core::ValueSource& source);

    QLabel* m_file;
    LineNumberedText* m_text;
    // Empty while no file could be read.
    QString m_shownFile;
    // The document's text with its line ends as '\n'.
    QString m_document;
};

}  // namespace userinfo::ui
