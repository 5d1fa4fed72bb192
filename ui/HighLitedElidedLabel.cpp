#include "ui/HighLitedElidedLabel.h"

#include "logging/Log.h"

#include <QEvent>

#include <exception>

namespace pluginGui {

namespace {

// The mark around a match; %1 is the match.
const QString kMatchFormat = QString("<span style=\" background: ") + "#FFF100" + ";\">%1</span>";

// Every case-insensitive occurrence of search in text, from the start,
// each search resuming after the occurrence before.
std::vector<cmn::utils::TextRange> Matches(const QString& text, const QString& search)
{
    std::vector<cmn::utils::TextRange> matches;
    for (int position = text.indexOf(search, 0, Qt::CaseInsensitive); position >= 0;
         position = text.indexOf(search, position + search.length(), Qt::CaseInsensitive))
        matches.push_back({ position, search.length() });
    return matches;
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
    SetDisplayText(m_watched ? DisplayedText(m_watched->size(), m_watched) : Decorate(Visible()));
}

QString HighLitedElidedLabel::Decorate(const cmn::utils::VisibleText& shown) const
{
    try {
        // The search is matched as it would be shown, so that it finds what
        // the label shows, codes included; matching runs on the text itself,
        // so that it can never match inside an escape sequence.
        if (!m_searchText.isEmpty()) {
            const auto matches = Matches(shown.text, cmn::utils::MakeVisible(m_searchText).text);
            return KeepingBlanks(cmn::utils::VisibleHtml(shown, matches, kMatchFormat));
        }
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "pluginGui::HighLitedElidedLabel::GetFullText", __LINE__) << e.what();
    }
    return KeepingBlanks(cmn::utils::VisibleHtml(shown));
}

void HighLitedElidedLabel::SetDisplayText(const QString& text)
{
    ElideLabel::SetDisplayText(cmn::utils::InOwnDirection(Visible(), text));
}

}  // namespace pluginGui
