#pragma once
// Small questions every window asks the database: company name and logo, database user, a value by
// key, a configuration value, the current company, the next value of a sequence, the server's
// clock, whether a record changed, the host's connection parameters; and HabilitaControles, which
// switches a whole window between editable and read-only.
//
// Each database routine runs one statement on its own scratch query and frees it, also on failure.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

namespace db {
class Dataset;
}

namespace bridge {

/// Upper-cased name of a company ("<Todas>" for a code of zero or less; empty when unknown).
QString NomeEmpresa(double codigoEmpresa);
/// Logo of the session's current company; nothing when there is none or it is no picture.
std::optional<QImage> LogotipoEmpresa();
/// Database user name of the session.
QString UsuarioBanco();
/// First column of the first row of "SELECT selectList FROM table WHERE keyColumn = :1" and the
/// optional extra condition; a null QVariant when no row matches.
QVariant BuscaValor(const QString& table, const QString& selectList, const QString& keyColumn,
                    const QVariant& keyValue, const QString& condition = QString());
/// A column of the configuration row; a null QVariant when there is no row.
QVariant LeConfiguracao(const QString& column);
/// The session's current company.
int EmpresaAtual();
/// Next value of a sequence; throws "Sequence <name> não existe!" on any failure.
double ProximoSequencial(const QString& sequenceName);
/// Switches the controls of a container between editable and read-only, depth first.
void HabilitaControles(QWidget* container, bool enable);
/// The database server's current date and time.
QDateTime DataServidor();
/// Whether the current record of a dataset holds a change.
bool RegistroAlterado(const db::Dataset* dataset);
/// The host's connection parameters ("NAME=value" lines, each ended by a line break), read from
/// the session table and deleted from it.
QString LeParametrosSessao();

/// Upper-cases only the letters a to z, leaving accented letters as they are.
QString upperAsciiOnly(const QString& text);

} // namespace bridge
