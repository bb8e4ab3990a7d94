// A clerk's walk through every window and dialog of the module in each language: the host's LANGUAGE
// parameter selects the language, the list window opens as the host opens it, and every window opened
// from it (requisition, item, stock inquiry and chart, lookups, filter builder, print previews,
// questions, the error dialog) is read as it is shown. A visible text whose words belong to another
// language of the module (and not to the chosen one) fails the walk.

#include "bridge/TDataModule_Library.h"
#include "module/EntryPoints.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/TF_Requisicao_Material_Novo.h"
#include "support/HostFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <array>
#include <set>

namespace {

constexpr int kLanguages = 3; // 1 Portuguese, 2 Spanish, 3 English

// Words of a text, lower case, without mnemonics; words shorter than three letters say nothing of
// their language.
QStringList wordsOf(QString text) {
    text.remove(QLatin1Char('&'));
    QStringList words;
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    for (const QString& word : text.split(nonLetters, Qt::SkipEmptyParts))
        if (word.size() >= 3)
            words << word.toLower();
    return words;
}

// The words of each language: the sources of the translation files are Portuguese, their
// translations Spanish or English.
using Vocabulary = std::array<QSet<QString>, kLanguages + 1>;

void readTranslationFile(const QString& path, int language, Vocabulary& words) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            for (const QString& w : wordsOf(xml.readElementText()))
                words[1].insert(w);
        else if (xml.name() == QLatin1String("translation"))
            for (const QString& w : wordsOf(xml.readElementText()))
                words[language].insert(w);
    }
}

// Qt's own texts the walk meets, in English; Qt's translation of them belongs to the chosen language.
struct QtText {
    const char* context;
    const char* text;
};
constexpr QtText kQtTexts[] = {
    {"QPlatformTheme", "OK"},
    {"QPlatformTheme", "Cancel"},
    {"QPlatformTheme", "&Yes"},
    {"QPlatformTheme", "&No"},
    {"QPlatformTheme", "Close"},
    {"QPrintPreviewDialog", "Print Preview"},
    {"QPrintPreviewDialog", "Print"},
    {"QPrintPreviewDialog", "Close"},
    {"QPrintPreviewDialog", "Page setup"},
    {"QPrintPreviewDialog", "Zoom in"},
    {"QPrintPreviewDialog", "Zoom out"},
    {"QPrintPreviewDialog", "Portrait"},
    {"QPrintPreviewDialog", "Landscape"},
    {"QPrintPreviewDialog", "First page"},
    {"QPrintPreviewDialog", "Previous page"},
    {"QPrintPreviewDialog", "Next page"},
    {"QPrintPreviewDialog", "Last page"},
    {"QPrintPreviewDialog", "Fit width"},
    {"QPrintPreviewDialog", "Fit page"},
    {"QPrintPreviewDialog", "Show single page"},
    {"QPrintPreviewDialog", "Show facing pages"},
    {"QPrintPreviewDialog", "Show overview of all pages"},
};

// Words the same in the languages or names, allowed in any language.
const QSet<QString>& allowedWords() {
    static const QSet<QString> words{"torva"};
    return words;
}

const QRegularExpression& tags() {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return tag;
}

struct Seen {
    QString where;
    QString text;
};

// The texts a user sees in a window: its title, captions, titles of boxes, tabs and grid columns,
// the choices of lists that are not data, a grid's empty-list text. Data-bound controls and edits
// show data, not the window's language.
QList<Seen> visibleTexts(QWidget* window) {
    QList<Seen> seen;
    const QString name = window->objectName().isEmpty()
                             ? QString::fromLatin1(window->metaObject()->className())
                             : window->objectName();
    seen.append({name, window->windowTitle()});
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString where =
            name + QLatin1Char('/') +
            (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        if (qobject_cast<ui::DBText*>(w) || qobject_cast<ui::DBLookupComboBox*>(w))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            seen.append({where, Qt::mightBeRichText(label->text()) ? QString(label->text()).remove(tags())
                                                                   : label->text()});
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            seen.append({where, button->text()});
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            seen.append({where, box->title()});
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                seen.append({where, tabs->tabText(i)});
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                seen.append({where, combo->itemText(i)});
        else if (auto* grid = qobject_cast<ui::DBGrid*>(w)) {
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    seen.append({where, grid->model()->headerData(c, Qt::Horizontal).toString()});
            if (grid->model()->rowCount() == 0)
                seen.append({where, ui::DBGrid::emptyText()});
        }
    }
    return seen;
}

} // namespace

class TestLanguageWalk : public QObject {
    Q_OBJECT

    Vocabulary words;
    std::unique_ptr<HostFixture> host;
    int language = 1;
    QStringList foreign;        // texts found in another language: "where: text"
    std::set<QString> opened;   // class names of the windows walked
    std::set<QString> explored; // windows whose own windows were opened already

    void check(const QList<Seen>& texts) {
        for (const Seen& s : texts) {
            QStringList others;
            for (const QString& w : wordsOf(s.text)) {
                if (words[language].contains(w) || allowedWords().contains(w))
                    continue;
                for (int other = 1; other <= kLanguages; ++other)
                    if (other != language && words[other].contains(w))
                        others << w;
            }
            if (!others.isEmpty())
                foreign
                    << QStringLiteral("%1: \"%2\" (%3)").arg(s.where, s.text, others.join(QLatin1Char(' ')));
        }
    }

