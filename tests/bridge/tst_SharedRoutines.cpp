/*
 * Exercises the bridge's shared routines against a host database that HostFixture builds afresh
 * for each test. The routines covered are company-name and value lookups, configuration and
 * session reads, sequences, server time, the dirty check of a dataset, the company logo and the
 * enabling of a window's controls. init and cleanup create and drop the fixture around every test,
 * so rows one test deletes or inserts never reach the next. StatementTrace recorders sit beside
 * the returned results to check which statements a routine sends and with which bound values.
 */
#include "bridge/SharedRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/SpeedButton.h"
#include "support/HostFixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

using namespace bridge;

namespace {
// A numeric edit: a class of its own derived from a line edit.
class NumEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};
} // namespace

class TestSharedRoutines : public QObject {
    Q_OBJECT
    std::unique_ptr<HostFixture> host;

    // Runs setup SQL on the fixture's connection without going through the routines under test. A
    // failing statement records a failure with the statement text as message; QVERIFY2 returns
    // only from this helper, so the calling test keeps running.
    void exec(const QString& sql) {
        QSqlQuery q(host->db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

private slots:
    void init() { host = std::make_unique<HostFixture>(); }
    void cleanup() { host.reset(); }

    // Codes of zero or below give the fixed all-companies text. Code 3 expects plain letters
    // upper-cased while accented letters keep their stored case. Code 99 has no row and gives an
    // empty string.
    void nomeEmpresa_data() {
        QTest::addColumn<double>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "<Todas>";
        QTest::newRow("negative") << -1.0 << "<Todas>";
        QTest::newRow("accents stay") << 3.0 << "COMéRCIO DE PEçAS IPê S/A";
        QTest::newRow("unknown") << 99.0 << "";
    }
    void nomeEmpresa() {
        QFETCH(double, code);
        QFETCH(QString, expected);
        // The recorder captures every statement sent while it lives, so an empty list means the
        // routine never queried.
        db::StatementTrace::Recorder trace;
        QCOMPARE(NomeEmpresa(code), expected);
        // Codes of zero or less never reach the database.
        QCOMPARE(trace.statements().isEmpty(), code <= 0);
    }

    void buscaValorStatement() {
        db::StatementTrace::Recorder trace;
        // Two columns are selected, and the value returned is the first one, the name of company
        // 2.
        QCOMPARE(
            BuscaValor("TORVA_FIS.EMPRESA", "RAZAO_SOCIAL, CODIGO_EMPRESA", "CODIGO_EMPRESA", 2).toString(),
            QStringLiteral("Metalúrgica Araucária Ltda - Filial Curitiba"));
        // The optional fifth argument is appended on a second line as "AND (condition)", as the
        // second captured statement shows.
        QCOMPARE(BuscaValor("TORVA_FIS.EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL",
                            "Comércio de Peças Ipê S/A", "CODIGO_EMPRESA = 3")
                     .toInt(),
                 3);
        // A key with no row gives a null variant, not an empty string or zero.
        QVERIFY(BuscaValor("TORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 42).isNull());
        const QStringList sent = trace.statements();
        QCOMPARE(sent.at(0),
                 QStringLiteral("SELECT RAZAO_SOCIAL, CODIGO_EMPRESA FROM TORVA_FIS.EMPRESA WHERE "
                                "CODIGO_EMPRESA = :1"));
        QCOMPARE(sent.at(1),
                 QStringLiteral("SELECT CODIGO_EMPRESA FROM TORVA_FIS.EMPRESA WHERE RAZAO_SOCIAL = :1\n"
                                "AND (CODIGO_EMPRESA = 3)"));
        // The key travels as bind parameter :1 rather than being spliced into the text; the
        // integer 2 reads back as the string "2".
        QCOMPARE(trace.entries().at(0).params.at(0).second.toString(), QStringLiteral("2"));
    }

    void leConfiguracaoAndEmpresaAtual() {
        QVERIFY(!LeConfiguracao("plano_contas_unificado").isNull());
        // With every configuration row deleted, the read yields null rather than an error.
        exec("DELETE FROM TORVA__CONFIG_TORVA");
        QVERIFY(LeConfiguracao("plano_contas_unificado").isNull());
        // setCompany changes the session's company in the database, and EmpresaAtual reads that
        // value back.
        hostdb::setCompany(host->db, 7);
        QCOMPARE(EmpresaAtual(), 7);
    }

    void usuarioEDataServidor() {
        QCOMPARE(UsuarioBanco(), QStringLiteral("JSILVA"));
        // With the server clock a day behind (-86400 s), DataServidor must lag the local clock by
        // that much, within one second either way for the time the calls take.
        hostdb::setClockOffset(host->db, -86400);
        const qint64 lag = DataServidor().secsTo(QDateTime::currentDateTime());
        QVERIFY2(lag >= 86399 && lag <= 86401, qPrintable(QString::number(lag)));
    }

    void proximoSequencial() {
        const double first = ProximoSequencial(" TORVA_MAT.SQ_NUMERO_REQUISICAO ");
        // The first call had spaces around the name, yet this call gets first + 1 from the same
        // sequence, so the name is trimmed.
        QCOMPARE(ProximoSequencial("TORVA_MAT.SQ_NUMERO_REQUISICAO"), first + 1);
        // The warning is required: if it is not emitted the test fails. The thrown text names the
        // sequence after trimming.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^sequence not read: .*SQ_NAO_EXISTE"));
        try {
            ProximoSequencial("  TORVA_MAT.SQ_NAO_EXISTE ");
            QFAIL("no error");
        } catch (const std::exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Sequence TORVA_MAT.SQ_NAO_EXISTE não existe!"));
        }
    }

    void registroAlterado() {
        // RegistroAlterado answers false for null, closed, browsing, edits set back and untouched
        // appended rows; it answers true only while editing or inserting with a field actually
        // differing.
        QVERIFY(!RegistroAlterado(nullptr));
        db::ScratchQuery q(QStringLiteral("Data_Base"),
                           {"select CODIGO_EMPRESA, RAZAO_SOCIAL from TORVA_FIS.EMPRESA order by 1"});
        QVERIFY(!RegistroAlterado(&q)); // closed
        q.open();
        QVERIFY(!RegistroAlterado(&q)); // browsing
        q.edit();
        auto& name = q.fieldByName("RAZAO_SOCIAL");
        const QVariant original = name.value();
        name.setValue("Outra");
        QVERIFY(RegistroAlterado(&q));
        // Putting the original value back counts as unchanged, so a field merely touched is no
        // change.
        name.setValue(original); // changed back
        QVERIFY(!RegistroAlterado(&q));
        q.cancel();
        q.append();
        QVERIFY(!RegistroAlterado(&q));
        q.fieldByName("CODIGO_EMPRESA").setValue(9);
        QVERIFY(RegistroAlterado(&q));
        q.cancel();

        // An open dataset with no rows also answers false.
        db::ScratchQuery empty(QStringLiteral("Data_Base"), {"select * from TORVA_FIS.EMPRESA where 1 = 0"});
        empty.open();
        QVERIFY(!RegistroAlterado(&empty));
    }

    void leParametrosSessao() {
        // Only names carrying the '*BDE*' marker are read, with the marker stripped and C_VALUE as
        // value. They come out in N_VALUE order (1, 2, 3), duplicate names kept.
        exec("INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES "
             "('*BDE*LANGUAGE', '3', 2), ('*BDE*USER NAME', 'JSILVA', 1), ('OTHER', 'x', 0), "
             "('*BDE*LANGUAGE', '2', 3)");
        QCOMPARE(LeParametrosSessao(), QStringLiteral("USER NAME=JSILVA\nLANGUAGE=3\nLANGUAGE=2\n"));
        // The second call is empty because the first removed the marked rows.
        QCOMPARE(LeParametrosSessao(), QString());
        QSqlQuery left(host->db);
        QVERIFY(left.exec("SELECT COUNT(*) FROM TORVA__TORVA_SESSION"));
        QVERIFY(left.next());
        QCOMPARE(left.value(0).toInt(), 1); // only rows without the marker stay
    }

    void logotipoEmpresa() {
        // Three cases give no logo: a NULL column, bytes that are no image, and a failing query.
        // The last two also log a warning.
        exec("UPDATE TORVA_FIS__EMPRESA SET LOGOTIPO = NULL");
        QVERIFY(!LogotipoEmpresa().has_value());
        exec("UPDATE TORVA_FIS__EMPRESA SET LOGOTIPO = X'00010203'");
        QTest::ignoreMessage(QtWarningMsg, "company logo not loaded: the stored bytes are no picture");
        QVERIFY(!LogotipoEmpresa().has_value());
        // A failing statement is no logo either, with the database's reason in the log.
        exec("ALTER TABLE TORVA_FIS__EMPRESA RENAME COLUMN LOGOTIPO TO LOGOTIPO_OLD");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^company logo not loaded: .*LOGOTIPO"));
        QVERIFY(!LogotipoEmpresa().has_value());
        // The column is restored so the real picture can be stored in it below.
        exec("ALTER TABLE TORVA_FIS__EMPRESA RENAME COLUMN LOGOTIPO_OLD TO LOGOTIPO");

        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "BMP"));
        QSqlQuery q(host->db);
        QVERIFY(q.prepare("UPDATE TORVA_FIS__EMPRESA SET LOGOTIPO = ? WHERE CODIGO_EMPRESA = 1"));
        q.addBindValue(bytes);
        QVERIFY(q.exec());
        // The logo is read for the session's current company, so company 1 is made current to
        // match the updated row.
        hostdb::setCompany(host->db, 1);
        const auto logo = LogotipoEmpresa();
        QVERIFY(logo.has_value());
        QCOMPARE(logo->size(), QSize(8, 4));
    }

    // Each class of the window's controls is treated as its counterpart: edits read-only, other
    // edits, buttons, check boxes, date edits and lookups disabled, the data grid and everything
    // else left alone, also inside panels inside group boxes.
    void habilitaControles() {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* bound = new ui::DBEdit("DBEdit1", &window);
        auto* button = new QPushButton("B", &window);
        auto* speed = new ui::SpeedButton("b_material", "...", {}, &window);
        auto* label = new QLabel("L", &window);
        auto* group = new QGroupBox(&window);
        auto* panel = new QWidget(group);
        auto* innerEdit = new QLineEdit(panel);
        auto* check = new QCheckBox(panel);
        auto* memo = new QPlainTextEdit(group);
        auto* number = new NumEdit(group);
        auto* masked = new QLineEdit(group); // a masked edit: a line edit with an input mask
        masked->setInputMask("99/99/9999");
        auto* date = new ui::DBDateEdit("DBDateEdit1", group);
        auto* lookup = new ui::DBLookupComboBox("DBLookupComboBox1", group);
        auto* combo = new QComboBox(group);
        auto* radio = new QRadioButton("R", group);
        auto* list = new QListWidget(group);
        auto* grid = new ui::DBGrid("DBGrid1", group);

        // When disabling, plain and data-bound line edits become read-only but stay enabled.
        // NumEdit and the masked edit are line edits too, yet they are disabled instead and their
        // read-only flag stays off.
        HabilitaControles(&window, false);
        for (QLineEdit* e : QList<QLineEdit*>{edit, bound, innerEdit}) {
            QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
            QVERIFY(e->isEnabled());
        }
        for (QWidget* w : QList<QWidget*>{button, speed, check, memo, number, masked, date, lookup})
            QVERIFY2(!w->isEnabled(), w->metaObject()->className());
        QVERIFY(!number->isReadOnly() && !masked->isReadOnly());
        for (QWidget* w : QList<QWidget*>{label, group, panel, combo, radio, list, grid})
            QVERIFY2(w->isEnabled(), w->metaObject()->className());

        // Enabling reverses both treatments, also for the edit nested in a panel inside the group
        // box.
        HabilitaControles(&window, true);
        QVERIFY(!innerEdit->isReadOnly());
        QVERIFY(!bound->isReadOnly());
        QVERIFY(button->isEnabled() && speed->isEnabled() && number->isEnabled() && date->isEnabled());
        QVERIFY(grid->isEnabled());
    }
};

QTEST_MAIN(TestSharedRoutines)
#include "tst_SharedRoutines.moc"
