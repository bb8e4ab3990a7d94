// Every statement of the corpus translates, prepares and runs on the stand-in host database;
// the statements with the tricky constructs return checked results.
#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "platform/dialect/OracleDialect.h"
#include "tools/sql/SqlScript.h"

#include <sqlite3.h>

#include <QDir>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

namespace {

// The fixtures root comes from an environment variable. If it is unset, the corpus is read from
// /corpus.
QString corpusDir() {
    return qEnvironmentVariable("TORVA_TEST_FIXTURES") + QStringLiteral("/corpus");
}

// The translation writes each bind as "?" and names them in order.
void bind(sqlite3_stmt* statement, const QStringList& placeholders,
          const QList<QPair<QString, QVariant>>& binds) {
    // SQLite numbers parameters from 1, so index runs from 1 to the count and placeholders[index -
    // 1] gives the name at that position. Each bind's own name is passed through dialect::bindName
    // so both sides compare in the same spelling. With several matches find_if takes the first. A
    // placeholder with no matching bind is skipped and stays NULL in SQLite.
    for (int index = 1; index <= int(placeholders.size()); ++index) {
        const auto named = std::find_if(binds.begin(), binds.end(), [&](const auto& bind) {
            return dialect::bindName(bind.first) == placeholders[index - 1];
        });
        if (named == binds.end())
            continue;
        const QVariant& value = named->second;
        // Values are bound by type: null as NULL, long long and double natively, anything else as
        // its string form. A plain int QVariant falls to the last branch and binds as text, which
        // is why itemSaveChecksAnswer widens ints to long long first.
        if (value.isNull())
            sqlite3_bind_null(statement, index);
        else if (value.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(statement, index, value.toLongLong());
        else if (value.typeId() == QMetaType::Double)
            sqlite3_bind_double(statement, index, value.toDouble());
        else if (value.typeId() == QMetaType::QDateTime)
            sqlite3_bind_text(statement, index,
                              value.toDateTime().toString("yyyy-MM-dd HH:mm:ss").toUtf8().constData(), -1,
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
}

// Rows of the last statement of the translation, columns joined by "|", NULL as "~".
QStringList run(sqlite3* db, const SqlScript::Statement& script) {
    // One corpus statement may translate into several host statements. Each is prepared, bound
    // with its own placeholder list and stepped in turn. rows is cleared for each one, so only the
    // last statement's rows are returned.
    const dialect::Translation& translation = dialect::translate(script.text);
    QStringList rows;
    for (qsizetype s = 0; s < translation.statements.size(); ++s) {
        const QString& text = translation.statements[s];
        rows.clear();
        sqlite3_stmt* statement = nullptr;
        // A prepare failure throws with SQLite's message and the translated text, so a report
        // shows what the translation produced.
        if (sqlite3_prepare_v2(db, text.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db)) + "\n" + text.toStdString());
        bind(statement, translation.placeholders[s], script.binds);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList columns;
            // Every column is read as text, and NULL is told apart by column type so it shows as
            // "~" rather than an empty string. For example, the values 5, NULL and 'A' become
            // "5|~|A".
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                columns << (sqlite3_column_type(statement, c) == SQLITE_NULL
                                ? QStringLiteral("~")
                                : QString::fromUtf8(
                                      reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
            rows << columns.join(u'|');
        }
        // The message is copied before sqlite3_finalize, because the text sqlite3_errmsg points to
        // can be replaced by later calls on the connection.
        const std::string error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        // Stepping ends with SQLITE_DONE on success. Any other code throws, after the statement
        // has already been finalized.
        if (rc != SQLITE_DONE)
            throw std::runtime_error(error + "\n" + text.toStdString());
    }
    return rows;
}

QStringList query(sqlite3* db, const QString& sqliteText) {
    // Runs host text given inline, with only the text set, through the same translate-and-run
    // path, so tests can read and write tables directly.
    return run(db, SqlScript::Statement{{}, sqliteText, {}, 0});
}

} // namespace

class tst_Corpus : public QObject {
    Q_OBJECT

    QSqlDatabase database;
    // Raw SQLite handle of the fixture connection. It is taken in init and cleared in cleanup
    // before the QSqlDatabase closes.
    sqlite3* db = nullptr;
    // Corpus statements keyed by their name and loaded once. order keeps file-name order and order
    // within each file, so everyStatementRuns goes through them as written.
    QMap<QString, SqlScript::Statement> statements;
    QStringList order;

private slots:
    // Each .sql file is parsed in name order. Every statement must have a name, and names must be
    // unique across all files, because the tests look statements up by name alone.
    void initTestCase() {
        const QStringList files = QDir(corpusDir()).entryList({"*.sql"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            for (const SqlScript::Statement& statement : SqlScript::parseFile(corpusDir() + "/" + file)) {
                QVERIFY2(!statement.name.isEmpty(), qPrintable(file + ": statement without name"));
                QVERIFY2(!statements.contains(statement.name),
                         qPrintable("duplicate name " + statement.name));
                statements.insert(statement.name, statement);
                order << statement.name;
            }
        }
    }

    // init and cleanup run around each test function, so each test opens its own connection to the
    // fixture named corpus.
    void init() {
        database = hostdb::openFixture(QStringLiteral("corpus"));
        db = hostdb::handle(database);
    }

    // The handle and the QSqlDatabase copy are dropped before removeDatabase, since Qt warns when
    // a connection is removed while a QSqlDatabase still refers to it.
    void cleanup() {
        db = nullptr;
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("corpus"));
    }

    // Failures are collected instead of stopping at the first one, so a single run reports every
    // statement that fails to translate, prepare or run, each with its error and translated text.
    void everyStatementRuns() {
        QStringList failures;
        for (const QString& name : order) {
            try {
                run(db, statements[name]);
            } catch (const std::exception& error) {
                failures << name + ": " + QString::fromUtf8(error.what());
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n\n")));
    }

    void sequenceAndClock() {
        const QStringList first = run(db, statements["proximo_sequencial"]);
        const QStringList second = run(db, statements["proximo_sequencial"]);
        // Two runs of the sequence statement must give consecutive values, such as 41 then 42. The
        // server date must come back as yyyy-MM-dd HH:mm:ss text.
        QCOMPARE(second.first().toLongLong(), first.first().toLongLong() + 1);
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(run(db, statements["data_servidor"]).value(0))
                    .hasMatch());
        QCOMPARE(run(db, statements["usuario_banco"]), QStringList{"JSILVA"});
    }

    void companiesByBareTableName() {
        const QStringList rows = run(db, statements["empresas"]);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows)
            QVERIFY2(QRegularExpression("^\\d+\\|\\( \\d\\d\\) ").match(row).hasMatch(), qPrintable(row));
    }

    void headerListKeepsRowsWithoutJoinedRows() {
        run(db, statements["requisicao_insert"]);
        // The expected count is read from the view after the insert, so the listing must return
        // every MANUAL header of company 1, including the new one that has no joined rows.
        const int expected =
            query(db, "SELECT COUNT(*) FROM TORVA_MAT__V_REQUISICAO WHERE USO_INTERNO = 'MANUAL' "
                      "AND CODIGO_EMPRESA = 1")
                .first()
                .toInt();
        const QStringList rows = run(db, statements["requisicao_leitura"]);
        QCOMPARE(rows.size(), expected);
        // The new header has no service or production order: the outer joins keep it.
        const QStringList header = query(db, "SELECT TIPO_REQUISICAO FROM TORVA_MAT__REQUISICAO "
                                             "WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 777");
        QCOMPARE(header, QStringList{"A"}); // DECODE(NULL, NULL, 'A', ...)
        // Exactly one row has year 2024 and number 777, and that row's last column is MANUAL.
        QVERIFY(rows.filter(QRegularExpression("^2024\\|777\\|")).size() == 1);
        QVERIFY(rows.filter(QRegularExpression("^2024\\|777\\|.*\\|MANUAL$")).size() == 1);
    }

    void itemDefaultsForNullValues() {
        run(db, statements["requisicao_insert"]);
        run(db, statements["item_insert"]);
        const QStringList item =
            query(db, "SELECT ANO_ORDEM_SERVICO, CODIGO_ALMOXARIFADO, QUANTIDADE_APROVADA FROM "
                      "TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 777");
        // The year comes from the host database's own SYSDATE. The item row must therefore read
        // current-year|1|0, which shows that a missing service-order year, warehouse and approved
        // quantity were filled in by the insert.
        const QString year = query(db, "SELECT TO_CHAR(SYSDATE, 'YYYY') FROM DUAL").first();
        QCOMPARE(item, QStringList{year + "|1|0"});
        const QStringList read = run(db, statements["item_leitura"]);
        QCOMPARE(read.size(), 1);
    }

    void blockedMaterialThroughOuterJoins() {
        const QStringList rows = run(db, statements["verifica_bloqueio"]);
        QVERIFY(!rows.isEmpty());
        QVERIFY2(rows.first().endsWith("|B"), qPrintable(rows.first()));
        SqlScript::Statement screw = statements["verifica_bloqueio"];
        // 1001 is a plain int QVariant, so bind() sends it as text. With it the last column is
        // NULL ("~"), while the corpus binds give "B" in the first row.
        screw.binds = {{"CODIGO_MATERIAL", 1001}};
        QVERIFY(run(db, screw).first().endsWith("|~"));
    }

    void blockClearsInconsistencies() {
        // A row is inserted first, so a count of 0 afterwards shows that the statement deleted
        // rows rather than found none to delete.
        query(db, "INSERT INTO TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DESCRICAO_ERRO) "
                  "VALUES (1, 'x')");
        run(db, statements["zera_inconsistencia"]);
        QCOMPARE(query(db, "SELECT COUNT(*) FROM TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO"),
                 QStringList{"0"});
    }

    void filterWrapsTheListWithDatesAndOrdering() {
        // Header 1 (requester 1) falls inside the date range; header 2 only matches requester 3.
        QStringList rows;
        // Only the first two fields (year|number) are compared, so the other columns may vary.
        // Both test variants must return no rows.
        for (const QString& row : run(db, statements["filtro_resultado"]))
            rows << row.section(u'|', 0, 1);
        QCOMPARE(rows, (QStringList{"2024|1", "2024|2"}));
        QVERIFY(run(db, statements["filtro_teste"]).isEmpty());
        QVERIFY(run(db, statements["filtro_sem_criterio_teste"]).isEmpty());
    }

    void searchConditionsCompareNumberColumnsWithText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        // Each row names a corpus statement and its exact expected rows, with "~" for NULL.
        // Statements whose names start with item_ are compared after sorting.
        QTest::newRow("code = text") << "pesquisa_material_codigo_igual"
                                     << QStringList{"1004|ÓLEO LUBRIFICANTE 20W50"};
        QTest::newRow("number >= text")
            << "pesquisa_os_industrial_maior_igual"
            << QStringList{"101|TROCA DE ROLAMENTOS DO TORNO|2024-05-20 07:30:00"};
        QTest::newRow("lower case starts with")
            << "pesquisa_material_iniciado_minusculas" << QStringList{"1003|PAPEL SULFITE A4 75G"};
        QTest::newRow("accounts of the parent company, upper-cased accents")
            << "pesquisa_conta_contabil"
            << QStringList{"MATERIAL DE EXPEDIENTE|3003", "MATERIAL DE EXPEDIENTE|3003"};
        QTest::newRow("material bound as text")
            << "item_empenho_permitido"
            << QStringList{"MANUTENÇÃO PREDIAL|3006", "MATERIAL DE MANUTENÇÃO|3001"};
        QTest::newRow("company bound as text, leaf accounts")
            << "item_conta_permitida"
            << QStringList{"MANUTENÇÃO PREDIAL|3006", "MATERIAL DE MANUTENÇÃO|3001"};
    }

    void searchConditionsCompareNumberColumnsWithText() {
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QStringList actual = run(db, statements[name]);
        if (name.startsWith("item_"))
            actual.sort();
        QCOMPARE(actual, rows);
    }

    void itemSaveChecksAnswer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("rows");
        // values replace the statement's binds in order. An empty rows list means the statement
        // must return nothing, and "~" means its single column came back NULL.
        QTest::newRow("product unit")
            << "salva_unidade_do_material" << QVariantList{1001, "PCT"} << QStringList{"1"};
        QTest::newRow("unit of another material")
            << "salva_unidade_do_material" << QVariantList{1002, "CX"} << QStringList{};
        QTest::newRow("inactive commitment") << "salva_empenho_ativo" << QVariantList{3005} << QStringList{};
        QTest::newRow("group's own commitment")
            << "salva_empenho_do_grupo" << QVariantList{1002} << QStringList{"3002"};
        QTest::newRow("group without commitment")
            << "salva_empenho_do_grupo" << QVariantList{1001} << QStringList{"~"};
        QTest::newRow("commitment allowed for the group")
            << "salva_grupo_objeto_empenho" << QVariantList{1001, 3006} << QStringList{"1"};
        QTest::newRow("cost object not with that commitment")
            << "salva_grupo_objeto_empenho_com_objeto" << QVariantList{1001, 3001, 102} << QStringList{};
        QTest::newRow("cost object of the account") << "salva_objeto_custo_da_conta" << QVariantList{12, 101}
                                                    << QStringList{"101|MANUTENÇÃO ELÉTRICA"};
        QTest::newRow("cost object not of the account")
            << "salva_objeto_custo_da_conta" << QVariantList{14, 101} << QStringList{};
        QTest::newRow("service is no stock material")
            << "salva_tipo_material" << QVariantList{1006} << QStringList{};
        QTest::newRow("material not kept in the warehouse")
            << "salva_material_no_almoxarifado" << QVariantList{1003, 2} << QStringList{};
    }

    void itemSaveChecksAnswer() {
        QFETCH(QString, name);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, rows);
        SqlScript::Statement statement = statements[name];
        // The value count must equal the bind count. Ints are widened to long long so bind() sends
        // them as integers instead of text; for example, 1001 binds as the integer 1001.
        QCOMPARE(statement.binds.size(), values.size());
        for (int k = 0; k < values.size(); ++k)
            statement.binds[k].second =
                values[k].typeId() == QMetaType::Int ? QVariant(values[k].toLongLong()) : values[k];
        QCOMPARE(run(db, statement), rows);
    }

