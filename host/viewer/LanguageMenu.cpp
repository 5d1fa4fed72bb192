/*
 * Builds one checkable action per language in an exclusive group, each action carrying its
 * translation suffix as data. A pick from the menu, or ApplySaved at start, goes through Apply.
 * Apply swaps the installed QTranslator, stores the language that actually loaded in QSettings and
 * checks the matching action. Only a pick from the menu emits LanguageChanged.
 */
#include "host/viewer/LanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QSettings>

namespace viewer {
namespace {

const QString kKey = QStringLiteral("Language");

struct Language {
    const char* suffix;
    const char* name;
};

// The empty suffix is the module's own English.
constexpr Language kLanguages[] = { { "", "English" }, { "ru", "Russian" }, { "cn", "Chinese" } };

}  // namespace

LanguageMenu::LanguageMenu(QWidget* parent)
    : QMenu(tr("&Language"), parent)
{
    auto* group = new QActionGroup(this);
    for (const Language& language : kLanguages) {
        QAction* action = addAction(QString::fromLatin1(language.name));
        action->setCheckable(true);
        action->setData(QString::fromLatin1(language.suffix));
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, [this](QAction* action) {
        Apply(action->data().toString());
        emit LanguageChanged();
    });
}

void LanguageMenu::ApplySaved()
{
    Apply(QSettings().value(kKey).toString());
}

void LanguageMenu::Apply(const QString& suffix)
{
    // The translator is removed first, so it is never installed twice and English applies when
    // nothing loads.
    QCoreApplication::removeTranslator(&m_translator);
    // An empty suffix, or a catalogue that fails to load, falls back to English, and the empty
    // suffix is then saved and checked. For example, ru loads :/translation_ru.
    const bool loaded = !suffix.isEmpty() && m_translator.load(QStringLiteral(":/translation_") + suffix);
    if (loaded)
        QCoreApplication::installTranslator(&m_translator);
    const QString applied = loaded ? suffix : QString();
    QSettings().setValue(kKey, applied);
    for (QAction* action : actions())
        action->setChecked(action->data().toString() == applied);
}

}  // namespace viewer
