#include "SharedRoutines.h"

#include "ModuleLog.h"
#include "SharedStatements.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace bridge {

namespace {
QStringList nomeEmpresaSql() {
    return {QStringLiteral("select RAZAO_SOCIAL NOME from TORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")};
}
QStringList logotipoEmpresaSql() {
    return {QStringLiteral("SELECT LOGOTIPO FROM TORVA_FIS.EMPRESA"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = TORVA.PKG_TORVA.GET_EMPRESA")};
}
QStringList usuarioBancoSql() {
    return {QStringLiteral("select user \"USER\" from dual")};
}
QStringList empresaAtualSql() {
    return {QStringLiteral("select TORVA.PKG_TORVA.Get_Empresa EMPRESA from dual")};
}
QStringList dataServidorSql() {
    return {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")};
}
QStringList leParametrosSessaoSql() {
    return {QStringLiteral("select * from torva.torva_session where name like '*BDE*%' order by n_value")};
}
QStringList apagaParametrosSessaoSql() {
    return {QStringLiteral("delete torva.torva_session where name like '*BDE*%'")};
}
constexpr QLatin1StringView kSessionMarker{"*BDE*"};

// The classes HabilitaControles knows, one to one with ours:
// - a plain line edit (TEdit) and a bound edit (TDBEdit): read-only toggles, the control stays
//   enabled;
// - any other edit (a line edit with an input mask or of another class, such as a numeric edit; a
//   memo): enabled toggles;
// - push button (TButton), speed button, check box, date edit and bound date edit (TcxDateEdit,
//   TcxDBDateEdit), bound lookup combo box: enabled toggles; a control that stands for a radio
//   group or a grid of the other grid family sets the property "enableSwitched";
// - anything else is left alone: labels, panels, plain combo boxes, radio buttons, list views and
//   our data grid (TDBGrid), which stays usable.
bool isReadOnlySwitched(const QWidget* w) {
    if (w->metaObject() == &QLineEdit::staticMetaObject)
        return static_cast<const QLineEdit*>(w)->inputMask().isEmpty(); // with a mask: a masked edit
    return qobject_cast<const ui::DBEdit*>(w) != nullptr;
}

bool isEnableSwitched(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPushButton*>(w) ||
           qobject_cast<const ui::SpeedButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const ui::DateEdit*>(w) || qobject_cast<const ui::DBLookupComboBox*>(w) ||
           w->property("enableSwitched").toBool();
}

// A control's own inner widgets (a date edit's line edit, a grid's scroll bars and cell editor)
// are its affair; only containers are descended into.
bool isContainer(const QWidget* w) {
    return !(qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
             qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
             qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
             qobject_cast<const QTextEdit*>(w) || w->property("enableSwitched").toBool());
}
} // namespace

QString upperAsciiOnly(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return out;
}

QString NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    db::ScratchQuery q(db::kDataBaseAlias, nomeEmpresaSql());
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    q.open();
    return upperAsciiOnly(q.fieldByName(QStringLiteral("NOME")).asString());
}

std::optional<QImage> LogotipoEmpresa() {
    try {
        db::ScratchQuery q(db::kDataBaseAlias, logotipoEmpresaSql());
        q.open();
        if (q.isEmpty())
            return std::nullopt;
        const db::Field& logo = q.fieldByName(QStringLiteral("LOGOTIPO"));
        if (logo.isNull())
            return std::nullopt;
        QImage image;
        if (!image.loadFromData(logo.asBytes())) {
            qCWarning(lcModule) << "company logo not loaded: the stored bytes are no picture";
            return std::nullopt;
        }
        return image;
    } catch (const std::exception& error) {
        // A logo is decoration: any failure means no logo.
        warnNoResult("company logo not loaded:", error);
        return std::nullopt;
    }
}

QString UsuarioBanco() {
    db::ScratchQuery q(db::kDataBaseAlias, usuarioBancoSql());
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QVariant BuscaValor(const QString& table, const QString& selectList, const QString& keyColumn,
                    const QVariant& keyValue, const QString& condition) {
    db::ScratchQuery q(db::kDataBaseAlias, statement::buscaValor(table, selectList, keyColumn, condition));
    q.paramByName(QStringLiteral("1")).setAsString(db::Field::textOf(keyValue));
    q.open();
    if (q.isEmpty())
        return QVariant();
    return q.field(0).value();
}

QVariant LeConfiguracao(const QString& column) {
    db::ScratchQuery q(db::kDataBaseAlias, statement::leConfiguracao(column));
    q.open();
    if (q.isEmpty())
        return QVariant();
    return q.fieldByName(column).value();
}

int EmpresaAtual() {
    db::ScratchQuery q(db::kDataBaseAlias, empresaAtualSql());
    q.open();
    return int(q.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

double ProximoSequencial(const QString& sequenceName) {
    const QString name = sequenceName.trimmed();
    try {
        db::ScratchQuery q(db::kDataBaseAlias, statement::proximoSequencial(name));
        q.open();
        return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception& error) {
        // The user is told the sequence is missing; the database's own reason goes to the log.
        warnNoResult("sequence not read:", error);
        throw db::DatabaseError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

void HabilitaControles(QWidget* container, bool enable) {
    if (!container)
        return;
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (isContainer(child) && !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, enable);
        if (isReadOnlySwitched(child))
            static_cast<QLineEdit*>(child)->setReadOnly(!enable);
        else if (isEnableSwitched(child))
            child->setEnabled(enable);
    }
}

QDateTime DataServidor() {
    db::ScratchQuery q(db::kDataBaseAlias, dataServidorSql());
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

bool RegistroAlterado(const db::Dataset* dataset) {
    if (!dataset || !dataset->isOpen())
        return false;
    auto* ds = const_cast<db::Dataset*>(dataset);
    if (ds->isEmpty() && ds->state() != db::Dataset::State::Insert)
        return false;
    for (const auto& f : dataset->fields()) {
        if (f->dataType() == db::FieldType::Blob) {
            if (f->isModified())
                return true;
            continue;
        }
        switch (dataset->state()) {
        case db::Dataset::State::Edit:
            if (db::Field::textOf(f->value()) != db::Field::textOf(f->oldValue()))
                return true;
            break;
        case db::Dataset::State::Insert:
            if (!f->isNull())
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

QString LeParametrosSessao() {
    QString text;
    {
        db::ScratchQuery q(db::kDataBaseAlias, leParametrosSessaoSql());
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QString name = q.fieldByName(QStringLiteral("NAME")).asString();
            name.remove(kSessionMarker);
            text += name + u'=' + q.fieldByName(QStringLiteral("C_VALUE")).asString() + u'\n';
        }
    }
    db::ScratchQuery del(db::kDataBaseAlias, apagaParametrosSessaoSql());
    del.execSql();
    return text;
}

} // namespace bridge
