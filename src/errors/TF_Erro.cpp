#include "TF_Erro.h"

#include "AccountingInconsistencies.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace errors {

TF_Erro* F_Erro = nullptr;

namespace {
QStringList mensagemErroSql() {
    return {QStringLiteral("select torva.pkg_erro.mensagem_erro(:1) mensagem from dual")};
}
constexpr QLatin1StringView kAccountingMarker{"CTB_ONLINE"};

// The one column a database error is about: Oracle's "SCHEMA"."TABLE"."COLUMN", SQLite's "NOT NULL
// constraint failed: TABLE.COLUMN", PostgreSQL's column "column"; empty when it names none (a key of
// several columns is no field the clerk typed).
QString columnNamed(const QString& rawMessage) {
    static const QRegularExpression pattern(QStringLiteral(
        R"re((?:"[^"]+"\.)+"([^"]+)"|NOT NULL constraint failed: \w+\.(\w+)|column "([^"]+)"(?!\.))re"));
    const QRegularExpressionMatch match = pattern.match(rawMessage);
    for (int i = 1; i <= 3; ++i)
        if (!match.captured(i).isEmpty())
            return match.captured(i);
    return {};
}

// The caption the clerk reads for a column: the label of a bound control of that field in the
// window being worked in (a modal one first), else in any window shown.
QString captionOf(const QString& column) {
    if (column.isEmpty())
        return {};
    QList<QWidget*> windows;
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (window)
            windows << window;
    windows << QApplication::topLevelWidgets();
    for (const QWidget* window : std::as_const(windows)) {
        if (!window->isVisible())
            continue;
        for (const ui::FieldLink* link : window->findChildren<ui::FieldLink*>()) {
            // Only a label names a field for the clerk; a control without one shows no name.
            if (link->fieldName().compare(column, Qt::CaseInsensitive) == 0 &&
                link->caption() != link->fieldName())
                return link->caption();
        }
    }
    return {};
}
} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setStyleSheet(QStringLiteral("QDialog#F_Erro { background: white; border: 1px solid navy; }"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("color: navy; background: white;"));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1); // the shortcut works while the menu is closed

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);

    connect(SpeedButton1, &QPushButton::clicked, this, &TF_Erro::SpeedButton1Click);
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
}

void TF_Erro::Translate(QObject* /*sender*/, const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    if (message.contains(kAccountingMarker))
        translateAccounting();
    else
        translateOrdinary(message);
}

void TF_Erro::translateOrdinary(const QString& message) {
    sMensagemTecnica = message;
    try {
        db::ScratchQuery q(db::kDataBaseAlias, mensagemErroSql());
        q.paramByName(QStringLiteral("1")).setAsString(message);
        q.open();
        // The database's sentences are written in Portuguese; the translation files hold them in the
        // user's language. The field is named as the clerk reads it in the window.
        QString shown = QCoreApplication::translate(
            "errors::TF_Erro", q.fieldByName(QStringLiteral("MENSAGEM")).asString().toUtf8().constData());
        if (const QString caption = captionOf(columnNamed(message)); !caption.isEmpty())
            shown += u'\n' + QCoreApplication::translate("errors::TF_Erro", "Campo: %1").arg(caption);
        Memo1->setPlainText(shown);
    } catch (const db::DatabaseError& lookupError) {
        // The database that would word the message cannot be reached (the server is down): say so; the
        // technical text stays for "Copiar informações técnicas".
        if (!lookupError.connectionLost())
            throw;
        Memo1->setPlainText(tr("A conexão com o banco de dados foi perdida. Os dados informados continuam na "
                               "tela; tente novamente."));
    }
    ui::ModalRunner::exec(this);
}

void TF_Erro::showEvent(QShowEvent* event) {
    ui::centreOnScreen(this);
    QDialog::showEvent(event);
}

void TF_Erro::translateAccounting() {
    showAccountingInconsistencies();
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    QApplication::clipboard()->setText(text);
}

} // namespace errors
