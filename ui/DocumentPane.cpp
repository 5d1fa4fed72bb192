/*
 * Shows a document's text in a top-level window with line numbers and marks the element that a
 * value came from. Show reads a file only when it differs from the one shown. Load takes the text
 * given to Hold for the held file and reads any other file from disk as UTF-8, then converts every
 * line end to '\n', so the offsets FindElement returns and the lines FindLine and LineAt count
 * match the text box's. Mark runs after show() so that centring uses the window's shown size.
 */
#include "ui/DocumentPane.h"

#include "common/Translation.h"
#include "ui/ElementFinder.h"
#include "ui/LineNumberedText.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace userinfo::ui {
namespace {

// Background of the marked span.
const QColor kMarkColour(0xFF, 0xF1, 0x00);

// The line ends as the parses count lines (XML's and JSON's alike): "\r\n"
// and a lone '\r' each end one line.
QString WithNewlines(QString text)
{
    // "\r\n" must be replaced first: "a\r\nb" becomes "a\nb", two lines, whereas replacing '\r'
    // first would give "a\n\nb", three lines, and every later line number would be off.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

// Qt::Window makes it a separate window even though it has a parent, which still owns it.
DocumentPane::DocumentPane(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_file(new QLabel(this))
    , m_text(new LineNumberedText(this))
{
    setObjectName(QStringLiteral("documentPane"));
    setWindowTitle(cmn::Tr(QT_TRANSLATE_NOOP("cmn", "Show in document")));
    m_file->setTextFormat(Qt::PlainText);
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_file);
    // Stretch 1 gives the text box all the extra height; the file label keeps its own height.
    layout->addWidget(m_text, 1);
    resize(760, 520);
}

void DocumentPane::Show(const core::ValueSource& source)
{
    if (source.file != m_shownFile)
        Load(source.file);
    show();
    // Centred in the text box at its shown size.
    Mark(source);
    raise();
    activateWindow();
}

void DocumentPane::Hold(const QString& file, const QString& text)
{
    m_heldFile = file;
    m_heldText = text;
}

void DocumentPane::Load(const QString& file)
{
    std::optional<QString> text;
    QString why;
    // Only one file is held at a time; a later Hold replaces it.
    if (!m_heldFile.isEmpty() && file == m_heldFile) {
        text = m_heldText;
    } else {
        QFile document(file);
        if (document.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(document.readAll());
        else
            why = document.errorString();
    }
    if (text) {
        m_shownFile = file;
        m_document = WithNewlines(*text);
        m_file->setText(cmn::Tr(QT_TRANSLATE_NOOP("cmn", "%1 (read-only)")).arg(file));
    } else {
        // Tried again at the next value.
        m_shownFile.clear();
        m_document.clear();
        m_file->setText(cmn::Tr(QT_TRANSLATE_NOOP("cmn", "%1 cannot be read: %2")).arg(file, why));
    }
    // Also runs after a failed read, so the box is emptied rather than keeping the previous
    // document.
    m_text->setPlainText(m_document);
}

void DocumentPane::Mark(const core::ValueSource& source)
{
    std::optional<TextSpan> span = FindElement(m_document, source.path);
    // The line the parse gave decides when the path leads elsewhere.
    if (!span || (source.line > 0 && LineAt(m_document, span->start) != source.line))
        span = FindLine(m_document, source.line);
    QList<QTextEdit::ExtraSelection> marks;
    if (span) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(kMarkColour);
        mark.cursor = QTextCursor(m_text->document());
        // Anchor at the start, then KeepAnchor at the end, so the mark covers [start, end).
        mark.cursor.setPosition(span->start);
        mark.cursor.setPosition(span->end, QTextCursor::KeepAnchor);
        marks << mark;
        // A cursor with no selection is put at the span's start, so the mark is the only highlight
        // and centring brings the element's first line to the middle.
        QTextCursor at(m_text->document());
        at.setPosition(span->start);
        m_text->setTextCursor(at);
        m_text->centerCursor();
    }
    // Set even when empty, which clears the previous value's mark.
    m_text->setExtraSelections(marks);
}

}  // namespace userinfo::ui
