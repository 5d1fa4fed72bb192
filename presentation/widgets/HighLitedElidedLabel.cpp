#include "presentation/widgets/HighLitedElidedLabel.h"

#include "logging/Log.h"

#include <QEvent>

#include <exception>

namespace pluginGui {

namespace {

// The mark around a match; %1 is the match.
const QString kMatchFormat = QString("<span style=\" background: ") + "#FFF100" + ";\">%1</span>";

// The text escaped for rich text, with every case-insensitive occurrence of
// the search wrapped in the match format, each in its own letter case.
// Matching runs on the text itself, so that a search can never match inside
// an escape sequence.
QString Highlight(const QString& text, const QString& search)
{
    QString result;
    int from = 0;
    for (int position = text.indexOf(search, 0, Qt::CaseInsensitive); position >= 0;
         position = text.indexOf(search, from, Qt::CaseInsensitive)) {
        result += text.mid(from, position - from).toHtmlEscaped();
        result += kMatchFormat.arg(text.mid(position, search.length()).toHtmlEscaped());
        from = position + search.length();
    }
    return result + text.mid(from).toHtmlEscaped();
}

// Rich text that keeps the text's blanks as they are.
QString KeepingBlanks(const QString& html)
{
    return QStringLiteral("<span style=\"white-space:pre\">") + html + QStringLiteral("</span>");
}

}  // namespace

HighLitedElidedLabel::HighLitedElidedLabel(QWidget* parent, Qt::TextElideMode mode)
    : ElideLabel(parent, mode)
{
    setTextFormat(Qt::RichText);
}

bool HighLitedElidedLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Resize)
        m_watched = qobject_cast<QWidget*>(watched);
    return ElideLabel::eventFilter(watched, event);
}

void HighLitedElidedLabel::OnSearchTag(const QString& text)
{
    m_searchText = text;
    SetDisplayText(m_watched ? DisplayedText(m_watched->size(), m_watched) : Decorate(FullText()));
}

QString HighLitedElidedLabel::Decorate(const QString& text) const
{
    try {
        if (!m_searchText.isEmpty() && text.contains(m_searchText, Qt::CaseInsensitive))
            return KeepingBlanks(Highlight(text, m_searchText));
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "pluginGui::HighLitedElidedLabel::GetFullText", __LINE__) << e.what();
    }
    return KeepingBlanks(text.toHtmlEscaped());
}

}  // namespace pluginGui
