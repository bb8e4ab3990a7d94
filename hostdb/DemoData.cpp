/*
 * Builds the demo host database. createDemoDatabase creates the file, loads the schema and
 * fixture, and hands the open connection to DemoBuilder, which inserts every demo row inside one
 * transaction while the bulk-load drops are in effect. DemoBuilder's steps run in a fixed order
 * because each reads what earlier ones kept in memory: materials and their warehouses, then
 * employees per company, then requisitions, whose issued quantities per material and warehouse set
 * the opening stock. growMasters then enlarges the masters to the requested sizes, and the
 * requisition sequence is moved past the last number used. Every draw comes from a Random with a
 * constant seed; only the dates follow the current day.
 */
#include "DemoData.h"

#include "DemoMasters.h"
#include "DemoRows.h"
#include "Fixture.h"
#include "HostDatabase.h"
#include "Schema.h"

#include "platform/dialect/SharedAccess.h"

#include <sqlite3.h>

#include <QDate>
#include <QFile>
#include <QHash>
#include <QVector>

#include <iterator>
#include <stdexcept>

namespace hostdb {

namespace {

using namespace demo;

// In-memory copy of a generated material, kept so requisitions and stock can use it; warehouses
// lists the home warehouse first, then any extra ones, without repeats.
struct Material {
    int code;
    int family;
    int group;
    QByteArray unit;
    QByteArray altUnit; // an equivalent or product unit, empty when none
    // Base units in one altUnit; requisition items typed in altUnit are multiplied by it.
    double altFactor = 1;
    QVector<int> warehouses;
    // Unit cost, reused as the item value, the opening stock price and the base of later receipt
    // prices.
    double cost;
};

// An employee record as requisitions need it: the company whose requisitions may pick it and the
// cost object its items are charged to.
struct Employee {
    int code;
    int company;
    int costObject;
};

// Demo-only master data beyond the fixture: more warehouses, families, groups, commitments, accounts, cost
// objects, vehicles, industrial objects, work and production orders.
constexpr const char* kMasterData[] = {
    "INSERT INTO TORVA_MAT__ALMOXARIFADO VALUES (6, 'ALMOXARIFADO DE EPI', 1, 0, 1), "
    "(7, 'ALMOXARIFADO DA FROTA CURITIBA', 2, 0, 1)",
    "INSERT INTO TORVA_MAT__ENDERECO_ALMOXARIFADO VALUES (5, 1, 'RUA C - PRATELEIRA 07'), "
    "(6, 1, 'MEZANINO - BAIA 02'), (7, 2, 'BOX 05'), (8, 3, 'CORREDOR 3 - NÍVEL 1'), (9, 4, 'GALPÃO 1'), "
    "(10, 6, 'ARMÁRIO 01'), (11, 7, 'PRATELEIRA 04')",
    "INSERT INTO TORVA_MAT__FAMILIA VALUES (4, 'MATERIAIS ELÉTRICOS'), (5, 'EQUIPAMENTOS DE PROTEÇÃO "
    "INDIVIDUAL'), "
    "(6, 'FERRAMENTAS'), (7, 'MATERIAIS HIDRÁULICOS'), (8, 'PRODUTOS DE LIMPEZA')",
    "INSERT INTO TORVA_GER__EMPENHO VALUES (3007, 'MATERIAL ELÉTRICO', 1, 1, 0), "
    "(3008, 'EQUIPAMENTOS DE PROTEÇÃO', 1, 1, 0), (3009, 'FERRAMENTAS E UTENSÍLIOS', 1, 1, 0), "
    "(3010, 'MATERIAL HIDRÁULICO', 1, 1, 0), (3011, 'MATERIAL DE LIMPEZA', 1, 1, 0), "
    "(3012, 'DESPESAS GERAIS (NÃO FINANCEIRO)', 1, 0, 0)",
    // Groups: EPI names its own commitment; tools allow every consumption heading; the rest go by
    // group/cost object/commitment links.
    "INSERT INTO TORVA_MAT__GRUPO VALUES (4, 1, 'CONDUTORES E PROTEÇÃO', NULL, 0), (4, 2, 'ILUMINAÇÃO', "
    "NULL, 0), "
    "(5, 1, 'PROTEÇÃO DAS MÃOS E OLHOS', 3008, 0), (5, 2, 'PROTEÇÃO AUDITIVA E CALÇADOS', 3008, 0), "
    "(6, 1, 'FERRAMENTAS MANUAIS', NULL, 1), (6, 2, 'ABRASIVOS', NULL, 1), (7, 1, 'TUBOS E CONEXÕES', NULL, "
    "0), "
    "(8, 1, 'LIMPEZA GERAL', NULL, 0)",
    "INSERT INTO TORVA_GER__OBJETO_CUSTO VALUES (106, 'ALMOXARIFADO', 1, 1), (107, 'QUALIDADE', 1, 1), "
    "(108, 'EXPEDIÇÃO', 1, 1), (109, 'USINAGEM', 1, 1), (110, 'MONTAGEM', 1, 1), (111, 'FROTA CURITIBA', 1, "
    "2), "
    "(112, 'ADMINISTRAÇÃO CURITIBA', 1, 2), (113, 'LOJA CAMPINAS', 1, 3), (114, 'ESTOQUE CAMPINAS', 1, 3)",
    "INSERT INTO TORVA_MAT__GRUPO_OBJETO_EMPENHO SELECT G.CODIGO_FAMILIA, G.CODIGO_GRUPO, "
    "O.CODIGO_OBJETO_CUSTO, "
    "CASE G.CODIGO_FAMILIA WHEN 4 THEN 3007 WHEN 7 THEN 3010 WHEN 8 THEN 3011 WHEN 1 THEN 3001 "
    "WHEN 3 THEN 3004 ELSE 3003 END FROM TORVA_MAT__GRUPO G, TORVA_GER__OBJETO_CUSTO O "
    "WHERE G.CODIGO_EMPENHO IS NULL AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0 AND O.ATIVO = 1 "
    "AND O.CODIGO_OBJETO_CUSTO >= 100 AND NOT EXISTS (SELECT 1 FROM TORVA_MAT__GRUPO_OBJETO_EMPENHO X "
    "WHERE X.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND X.CODIGO_GRUPO = G.CODIGO_GRUPO "
    "AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)",
    // Accounts of company 1 (the branch 2 uses them) and company 3's own small chart.
    "INSERT INTO TORVA_FIS__CONTA_CONTABIL VALUES (17, 1, 3007, 'MATERIAL ELÉTRICO', 11, 1, 0), "
    "(18, 1, 3008, 'EQUIPAMENTOS DE PROTEÇÃO', 11, 1, 0), (19, 1, 3009, 'FERRAMENTAS E UTENSÍLIOS', 11, 0, "
    "0), "
    "(20, 1, 3010, 'MATERIAL HIDRÁULICO', 11, 1, 0), (21, 1, 3011, 'MATERIAL DE LIMPEZA', 11, 0, 0), "
    "(30, 3, 4, 'DESPESAS OPERACIONAIS', NULL, 0, 0), (31, 3, 3003, 'MATERIAL DE EXPEDIENTE', 30, 1, 0), "
    "(32, 3, 3011, 'MATERIAL DE LIMPEZA', 30, 1, 0)",
    "INSERT INTO TORVA_FIS__CONTA_CONTABIL_OBJETO_CUSTO VALUES (17, 101, 100), (18, 106, 50), (18, 107, 50), "
    "(20, 109, 100), (31, 113, 100), (32, 113, 50), (32, 114, 50)",
    "INSERT INTO TORVA_FIS__BEM VALUES (5, 7003, 'CAMINHÃO MERCEDES-BENZ ATEGO 2426', 1, 102, "
    "'2022-03-15 00:00:00'), (6, 7004, 'VAN RENAULT MASTER', 2, 111, '2020-09-01 00:00:00'), "
    "(7, 7005, 'EMPILHADEIRA HYSTER H50', 1, 106, '2018-06-20 00:00:00'), "
    "(8, 7006, 'FIAT STRADA (VENDIDA)', 1, 102, '2014-01-10 00:00:00'), "
    "(9, 8003, 'FRESADORA FERRAMENTEIRA', 1, 109, '2016-05-05 00:00:00'), "
    "(10, 8004, 'COMPRESSOR DE AR SCHULZ', 1, 100, '2019-02-28 00:00:00'), "
    "(11, 8005, 'PONTE ROLANTE 10T', 2, 104, '2015-10-10 00:00:00')",
    "INSERT INTO TORVA_FRO__EQUIPAMENTO VALUES (12, 'CAMINHÃO MERCEDES-BENZ ATEGO 2426', 5, 'QRS4E56', 'A', "
    "1), "
    "(13, 'VAN RENAULT MASTER', 6, 'TUV7F89', 'A', 2), (14, 'EMPILHADEIRA HYSTER H50', 7, NULL, 'A', 1), "
    "(15, 'FIAT STRADA', 8, 'MNO2P34', 'I', 1)",
    "INSERT INTO TORVA_MAN__OBJETO_INDUSTRIA VALUES (3, 9, 'FRESADORA FERRAMENTEIRA', 1), "
    "(4, 10, 'COMPRESSOR DE AR SCHULZ', 1), (5, 11, 'PONTE ROLANTE 10T', 2)",
    "INSERT INTO TORVA_FRO__ORDEM_SERVICO VALUES "
    "(5003, 12, 1, '2024-06-10 08:00:00', NULL, 'TROCA DE ÓLEO E FILTROS'), "
    "(5004, 13, 2, '2024-06-12 08:00:00', NULL, 'REVISÃO ELÉTRICA'), "
    "(5005, 14, 1, '2024-01-08 08:00:00', '2024-01-09 12:00:00', 'TROCA DOS PNEUS'), "
    "(5006, 15, 1, '2023-11-20 08:00:00', '2023-11-21 17:00:00', 'REVISÃO PARA VENDA')",
    "INSERT INTO TORVA_MAN__ORDEM_SERVICO VALUES "
    "(6004, 103, 'AFIAÇÃO DAS FERRAMENTAS DA FRESADORA', 1, '2024-06-03 07:30:00', NULL, 3), "
    "(6005, 104, 'PREVENTIVA DO COMPRESSOR', 1, '2024-06-14 07:30:00', NULL, 4), "
    "(6006, 105, 'TROCA DO CABO DE AÇO', 1, '2023-09-01 07:30:00', '2023-09-05 16:00:00', 3), "
    "(6007, 102, 'INSPEÇÃO DA PONTE ROLANTE', 2, '2024-06-18 07:30:00', NULL, 5)",
    "INSERT INTO TORVA_PCP__TABELA_PCP (ID_TABELA_PCP, DESCRICAO, CODIGO_EMPRESA, DATA_PROGRAMACAO, "
    "SITUACAO) "
    "VALUES (7004, 'LOTE 2024/17 - ENGRENAGENS', 1, '2024-06-17 00:00:00', "
    "'A'), "
    "(7005, 'LOTE 2024/18 - POLIAS', 1, '2024-06-24 00:00:00', 'A'), "
    "(7006, 'LOTE 2024/10 - SUPORTES', 2, '2024-03-18 00:00:00', 'F')",
    "INSERT INTO TORVA__USUARIO_EMPRESA VALUES ('MSOUZA', 3)",
};

// Demo materials take codes 10001 to 12000.
constexpr int kFirstMaterial = 10001;
constexpr int kMaterialCount = 2000;
constexpr int kFirstRequisitionNumber = 101; // the fixture's sequence stands at 100
// days_ holds kDays + 1 dates: index 0 is kDays days back, index kDays is today.
constexpr int kDays = 544;                   // about a year and a half of requisitions, up to today
constexpr int kProgressEvery = 100000;       // requisitions between two lines of progress

// Holds the state the build steps share; one instance builds one database through build().
class DemoBuilder {
public:
    // progress is kept by reference, so the caller's function must outlive the builder; the
    // constant seed makes each run draw the same sequence.
    DemoBuilder(sqlite3* db, int requisitions, const DemoMasterSizes& masters, const DemoProgress& progress)
        : db_(db), requisitions_(requisitions), masters_(masters), progress_(progress), random_(20240628) {}

