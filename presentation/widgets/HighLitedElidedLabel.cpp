#include "presentation/widgets/HighLitedElidedLabel.h"

#include "logging/Log.h"

#include <QEvent>

#include <exception>

namespace pluginGui {

namespace {

// The mark around a match; %1 is the match.
const QString kMatchFormat = QString("<span style=\" background: ") + "#FFF100" + ";\">%1</span>";

// The escaped text with every case-insensitive occurrence of the escaped
// search wrapped in the match format, each in its own letter case.
QString Highlight(const QString& text, const QString& search)
{
    QString result = text.toHtmlEscaped();
    const QString escapedSearch = search.toHtmlEscaped();
    int position = result.indexOf(escapedSearch, 0, Qt::CaseInsensitive);
    while (position >= 0) {
        const QString marked = kMatchFormat.arg(result.mid(position, escapedSearch.length()));
        result.replace(position, escapedSearch.length(), marked);
        position = result.indexOf(escapedSearch, position + marked.length(), Qt::CaseInsensitive);
    }
    return result;
}

}  // namespace

HighLitedElidedLabel::HighLitedElidedLabel(QWidget* parent, Qt::TextElideMode mode)
    : ElideLabel(parent, mode)
{
    setTextFormat(Qt::RichText);
}

bool HighLitedElidedLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        m_watched = qobject_cast<QWidget*>(watched);
    return ElideLabel::eventFilter(watched, event);
}

void HighLitedElidedLabel::OnSearchTag(const QString& text)
{
    m_searchText = text;
    if (m_watched)
        SetDisplayText(DisplayedText(m_watched->size(), m_watched));
}

QString HighLitedElidedLabel::Decorate(const QString& text) const
{
    try {
        if (!m_searchText.isEmpty() && text.contains(m_searchText, Qt::CaseInsensitive))
            return Highlight(text, m_searchText);
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "pluginGui::HighLitedElidedLabel::GetFullText", __LINE__) << e.what();
    }
    return text.toHtmlEscaped();
}

}  // namespace pluginGui
