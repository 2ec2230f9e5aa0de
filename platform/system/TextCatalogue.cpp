#include "platform/system/TextCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QReadWriteLock>
#include <QTranslator>

namespace Orvinel::SolvaneApp::Platform {
namespace {

const char FallbackLanguage[] = "en";

QString BestLanguage(const QString& chosen)
{
    const QStringList available = TextCatalogue::Languages();
    for (const QString& tag : QStringList{chosen} + QLocale::system().uiLanguages()) {
        const QString language = tag.section('-', 0, 0).toLower();
        if (available.contains(language))
            return language;
    }
    return FallbackLanguage;
}

/// Answers from the language in use, then from English, whichever was installed first, and then, once they are
/// included, with Qt's own texts in the language in use. Tasks on the pool's threads read it while the window's thread
/// may change the language.
class Catalogue : public QTranslator {
public:
    static Catalogue& Instance()
    {
        // Owned by the application, which also takes it out of its list of translators.
        static auto* const catalogue = new Catalogue;
        return *catalogue;
    }

    QString Language() const
    {
        const QReadLocker reading(&m_lock);
        return m_language;
    }

    void Load(const QString& language)
    {
        const QWriteLocker writing(&m_lock);
        m_language = language;
        Open(m_chosen, language);
        if (m_isQtIncluded)
            OpenQt();
    }

    void IncludeQt()
    {
        const QWriteLocker writing(&m_lock);
        if (!std::exchange(m_isQtIncluded, true))
            OpenQt();
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* id, const char* disambiguation, int count) const override
    {
        const QReadLocker reading(&m_lock);
        for (const QTranslator* catalogue : {&m_chosen, &m_fallback, &m_qt}) {
            if (QString text = catalogue->translate(context, id, disambiguation, count); !text.isEmpty())
                return text;
        }
        return {};
    }

private:
    Catalogue()
        : QTranslator(QCoreApplication::instance())
    {
        Open(m_fallback, FallbackLanguage);
        Load(BestLanguage({}));
        QCoreApplication::installTranslator(this);
    }

    static void Open(QTranslator& translator, const QString& language)
    {
        if (!translator.load(":/texts/" + language + ".qm"))
            qFatal("The catalogue of the language %s is not part of this program.", qPrintable(language));
    }

    /// Qt's catalogue of the language for the texts of its own dialogs, those of Qt GUI. Where there is none, the last
    /// one is dropped all the same, and they are in English.
    void OpenQt()
    {
        static_cast<void>(m_qt.load("qtbase_" + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }

    QString m_language;
    QTranslator m_chosen;
    QTranslator m_fallback;
    QTranslator m_qt;
    bool m_isQtIncluded = false;
    mutable QReadWriteLock m_lock;
};

} // namespace

QStringList TextCatalogue::Languages()
{
    // By suffix rather than by a name filter, which would compile a regular expression at every start.
    QStringList languages;
    for (QDirIterator entry(":/texts", QDir::Files); entry.hasNext();) {
        const QString name = entry.nextFileInfo().fileName();
        if (name.endsWith(".qm"))
            languages.append(name.chopped(3));
    }
    // In the order that a folder's listing gives by name, which ignores case.
    languages.sort(Qt::CaseInsensitive);
    return languages;
}

QString TextCatalogue::Language()
{
    return Catalogue::Instance().Language();
}

void TextCatalogue::SetLanguage(const QString& tag)
{
    const QString language = BestLanguage(tag);
    if (language == Language())
        return;
    Catalogue::Instance().Load(language);
    LanguageChanged.Raise();
}

QString TextCatalogue::Find(const QString& id)
{
    return Catalogue::Instance().translate(nullptr, qUtf8Printable(id), nullptr, -1);
}

void TextCatalogue::IncludeQtTexts()
{
    Catalogue::Instance().IncludeQt();
}

} // namespace Orvinel::SolvaneApp::Platform