    void build() {
        // The order inside kMasterData matters: the group/cost object/commitment link insert
        // selects from groups and cost objects inserted by earlier statements of the array.
        for (const char* statement : kMasterData)
            exec(db_, statement);
        // Dates run up to today so that consumption, open requisitions and stock read as current; the rows
        // themselves do not depend on the day.
        const QDate firstDay = QDate::currentDate().addDays(-kDays);
        // One day before the first requisition day, so the opening stock movements dated here
        // precede every issue.
        openingDate_ = firstDay.addDays(-1).toString(Qt::ISODate).toLatin1() + " 00:00:00";
        for (int day = 0; day <= kDays; ++day)
            days_.append(firstDay.addDays(day).toString(Qt::ISODate).toLatin1());
        // materials_ and employees_ must exist before requisitions pick from them, and issued_
        // must be filled before buildStock reads it.
        buildMaterials();
        buildEmployees();
        buildRequisitions();
        buildStock();
        // Runs after the demo rows, so its counts of existing rows include them and only the
        // difference up to masters_ is added.
        growMasters(db_, masters_, openingDate_, progress_);
        // Puts the sequence on the last requisition number used, so new requisitions continue
        // after the demo's; with 300 requisitions it becomes 101 + 300 - 1 = 400.
        exec(db_, QStringLiteral("UPDATE ORA_SEQUENCES SET LAST_NUMBER = %1 "
                                 "WHERE SEQUENCE_NAME = 'TORVA_MAT.SQ_NUMERO_REQUISICAO'")
                      .arg(kFirstRequisitionNumber + requisitions_ - 1));
    }

private:
    // Generates kMaterialCount materials cycling through materialKinds(), each with its
    // warehouses, at most one second unit, an optional block history and one stock registration
    // per warehouse, and keeps each in materials_.
    void buildMaterials() {
        Inserter material(db_, "INSERT INTO TORVA_MAT__MATERIAL VALUES (?,?,?,?,?,'M',?,?,?,?,?,?,?)");
        Inserter equivalent(db_, "INSERT INTO TORVA_MAT__UNIDADE_EQUIVALENTE VALUES (?,?,?)");
        Inserter product(db_, "INSERT INTO TORVA_VEN__PRODUTO VALUES (?,?,?,?,?)");
        Inserter block(db_, "INSERT INTO TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL VALUES (?,?,?,?,?,?)");
        Inserter registration(db_, "INSERT INTO TORVA_MAT__ESTOQUE VALUES (?,?,?,?)");
        static const char* const xyz[] = {"X", "Y", "Z"};
        // Storage addresses per warehouse; a registration picks one. Only warehouses a material
        // can hold here (1, 2, 3, 4, 6, 7) need an entry.
        static const QHash<int, QVector<int>> addresses = {{1, {1, 2, 5, 6}}, {2, {3, 7}}, {3, {4, 8}},
                                                           {4, {9}},          {6, {10}},   {7, {11}}};
        // Pre-incremented before use, so the first block history id is 101.
        int blockId = 100;
        for (int i = 0; i < kMaterialCount; ++i) {
            // round counts how often the cycle over the kinds has wrapped and picks the spec: a
            // kind with 3 specs uses them bare in rounds 0 to 2 and adds " - MOD. 3" from round 3
            // on, which keeps names distinct.
            const MaterialKind& kind = materialKinds()[i % materialKinds().size()];
            const int round = i / materialKinds().size();
            Material m;
            m.code = kFirstMaterial + i;
            m.family = kind.family;
            m.group = kind.group;
            m.unit = kind.unit;
            m.cost = 0.5 + random_.below(20000) / 100.0;
            const QByteArray name =
                QByteArray(kind.name) + ' ' + kind.specs[round % kind.specs.size()] +
                (round >= kind.specs.size() ? " - MOD. " + QByteArray::number(round) : "");
            // Home warehouse: central of company 1 mostly; some of the maintenance or EPI warehouse.
            const int home = kind.family == 5 ? 6 : (random_.chance(20) ? 2 : 1);
            // home is 1, 2 or 6, so the extras 3, 4 and 7 never repeat it, and warehouse 1 is
            // added only when it is not home.
            m.warehouses = {home};
            if (home != 1 && random_.chance(50))
                m.warehouses << 1;
            if (random_.chance(35))
                m.warehouses << 3;
            if (random_.chance(15))
                m.warehouses << 4;
            if (random_.chance(5))
                m.warehouses << 7;
            // Binds follow the table's columns: code, name, unit, family, group, then the literal
            // 'M' in the SQL, then the home warehouse and the further drawn values.
            material.integer(m.code).text(name).text(m.unit).integer(m.family).integer(m.group).integer(home);
            material.integer(5 + random_.below(50))
                .integer(100 + random_.below(900))
                .text(xyz[random_.below(3)]);
            material.integer(1 + random_.below(3)).integer(30 * (1 + random_.below(4)));
            material.integer(random_.chance(5) ? 1 : 0).row();
            // A box goes to the equivalent-unit table; only when that draw fails can a pack be
            // recorded as a sales product. altUnit and altFactor remember the choice for
            // requisition items.
            if (random_.chance(30)) {
                static const QVector<int> factors = {6, 10, 12, 20, 50, 100};
                m.altUnit = "CX";
                m.altFactor = random_.pick(factors);
                equivalent.integer(m.code).text(m.altUnit).num(m.altFactor).row();
            } else if (random_.chance(10)) {
                m.altUnit = "PCT";
                m.altFactor = 5 * (1 + random_.below(10));
                product.integer(m.code).integer(m.code).text(m.altUnit).num(m.altFactor);
                product.text(name + " - PACOTE").row();
            }
            if (random_.chance(4)) { // blocked; a third of them unblocked again later
                block.integer(++blockId)
                    .integer(m.code)
                    .text(days_[random_.below(300)] + " 10:00:00")
                    .text("B");
                block.text("BLOQUEIO PARA INVENTÁRIO").text("MSOUZA").row();
                if (random_.chance(33)) {
                    // The release date comes from indexes 300 upward while the block's date comes
                    // from the first 300 days, so a release follows its block.
                    block.integer(++blockId).integer(m.code).text(days_[300 + random_.below(200)] +
                                                                  " 10:00:00");
                    block.text("D").text("LIBERADO APÓS INVENTÁRIO").text("MSOUZA").row();
                }
            }
            // One stock registration per held warehouse, at one of that warehouse's addresses.
            for (int w : m.warehouses) {
                const QVector<int>& places = addresses.value(w);
                registration.integer(m.code).integer(w).integer(random_.chance(95) ? 1 : 0);
                registration.integer(random_.pick(places)).row();
            }
            materials_.append(m);
        }
    }