    static void click(QWidget* window, const char* name) {
        if (auto* button = window->findChild<ui::SpeedButton*>(QLatin1String(name));
            button && button->isEnabled())
            button->click();
    }

    // Opens the windows a window leads to, once per kind of window.
    void explore(QWidget* window) {
        const QString kind = QString::fromLatin1(window->metaObject()->className());
        opened.insert(kind);
        if (!explored.insert(kind).second)
            return;
        if (kind == QLatin1String("requisition::TF_Requisicao_Material_Novo_Detalhe")) {
            for (const char* name : {"b_solicitante", "b_movimentacao", "b_pesquisaOrdemServicoFrotas",
                                     "SpeedButton5", "b_altera", "B_Print"})
                click(window, name);
            // A question of the module: changed data asks before closing.
            if (auto* edit = window->findChild<ui::DBEdit*>(QStringLiteral("DBEdit5"))) {
                edit->setFocus();
                QTest::keyClicks(edit, QStringLiteral("NF"));
            }
            window->close();
        } else if (kind == QLatin1String("requisition::TF_Item_Requisicao_Novo")) {
            for (const char* name : {"b_material", "b_almoxarifado", "b_unidade"})
                click(window, name);
        } else if (kind == QLatin1String("requisition::TF_Consulta_Estoque")) {
            click(window, "SpeedButton1"); // the material search
            click(window, "SpeedButton2"); // the chart
        }
    }

private slots:
    void initTestCase() {
        readTranslationFile(QStringLiteral(TORVA_TRANSLATIONS_DIR "/torva_es.ts"), 2, words);
        readTranslationFile(QStringLiteral(TORVA_TRANSLATIONS_DIR "/torva_en.ts"), 3, words);
        for (const QtText& t : kQtTexts)
            for (const QString& w : wordsOf(QString::fromLatin1(t.text)))
                words[3].insert(w);
    }

    void cleanup() {
        if (bridge::DataModule_Library)
            bridge::LibExit();
        bridge::libraryUnload();
        host.reset();
    }

    void everyWindowInTheChosenLanguage_data() {
        QTest::addColumn<int>("chosen");
        QTest::newRow("portuguese") << 1;
        QTest::newRow("spanish") << 2;
        QTest::newRow("english") << 3;
    }
    void everyWindowInTheChosenLanguage() {
        QFETCH(int, chosen);
        language = chosen;
        foreign.clear();
        opened.clear();
        explored.clear();
        host = std::make_unique<HostFixture>("JSILVA", false);
        bridge::libraryLoad();
        QSqlQuery q(host->db);
        QVERIFY(
            q.exec("INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '" +
                   QString::number(chosen) + "', 1)"));
        // Requisition 2024/1 is of a fleet movement: its work-order panel and search are shown.
        QVERIFY(q.exec(
            "UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = 2, SEQUENCIAL_ORDEM_SERVICO = 5001 "
            "WHERE NUMERO_REQUISICAO = 1"));
        bridge::DBSync(&host->db);
        // Qt's texts in the chosen language belong to it.
        for (const QtText& t : kQtTexts)
            for (const QString& w : wordsOf(QCoreApplication::translate(t.context, t.text)))
                words[chosen].insert(w);

        const QString shots = qEnvironmentVariable("TORVA_SHOT_DIR");
        bool shot = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            check(visibleTexts(window));
            // A picture of the first question, for a person to look at (TORVA_SHOT_DIR set).
            if (!shots.isEmpty() && chosen == 2 && !shot && window->inherits("QMessageBox"))
                shot = window->grab().save(shots + "/message-box-es.png");
            explore(window);
        });
        bridge::executa_requisicao_manual(false);
        auto* list = requisition::F_Requisicao_Material_Novo;
        QVERIFY(list && list->isVisible());
        check(visibleTexts(list));
        click(list, "B_Filtro");
        click(list, "B_Print");
        QVERIFY(list->Q_Requisicao->locate(QStringLiteral("NUMERO_REQUISICAO"), 1)); // a manual requisition
        click(list, "B_Altera");
        // The error dialog, as an error that escapes a window reaches it.
        ui::handleError(std::runtime_error("ORA-00001: unique constraint violated"));
        list->close();

        for (const char* kind :
             {"requisition::TF_Requisicao_Material_Novo_Detalhe", "requisition::TF_Item_Requisicao_Novo",
              "requisition::TF_Consulta_Estoque", "requisition::TF_Grafico_Distribuicao_Estoque",
              "TF_FiltroGlobal", "report::ReportPreview", "QMessageBox", "errors::TF_Erro"})
            QVERIFY2(opened.count(QString::fromLatin1(kind)), kind);
        for (const char* kind :
             {"search::TF_PesquisaGlobal", "search::TF_PesquisaGlobal2", "search::TF_PesquisaGlobal5"})
            QVERIFY2(opened.count(QString::fromLatin1(kind)), kind);

        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguageWalk)
#include "tst_LanguageWalk.moc"