    void stockFiguresSumTheWarehouses() {
        const QStringList rows = run(db, statements["consulta_informacoes"]);
        QCOMPARE(rows.size(), 1);
        const QStringList columns = rows.first().split(u'|');
        // Column 7 holds the material code and column 8 its balance, and from column 11 on there
        // are exactly three group descriptions. The balance must equal the stock function summed
        // over warehouses 1 and 2 as of the current date.
        QCOMPARE(columns.value(7), QStringLiteral("1001"));
        QCOMPARE(columns.mid(11),
                 (QStringList{"MATERIAIS DE MANUTENÇÃO", "PARAFUSOS E FIXADORES", "CONSUMO"}));
        const double balance =
            query(
                db,
                "SELECT SUM(TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1001, CODIGO_ALMOXARIFADO, ORA_SYSDATE())) "
                "FROM TORVA_MAT__ESTOQUE WHERE CODIGO_MATERIAL = 1001 AND CODIGO_ALMOXARIFADO IN (1, 2)")
                .first()
                .toDouble();
        QCOMPARE(columns.value(8).toDouble(), balance);
    }

    void itemModifyMovesTheRow() {
        run(db, statements["item_update"]);
        // After the update, the item of requisition 2024/1 must show material 1001, unit UN and
        // quantity 3 as a single row.
        QCOMPARE(query(db,
                       "SELECT CODIGO_MATERIAL, CODIGO_UNIDADE_DIGITADA_RET, QUANTIDADE_RETIRADA FROM "
                       "TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1"),
                 QStringList{"1001|UN|3"});
    }