    // Adds 60 people over the three companies (persons 0-35 company 1, 36-51 company 2, 52-59
    // company 3) and fills employees_ per company, from which requisitions draw their requesters.
    void buildEmployees() {
        Inserter employee(db_, "INSERT INTO TORVA_RH__FUNCIONARIO VALUES (?,?,?,?,?,?,?,?,?)");
        Inserter costObject(db_, "INSERT INTO TORVA_GER__OBJETO_CUSTO_FUNCIONARIO VALUES (?,?)");
        Inserter permission(db_, "INSERT OR IGNORE INTO TORVA_MAT__GRUPO_USUARIO VALUES (?,?,?,?,?)");
        Inserter visibility(db_, "INSERT OR IGNORE INTO TORVA__USUARIO_EMPRESA VALUES (?,?)");
        static const QHash<int, QVector<int>> costObjects = {
            {1, {100, 101, 102, 103, 106, 107, 108, 109, 110}}, {2, {104, 111, 112}}, {3, {113, 114}}};
        // The fixture's employees may charge the new cost objects of their company too.
        for (const Employee& e : {Employee{1, 1, 100}, Employee{2, 2, 104}, Employee{3, 1, 103}})
            employees_[e.company].append(e);
        // Pre-incremented, so generated codes start at 11, past the fixture's employees 1 to 3.
        int code = 10;
        for (int person = 0; person < 60; ++person) {
            const int company = person < 36 ? 1 : (person < 52 ? 2 : 3);
            const QByteArray first = kFirstNames[person % std::size(kFirstNames)];
            const QByteArray last = kLastNames[(person * 7) % std::size(kLastNames)];
            // Only even-numbered people get a login, built from the first initial and the last
            // name; a repeated user and company or group pair is ignored by the OR IGNORE inserts
            // instead of failing.
            const QByteArray user = person % 2 == 0 ? first.left(1) + last : QByteArray();
            // Every sixth person of company 1 also has a payroll record in the branch.
            QVector<int> companies = {company};
            // Persons 0, 6, 12, 18, 24 and 30 get a second record, so 66 records are generated,
            // each with its own code.
            if (company == 1 && person % 6 == 0)
                companies << 2;
            for (int c : companies) {
                const Employee e{++code, c, random_.pick(costObjects.value(c))};
                employee.integer(e.code).text(first + " " + last).text(user).integer(e.costObject).integer(c);
                employee.integer(1000 + person)
                    .integer(random_.chance(30) ? 1 : 0)
                    .integer(random_.chance(20) ? 1 : 0);
                employee.text(days_[random_.below(kDays)] + " 00:00:00").row();
                costObject.integer(e.costObject).integer(e.code).row();
                // A second cost object is linked only when the draw differs from the main one,
                // which avoids a duplicate pair.
                if (random_.chance(40)) {
                    const int extra = random_.pick(costObjects.value(c));
                    if (extra != e.costObject)
                        costObject.integer(extra).integer(e.code).row();
                }
                employees_[c].append(e);
                if (!user.isEmpty())
                    visibility.text(user).integer(c).row();
            }
            // Group permissions belong to the user, not to a record, so they are written once per
            // person after the company loop.
            if (!user.isEmpty())
                for (const MaterialKind& kind : materialKinds())
                    permission.integer(kind.family)
                        .integer(kind.group)
                        .text(user)
                        .integer(random_.chance(70) ? 1 : 0)
                        .integer(1)
                        .row();
        }
        // These two users get 1 in both flags for every group.
        for (const char* user : {"JSILVA", "TORVA"})
            for (const MaterialKind& kind : materialKinds())
                permission.integer(kind.family).integer(kind.group).text(user).integer(1).integer(1).row();
    }

