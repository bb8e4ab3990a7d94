/*
 * Enlarges the demo masters to requested sizes after the demo rows exist. Grower works in a fixed
 * order: warehouses first, then cost objects, then employees charged to the grown cost objects,
 * then materials held in the warehouse list built first. Each step counts what the table already
 * holds and adds only the difference, so a size at or below the current count adds nothing. Grown
 * rows take codes from fixed starting points above the demo's, and all draws come from a Random
 * with its own constant seed.
 */
#include "DemoMasters.h"

#include "DemoRows.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <algorithm>
#include <iterator>

namespace hostdb::demo {

namespace {

constexpr int kFirstWarehouseAddress = 100;
constexpr int kFirstCostObject = 1000;
constexpr int kFirstEmployee = 100000;
constexpr int kFirstMaterial = 100001;
constexpr int kFirstBlock = 1000000;
constexpr int kInactiveWarehouse = 5;     // the fixture's deactivated warehouse
// Index 0 counts, so materials 0, 500, 1000 and so on are held everywhere.
constexpr int kHeldEverywhereEvery = 500; // every 500th grown material is held in every warehouse
constexpr int kProgressEvery = 20000;

// Names for grown warehouses, cycled by warehouse code.
constexpr const char* kSites[] = {
    "SATÉLITE NORTE", "SATÉLITE SUL",     "DA CALDEIRARIA", "DA FUNDIÇÃO",           "DA PINTURA",
    "DA ESTAMPARIA",  "DE MATÉRIA-PRIMA", "DE EMBALAGENS",  "DE PEÇAS DE REPOSIÇÃO", "DA SUBESTAÇÃO",
    "DO LABORATÓRIO", "DE QUÍMICOS",      "DO PÁTIO"};
constexpr const char* kDepartments[] = {"MANUTENÇÃO", "PRODUÇÃO",   "LOGÍSTICA", "QUALIDADE",
                                        "UTILIDADES", "ENGENHARIA", "SEGURANÇA", "ADMINISTRAÇÃO"};

// Returns the first column of the first row, or 0 when the query fails or returns nothing; MAX
// over an empty table gives NULL, which also reads as 0.
int count(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        n = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return n;
}

// Same split as the demo's requisitions: six rolls of ten for company 1, three for company 2, one
// for company 3.
int companyOf(Random& random) {
    const int roll = random.below(10);
    return roll < 6 ? 1 : (roll < 9 ? 2 : 3);
}

class Grower {
public:
    // progress is kept by reference and must outlive the Grower.
    Grower(sqlite3* db, const DemoMasterSizes& sizes, const QByteArray& openingDate,
           const DemoProgress& progress)
        : db_(db), sizes_(sizes), openingDate_(openingDate), progress_(progress), random_(20250301) {}

    void run() {
        growWarehouses();
        growCostObjects();
        growEmployees();
        growMaterials();
    }

private:
    void growWarehouses() {
        Inserter warehouse(db_, "INSERT INTO TORVA_MAT__ALMOXARIFADO VALUES (?,?,?,0,1)");
        Inserter address(db_, "INSERT INTO TORVA_MAT__ENDERECO_ALMOXARIFADO VALUES (?,?,?)");
        // The demo's warehouses and the address each uses for new stock records.
        addresses_ = {{1, 1}, {2, 3}, {3, 4}, {4, 9}, {kInactiveWarehouse, 0}, {6, 10}, {7, 11}};
        // Starts after the highest existing code: with the demo's 7 warehouses the first grown one
        // is 8, which takes the first site, company 1 and address 108; companies then cycle 1, 2,
        // 3.
        for (int w = count(db_, "SELECT MAX(CODIGO_ALMOXARIFADO) FROM TORVA_MAT__ALMOXARIFADO") + 1;
             w <= sizes_.warehouses; ++w) {
            const QByteArray site = kSites[(w - 8) % std::size(kSites)];
            warehouse.integer(w).text("ALMOXARIFADO " + site).integer(1 + (w - 8) % 3).row();
            address.integer(kFirstWarehouseAddress + w).integer(w).text("RUA A - PRATELEIRA 01").row();
            addresses_[w] = kFirstWarehouseAddress + w;
        }
        // Every warehouse, demo and grown, including the inactive one; sorting makes the order
        // fixed, since QHash iteration order is not, so the picks below repeat between runs.
        for (auto it = addresses_.cbegin(); it != addresses_.cend(); ++it)
            warehouses_.append(it.key());
        std::sort(warehouses_.begin(), warehouses_.end());
    }

    void growCostObjects() {
        Inserter costObject(db_, "INSERT INTO TORVA_GER__OBJETO_CUSTO VALUES (?,?,?,?)");
        const int have = count(db_, "SELECT COUNT(*) FROM TORVA_GER__OBJETO_CUSTO");
        // The count includes fixture and demo cost objects, so only the shortfall is added, coded
        // from 1000.
        for (int i = 0; i < sizes_.costObjects - have; ++i) {
            const int code = kFirstCostObject + i;
            const int company = companyOf(random_);
            // Departments cycle every 8 codes and the sector number grows each cycle: i = 9 gives
            // "PRODUÇÃO - SETOR 2".
            const QByteArray name = QByteArray(kDepartments[i % std::size(kDepartments)]) + " - SETOR " +
                                    QByteArray::number(i / std::size(kDepartments) + 1);
            const bool active = !random_.chance(5);
            costObject.integer(code).text(name).integer(active ? 1 : 0).integer(company).row();
            // Only active grown objects can be charged by grown employees.
            if (active)
                costObjects_[company].append(code);
        }
    }

