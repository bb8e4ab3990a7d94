/*
 * Shows the accounting inconsistencies stored in torva_fis.inconsistencia_contabilizacao in a
 * read-only grid and prints them as a report. The constructor builds the dataset, its data source,
 * the grid bound to it, the print button and the report over the same dataset, then calls
 * FormCreate, which computes the company and period texts. When the report prints, its beforePrint
 * hook copies those two texts into its labels, so FormCreate must run before any print. The
 * destructor closes the dataset.
 */
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "InconsistencyReport.h"
#include "bridge/SharedRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/db/DisplayFormat.h"
#include "platform/report/ReportPrinter.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QVBoxLayout>

namespace errors {

namespace {
// Rows are ordered by data, then by especie. The descricao column is cut to the first 250
// characters so the grid's DESCRICAO column shows a bounded text, while i.* still carries the full
// descricao_erro.
QStringList inconsistenciasSql() {
    return {
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from torva_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
    };
}

// Formats a date-time in the database layer's short date format. Both ends of the period line are
// written with it.
QString shortDate(const QDateTime& value) {
    return db::formatDateTime(QString::fromLatin1(db::shortDateFormat()), value);
}
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(760, 400);

    Q_Inconsistencia = new db::Dataset(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(db::kDataBaseAlias);
    Q_Inconsistencia->setSql(inconsistenciasSql());

    DS_Inconsistencia = new ui::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setDataSet(Q_Inconsistencia);

    // The grid is read-only and sits in the body under the toolbar strip. Each column maps a
    // dataset field to a title, a width in pixels and centred alignment.
    Grid = new ui::DBGrid(QStringLiteral("Grid"), body());
    Grid->setDataSource(DS_Inconsistencia);
    Grid->setReadOnly(true);
    Grid->addColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60, Qt::AlignHCenter);
    Grid->addColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80, Qt::AlignHCenter);
    Grid->addColumn(QStringLiteral("CHAVE"), QStringLiteral("Chave"), 70, Qt::AlignHCenter);
    Grid->addColumn(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), 70, Qt::AlignHCenter);
    Grid->addColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 90, Qt::AlignHCenter);
    Grid->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 360, Qt::AlignHCenter);
    Grid->setFooterCount(0, QStringLiteral("Total:,0"));
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grid);

    B_Imprime = toolBar()->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                     QStringLiteral("Imprimir o relatório"));
    // The click body runs through ui::guarded instead of being called straight from the button's
    // callback.
    B_Imprime->setOnClick([this] { ui::guarded([this] { B_ImprimeClick(); }); });

    // The report reads Q_Inconsistencia itself, so it prints the same rows the grid shows. The
    // beforePrint hook fills its header labels just before each print.
    Relatorio = new InconsistencyReport(Q_Inconsistencia, this);
    Relatorio->beforePrint = [this] { RelatorioBeforePrint(); };

    // This call comes last, after every member exists, because FormCreate first lets pending
    // events run and then reads the company and the server date.
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The dataset is a QObject child and is deleted after this body runs. Closing it here ends its
    // query first.
    Q_Inconsistencia->close();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    // The name of the session's current company, used for the report's company line.
    sEmpresaContabil = bridge::NomeEmpresa(bridge::EmpresaAtual());
    // The server's date is read twice, as the period runs from one reading to the other.
    const QString from = shortDate(bridge::DataServidor());
    sPeriodoContabil = from + QStringLiteral(" a ") + shortDate(bridge::DataServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // Printing goes through ReportPrinter. The beforePrint hook set in the constructor runs
    // RelatorioBeforePrint, so the labels are current for each print.
    report::ReportPrinter::print(*Relatorio);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    // Copies the texts that FormCreate computed. If FormCreate had not run, both labels would be
    // set to empty strings.
    Relatorio->pplbEmpresa->text = sEmpresaContabil;
    Relatorio->pplbPeriodo->text = sPeriodoContabil;
}

} // namespace errors
