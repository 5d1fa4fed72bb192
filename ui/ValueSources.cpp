/*
 * Gives each value widget on the page its place in the profile document: a status tip built from
 * the file name, element path and line, and a "Show in document" action. All actions share one
 * document pane. Pane creates it only when it is first needed, as a child of the page. Because
 * m_pane is a QPointer, a pane that has been deleted is created again.
 */
#include "ui/ValueSources.h"

#include "common/Translation.h"
#include "ui/DocumentPane.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

namespace userinfo::ui {
namespace {

// "UserInfo.xml, /GoogleUserInfo/Id, line 4", translated, without the parts
// it lacks; empty without a path.
QString SourceText(const core::ValueSource& source)
{
    if (source.path.isEmpty())
        return {};
    const QString place = source.line > 0
        ? cmn::Tr(QT_TRANSLATE_NOOP("cmn", "%1, line %2")).arg(source.path, QString::number(source.line))
        : source.path;
    // fileName drops the folders; for an empty document it is empty, and the text is the place
    // alone.
    const QString file = QFileInfo(source.file).fileName();
    return file.isEmpty() ? place : cmn::Tr(QT_TRANSLATE_NOOP("cmn", "%1, %2")).arg(file, place);
}

}  // namespace

ValueSources::ValueSources(const QString& document, const QString& documentText, QWidget* page)
    : QObject(page)
    , m_document(document)
    , m_documentText(documentText)
    , m_page(page)
{
}

void ValueSources::Attach(QWidget* value, const UserInfoView::Source& source)
{
    const core::ValueSource inDocument { m_document, source.path, source.line };
    value->setStatusTip(SourceText(inDocument));
    auto* show = new QAction(cmn::Tr(QT_TRANSLATE_NOOP("cmn", "Show in document")), value);
    // The action is always added, even when disabled because the document or the path is empty.
    show->setEnabled(!m_document.isEmpty() && !source.path.isEmpty());
    // inDocument is captured by value, so each action shows its own element; the pane is made only
    // when the action is triggered.
    connect(show, &QAction::triggered, this, [this, inDocument] { Pane()->Show(inDocument); });
    value->addAction(show);
}

DocumentPane* ValueSources::Pane()
{
    if (!m_pane) {
        m_pane = new DocumentPane(m_page);
        if (!m_documentText.isEmpty())
            m_pane->Hold(m_document, m_documentText);
    }
    return m_pane;
}

}  // namespace userinfo::ui
