#pragma once

#include "contract/IProfileSources.h"

#include <QWidget>

class QLabel;

namespace userinfo::ui {

class LineNumberedText;

// A window of its own, beside the page, with the text of the document a
// value comes from, read as UTF-8 and never written, scrolled to the value's
// element and with the element marked. The page keeps one and shows each
// value's source in it. A document the parse kept the text of (a Takeout
// profile document, which may be an archive's member) is shown from that
// text.
class DocumentPane : public QWidget {
    Q_OBJECT

public:
    explicit DocumentPane(QWidget* parent);

    // Reads the source's file when it is not the one shown, shows the
    // window, marks the element at the source's path (or, when it is not
    // found there, the source's line) and scrolls to it.
    void Show(const core::ValueSource& source);
    // The text of file as the parse read it, which Show shows for that file
    // instead of reading it: a document that is an archive's member is never
    // opened as a file, nor read from the archive again.
    void Hold(const QString& file, const QString& text);

private:
    void Load(const QString& file);
    void Mark(const core::ValueSource& source);

    QLabel* m_file;
    LineNumberedText* m_text;
    // Empty while no file could be read.
    QString m_shownFile;
    // The document's text with its line ends as '\n'.
    QString m_document;
    QString m_heldFile;
    QString m_heldText;
};

}  // namespace userinfo::ui