    void titleClicksOrderTheWrappedStatements() {
        // The ordered variants must give two list rows led by 2024|1 and materials in descending
        // code order, 1004 down to 1001, read from the second field. The first asset row must be
        // empty from its third field on.
        const QStringList ascending = run(db, statements["lista_ordem_titulo"]);
        QCOMPARE(ascending.size(), 2);
        QVERIFY(ascending.first().startsWith("2024|1|"));
        const QStringList items = run(db, statements["pesquisa_material_ordem_titulo"]);
        QStringList codes;
        for (const QString& row : items)
            codes << row.section(u'|', 1, 1);
        QCOMPARE(codes, (QStringList{"1004", "1003", "1002", "1001"}));
        QCOMPARE(run(db, statements["pesquisa_bem_ordem_titulo"]).first().section(u'|', 2), QString());
    }

    void sessionParametersDeletedWithoutFrom() {
        // A session parameter row is inserted so the read finds exactly one. After the delete
        // statement, which has no FROM, the read finds none.
        query(db,
              "INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '2', 1)");
        QCOMPARE(run(db, statements["le_parametros_sessao"]).size(), 1);
        run(db, statements["apaga_parametros_sessao"]);
        QVERIFY(run(db, statements["le_parametros_sessao"]).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Corpus)
#include "tst_Corpus.moc"