    void growEmployees() {
        Inserter employee(db_, "INSERT INTO TORVA_RH__FUNCIONARIO VALUES (?,?,NULL,?,?,?,?,?,?)");
        Inserter costObject(db_, "INSERT INTO TORVA_GER__OBJETO_CUSTO_FUNCIONARIO VALUES (?,?)");
        const int have = count(db_, "SELECT COUNT(*) FROM TORVA_RH__FUNCIONARIO");
        for (int i = 0; i < sizes_.employees - have; ++i) {
            const int company = companyOf(random_);
            const QVector<int>& objects = costObjects_.value(company);
            const int code = kFirstEmployee + i;
            // With no active grown cost object for the company, for instance when costObjects did
            // not exceed the existing count, the employee is charged to 100.
            const int object = objects.isEmpty() ? 100 : random_.pick(objects);
            const QByteArray name = QByteArray(kFirstNames[random_.below(std::size(kFirstNames))]) + ' ' +
                                    kLastNames[random_.below(std::size(kLastNames))] + ' ' +
                                    kLastNames[random_.below(std::size(kLastNames))];
            // The user column is NULL in the SQL; the code is bound a second time where demo
            // employees take 1000 + person.
            employee.integer(code).text(name).integer(object).integer(company).integer(code);
            employee.integer(random_.chance(10) ? 1 : 0).integer(random_.chance(5) ? 1 : 0);
            employee.text(openingDate_).row();
            costObject.integer(object).integer(code).row();
        }
    }

    void growMaterials() {
        Inserter material(db_, "INSERT INTO TORVA_MAT__MATERIAL VALUES (?,?,?,?,?,'M',?,?,?,?,?,?,?)");
        Inserter equivalent(db_, "INSERT INTO TORVA_MAT__UNIDADE_EQUIVALENTE VALUES (?,?,?)");
        Inserter block(db_,
                       "INSERT INTO TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL VALUES (?,?,?,'B',?,'MSOUZA')");
        Inserter registration(db_, "INSERT INTO TORVA_MAT__ESTOQUE VALUES (?,?,?,?)");
        Inserter movement(db_,
                          "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                          "DATA, QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (?,?,?,?,?,'INI')");
        static const char* const xyz[] = {"X", "Y", "Z"};
        static const int boxes[] = {6, 10, 12, 20, 50, 100};
        const int have = count(db_, "SELECT COUNT(*) FROM TORVA_MAT__MATERIAL");
        // Zero or negative when the table already reaches the size, and the loop then adds
        // nothing.
        const int grown = sizes_.materials - have;
        const QVector<MaterialKind>& kinds = materialKinds();
        QVector<int> held;
        for (int i = 0; i < grown; ++i) {
            const MaterialKind& kind = kinds[i % kinds.size()];
            const int code = kFirstMaterial + i;
            const QByteArray name = QByteArray(kind.name) + ' ' +
                                    kind.specs[(i / kinds.size()) % kind.specs.size()] + " - REF. " +
                                    QByteArray::number(code);
            const int home = random_.pick(warehouses_);
            const double cost = 0.5 + random_.below(20000) / 100.0;
            material.integer(code).text(name).text(kind.unit).integer(kind.family).integer(kind.group);
            material.integer(home).integer(5 + random_.below(50)).integer(100 + random_.below(900));
            material.text(xyz[random_.below(3)])
                .integer(1 + random_.below(3))
                .integer(30 * (1 + random_.below(4)));
            material.integer(random_.chance(5) ? 1 : 0).row();
            // Several units: a box always, a pack for half of them.
            equivalent.integer(code).text("CX").num(boxes[random_.below(std::size(boxes))]).row();
            if (random_.chance(50))
                equivalent.integer(code).text("PCT").num(5 * (1 + random_.below(10))).row();
            // Block ids are 1000000 + i, unique per material, dated at the opening date.
            if (random_.chance(4))
                block.integer(kFirstBlock + i)
                    .integer(code)
                    .text(openingDate_)
                    .text("BLOQUEIO PARA INVENTÁRIO")
                    .row();
            held = {home};
            // Held-everywhere materials include the inactive warehouse.
            if (i % kHeldEverywhereEvery == 0) {
                held = warehouses_;
            } else {
                // Up to three extra picks; a pick already held is skipped, not redrawn.
                for (int extra = random_.below(4); extra > 0; --extra) {
                    const int w = random_.pick(warehouses_);
                    if (!held.contains(w))
                        held.append(w);
                }
            }
            for (int w : held) {
                // The inactive warehouse maps to 0, so its registrations get a NULL address.
                const int address = addresses_.value(w);
                registration.integer(code).integer(w).integer(random_.chance(95) ? 1 : 0);
                (address ? registration.integer(address) : registration.null()).row();
                movement.integer(code)
                    .integer(w)
                    .text(openingDate_)
                    .num(random_.chance(8) ? 0 : 10 + random_.below(500));
                movement.num(cost).row();
            }
            // Reports the running total including the existing rows, every 20000 grown materials.
            if (progress_ && (i + 1) % kProgressEvery == 0)
                progress_(QStringLiteral("  materials: %1 of %2").arg(have + i + 1).arg(sizes_.materials));
        }
    }

    sqlite3* db_;
    DemoMasterSizes sizes_;
    QByteArray openingDate_;
    const DemoProgress& progress_;
    Random random_;
    QHash<int, int> addresses_; // warehouse -> address of new stock records (0: none)
    // Sorted codes of all warehouses, demo and grown.
    QVector<int> warehouses_;
    QHash<int, QVector<int>> costObjects_; // active grown cost objects per company
};

} // namespace

// Every size is a target total, so calling this on the demo's own sizes changes nothing.
void growMasters(sqlite3* db, const DemoMasterSizes& sizes, const QByteArray& openingDate,
                 const DemoProgress& progress) {
    Grower(db, sizes, openingDate, progress).run();
}

} // namespace hostdb::demo
