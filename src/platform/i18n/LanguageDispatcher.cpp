#include "LanguageDispatcher.h"

#include <QCoreApplication>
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
} // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() {
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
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
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    const QString file = translationFile(language);
    if (!file.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file) && QCoreApplication::instance()) {
            QCoreApplication::installTranslator(translator.get());
            translator_ = std::move(translator);
        }
    }
    active_ = language;
    emit languageChanged(active_);
}

} // namespace i18n
