/*
 * Holds the fixed list of material kinds that the demo builders draw materials from, in the order
 * those materials are made. Each entry gives a family number, a group number within that family, a
 * name, a unit and the specifications that become separate materials. The list is built once and
 * returned by reference, so every caller sees the same 25 kinds.
 */
#include "DemoRows.h"

namespace hostdb::demo {

// A function-local static is built on the first call, once even with concurrent callers, and lives
// to program exit. That keeps the returned reference valid.
const QVector<MaterialKind>& materialKinds() {
    // The kinds are listed by family, 1 to 8, and group 1 comes before group 2 within each family.
    // For example, family 1 has three kinds in group 1 and two in group 2.
    static const QVector<MaterialKind> kinds = {
        {1,
         1,
         "PARAFUSO SEXTAVADO",
         "UN",
         {"M6 X 20", "M8 X 40", "M10 X 50", "M12 X 60", "1/2 X 2", "3/8 X 1"}},
        {1, 1, "PORCA SEXTAVADA", "UN", {"M6", "M8", "M10", "M12", "1/2", "3/8"}},
        {1, 1, "ARRUELA LISA", "UN", {"M6", "M8", "M10", "M12", "5/16"}},
        {1, 2, "ROLAMENTO", "PC", {"6201 ZZ", "6203 2RS", "6205 ZZ", "6305 2RS", "22210 E", "NU 205"}},
        {1, 2, "RETENTOR", "PC", {"30X47X7", "35X52X7", "40X62X8", "45X65X10"}},
        {2, 1, "CANETA ESFEROGRÁFICA", "UN", {"AZUL", "PRETA", "VERMELHA"}},
        {2, 1, "PAPEL SULFITE", "PCT", {"A4 75G", "A3 75G", "OFÍCIO 75G"}},
        {2, 1, "PASTA SUSPENSA", "UN", {"MARMORIZADA", "KRAFT", "PLÁSTICA"}},
        {3, 1, "ÓLEO LUBRIFICANTE", "L", {"SAE 20W50", "SAE 15W40", "ISO VG 68", "ISO VG 220"}},
        {3, 1, "GRAXA", "KG", {"DE LÍTIO EP2", "AZUL", "GRAFITADA"}},
        {4, 1, "CABO FLEXÍVEL", "M", {"1,5MM²", "2,5MM²", "4MM²", "6MM²", "10MM²"}},
        {4, 1, "DISJUNTOR", "PC", {"MONOPOLAR 10A", "MONOPOLAR 20A", "BIPOLAR 32A", "TRIPOLAR 63A"}},
        {4, 2, "LÂMPADA LED", "UN", {"TUBULAR 18W", "BULBO 9W", "BULBO 15W", "REFLETOR 50W"}},
        {4, 2, "FITA ISOLANTE", "RL", {"19MM X 10M", "19MM X 20M"}},
        {5, 1, "LUVA DE PROTEÇÃO", "PC", {"VAQUETA", "NITRÍLICA", "LÁTEX", "MALHA PIGMENTADA"}},
        {5, 1, "ÓCULOS DE SEGURANÇA", "UN", {"INCOLOR", "FUMÊ", "AMPLA VISÃO"}},
        {5, 2, "PROTETOR AURICULAR", "UN", {"PLUG SILICONE", "TIPO CONCHA"}},
        {5, 2, "BOTINA DE SEGURANÇA", "PC", {"Nº 38", "Nº 40", "Nº 42", "Nº 44"}},
        {6, 1, "CHAVE COMBINADA", "PC", {"8MM", "10MM", "13MM", "17MM", "19MM"}},
        {6, 1, "BROCA AÇO RÁPIDO", "PC", {"3MM", "6MM", "8MM", "10MM", "12MM"}},
        {6, 2, "DISCO DE CORTE", "UN", {"4.1/2\"", "7\"", "9\""}},
        {7, 1, "TUBO PVC SOLDÁVEL", "M", {"20MM", "25MM", "32MM", "50MM"}},
        {7, 1, "REGISTRO DE ESFERA", "PC", {"1/2\"", "3/4\"", "1\""}},
        {8, 1, "DETERGENTE NEUTRO", "L", {"GALÃO 5L", "FRASCO 500ML"}},
        {8, 1, "PANO DE LIMPEZA", "UN", {"ALGODÃO", "MICROFIBRA"}},
    };
    return kinds;
}

} // namespace hostdb::demo
