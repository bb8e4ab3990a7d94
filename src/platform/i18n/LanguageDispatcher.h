#pragma once
#include <QObject>
#include <memory>

class QTranslator;

namespace i18n {

/// Switches the module's window texts among its three languages: 1 Portuguese (the language the
/// texts are written in), 2 Spanish, 3 English. Beside the module's translator it installs Qt's own
/// for the language (Qt's texts are English). Installing or removing a translator makes Qt send a
/// LanguageChange event to every widget, so windows that listen retranslate themselves.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return active_; }
    /// Any number outside 1..3 selects Portuguese.
    void setActiveLanguage(int language);
    static QString languageName(int language);

signals:
    void languageChanged(int language);

private:
    void installTranslators();

    int active_ = Portuguese;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
};

} // namespace i18n
