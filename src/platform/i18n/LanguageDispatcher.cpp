/*
 * Keeps up to two translators installed for the active language: Qt's base-library translation
 * from Qt's translations folder and the module's own from resources. A language change removes
 * both, loads the new pair and then emits languageChanged. Portuguese loads only Qt's, since the
 * module's texts are already written in it.
 */
#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace i18n {

namespace {
QString translationFile(int language) {
    switch (language) {
    case LanguageDispatcher::Spanish:
        return QStringLiteral(":/translations/torva_es.qm");
    case LanguageDispatcher::English:
        return QStringLiteral(":/translations/torva_en.qm");
    default:
        return {};
    }
}
// Qt's own texts (message box buttons, print preview, standard dialogs) are English: Portuguese
// and Spanish take Qt's translation of its base library.
QString qtTranslationName(int language) {
    switch (language) {
    case LanguageDispatcher::Portuguese:
        return QStringLiteral("qtbase_pt_BR");
    case LanguageDispatcher::Spanish:
        return QStringLiteral("qtbase_es");
    default:
        return {};
    }
}

// A translator of the file, installed in the application; empty when either is missing.
std::unique_ptr<QTranslator> installed(const QString& file, const QString& folder = {}) {
    // Without an application object no translator can be installed, so none is made; a file that
    // fails to load also gives none, and that language then stays untranslated.
    if (file.isEmpty() || !QCoreApplication::instance())
        return {};
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return {};
    // The application keeps only a pointer while the unique_ptr owns the translator, which is why
    // uninstall removes it before destroying it.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void uninstall(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}
} // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    installTranslators();
}

LanguageDispatcher::~LanguageDispatcher() {
    uninstall(translator_);
    uninstall(qtTranslator_);
}

void LanguageDispatcher::installTranslators() {
    // Both are removed before new ones are loaded, so at most one pair is installed at any time.
    uninstall(translator_);
    uninstall(qtTranslator_);
    qtTranslator_ = installed(qtTranslationName(active_), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    translator_ = installed(translationFile(active_));
}

QString LanguageDispatcher::languageName(int language) {
    switch (language) {
    case Spanish:
        return QStringLiteral("Spanish");
    case English:
        return QStringLiteral("English");
    default:
        return QStringLiteral("Portuguese");
    }
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == active_)
        return;
    active_ = language;
    installTranslators();
    emit languageChanged(active_);
}

} // namespace i18n