    // Company 1 issues from warehouse 1, company 2 from 3, any other from 4.
    int warehouseOf(int company) const { return company == 1 ? 1 : (company == 2 ? 3 : 4); }

    // Writes requisitions_ headers numbered from kFirstRequisitionNumber, each with one to three
    // items from the company's warehouse, an optional reservation for open ones, and totals of
    // what was issued.
    void buildRequisitions() {
        Inserter header(db_,
                        "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, "
                        "AUTORIZANTE, RETIRANTE, ATENDIDA, DOCUMENTO, TIPO_REQUISICAO, USO_INTERNO, "
                        "CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, DATA_ALTERACAO, USUARIO_ALTERACAO, "
                        "CODIGO_EMPRESA, SEQUENCIAL_ORDEM_SERVICO, ID_TABELA_PCP, DOCUMENTO_INTEGRACAO, "
                        "OBSERVACOES, AUTOMATICO) VALUES (?,?,?,'DOCUMENTO',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Inserter item(db_,
                      "INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, "
                      "CODIGO_UNIDADE_DIGITADA_RET, QUANTIDADE_RETIRADA, QUANTIDADE_REQUISITADA, "
                      "QUANTIDADE_APROVADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ID_BEM, DATA_ATENDIMENTO, "
                      "ANO_ORDEM_SERVICO, VALOR_UNITARIO) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Inserter reservation(db_, "INSERT INTO TORVA_MAT__REQUISICAO_RESERVADO VALUES (?,?,?,?,?,?)");
        // Indexes into materials_ per warehouse, so items pick only materials registered in the
        // issuing warehouse and every issued pair has a registration for buildStock to balance.
        const QHash<int, QVector<int>> stockedIn = [this] {
            QHash<int, QVector<int>> byWarehouse;
            for (int i = 0; i < materials_.size(); ++i)
                for (int w : materials_[i].warehouses)
                    byWarehouse[w].append(i);
            return byWarehouse;
        }();
        // Commitment charged by an item, chosen by the material's family.
        static const QHash<int, int> chargeOfFamily = {{1, 3001}, {2, 3003}, {3, 3004}, {4, 3007},
                                                       {5, 3008}, {6, 3009}, {7, 3010}, {8, 3011}};
        static const QVector<const char*> users = {"JSILVA", "MSOUZA", "TORVA"};
        for (int i = 0; i < requisitions_; ++i) {
            if (progress_ && i > 0 && i % kProgressEvery == 0)
                progress_(QStringLiteral("  requisitions: %1 of %2").arg(i).arg(requisitions_));
            const int number = kFirstRequisitionNumber + i;
            // Spreads requisitions evenly over the days in number order: with 300 requisitions, i
            // = 150 falls on day 150 * 544 / 300 = 272. Since i < requisitions, day stays below
            // kDays; qint64 keeps i * kDays from overflowing int on large runs.
            const int day = int(qint64(i) * kDays / qMax(1, requisitions_));
            const QByteArray date = days_[day] + QByteArray(" ") + time(random_.below(600));
            // The year comes from the chosen day, so requisitions around the turn of a year carry
            // different years.
            const int year = days_[day].left(4).toInt();
            const int roll = random_.below(10);
            // Of ten rolls, six go to company 1, three to company 2 and one to company 3.
            const int company = roll < 6 ? 1 : (roll < 9 ? 2 : 3);
            const Employee& requester = random_.pick(employees_.value(company));
            const bool automatic = random_.chance(15);
            // Older requisitions are fulfilled; the last weeks hold the open ones.
            const bool fulfilled = automatic || day < kDays - 30 || random_.chance(40);
            const int kindRoll = random_.below(100);
            // type becomes CODIGO_TIPO_MOVIMENTACAO: rolls 0-59 give 1, types 2 to 4 take eight
            // rolls each, 5 and 6 six each, 7 the last four.
            const int type = kindRoll < 60   ? 1
                             : kindRoll < 68 ? 2
                             : kindRoll < 76 ? 3
                             : kindRoll < 84 ? 4
                             : kindRoll < 90 ? 5
                             : kindRoll < 96 ? 6
                                             : 7;
            // AUTORIZANTE is the literal 'DOCUMENTO' in the SQL, so the first text after the date
            // fills RETIRANTE.
            header.integer(year)
                .integer(number)
                .text(date)
                .text(random_.pick(users))
                .integer(fulfilled ? 1 : 0);
            if (random_.chance(20))
                header.text("NF " + QByteArray::number(10000 + random_.below(90000)));
            else
                header.null();
            // "A"/"M" fills TIPO_REQUISICAO and "MANUAL"/"PRODUCAO" fills USO_INTERNO.
            header.text(automatic ? "A" : "M").text(random_.chance(92) ? "MANUAL" : "PRODUCAO");
            header.integer(requester.code)
                .integer(type)
                .text(days_[day] + " 00:00:00")
                .text(random_.pick(users));
            header.integer(company);
            // Only company 1 links service orders: type 2 to 5001, type 3 to 6001. Type 4 links
            // production table 7001 for company 1 and 7003 for the others; every other case passes
            // 0.
            header.optionalInteger(type == 2 && company == 1 ? 5001 : type == 3 && company == 1 ? 6001 : 0);
            header.optionalInteger(type == 4 ? (company == 1 ? 7001 : 7003) : 0);
            if (type == 5)
                header.text("INT-" + QByteArray::number(number));
            else
                header.null();
            if (random_.chance(10))
                header.text("RETIRADA AUTORIZADA PELO SUPERVISOR DO TURNO");
            else
                header.null();
            header.integer(automatic ? 1 : 0).row();

            const int warehouse = warehouseOf(company);
            const QVector<int>& candidates = stockedIn.value(warehouse);
            // One to three items; a repeated pick is skipped, not redrawn, so a requisition may
            // end with fewer items than count.
            const int count = 1 + (random_.chance(45) ? 1 : 0) + (random_.chance(15) ? 1 : 0);
            int chosen[3] = {-1, -1, -1};
            for (int k = 0; k < count; ++k) {
                const int index = random_.pick(candidates);
                if (index == chosen[0] || index == chosen[1])
                    continue; // one item per material
                chosen[k] = index;
                const Material& m = materials_[index];
                // Only a material with a second unit can be typed in it; issued converts to the
                // base unit, so 2 boxes of 12 issue 24.
                const bool inAltUnit = !m.altUnit.isEmpty() && random_.chance(25);
                const double typed = 1 + random_.below(inAltUnit ? 3 : 12);
                const double issued = inAltUnit ? typed * m.altFactor : typed;
                item.integer(year).integer(number).integer(m.code).integer(warehouse).num(typed);
                // The typed unit is kept, and the converted quantity fills retrieved, requested
                // and approved alike.
                item.text(inAltUnit ? m.altUnit : m.unit).num(issued).num(issued).num(issued);
                item.integer(requester.costObject).integer(chargeOfFamily.value(m.family));
                // Type 7 items name asset 3; the requisition year is also bound as the
                // service-order year.
                item.optionalInteger(type == 7 ? 3 : 0).text(date).integer(year).num(m.cost).row();
                // Summed per material and warehouse, so buildStock can cover every issue in the
                // opening balance.
                issued_[qMakePair(m.code, warehouse)] += issued;
            }
            // Open requisitions keep a reservation of what they will still take.
            if (!fulfilled && random_.chance(30)) {
                // Drawn apart from the items, so the reserved material may not be one of them.
                const Material& m = materials_[random_.pick(candidates)];
                reservation.integer(year).integer(number).integer(m.code).integer(warehouse);
                reservation.num(1 + random_.below(20)).text(date).row();
            }
        }
    }

    // Opening balances cover what the requisitions took plus a stock that lasts; some receipts later on.
    void buildStock() {
        Inserter movement(db_,
                          "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                          "DATA, QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (?,?,?,?,?,?)");
        // Every material and warehouse pair gets one opening movement, whether or not anything was
        // issued from it.
        for (const Material& m : materials_) {
            for (int w : m.warehouses) {
                const double taken = issued_.value(qMakePair(m.code, w));
                // A zero remainder makes the opening balance equal what was issued, leaving that
                // pair out of stock after the issues.
                const double remaining = random_.chance(8) ? 0 : 10 + random_.below(500);
                movement.integer(m.code).integer(w).text(openingDate_).num(taken + remaining);
                movement.num(m.cost).text("INI").row();
                // Receipts fall on any day with the price raised by below(20) hundredths: cost 10
                // and a draw of 5 give 10.50.
                if (random_.chance(25)) {
                    movement.integer(m.code).integer(w).text(days_[random_.below(kDays)] + " 09:30:00");
                    movement.num(10 + random_.below(100)).num(m.cost * (1.0 + random_.below(20) / 100.0));
                    movement.text("ENT").row();
                }
            }
        }
    }

    // Formats minutes after 07:00 as HH:MM:00; 125 gives 09:05:00. text has room for the 8
    // characters plus snprintf's terminator, which the QByteArray leaves out.
    static QByteArray time(int minutes) {
        const int h = 7 + minutes / 60, m = minutes % 60;
        char text[9];
        std::snprintf(text, sizeof text, "%02d:%02d:00", h, m);
        return QByteArray(text, 8);
    }

    sqlite3* db_;
    int requisitions_;
    DemoMasterSizes masters_;
    // A reference to the caller's function; createDemoDatabase keeps it alive for the whole build.
    const DemoProgress& progress_;
    Random random_;
    // ISO dates without time; callers append the time they need.
    QVector<QByteArray> days_;
    QByteArray openingDate_;
    QVector<Material> materials_;
    // Includes the three fixture employees added at the start of buildEmployees.
    QHash<int, QVector<Employee>> employees_;
    // Quantity issued in base units, keyed by material code and warehouse.
    QHash<QPair<int, int>, double> issued_;
};

} // namespace

// Aggregate order: materials, employees, cost objects, warehouses.
DemoMasterSizes DemoMasterSizes::plant() {
    return {200000, 5000, 2000, 20};
}

void createDemoDatabase(const QString& path, int requisitions, const DemoMasterSizes& masters,
                        const DemoProgress& progress) {
    auto step = [&](const QString& what) {
        if (progress)
            progress(what);
    };
    // Removes any previous file, so the schema is created on an empty database.
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        // sqlite3_open can leave a handle even when it fails, so it is closed before throwing.
        sqlite3_close(db);
        throw std::runtime_error("hostdb: cannot create " + path.toStdString());
    }
    try {
        registerRoutines(db, QStringLiteral("TORVA"));
        // A new file: no journal needed while it is built in one transaction.
        exec(db, QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF"));
        createSchema(db);
        loadFixture(db);
        // A negative cache_size is in KiB, so this allows 256 MiB of page cache.
        exec(db, QStringLiteral("PRAGMA cache_size = -262144")); // random-order index inserts stay in memory
        exec(db, QStringLiteral("BEGIN"));
        // The drops run inside the transaction, so the demo rows load without those triggers and
        // indexes until createSchema restores them before COMMIT.
        for (const QString& statement : bulkLoadDropStatements())
            exec(db, statement);
        step(QStringLiteral("  rows..."));
        DemoBuilder(db, requisitions, masters, progress).build();
        step(QStringLiteral("  indexes and triggers..."));
        createSchema(db); // triggers and indexes back
        exec(db, QStringLiteral("COMMIT"));
        step(QStringLiteral("  statistics..."));
        // Full synchronous writes are restored before ANALYZE, and analysis_limit caps the rows it
        // samples per index so statistics stay quick on large builds.
        exec(db, QStringLiteral("PRAGMA synchronous = FULL; PRAGMA analysis_limit = 1000; ANALYZE"));
        // Written into the file: a program that reads it before any session opened it blocks no save.
        dialect::configureSharedAccess(db);
    } catch (...) {
        // On any failure the connection is closed and the partial file deleted before the
        // exception goes on.
        sqlite3_close(db);
        QFile::remove(path);
        throw;
    }
    sqlite3_close(db);
}

} // namespace hostdb
