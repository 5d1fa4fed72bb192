#pragma once

#include "contract/IProfileSources.h"
#include "profile/UserInfo.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace userinfo::ui {

class DocumentPane;

// Where the page's values are written in the profile document: each value
// widget shows its source as status tip, which the window's status bar
// shows while the pointer is on it, and has "Show in document" among its
// actions (its context menu), which shows the element in the page's one
// document pane.
class ValueSources : public QObject {
    Q_OBJECT

public:
    // document: the profile document as the parse opened it; documentText:
    // its text as the parse read it, which the pane shows instead of reading
    // the document, empty when the parse kept none. The pane is a window of
    // the page's.
    ValueSources(const QString& document, const QString& documentText, QWidget* page);

    void Attach(QWidget* value, const UserInfoView::Source& source);

private:
    // The document pane; made at the first "Show in document".
    DocumentPane* Pane();

    QString m_document;
    QString m_documentText;
    QWidget* m_page;
    QPointer<DocumentPane> m_pane;
};

}  // namespace userinfo::ui
